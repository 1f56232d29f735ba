// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: cells as letter and mark, the input row, and
// the announcements drawn from two successive views of the game.
#include "game/TextesAccessibles.h"

#include <gtest/gtest.h>

namespace {

// A view with row `ligne` holding `lettres` marked by `marques` ("2" well
// placed, "1" badly placed, "0" absent, "-" not marked yet).
void EcritLigne(VueAccessible& v, int ligne, const QString& lettres, const QString& marques)
{
    // Only the cells covered by `lettres` are written; the rest of the row keeps what it held.
    // `marques` is indexed in step with `lettres`, so it needs at least as many characters.
    for (int k = 0; k < lettres.size(); ++k) {
        // Rows are 8 cells apart in the grid whatever the word length, so the third letter of row
        // 1 is cell 1 * 8 + 2 = 10, even in a game of five letters.
        CaseGrille& c = v.ecran.Grille[ligne * 8 + k];
        c.lettre = lettres.mid(k, 1);
        c.marquee = marques[k] != QLatin1Char('-');
        // The digit is the numeric value of the mark, so "2" becomes `MarqueLettre(2)`. An
        // unmarked cell still needs some value here and takes `Absente`; `marquee` is what tells
        // it apart from a letter really marked absent.
        c.marque = c.marquee ? MarqueLettre(marques[k].digitValue()) : MarqueLettre::Absente;
    }
}

// The neutral starting point of the tests: a word in play, with everything but state and length
// left at its default. Tests copy it and alter the copy, so an announcement can only come from
// what they altered. The default length of 5 suits LILAS and BALLE.
VueAccessible MotEnCours(int nombre = 5)
{
    VueAccessible v;
    v.etat = EtatJeu::MotEnCours;
    v.nombre = nombre;
    return v;
}

} // namespace

// The mark is spoken only when the cell is flagged as marked. Mark 0 with the flag set reads "Z,
// absent", while the same 0 without it reads just "R".
TEST(TextesAccessibles, CellIsLetterAndMarkInBothLanguages)
{
    struct Cas { const char* lettre; bool marquee; int marque; const char* francais; const char* anglais; } cas[] = {
        {"R", true, 2, "R, bien placée", "R, well placed"},
        {"E", true, 1, "E, mal placée", "E, badly placed"},
        {"Z", true, 0, "Z, absente", "Z, absent"},
        {"R", false, 0, "R", "R"},                 // a known letter carried into the next row
        {".", false, 0, "inconnue", "unknown"},
        {"", false, 0, "vide", "empty"},
    };
    for (const Cas& c : cas) {
        // The cell's fields come in the order letter, mark, flag, whereas the table lists letter,
        // flag, mark. The texts go through `fromUtf8` because the French ones hold accented
        // letters.
        const CaseGrille cellule{QString::fromUtf8(c.lettre), MarqueLettre(c.marque), c.marquee};
        EXPECT_EQ(TextesAccessibles(false).Case(cellule), QString::fromUtf8(c.francais)) << c.lettre;
        EXPECT_EQ(TextesAccessibles(true).Case(cellule), QString::fromUtf8(c.anglais)) << c.lettre;
    }
}

TEST(TextesAccessibles, InputRowSaysWhatIsTypedAndWhereTheCursorIs)
{
    // Six letters rather than the default five, so that the "6" in the expected texts can only
    // come from the length passed in.
    VueAccessible v = MotEnCours(6);
    EXPECT_EQ(TextesAccessibles(false).Saisie(v.ecran, 6), QStringLiteral("Saisie vide"));
    v.ecran.Saisie[0].lettre = QStringLiteral("M");
    v.ecran.Saisie[1].lettre = QStringLiteral("A");
    // The bar index counts from 0 and the spoken position from 1, so a bar under cell 2 is read as
    // letter 3.
    v.ecran.BarreVisible[2] = true;
    EXPECT_EQ(TextesAccessibles(false).Saisie(v.ecran, 6),
              QStringLiteral("Saisie : M A, curseur sur la lettre 3 sur 6"));
    EXPECT_EQ(TextesAccessibles(true).Saisie(v.ecran, 6), QStringLiteral("Typed: M A, cursor on letter 3 of 6"));
    // A full row shows a bar under every cell.
    for (int c = 2; c < 6; ++c)
        v.ecran.Saisie[c].lettre = QStringLiteral("X");
    // With a bar under all the cells no single one marks the cursor, so the text must say the row
    // is full instead of naming a position.
    v.ecran.BarreVisible.fill(true);
    EXPECT_EQ(TextesAccessibles(true).Saisie(v.ecran, 6), QStringLiteral("Typed: M A X X X X, row full"));
}

