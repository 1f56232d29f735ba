// What a screen reader is told: cells as letter and mark, the input row, and
// the announcements drawn from two successive views of the game.
#include "game/TextesAccessibles.h"

#include <gtest/gtest.h>

namespace {

// A view with row `ligne` holding `lettres` marked by `marques` ("2" well
// placed, "1" badly placed, "0" absent, "-" not marked yet).
void EcritLigne(VueAccessible& v, int ligne, const QString& lettres, const QString& marques)
{
    // Walks both strings with the same index, so marques needs at least as many characters as
    // lettres. Cells past the end of lettres keep what an earlier call wrote.
    for (int k = 0; k < lettres.size(); ++k) {
        // The grid is one flat array with eight cells to a row whatever the word length: the E of
        // BALLE on row 1 lands at 1 * 8 + 4 = 12, and cells 13 to 15 stay as they were.
        CaseGrille& c = v.ecran.Grille[ligne * 8 + k];
        c.lettre = lettres.mid(k, 1);
        c.marquee = marques[k] != QLatin1Char('-');
        // A dash has no digit value (Qt gives -1), so it must not reach the cast to MarqueLettre;
        // marquee is what tells an unmarked cell from an absent letter.
        c.marque = c.marquee ? MarqueLettre(marques[k].digitValue()) : MarqueLettre::Absente;
    }
}

// Starting point of the scenarios: a word being played, with the other fields left at their
// defaults. Tests change just the fields that matter to them.
VueAccessible MotEnCours(int nombre = 5)
{
    VueAccessible v;
    v.etat = EtatJeu::MotEnCours;
    v.nombre = nombre;
    return v;
}

} // namespace

TEST(TextesAccessibles, CellIsLetterAndMarkInBothLanguages)
{
    // The unmarked cells carry mark 0, the same value as an absent letter, so the text has to test
    // marquee first: R with marquee false reads "R" and not "R, absente".
    struct Cas { const char* lettre; bool marquee; int marque; const char* francais; const char* anglais; } cas[] = {
        {"R", true, 2, "R, bien placée", "R, well placed"},
        {"E", true, 1, "E, mal placée", "E, badly placed"},
        {"Z", true, 0, "Z, absente", "Z, absent"},
        {"R", false, 0, "R", "R"},                 // a known letter carried into the next row
        {".", false, 0, "inconnue", "unknown"},
        {"", false, 0, "vide", "empty"},
    };
    for (const Cas& c : cas) {
        // The texts hold accents, hence fromUtf8 on both the cell and the expected strings.
        const CaseGrille cellule{QString::fromUtf8(c.lettre), MarqueLettre(c.marque), c.marquee};
        EXPECT_EQ(TextesAccessibles(false).Case(cellule), QString::fromUtf8(c.francais)) << c.lettre;
        EXPECT_EQ(TextesAccessibles(true).Case(cellule), QString::fromUtf8(c.anglais)) << c.lettre;
    }
}

TEST(TextesAccessibles, InputRowSaysWhatIsTypedAndWhereTheCursorIs)
{
    VueAccessible v = MotEnCours(6);
    EXPECT_EQ(TextesAccessibles(false).Saisie(v.ecran, 6), QStringLiteral("Saisie vide"));
    v.ecran.Saisie[0].lettre = QStringLiteral("M");
    v.ecran.Saisie[1].lettre = QStringLiteral("A");
    // The bar under index 2 is the cursor, and letters are counted from 1 when spoken, hence
    // "lettre 3 sur 6".
    v.ecran.BarreVisible[2] = true;
    EXPECT_EQ(TextesAccessibles(false).Saisie(v.ecran, 6),
              QStringLiteral("Saisie : M A, curseur sur la lettre 3 sur 6"));
    EXPECT_EQ(TextesAccessibles(true).Saisie(v.ecran, 6), QStringLiteral("Typed: M A, cursor on letter 3 of 6"));
    // A full row shows a bar under every cell.
    for (int c = 2; c < 6; ++c)
        v.ecran.Saisie[c].lettre = QStringLiteral("X");
    // With a bar under every cell there is no single cursor position to tell, so the text must end
    // with "row full". The fill also sets the bars beyond the sixth cell, which the length passed
    // as 6 leaves out of the sentence.
    v.ecran.BarreVisible.fill(true);
    EXPECT_EQ(TextesAccessibles(true).Saisie(v.ecran, 6), QStringLiteral("Typed: M A X X X X, row full"));
}

TEST(TextesAccessibles, RowIsAnnouncedOnceWhenItsLastLetterIsMarked)
{
    // Four marks of five are set here; the dash keeps the last letter unmarked, so the row is not
    // complete yet.
    VueAccessible avant = MotEnCours();
    EcritLigne(avant, 0, QStringLiteral("LILAS"), QStringLiteral("1021-"));
    // The second view starts as a copy, so the mark of the last letter is the one difference
    // between the two.
    VueAccessible apres = avant;
    EcritLigne(apres, 0, QStringLiteral("LILAS"), QStringLiteral("10210"));

    // Halfway through the marks: nothing yet.
    EXPECT_TRUE(TextesAccessibles(false).Annonces(MotEnCours(), avant).isEmpty());
    // What triggers the text is the passage from incomplete to complete, but the sentence tells
    // the whole row, including the four marks already painted. Digits 1, 0, 2, 1, 0 give badly
    // placed, absent, well placed, badly placed, absent, and row 0 is spoken as attempt 1.
    EXPECT_EQ(TextesAccessibles(false).Annonces(avant, apres),
              QStringList{QStringLiteral("Essai 1 : L, mal placée; I, absente; L, bien placée; A, mal placée; S, absente")});
    EXPECT_EQ(TextesAccessibles(true).Annonces(avant, apres),
              QStringList{QStringLiteral("Attempt 1: L, badly placed; I, absent; L, well placed; A, badly placed; S, absent")});
    // Painted again unchanged: said only once.
    EXPECT_TRUE(TextesAccessibles(false).Annonces(apres, apres).isEmpty());
}

