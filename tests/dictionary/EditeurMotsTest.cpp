// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the dictionary editor: the list of one letter found by its two
// sentinels, the typed word that moves the list, the insert and delete modes
// with their status and count texts.
#include "dictionary/EditeurMots.h"

#include "DictionnaireMemoire.h"
#include "dictionary/FichierDictionnaire.h"

#include <gtest/gtest.h>

namespace {

using Statut = EditeurMots::Statut;
using Resultat = EditeurMots::Resultat;

// Sorted, as the search by letter needs. The tests count on these positions: A at 0 and 1, B from
// 2 to 4, C at 5, L at 6, Z at 7.
Dictionnaire Cinq()
{
    return DictionnaireDe(5, {"ABIME", "ACIER", "BALLE", "BANAL", "BATON", "CARTE", "LILAS", "ZEBRE"});
}

// The rows are padded with spaces to a fixed width; trimming lets the tests compare plain words.
QByteArrayList Lignes(const EditeurMots& editeur)
{
    QByteArrayList lignes;
    for (const QByteArray& l : editeur.Liste())
        lignes << l.trimmed();
    return lignes;
}

// Types a whole word. Each key is released before the next, since a key pressed again without a
// release is ignored and a double letter would then lose one.
void Tape(EditeurMots& editeur, const char* touches)
{
    for (const char* c = touches; *c; ++c) {
        editeur.Touche(*c);
        editeur.ToucheRelachee();
    }
}

// One key pressed and released, keeping its result. Besides letters, the tests pass 8 for
// Backspace and 13 for Enter.
Resultat Appuie(EditeurMots& editeur, int code)
{
    const Resultat r = editeur.Touche(code);
    editeur.ToucheRelachee();
    return r;
}

} // namespace

TEST(ChercheLettre, FindsTheBlockOfEachLetterBetweenItsSentinels)
{
    const Dictionnaire d = Cinq();
    struct Cas { char lettre; int debut; int nombre; } cas[] = {
        {'A', 0, 2}, {'B', 2, 3}, {'C', 5, 1}, {'D', 6, 0}, {'L', 6, 1}, {'M', 7, 0}, {'Z', 7, 1},
    };
    for (const Cas& c : cas) {
        const PlageLettre p = ChercheLettre(d, c.lettre);
        EXPECT_EQ(p.Nombre(), c.nombre) << c.lettre;
        // D and M have no words, so where their empty block starts is not fixed; only its count
        // and the bounds checked below are.
        if (c.nombre > 0)
            EXPECT_EQ(p.Debut, c.debut) << c.lettre;
        // These bounds hold for empty blocks too: with eight words, Debut never goes below 0 nor
        // Fin above 7.
        EXPECT_GE(p.Debut, 0);
        EXPECT_LE(p.Fin, d.NombreMots() - 1);
    }
    // A sentinel that is itself a word belongs to the block.
    const Dictionnaire bornes = DictionnaireDe(5, {"AZZZZ", "BAAAA", "BZZZZ", "CAAAA"});
    // BAAAA and BZZZZ are the two sentinels of B and also real words, so the search has to include
    // equality at both ends: 1 to 2, leaving out AZZZZ and CAAAA.
    EXPECT_EQ(ChercheLettre(bornes, 'B').Debut, 1);
    EXPECT_EQ(ChercheLettre(bornes, 'B').Fin, 2);
}

TEST(ChercheLettre, SentinelsFollowTheWordLength)
{
    EXPECT_EQ(SentinelleDebut('C', 5), "CAAAA");
    EXPECT_EQ(SentinelleFin('C', 5), "CZZZZ");
    EXPECT_EQ(SentinelleDebut('Q', 8), "QAAAAAAA");
    EXPECT_EQ(SentinelleFin('Q', 8), "QZZZZZZZ");

    // With 8 letters the bounds are MAAAAAAA and MZZZZZZZ, which enclose MAGICIEN and MAGNOLIA at
    // 1 and 2.
    const Dictionnaire huit = DictionnaireDe(8, {"ABRICOTS", "MAGICIEN", "MAGNOLIA", "ZOOLOGIE"});
    EXPECT_EQ(ChercheLettre(huit, 'M').Debut, 1);
    EXPECT_EQ(ChercheLettre(huit, 'M').Nombre(), 2);
}