// Marks appear one at a time on screen, and a reader that spoke at each step would repeat the row.
// The announcement therefore waits for the change from an incomplete row to a complete one.
TEST(TextesAccessibles, RowIsAnnouncedOnceWhenItsLastLetterIsMarked)
{
    VueAccessible avant = MotEnCours();
    // Four marks out of five: the dash leaves the last letter unmarked, which is enough to keep
    // the row silent.
    EcritLigne(avant, 0, QStringLiteral("LILAS"), QStringLiteral("1021-"));
    VueAccessible apres = avant;
    EcritLigne(apres, 0, QStringLiteral("LILAS"), QStringLiteral("10210"));

    // Halfway through the marks: nothing yet.
    EXPECT_TRUE(TextesAccessibles(false).Annonces(MotEnCours(), avant).isEmpty());
    // The two L of LILAS carry different marks, 1 then 2, so each must be read from its own cell
    // and not looked up by letter.
    EXPECT_EQ(TextesAccessibles(false).Annonces(avant, apres),
              QStringList{QStringLiteral("Essai 1 : L, mal placée; I, absente; L, bien placée; A, mal placée; S, absente")});
    EXPECT_EQ(TextesAccessibles(true).Annonces(avant, apres),
              QStringList{QStringLiteral("Attempt 1: L, badly placed; I, absent; L, well placed; A, badly placed; S, absent")});
    // Painted again unchanged: said only once.
    EXPECT_TRUE(TextesAccessibles(false).Annonces(apres, apres).isEmpty());
}

// Three successive views, compared in pairs. Row 0 is fully marked in all of them and must not be
// announced again; only row 1 and the balls change.
TEST(TextesAccessibles, FoundWordThenDrawnBallThenBonusLine)
{
    VueAccessible avant = MotEnCours();
    EcritLigne(avant, 0, QStringLiteral("LILAS"), QStringLiteral("10210"));
    EcritLigne(avant, 1, QStringLiteral("BALLE"), QStringLiteral("-----"));
    // The ball grid has 5 cells per row, so cells 0 to 3 fill row 1 except its last column. Cells
    // 9 (row 2, column 5) and 17 (row 4, column 3) are there before the draw and must not be
    // announced.
    for (int k : {0, 1, 2, 3, 9, 17})
        avant.ecran.Boules[k] = ImageBoule::Jaune;

    // One step brings the last marks, the change of state and a single new ball in cell 4, which
    // is row 1, column 5. `mot` is left unset, so the BALLE of the found message has to come from
    // the grid row.
    VueAccessible apres = avant;
    apres.etat = EtatJeu::EntreMots;
    EcritLigne(apres, 1, QStringLiteral("BALLE"), QStringLiteral("22222"));
    apres.ecran.Boules[4] = ImageBoule::Jaune;
    // The order matters to a listener: the marks, then the word found, then the ball. Row 1 now
    // holds five balls, yet no bonus is announced while they are yellow.
    EXPECT_EQ(TextesAccessibles(false).Annonces(avant, apres),
              (QStringList{QStringLiteral("Essai 2 : B, bien placée; A, bien placée; L, bien placée; L, bien placée; E, bien placée"),
                           QStringLiteral("Mot trouvé : BALLE !"),
                           QStringLiteral("Boule jaune : rangée 1, colonne 5")}));

    // The bonus is announced when the five balls of the line turn green. No new cell is filled
    // here, so no ball may be announced with it.
    VueAccessible ligne = apres;
    for (int k = 0; k < 5; ++k)
        ligne.ecran.Boules[k] = ImageBoule::Verte;
    EXPECT_EQ(TextesAccessibles(true).Annonces(apres, ligne),
              QStringList{QStringLiteral("Line complete, row 1: bonus of 500 points!")});
}

