// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outside world of a game, for tests: it records every call (the timed
// effects, played at once, the questions, saved games) and answers the questions from a
// script. `Espion` is called at each event with its journal line, so that a
// test can look at the game in the middle of a step (while a sound plays,
// while the unknown-word question is open...).
#include "game/EnvironnementJeu.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class EnvironnementScripte : public EnvironnementJeu
{
public:
    // Every call in order: "son 4", "remplissage 12",
    // "attend 500", "ajout MOT", "felicite", "scores", "sauvegarde?",
    // "reprise", "ecrit", "lit", "bloquee".
    QStringList Journal;
    std::vector<PasSequence> Pas;  // every timed effect, in order
    std::vector<int> Sons;
    std::vector<int> Remplissages;
    std::vector<QString> MotsDemandes;
    int NbFelicitations = 0;
    int NbInsereScore = 0;
    int NbAnnonces = 0;
    int NbQuestionsSauvegarde = 0;
    int NbConfirmationsArret = 0;

    // Answers: taken in order, then the default.
    std::deque<int> ReponsesAjout;
    int ReponseAjoutParDefaut = 1;  // refused
    std::deque<bool> ReponsesArret;
    bool ReponseArretParDefaut = true;  // a test that stops a game means it
    std::deque<bool> ReponsesSauvegarde;
    bool ReponseSauvegardeParDefaut = false;

    // The saved-game file: read whole and consumed by ReprendPartieSauvee.
    std::optional<PartieSauvee> Fichier;
    bool EcritureReussie = true;
    std::vector<PartieSauvee> PartiesEcrites;
    // A whole saved game that cannot be deleted (a read-only folder): never
    // given by ReprendPartieSauvee, but there.
    bool PartieBloquee = false;
    int NbSignalementsBlocage = 0;

    std::function<void(const QString&)> Espion;
    // The steps are played later, as the window does: the game then waits
    // for FinSequence().
    bool Differe = false;

    // Every step is played at once, so the game never waits for its end.
    bool AjoutePas(const PasSequence& pas) override
    {
        Pas.push_back(pas);
        switch (pas.type) {
        case PasSequence::Type::Son:
            Sons.push_back(pas.valeur);
            Note(QStringLiteral("son %1").arg(pas.valeur));
            break;
        case PasSequence::Type::Remplissage:
            Remplissages.push_back(pas.valeur);
            Note(QStringLiteral("remplissage %1").arg(pas.valeur));
            break;
        case PasSequence::Type::Pause:
            Note(QStringLiteral("attend %1").arg(pas.valeur));
            break;
        case PasSequence::Type::Felicitation:
            ++NbFelicitations;
            Note(QStringLiteral("felicite"));
            break;
        case PasSequence::Type::EntreeScore:
            ++NbInsereScore;
            Note(QStringLiteral("scores"));
            break;
        case PasSequence::Type::AnnonceReprise:
            ++NbAnnonces;
            Note(QStringLiteral("reprise"));
            break;
        case PasSequence::Type::PartieBloquee:
            ++NbSignalementsBlocage;
            Note(QStringLiteral("bloquee"));
            break;
        }
        return Differe;
    }

    int AjoutMot(const QString& mot) override
    {
        MotsDemandes.push_back(mot);
        Note(QStringLiteral("ajout ") + mot);
        return Prend(ReponsesAjout, ReponseAjoutParDefaut);
    }
    bool ConfirmeArret() override
    {
        ++NbConfirmationsArret;
        return Prend(ReponsesArret, ReponseArretParDefaut);
    }
    bool DemandeSauvegarde() override
    {
        ++NbQuestionsSauvegarde;
        Note(QStringLiteral("sauvegarde?"));
        return Prend(ReponsesSauvegarde, ReponseSauvegardeParDefaut);
    }

    bool EcritPartieSauvee(const PartieSauvee& partie) override
    {
        Note(QStringLiteral("ecrit"));
        if (!EcritureReussie)
            return false;
        PartiesEcrites.push_back(partie);
        Fichier = partie;
        return true;
    }
    std::optional<PartieSauvee> ReprendPartieSauvee() override
    {
        Note(QStringLiteral("lit"));
        std::optional<PartieSauvee> lue = Fichier;
        Fichier.reset();
        return lue;
    }

    bool PartieSauveeBloquee() override { return PartieBloquee; }

    // Sounds of one kind heard so far.
    int NombreSons(int evenement) const
    {
        int n = 0;
        for (int s : Sons)
            n += s == evenement ? 1 : 0;
        return n;
    }
    void Oublie()
    {
        Journal.clear();
        Pas.clear();
        Sons.clear();
        Remplissages.clear();
    }

private:
    template <typename T>
    static T Prend(std::deque<T>& file, T parDefaut)
    {
        if (file.empty())
            return parDefaut;
        const T v = file.front();
        file.pop_front();
        return v;
    }
    void Note(const QString& ligne)
    {
        Journal << ligne;
        if (Espion)
            Espion(ligne);
    }
};