TEST(ChercheLettre, EmptyListsAndEmptyTrailingEntriesStayInBounds)
{
    const Dictionnaire vide(6);
    for (char c = 'A'; c <= 'Z'; ++c)
        EXPECT_TRUE(ChercheLettre(vide, c).EstVide());
    // A short file leaves entries never filled at the end of the list.
    const Dictionnaire court = DictionnaireDe(5, {"ABIME", "ZEBRE", "", ""});
    // An empty text compares lower than every word yet stands here at the end, at 2 and 3. The
    // search must leave such entries out, or the order it relies on would be broken.
    EXPECT_EQ(ChercheLettre(court, 'Z').Debut, 1);
    EXPECT_EQ(ChercheLettre(court, 'Z').Fin, 1);
    EXPECT_TRUE(ChercheLettre(court, 'Y').EstVide());
}

TEST(EditeurMots, OpensOnLetterAInInsertModeWithTheCountWithoutLeadingSpace)
{
    Dictionnaire d = Cinq();
    EditeurMots e(d);
    EXPECT_EQ(e.LettreCourante(), 'A');
    EXPECT_EQ(e.ModeCourant(), EditeurMots::Mode::Insertion);
    EXPECT_EQ(Lignes(e), (QByteArrayList{"ABIME", "ACIER"}));
    // A row is 8 characters wide even for 5-letter words.
    EXPECT_EQ(e.Liste().first().size(), 8);
    // The count has no leading space as long as the dictionary is unchanged; after an addition or
    // a deletion it gets one, as in " 9 mots".
    EXPECT_EQ(e.TexteNombreMots(0), "8 mots");
    EXPECT_EQ(e.TexteNombreMots(1), "8 words");
    EXPECT_FALSE(e.DictionnaireModifie());
}

TEST(EditeurMots, ChoosingALetterListsItsWordsOrNothing)
{
    Dictionnaire d = Cinq();
    EditeurMots e(d);
    const int version = e.VersionListe();
    // Choosing the letter already shown returns false and leaves the version alone, so a view
    // comparing versions has nothing to redraw.
    EXPECT_FALSE(e.ChoisitLettre('A'));
    EXPECT_EQ(e.VersionListe(), version);
    EXPECT_TRUE(e.ChoisitLettre('B'));
    EXPECT_EQ(Lignes(e), (QByteArrayList{"BALLE", "BANAL", "BATON"}));
    // A letter without words is still a change of letter: the call returns true and the list is
    // emptied.
    EXPECT_TRUE(e.ChoisitLettre('Q'));
    EXPECT_TRUE(e.Liste().isEmpty());
    EXPECT_TRUE(e.ChoisitLettre('Z'));
    EXPECT_EQ(Lignes(e), (QByteArrayList{"ZEBRE"}));
}

TEST(EditeurMots, TypingAnotherLetterSwitchesTheListAndScrollsToIt)
{
    Dictionnaire d = Cinq();
    EditeurMots e(d);
    // Lower case is accepted and stored as a capital, and this first letter moves the list from A
    // to B.
    EXPECT_EQ(Appuie(e, 'b'), Resultat::Saisie);
    EXPECT_EQ(e.LettreCourante(), 'B');
    EXPECT_EQ(e.Cellules(), "B");
    // Reading the scroll request consumes it: the first call gives row 0, the next gives -1 until
    // another key asks for a move.
    EXPECT_EQ(e.PrendDefilement(), 0);
    EXPECT_EQ(e.PrendDefilement(), -1);
    EXPECT_EQ(e.IndexSelection(), -1);

    Tape(e, "ANO");
    EXPECT_EQ(e.PrendDefilement(), 2); // first word after "BANO": BATON
    EXPECT_EQ(e.IndexSelection(), -1);
    // Backspace turns BANO into BAN, and AL completes BANAL. Rows count within the letter, so
    // BANAL is row 1 here although it is entry 3 of the dictionary.
    Appuie(e, 8);
    Tape(e, "AL");
    EXPECT_EQ(e.PrendDefilement(), 1);
    EXPECT_EQ(e.IndexSelection(), 1); // BANAL typed whole and listed

    // Past the last word of the letter: the list stays where it was.
    for (int i = 0; i < 4; ++i)
        Appuie(e, 8);
    // Four Backspaces leave the B, so the list is still that of B. BZ sorts after BATON, its last
    // word, and there is no row to scroll to.
    Tape(e, "Z");
    EXPECT_EQ(e.Cellules(), "BZ");
    EXPECT_EQ(e.PrendDefilement(), -1);
    EXPECT_EQ(e.IndexSelection(), -1);
}

