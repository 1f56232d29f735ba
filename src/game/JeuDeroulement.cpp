// SPDX-License-Identifier: GPL-3.0-or-later
// The life of a word and of a game: the draw and its first letters, the
// attempts with their thinking time, a word found or lost, the button over
// the input row, and the resets of the board.
#include "game/Jeu.h"

#include "dictionary/Dictionnaire.h"
#include "game/PointsScore.h"
#include "game/SuiviStatistiques.h"
#include "storage/PoidsScore.h"

#include <algorithm>
#include <vector>

// --- Draw of a word ---------------------------------------------------------------------

bool Jeu::PeutTirerMot() const
{
    return m_dictionnaire.Longueur() == Nombre() && m_dictionnaire.NombreMotsRemplis() > 0;
}

int Jeu::TireIndexMot()
{
    const int total = m_dictionnaire.NombreMots();
    const QString& precedent = m_partie.MotPrecedent;
    auto celluleDe = [this](int i) { return QString::fromLatin1(m_dictionnaire.Cellule(i)); };

    int remplis = 0;
    int autres = 0;
    for (int i = 0; i < total; ++i) {
        if (m_dictionnaire.Mot(i).isEmpty())
            continue;
        ++remplis;
        if (celluleDe(i) != precedent)
            ++autres;
    }
    if (remplis == 0)
        return -1;
    // A list whose only word is the previous one gives that word again.
    const bool repetitionPermise = autres == 0;
    auto convient = [&](int i) {
        return !m_dictionnaire.Mot(i).isEmpty() && (repetitionPermise || celluleDe(i) != precedent);
    };

    for (int essai = 0; essai < 1000; ++essai) {
        const int i = TireUniforme(m_hasard, total);
        if (convient(i))
            return i;
    }
    // A list made mostly of empty entries: draw among the suitable ones at once.
    std::vector<int> candidats;
    for (int i = 0; i < total; ++i)
        if (convient(i))
            candidats.push_back(i);
    return candidats[size_t(TireUniforme(m_hasard, int(candidats.size())))];
}

bool Jeu::NouveauMot()
{
    if (!PeutTirerMot())
        return false;
    Partie& p = m_partie;

    p.Etat = EtatJeu::MotEnCours;

    p.Alerte = MessageAlerte::Aucun;
    p.BouleNoire = false;

    if (p.LigneBonusFaite) {
        RemplitGrilleBoules();
        p.LigneBonusFaite = false;
    }

    p.MotPrecedent = p.Mot1;
    p.Mot1 = QString::fromLatin1(m_dictionnaire.Cellule(TireIndexMot()));
    m_indices.Efface();

    EffaceGrille();
    p.SaisieActive = true;
    p.CompteTouches = 0;
    p.position = 0;
    p.EssaiCourant = 0;
    DemarreEssai();
    PlaceCurseur();
    if (m_suivi)
        m_suivi->MotCommence();
    return true;
}

void Jeu::DevoileLettres()
{
    const int n = Nombre();
    const int v = m_reglages.OptionVal;
    const int a = m_reglages.Aleatoire;

    std::array<bool, 8> montre{};
    if (v == 1) {
        montre[a == 1 ? TireUniforme(m_hasard, n) : 0] = true;
    } else if (v == 2) {
        int p1 = 0;
        int p2 = 1;
        if (a == 1) {
            do
                p2 = TireUniforme(m_hasard, n);
            while (p2 == 0);
        } else if (a == 2) {
            p1 = TireUniforme(m_hasard, n);
            do
                p2 = TireUniforme(m_hasard, n);
            while (p2 == p1);
        }
        montre[p1] = true;
        montre[p2] = true;
    }

    for (int k = 0; k < n; ++k) {
        m_partie.Plateau[k] = montre[k] ? CasePlateau{ContenuCase::Lettre, LettreMot1(k)} : CasePlateau{ContenuCase::Inconnue, QChar()};
        m_partie.LettresTrouvees[k] = montre[k] ? 1 : 0;
        PoseSaisie(k, QChar());
        if (montre[k])
            m_indices.LettreConnue(LettreMot1(k));
    }
    PrepareSaisie();
    for (int k = 0; k < n; ++k)
        m_partie.LettresMot[k] = LettreMot1(k);
    PlaceCurseur();
}

// --- Attempts and thinking time -------------------------------------------------------------

void Jeu::DemarreEssai()
{
    ++m_partie.EssaisCommences;
    m_partie.PourcentTemps = 0;
    m_partie.SecondesEcoulees = 1;
    m_partie.JaugeTemps = true;
    m_partie.SecondesRestantes = DureeEssai();
    m_partie.SaisieActive = true;
    m_partie.CompteTouches = 0;
    m_minuteries.Timer1 = true;
    m_minuteries.Timer2 = true;
}

void Jeu::EffaceTemps()
{
    m_partie.SecondesRestantes = -1;
}

void Jeu::ArreteChrono()
{
    m_minuteries.Timer1 = false;
    m_minuteries.Timer2 = false;
    m_partie.PourcentTemps = 0;
    EffaceTemps();
}