TEST(TextesAccessibles, OtherEventsOfAWord)
{
    // Each case edits a pair of identical views. The function receives both, since some events
    // depend on the earlier state: a stop is told from a cleared board by what `avant` was.
    struct Cas {
        const char* quoi;
        void (*change)(VueAccessible& avant, VueAccessible& apres);
        QStringList francais;
        QStringList anglais;
    } cas[] = {
        {"ten seconds left", [](VueAccessible& a, VueAccessible& b) { a.ecran.InfoTimer = "11"; b.ecran.InfoTimer = "10"; },
         {"Plus que 10 secondes"}, {"10 seconds left"}},
        {"five seconds left", [](VueAccessible& a, VueAccessible& b) { a.ecran.InfoTimer = "6"; b.ecran.InfoTimer = "5"; },
         {"Plus que 5 secondes"}, {"5 seconds left"}},
        {"other seconds are silent", [](VueAccessible& a, VueAccessible& b) { a.ecran.InfoTimer = "8"; b.ecran.InfoTimer = "7"; },
         {}, {}},
        {"time out", [](VueAccessible&, VueAccessible& b) { b.essai = 1; },
         {"Essai 1 perdu"}, {"Attempt 1 lost"}},
        {"next attempt after a row marked in an earlier paint", [](VueAccessible& a, VueAccessible& b) {
             // Row 0 is already marked in both views, so the move to the next attempt is not a
             // loss. In the time-out case above, the same change of `essai` over an unmarked row
             // gives "Essai 1 perdu".
             EcritLigne(a, 0, "LILAS", "10210"); b = a; b.essai = 1; },
         {}, {}},
        {"black ball", [](VueAccessible& a, VueAccessible& b) { a.etat = b.etat = EtatJeu::EntreMots; b.ecran.BouleNoireVisible = true; },
         {"Boule noire : aucune case"}, {"Black ball: no cell"}},
        {"fresh grid of six is no draw", [](VueAccessible&, VueAccessible& b) {
             // A draw adds one ball; here six appear between two views, so none may be announced
             // as drawn.
             for (int k : {0, 6, 7, 13, 20, 24}) b.ecran.Boules[k] = ImageBoule::Jaune; },
         {}, {}},
        {"lost word", [](VueAccessible&, VueAccessible& b) { b.etat = EtatJeu::EntreMots; b.ecran.VisuErreurs = 1; b.mot = "BALLE   "; },
         {"Mot perdu, le mot était BALLE"}, {"Word lost, the word was BALLE"}},
        {"third lost word", [](VueAccessible& a, VueAccessible& b) {
             // The third error brings two announcements, the lost word before the end of the game.
             a.ecran.VisuErreurs = 2; b.ecran.VisuErreurs = 3; b.etat = EtatJeu::PartieFinie; b.mot = "BALLE"; },
         {"Mot perdu, le mot était BALLE", "Partie finie"}, {"Word lost, the word was BALLE", "Game over"}},
        {"a game starts", [](VueAccessible& a, VueAccessible& b) { a.etat = EtatJeu::AucunePartie; EcritLigne(b, 0, "B....", "-----"); },
         {"Nouvelle partie", "Nouveau mot de 5 lettres", "Essai 1 : B; inconnue; inconnue; inconnue; inconnue"},
         {"New game", "New word of 5 letters", "Attempt 1: B; unknown; unknown; unknown; unknown"}},
        {"a game starts after the last one ended", [](VueAccessible& a, VueAccessible& b) { a.etat = EtatJeu::PartieFinie; b.nombre = 6; },
         {"Nouvelle partie", "Nouveau mot de 6 lettres", "Essai 1 : vide; vide; vide; vide; vide; vide"},
         {"New game", "New word of 6 letters", "Attempt 1: empty; empty; empty; empty; empty; empty"}},
        {"the next word of the game", [](VueAccessible& a, VueAccessible&) { a.etat = EtatJeu::EntreMots; },
         {"Nouveau mot de 5 lettres", "Essai 1 : vide; vide; vide; vide; vide"},
         {"New word of 5 letters", "Attempt 1: empty; empty; empty; empty; empty"}},
        {"stopped during a word", [](VueAccessible&, VueAccessible& b) { b.etat = EtatJeu::AucunePartie; },
         {"Partie arrêtée"}, {"Game stopped"}},
        {"stopped between words", [](VueAccessible& a, VueAccessible& b) { a.etat = EtatJeu::EntreMots; b.etat = EtatJeu::AucunePartie; },
         {"Partie arrêtée"}, {"Game stopped"}},
        {"the board emptied after game over is no stop", [](VueAccessible& a, VueAccessible& b) {
             // Leaving a word in play or the pause between words for `AucunePartie` is a stop.
             // From `PartieFinie` the game had already ended, so the same arrival stays silent.
             a.etat = EtatJeu::PartieFinie; b.etat = EtatJeu::AucunePartie; },
         {}, {}},
    };
    for (const Cas& c : cas) {
        // Fresh views for each case, so nothing set by one event can reach the next.
        VueAccessible avant = MotEnCours();
        VueAccessible apres = avant;
        c.change(avant, apres);
        EXPECT_EQ(TextesAccessibles(false).Annonces(avant, apres), c.francais) << c.quoi;
        EXPECT_EQ(TextesAccessibles(true).Annonces(avant, apres), c.anglais) << c.quoi;
    }
}