TEST(EditeurMots, KeyRulesForIncompleteAndCompleteWords)
{
    Dictionnaire d = Cinq();
    EditeurMots e(d);
    EXPECT_EQ(Appuie(e, 8), Resultat::Bip);   // Backspace with no letter
    EXPECT_EQ(Appuie(e, 13), Resultat::Bip);  // Enter before the word is complete
    // While the word is incomplete, a character that is not a letter is ignored without a beep.
    EXPECT_EQ(Appuie(e, '4'), Resultat::Ignore);
    EXPECT_EQ(Appuie(e, ' '), Resultat::Ignore);
    Tape(e, "carte");
    EXPECT_EQ(e.Cellules(), "CARTE");
    // Once the five cells are full a further character beeps and changes nothing, even the '4'
    // that was silently ignored above. Backspace still works.
    EXPECT_EQ(Appuie(e, 'X'), Resultat::Bip);
    EXPECT_EQ(Appuie(e, '4'), Resultat::Bip);
    EXPECT_EQ(e.Cellules(), "CARTE");
    EXPECT_EQ(Appuie(e, 8), Resultat::Saisie);
    EXPECT_EQ(e.Cellules(), "CART");
}

TEST(EditeurMots, AKeyHeldDownTypesOnce)
{
    Dictionnaire d = Cinq();
    EditeurMots e(d);
    EXPECT_EQ(e.Touche('B'), Resultat::Saisie);
    EXPECT_EQ(e.Touche('B'), Resultat::Ignore);
    EXPECT_EQ(e.Touche('B'), Resultat::Ignore);
    // The release is what arms the keyboard again; the two repeats before it left a single B in
    // the cells.
    e.ToucheRelachee();
    EXPECT_EQ(e.Touche('A'), Resultat::Saisie);
    EXPECT_EQ(e.Cellules(), "BA");
}

TEST(EditeurMots, InsertModeAddsInPlaceOrSaysTheWordExists)
{
    Dictionnaire d = Cinq();
    EditeurMots e(d);
    std::vector<Statut> annonces;
    // Collects the statuses announced while Touche is still running. They are passing ones: the
    // final status is read afterwards with StatutCourant.
    const auto note = [&](Statut s) { annonces.push_back(s); };

    Tape(e, "ACIER");
    EXPECT_EQ(e.Touche(13, note), Resultat::ModeApplique);
    e.ToucheRelachee();
    EXPECT_EQ(e.StatutCourant(), Statut::MotExistant);
    EXPECT_EQ(d.NombreMots(), 8);
    EXPECT_FALSE(e.DictionnaireModifie());
    EXPECT_EQ(e.TexteNombreMots(0), "8 mots");
    // Enter empties the cells even when the word was already listed, so the next word starts
    // afresh.
    EXPECT_EQ(e.NbLettres(), 0);

    Tape(e, "ABRIS");
    EXPECT_EQ(e.Touche(13, note), Resultat::ModeApplique);
    e.ToucheRelachee();
    // One announcement for two Enters: ACIER was already there and announced nothing, ABRIS
    // announced the addition under way.
    EXPECT_EQ(annonces, std::vector<Statut>{Statut::AjoutEnCours});
    EXPECT_EQ(e.StatutCourant(), Statut::MotAjoute);
    EXPECT_EQ(EditeurMots::TexteStatut(e.StatutCourant(), 0), "Mot ajouté !");
    EXPECT_EQ(d.Mot(1), "ABRIS");
    EXPECT_EQ(Lignes(e), (QByteArrayList{"ABIME", "ABRIS", "ACIER"}));
    EXPECT_TRUE(e.DictionnaireModifie());
    EXPECT_EQ(e.TexteNombreMots(0), " 9 mots");
    EXPECT_EQ(e.IndexSelection(), -1);
    EXPECT_EQ(e.NbLettres(), 0);

    // The next key with empty cells clears the status.
    Tape(e, "M");
    EXPECT_EQ(e.StatutCourant(), Statut::Vide);
}

