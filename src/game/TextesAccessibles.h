// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says about the main window, in French or in English:
// each cell of the attempt grid as its letter and its mark, the input row
// with its cursor, the panels with their values, the ball grid with the lines
// one ball away from a bonus, and the announcements of what happens without
// the focus moving (a game or a word that starts, the marks of a row, a found
// or lost word, a drawn ball, a bonus line, the last seconds of the
// countdown, a lost attempt, a game stopped or over).
//
// The announcements come from comparing two views of the game, the one
// painted before and the one painted now, so they follow the screen exactly:
// a row is read once its last letter is marked, a ball once it is shown.
#include "game/Ecran.h"
#include "game/EtatJeu.h"

#include <QString>
#include <QStringList>

// The game as the window paints it.
struct VueAccessible
{
    Ecran ecran;
    EtatJeu etat = EtatJeu::AucunePartie;
    int nombre = 6;   // letters of the word, 5..8
    int essai = 0;    // attempt row in play, 0..5
    QString mot;      // the hidden word, told when it is lost
};

class TextesAccessibles
{
public:
    explicit TextesAccessibles(bool anglais) : m_anglais(anglais) {}
    bool Anglais() const { return m_anglais; }

    // "bien placée" / "well placed"; "mal placée" / "badly placed"; "absente" / "absent".
    QString Marque(MarqueLettre marque) const;
    // A cell of the attempt grid: "R, bien placée" once marked, "R" for a
    // letter carried over, "inconnue" / "unknown" for a dot, "vide" / "empty".
    QString Case(const CaseGrille& c) const;
    // A whole row: "Essai 2 : R, bien placée ; A, absente ; ..." ("Attempt 2: ...").
    QString Ligne(const Ecran& e, int ligne, int nombre) const;
    // The input row: what is typed and where the cursor is.
    QString Saisie(const Ecran& e, int nombre) const;

    // Panels, each a name with its value.
    QString Temps(const Ecran& e) const;
    QString Score(qint64 score) const;
    QString Mots(int mots) const;
    QString Erreurs(int erreurs) const;
    QString Poids(const QString& poids) const;
    QString Resultat(const Ecran& e) const;
    QString GrilleBoules(const Ecran& e) const;
    // Names of regions that have no value.
    QString NomGrille() const;
    QString NomSaisie() const;
    QString NomBarre() const;
    QString NomClavier() const;
    QString NomAnnonces() const;
    // Visual key k (1..30) with its caption (letters), or its action (28..30);
    // a letter's hint on the keyboard follows it: "E, présente" / "E, present".
    QString Touche(int k, const QString& legende, IndiceLettre indice = IndiceLettre::Inconnue) const;
    // Why a command button is greyed, for its description.
    QString BoutonIndisponible() const;
    // The quick toggles, word check and sounds: their names (a reader says
    // their state, checked or not, on its own).
    QString ControleMot() const;
    QString SonsActifs() const;
    // A caption as it is said: the game's signs a reader would spell out
    // ("<< Mot suivant >>", "Arrêt/Sauve") become words.
    QString LegendeParlee(const QString& legende) const;
    // The window's title as it is said, without its dashes.
    static QString TitreParle(const QString& titre);
    // The time left, asked for by the player: "Plus que 23 secondes".
    QString TempsRestant(const Ecran& e, EtatJeu etat) const;

    // A line of the ball grid (0..11 in the order the game examines them).
    QString LigneBoules(int ligne) const;

    // What to announce between the view painted before and the one painted now.
    QStringList Annonces(const VueAccessible& avant, const VueAccessible& apres) const;

private:
    QString Tr(const char* francais, const char* anglais) const
    {
        return QString::fromUtf8(m_anglais ? anglais : francais);
    }

    bool m_anglais;
};