// The lines reported are those holding four of their five balls, and a ball may count for several
// lines.
TEST(TextesAccessibles, BallGridTellsCountAndLinesNearABonus)
{
    Ecran e;
    EXPECT_EQ(TextesAccessibles(true).GrilleBoules(e), QStringLiteral("Ball grid: 0 balls of 25"));
    // Cells 0, 6, 12 and 18 lack only 24 on the diagonal; 2, 7, 12 and 22 lack only 17 in column
    // 3. Cell 12 serves both lines, hence 7 balls and not 8.
    for (int k : {0, 6, 12, 18, 2, 7, 22})   // falling diagonal one short; column 3 one short
        e.Boules[k] = ImageBoule::Jaune;
    EXPECT_EQ(TextesAccessibles(false).GrilleBoules(e),
              QStringLiteral("Grille de boules : 7 boules sur 25 ; à une boule du bonus : colonne 3, diagonale descendante"));
}

// The answer depends on the state as well as on the figure: "12" between two words is not a
// countdown. One second takes the singular, and zero has its own sentence.
TEST(TextesAccessibles, TimeLeftAskedForInEveryState)
{
    struct Cas { const char* reste; EtatJeu etat; const char* francais; const char* anglais; } cas[] = {
        {"23", EtatJeu::MotEnCours, "Plus que 23 secondes", "23 seconds left"},
        {"1", EtatJeu::MotEnCours, "Plus qu'une seconde", "1 second left"},
        {"0", EtatJeu::MotEnCours, "Temps écoulé", "Time is up"},
        {"", EtatJeu::MotEnCours, "Aucun compte à rebours : pas de mot en jeu", "No countdown: no word in play"},
        {"12", EtatJeu::EntreMots, "Aucun compte à rebours : pas de mot en jeu", "No countdown: no word in play"},
    };
    for (const Cas& c : cas) {
        Ecran e;
        e.InfoTimer = QString::fromLatin1(c.reste);
        EXPECT_EQ(TextesAccessibles(false).TempsRestant(e, c.etat), QString::fromUtf8(c.francais)) << c.reste;
        EXPECT_EQ(TextesAccessibles(true).TempsRestant(e, c.etat), QString::fromUtf8(c.anglais)) << c.reste;
    }
}

// A slash becomes "et" or "and" depending on the language, and the chevrons are dropped with the
// spaces beside them. A caption without such signs comes back unchanged.
TEST(TextesAccessibles, SignsAReaderWouldSpellOutAreSaidAsWords)
{
    struct Cas { const char* legende; bool anglais; const char* dit; } cas[] = {
        {"Arrêt/Sauve", false, "Arrêt et Sauve"},
        {"Stop/Save", true, "Stop and Save"},
        {"<< Mot suivant >>", false, "Mot suivant"},
        {"<< Game over >>", true, "Game over"},
        {"Nouveau jeu", false, "Nouveau jeu"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TextesAccessibles(c.anglais).LegendeParlee(QString::fromUtf8(c.legende)), QString::fromUtf8(c.dit));
    // The dash between two parts becomes a comma, and the one at the end, with nothing after it,
    // disappears. The function is static: a title is treated alike in both languages.
    EXPECT_EQ(TextesAccessibles::TitreParle(QStringLiteral("Zirvo 2001 - Version 1.0 B -")),
              QStringLiteral("Zirvo 2001, Version 1.0 B"));
    EXPECT_EQ(TextesAccessibles::TitreParle(QStringLiteral("Zirvo 2001")), QStringLiteral("Zirvo 2001"));
}