TEST(EditeurMots, AddingAWordOfAnotherLetterLeavesTheListAndRaisesTheCount)
{
    Dictionnaire d = Cinq();
    EditeurMots e(d);
    // AppliqueMode is the OKAY button's way to the same action as Enter, and it also refuses an
    // incomplete word with a beep.
    EXPECT_EQ(e.AppliqueMode(), Resultat::Bip); // OKAY with no word typed
    Tape(e, "MAGIE");
    EXPECT_EQ(e.LettreCourante(), 'M');
    // The player then clicks the panel C and OKAY.
    ASSERT_TRUE(e.ChoisitLettre('C'));
    // Taken after the change to C, so an equal version later means that adding MAGIE did not
    // rebuild a list it is not part of.
    const int version = e.VersionListe();
    EXPECT_EQ(e.AppliqueMode(), Resultat::ModeApplique);
    EXPECT_EQ(e.StatutCourant(), Statut::MotAjoute);
    EXPECT_EQ(e.LettreCourante(), 'C');
    EXPECT_EQ(e.VersionListe(), version);
    EXPECT_EQ(Lignes(e), (QByteArrayList{"CARTE"}));
    // MAGIE goes between LILAS at 6 and ZEBRE, which moves to 8.
    EXPECT_EQ(d.Mot(7), "MAGIE");
    EXPECT_EQ(e.TexteNombreMots(1), " 9 words");
}

TEST(EditeurMots, DeleteModeRemovesTheWordOrSaysItDoesNotExist)
{
    Dictionnaire d = Cinq();
    EditeurMots e(d);
    e.DefinitMode(EditeurMots::Mode::Suppression);
    Tape(e, "CAPES");
    EXPECT_EQ(Appuie(e, 13), Resultat::ModeApplique);
    EXPECT_EQ(e.StatutCourant(), Statut::MotInexistant);
    EXPECT_EQ(d.NombreMots(), 8);
    EXPECT_FALSE(e.DictionnaireModifie());

    // The only word of C: the list becomes empty.
    Tape(e, "CARTE");
    // Typing CARTE has moved the list to C, where it is the single row, hence 0.
    EXPECT_EQ(e.IndexSelection(), 0);
    EXPECT_EQ(Appuie(e, 13), Resultat::ModeApplique);
    EXPECT_EQ(e.StatutCourant(), Statut::MotSupprime);
    EXPECT_EQ(EditeurMots::TexteStatut(e.StatutCourant(), 1), "Word deleted !");
    EXPECT_TRUE(e.Liste().isEmpty());
    EXPECT_EQ(e.IndexSelection(), -1);
    EXPECT_EQ(e.TexteNombreMots(0), " 7 mots");
    EXPECT_TRUE(e.DictionnaireModifie());
}

TEST(EditeurMots, AClickedRowIsDeletedWithEnter)
{
    Dictionnaire d = Cinq();
    EditeurMots e(d);
    e.DefinitMode(EditeurMots::Mode::Suppression);
    ASSERT_TRUE(e.ChoisitLettre('B'));
    // A status is put in place first so that the click can be seen to clear it.
    e.DefinitStatut(Statut::MotInexistant);
    // Row 1 of B is BANAL. The click fills the cells as typing would, and Enter then deletes that
    // word.
    e.ChoisitLigne(1);
    EXPECT_EQ(e.IndexSelection(), 1);
    EXPECT_EQ(e.StatutCourant(), Statut::Vide);
    EXPECT_EQ(e.Cellules(), "BANAL");
    EXPECT_EQ(Appuie(e, 13), Resultat::ModeApplique);
    EXPECT_EQ(Lignes(e), (QByteArrayList{"BALLE", "BATON"}));
    // Two rows remain, 0 and 1, so row 7 must neither select anything nor fill the cells.
    e.ChoisitLigne(7); // no such row: nothing
    EXPECT_EQ(e.IndexSelection(), -1);
    EXPECT_EQ(e.NbLettres(), 0);
}