TEST(TextesAccessibles, FoundWordThenDrawnBallThenBonusLine)
{
    // Row 0 is already complete in this view, so it must not be announced again below. Balls 0 to
    // 3 leave the first row one short, while 9 and 17 lie in other rows.
    VueAccessible avant = MotEnCours();
    EcritLigne(avant, 0, QStringLiteral("LILAS"), QStringLiteral("10210"));
    EcritLigne(avant, 1, QStringLiteral("BALLE"), QStringLiteral("-----"));
    for (int k : {0, 1, 2, 3, 9, 17})
        avant.ecran.Boules[k] = ImageBoule::Jaune;

    VueAccessible apres = avant;
    // The change to EntreMots comes together with a row marked 2 throughout, which is what makes
    // it a found word; the same change with one more error is a lost word in the next test.
    apres.etat = EtatJeu::EntreMots;
    EcritLigne(apres, 1, QStringLiteral("BALLE"), QStringLiteral("22222"));
    // Ball 4 is row 4 / 5 + 1 = 1 and column 4 % 5 + 1 = 5. It fills the first row, yet no bonus
    // is expected while the balls are still yellow.
    apres.ecran.Boules[4] = ImageBoule::Jaune;
    // The order of the list matters, since it is the order of speech: the marks, then the word,
    // then the ball.
    EXPECT_EQ(TextesAccessibles(false).Annonces(avant, apres),
              (QStringList{QStringLiteral("Essai 2 : B, bien placée; A, bien placée; L, bien placée; L, bien placée; E, bien placée"),
                           QStringLiteral("Mot trouvé : BALLE !"),
                           QStringLiteral("Boule jaune : rangée 1, colonne 5")}));

    // The same five balls turn from yellow to green. That must be told as a completed line and not
    // as five new draws.
    VueAccessible ligne = apres;
    for (int k = 0; k < 5; ++k)
        ligne.ecran.Boules[k] = ImageBoule::Verte;
    EXPECT_EQ(TextesAccessibles(true).Annonces(apres, ligne),
              QStringList{QStringLiteral("Line complete, row 1: bonus of 500 points!")});
}

TEST(TextesAccessibles, OtherEventsOfAWord)
{
    // One event per entry. The change function receives two equal views and alters one or both; an
    // empty list means that nothing must be said.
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
             // The row is written before the copy so that both views hold it already marked, and
             // essai is moved after the copy so that it is the sole difference. The attempt was
             // used up by a played row, so it is not "lost", unlike the time out above where row 0
             // is empty.
             EcritLigne(a, 0, "LILAS", "10210"); b = a; b.essai = 1; },
         {}, {}},
        {"black ball", [](VueAccessible& a, VueAccessible& b) { a.etat = b.etat = EtatJeu::EntreMots; b.ecran.BouleNoireVisible = true; },
         {"Boule noire : aucune case"}, {"Black ball: no cell"}},
        {"fresh grid of six is no draw", [](VueAccessible&, VueAccessible& b) {
             // Six balls appearing at once are the opening grid. A draw adds a single ball, as
             // index 4 did in the previous test.
             for (int k : {0, 6, 7, 13, 20, 24}) b.ecran.Boules[k] = ImageBoule::Jaune; },
         {}, {}},
        {"lost word", [](VueAccessible&, VueAccessible& b) { b.etat = EtatJeu::EntreMots; b.ecran.VisuErreurs = 1; b.mot = "BALLE   "; },
         {"Mot perdu, le mot était BALLE"}, {"Word lost, the word was BALLE"}},
        {"third lost word", [](VueAccessible& a, VueAccessible& b) {
             // The error count goes from 2 to 3 and the state straight to PartieFinie, without
             // EntreMots: the lost word must still be told, before the end of the game.
             a.ecran.VisuErreurs = 2; b.ecran.VisuErreurs = 3; b.etat = EtatJeu::PartieFinie; b.mot = "BALLE"; },
         {"Mot perdu, le mot était BALLE", "Partie finie"}, {"Word lost, the word was BALLE", "Game over"}},
    };
    for (const Cas& c : cas) {
        // A fresh pair for every entry, so nothing set by one event leaks into the next.
        VueAccessible avant = MotEnCours();
        VueAccessible apres = avant;
        c.change(avant, apres);
        EXPECT_EQ(TextesAccessibles(false).Annonces(avant, apres), c.francais) << c.quoi;
        EXPECT_EQ(TextesAccessibles(true).Annonces(avant, apres), c.anglais) << c.quoi;
    }
}

TEST(TextesAccessibles, BallGridTellsCountAndLinesNearABonus)
{
    // A default screen has no ball at all, and no line is near a bonus, so the sentence stops
    // after the count.
    Ecran e;
    EXPECT_EQ(TextesAccessibles(true).GrilleBoules(e), QStringLiteral("Ball grid: 0 balls of 25"));
    // Cells are row * 5 + column. 0, 6, 12, 18 lack 24 on the falling diagonal; 2, 7, 12, 22 lack
    // 17 in column 3. Ball 12 serves both lines but counts once, hence seven balls.
    for (int k : {0, 6, 12, 18, 2, 7, 22})   // falling diagonal one short; column 3 one short
        e.Boules[k] = ImageBoule::Jaune;
    EXPECT_EQ(TextesAccessibles(false).GrilleBoules(e),
              QStringLiteral("Grille de boules : 7 boules sur 25 ; à une boule du bonus : colonne 3, diagonale descendante"));
}