void Jeu::TickTimer1()
{
    // Ticks keep coming while a question is open: they only count during a word.
    if (m_sequenceEnCours || !m_minuteries.Timer1 || m_partie.QuestionAjoutOuverte || m_partie.Etat != EtatJeu::MotEnCours)
        return;

    if (m_partie.PourcentTemps >= 100) {
        m_minuteries.Timer1 = false;
        m_minuteries.Timer2 = false;
        // The full gauge is heard running out, then empties.
        Effet(PasSequence::Son(SonTempsDepasse));
        m_partie.PourcentTemps = 0;
        EffaceTemps();
        EssaiPerdu();
        PlaceCurseur();
        return;
    }

    const int duree = DureeEssai();
    const int pourcent = ArrondiPair(double(m_partie.SecondesEcoulees) * 100.0 / duree);
    m_partie.PourcentTemps = std::clamp(pourcent, 0, 100);
    if (m_partie.SecondesRestantes >= 1)
        --m_partie.SecondesRestantes;
    ++m_partie.SecondesEcoulees;
}

void Jeu::EssaiPerdu()
{
    if (m_partie.EssaiCourant >= 5) {
        MotPerdu();
        return;
    }
    // What was typed stays in the input row for the next attempt.
    PrepareLigneSuivante();
    ++m_partie.EssaiCourant;
    DemarreEssai();
}

void Jeu::PrepareLigneSuivante()
{
    const int ligne = std::clamp(m_partie.EssaiCourant + 1, 0, 5) * 8;
    for (int k = 0; k < Nombre(); ++k) {
        const bool connue = m_partie.LettresTrouvees[k] == 1;
        m_partie.Plateau[ligne + k] = connue ? CasePlateau{ContenuCase::Lettre, m_partie.LettresMot[k]} : CasePlateau{ContenuCase::Inconnue, QChar()};
    }
}

// --- End of a word ----------------------------------------------------------------------------

void Jeu::MotTrouve()
{
    Partie& p = m_partie;
    m_minuteries.Timer1 = false;
    m_minuteries.Timer2 = false;
    Effet(PasSequence::Son(SonMotTrouve));

    m_poidsCentiemes = CalculePoidsCentiemes(m_reglages);
    p.Score = ScoreAugmente(p.Score, PointsMotTrouve(p.EssaiCourant, m_poidsCentiemes));
    AfficheRang();

    TireBoule();
    VerifieLigneBoules();

    p.NbMotsJoues = CompteAugmente(p.NbMotsJoues);
    p.CompteursMontres = true;
    if (m_suivi)
        m_suivi->MotTrouve(p.EssaiCourant);
    EtatEntreMots();
}

void Jeu::MotPerdu()
{
    Partie& p = m_partie;
    m_minuteries.Timer1 = false;
    m_minuteries.Timer2 = false;
    Effet(PasSequence::Son(SonMotManque));
    Alerte(MessageAlerte::MotEtait);
    p.SaisieActive = false;

    ++p.NbErreurs;
    p.NbMotsJoues = CompteAugmente(p.NbMotsJoues);
    p.CompteursMontres = true;
    if (m_suivi)
        m_suivi->MotPerdu();

    // At or beyond three: a restored game with a damaged count still ends.
    if (p.NbErreurs >= 3) {
        if (m_suivi)
            m_suivi->PartieFinie(p.Score);
        EtatAucunePartie();
        p.Etat = EtatJeu::PartieFinie;
        p.PourcentTemps = 0;
        p.JaugeTemps = false;
        EffaceTemps();
        if (p.FenetreVisible)
            Effet(PasSequence::EntreeScore());
        else
            p.ScoresDifferes = true;
    } else {
        EtatEntreMots();
    }
}

void Jeu::MotSuivant()
{
    m_partie.position = 99;
    // With no word left to draw (the list emptied in the editor) the
    // game waits between words; it can still be stopped and saved.
    if (NouveauMot()) {
        DevoileLettres();
        RejoueSaisies();
    }
    PlaceCurseur();
}

void Jeu::RemiseApresPartie()
{
    m_partie.position = 99;
    VidePlateau();
    EtatAucunePartie();
    DemarreAnimation();
    PlaceCurseur();
}

// --- Board ---------------------------------------------------------------------------------------

void Jeu::EffaceGrille()
{
    m_partie.Plateau.fill(CasePlateau());
}

void Jeu::VidePlateau()
{
    m_saisiesDifferees.clear();
    EteintLogo();
    // The counts of the game stay until the next one; an empty board shows none.
    m_partie.CompteursMontres = false;
    m_partie.Alerte = MessageAlerte::Aucun;
    m_partie.JaugeTemps = false;
    m_partie.PourcentTemps = 0;
    EffaceTemps();
    m_partie.BouleNoire = false;
    m_partie.Score = 0;
    EffaceGrille();
    VideGrilleBoules();
    VideCasesSaisie();
    m_indices.Efface();
}

void Jeu::PrepareGrille()
{
    VidePlateau();
    if (m_partie.Etat == EtatJeu::PartieFinie)
        EtatAucunePartie();
    PlaceCurseur();
}