TEST(EditeurMots, DeletingEveryWordThenAddingOneNeverLeavesTheList)
{
    Dictionnaire d = DictionnaireDe(6, {"MAISON"});
    EditeurMots e(d);
    e.DefinitMode(EditeurMots::Mode::Suppression);
    Tape(e, "MAISON");
    Appuie(e, 13);
    EXPECT_EQ(e.StatutCourant(), Statut::MotSupprime);
    // The list is now truly empty, where a search running from 0 to the last index, -1, could
    // easily step outside it.
    EXPECT_EQ(d.NombreMots(), 0);
    EXPECT_TRUE(e.Liste().isEmpty());
    EXPECT_EQ(e.TexteNombreMots(0), " 0 mots");

    // The empty list: every letter lists nothing, a deletion finds nothing.
    for (char c = 'A'; c <= 'Z'; ++c) {
        e.ChoisitLettre(c);
        EXPECT_TRUE(e.Liste().isEmpty());
    }
    Tape(e, "MAISON");
    Appuie(e, 13);
    EXPECT_EQ(e.StatutCourant(), Statut::MotInexistant);

    // Changing mode on the empty list must leave the editor able to take a first word again;
    // typing ZAPPER moves it to Z.
    e.DefinitMode(EditeurMots::Mode::Insertion);
    Tape(e, "ZAPPER");
    EXPECT_EQ(Appuie(e, 13), Resultat::ModeApplique);
    EXPECT_EQ(d.NombreMots(), 1);
    EXPECT_EQ(Lignes(e), (QByteArrayList{"ZAPPER"}));
}

TEST(EditeurMots, AFullFiveLetterListRefusesTheWordAndSaysSo)
{
    Dictionnaire d(5);
    d.Redimensionne(Dictionnaire::CapaciteMaximale(5)); // 9999 words
    // Fills the list in rising order by writing i in base 26 after the B: 26 becomes BAABA.
    // Sorted, distinct words keep the search valid and leave ZEBRE absent.
    for (int i = 0; i < d.NombreMots(); ++i) {
        QByteArray mot("BAAAA");
        for (int k = 4, n = i; k > 0 && n > 0; --k, n /= 26)
            mot[k] = char('A' + n % 26);
        d.DefinitMot(i, mot);
    }
    EditeurMots e(d);
    Tape(e, "ZEBRE");
    // A refusal for lack of room beeps, unlike a word already present, which gives ModeApplique
    // with its own status.
    EXPECT_EQ(Appuie(e, 13), Resultat::Bip);
    EXPECT_EQ(e.StatutCourant(), Statut::DictionnairePlein);
    EXPECT_EQ(EditeurMots::TexteStatut(e.StatutCourant(), 0), "Dictionnaire plein !");
    EXPECT_EQ(d.NombreMots(), 9999);
    EXPECT_FALSE(e.DictionnaireModifie());
    // Nothing was changed, so the count keeps the form without a leading space.
    EXPECT_EQ(e.TexteNombreMots(0), "9999 mots");
}

TEST(EditeurMots, AfterAShortFileTheCountIsTheWordsTheRewriteWillHold)
{
    // The header of a short file stated 7 words, 5 are there: the editor
    // shows 5, and a word added makes 6, as the file written at closing says.
    Dictionnaire d = DictionnaireDe(5, {"ABIME", "BALLE", "CARTE", "LILAS", "ZEBRE", "", ""});
    EditeurMots e(d);
    // NombreMots would give 7 here, as it includes the two empty entries; the text counts the
    // filled ones.
    EXPECT_EQ(e.TexteNombreMots(0), "5 mots");
    Tape(e, "MOTIF");
    EXPECT_EQ(Appuie(e, 13), Resultat::ModeApplique);
    EXPECT_EQ(e.TexteNombreMots(0), " 6 mots");
    EXPECT_EQ(d.NombreMots(), 7);  // the new word took an empty entry's place
    EXPECT_EQ(ContenuDictionnaire(d).left(5), QByteArray(" 6   "));
    // The header and six words make seven records of 5 bytes; the empty entry still in memory is
    // not written.
    EXPECT_EQ(ContenuDictionnaire(d).size(), 7 * 5);
}
