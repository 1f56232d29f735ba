// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary editor through its real window: keys and clicks move the
// list and the pressed letter, the modes change the list and the count, and
// "Quitter" rewrites the file only after a change.
#include "dictionary/ui/GestionMots.h"

#include "DictionnaireMemoire.h"
#include "dictionary/FichierDictionnaire.h"
#include "platform/BoitesMessagesSimulees.h"
#include "platform/Panneau3D.h"
#include "platform/Twips.h"
#include "storage/EcritureAtomique.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Drives GestionMots with synthetic Qt key and mouse events, then reads the outcome from its
// widgets, from the Dictionnaire it edits and from the bytes on disk. The fixture writes eight
// five-letter words to a temporary file and opens the window on that same dictionary and path, so
// a test can tell a change in memory from a change in the file. Beeps and message boxes are
// recorded in `boites`, and a write failure can be simulated before closing. The last test does
// without the fixture, to start from an empty dictionary with English texts.
QByteArray Octets(const QString& chemin)
{
    QFile f(chemin);
    // A missing file gives a marker rather than an empty array, so it can't be mistaken for a file
    // that was written empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Blanks around the row texts are dropped: the tests check which words are listed and in what
// order, not how a row is padded.
QStringList Lignes(const QListWidget* liste)
{
    QStringList lignes;
    for (int i = 0; i < liste->count(); ++i)
        lignes << liste->item(i)->text().trimmed();
    return lignes;
}

// The window works on `dico` itself, not on a copy, which is why tests can check `dico` after a
// click. `f` is declared last and so destroyed first, while the dictionary, the recorder and the
// folder still exist.
class GestionMotsFenetre : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    QString chemin;
    Dictionnaire dico = DictionnaireDe(5, {"ABIME", "ACIER", "BALLE", "BANAL", "BATON", "CARTE", "LILAS", "ZEBRE"});
    BoitesMessagesSimulees boites;
    std::unique_ptr<GestionMots> f;

    // The file has to be written before the window opens: its bytes are the reference that later
    // tests compare with. If that write fails, the fatal assertion keeps the test body from
    // running.
    void SetUp() override
    {
        chemin = dossier.filePath("zirvo2K.da5");
        ASSERT_TRUE(EcritDictionnaire(chemin, dico));
        f = std::make_unique<GestionMots>(dico, chemin, 0);
        f->show();
    }
    // The simulated failure isn't a member of the fixture, so it would outlive the test that sets
    // it and break the write in the next SetUp.
    void TearDown() override { SimuleEchecEcriture(-1); }

    // Sends letters straight to the window, whichever child has the focus.
    void Tape(const char* touches) { QTest::keyClicks(f.get(), touches); }
    // Sends the key to the focused child, as a real keyboard would, so Tab, the arrows and Enter
    // depend on where the focus is. The window gets it only when no child has the focus.
    void Touche(Qt::Key touche) { QTest::keyClick(f->focusWidget() ? f->focusWidget() : f.get(), touche); }
    // Joins the five letter cells. An empty cell adds nothing, so "" means that all five are
    // empty.
    QString Cellules() const
    {
        QString s;
        for (int i = 0; i < 5; ++i)
            s += f->Relief(i)->Texte();
        return s;
    }
};

} // namespace

TEST_F(GestionMotsFenetre, OpensOnAInInsertModeWithTheCount)
{
    EXPECT_EQ(f->windowTitle(), "Dictionnaire");
    EXPECT_EQ(f->Key('A')->Biseau(), Panneau3D::TypeBiseau::Enfonce);
    EXPECT_EQ(f->Key('B')->Biseau(), Panneau3D::TypeBiseau::Releve);
    EXPECT_EQ(Lignes(f->Scan()), (QStringList{"ABIME", "ACIER"}));
    EXPECT_TRUE(f->Ajouter()->isChecked());
    // At opening the count has no leading space; once a word is added or deleted it has one, as in
    // " 7 mots". The tests compare both forms exactly.
    EXPECT_EQ(f->NbMots()->Texte(), "8 mots");
    EXPECT_EQ(f->Etat()->Texte(), "");
    EXPECT_EQ(f->Quitter()->text(), "Quitter");
    EXPECT_TRUE(f->Relief(4)->isVisible());
    EXPECT_FALSE(f->Relief(5)->isVisible());
    EXPECT_EQ(f->focusWidget(), f->Okay());
    EXPECT_EQ(f->Scan()->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(GeometrieTwips(f->Scan()), QRect(2400, 120, 3855, 2460));
}

TEST_F(GestionMotsFenetre, TypingSwitchesTheLetterAndSelectsACompleteWord)
{
    Tape("b");
    EXPECT_EQ(f->Key('B')->Biseau(), Panneau3D::TypeBiseau::Enfonce);
    EXPECT_EQ(f->Key('A')->Biseau(), Panneau3D::TypeBiseau::Releve);
    EXPECT_EQ(Lignes(f->Scan()), (QStringList{"BALLE", "BANAL", "BATON"}));
    Tape("anal");
    EXPECT_EQ(Cellules(), "BANAL");
    ASSERT_EQ(f->Scan()->selectedItems().size(), 1);
    EXPECT_EQ(f->Scan()->selectedItems()[0]->text().trimmed(), "BANAL");
    // BANA is no longer a complete word, so its row must lose the selection.
    Touche(Qt::Key_Backspace);
    EXPECT_TRUE(f->Scan()->selectedItems().isEmpty());

    // A key held down types once; digits are ignored before the word is complete.
    QTest::keyPress(f.get(), Qt::Key_Z, Qt::NoModifier);
    // Imitates a held key as pairs of release and press, both flagged as auto-repeat. The first
    // real press already made BANA into BANAZ, so a repeat taken for a new key would hit a
    // complete word and beep; hence the check for zero beeps below.
    for (int i = 0; i < 2; ++i) {
        QKeyEvent relacheRepetee(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, "z", true);
        QApplication::sendEvent(f.get(), &relacheRepetee);
        QKeyEvent repetee(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z", true);
        QApplication::sendEvent(f.get(), &repetee);
    }
    QTest::keyRelease(f.get(), Qt::Key_Z, Qt::NoModifier);
    EXPECT_EQ(Cellules(), "BANAZ");
    EXPECT_EQ(boites.bips, 0);
    Touche(Qt::Key_4);
    EXPECT_EQ(boites.bips, 1); // complete word: any other key beeps
}

TEST_F(GestionMotsFenetre, ClicksOnALetterAndOnARowThenEnterDeletesIt)
{
    // A press without a release is enough to change the letter.
    QTest::mousePress(f->Key('L'), Qt::LeftButton);
    EXPECT_EQ(Lignes(f->Scan()), (QStringList{"LILAS"}));
    EXPECT_EQ(f->Key('L')->Biseau(), Panneau3D::TypeBiseau::Enfonce);
    QTest::mouseClick(f->Supprimer(), Qt::LeftButton);
    EXPECT_TRUE(f->Supprimer()->isChecked());
    // Clicking a mode gives the focus back to Okay, so that the Enter sent below applies the word.
    EXPECT_EQ(f->focusWidget(), f->Okay());

    // visualItemRect answers in viewport coordinates, so the press has to go to the viewport and
    // not to the list.
    const QRect ligne = f->Scan()->visualItemRect(f->Scan()->item(0));
    QTest::mousePress(f->Scan()->viewport(), Qt::LeftButton, Qt::NoModifier, ligne.center());
    EXPECT_EQ(Cellules(), "LILAS");
    Touche(Qt::Key_Return);
    EXPECT_EQ(f->Etat()->Texte(), "Mot supprimé !");
    EXPECT_EQ(f->Scan()->count(), 0);
    EXPECT_EQ(f->NbMots()->Texte(), " 7 mots");
    EXPECT_EQ(Cellules(), "");
    EXPECT_EQ(dico.NombreMots(), 7);
}

TEST_F(GestionMotsFenetre, AddingThenDeletingTheSameWordRewritesTheSameBytesAtClosing)
{
    const QByteArray avant = Octets(chemin);
    Tape("abris");
    QTest::mouseClick(f->Okay(), Qt::LeftButton);
    EXPECT_EQ(f->Etat()->Texte(), "Mot ajouté !");
    EXPECT_EQ(Lignes(f->Scan()), (QStringList{"ABIME", "ABRIS", "ACIER"}));
    EXPECT_EQ(f->NbMots()->Texte(), " 9 mots");
    EXPECT_EQ(Octets(chemin), avant); // the file waits for the closing

    QTest::mouseClick(f->Supprimer(), Qt::LeftButton);
    Tape("abris");
    Touche(Qt::Key_Enter);
    EXPECT_EQ(f->NbMots()->Texte(), " 8 mots");

    // With the file gone, only a real write at closing can bring the bytes back; otherwise Octets
    // would return its marker. The count went from 8 to 9 and back to 8, yet the file is still
    // written: an addition undone by a deletion counts as a change.
    QFile::remove(chemin);
    QTest::mouseClick(f->Quitter(), Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->Ecrit());
    EXPECT_EQ(Octets(chemin), avant);
    EXPECT_EQ(f->Etat()->Texte(), "");
    EXPECT_FALSE(f->NbMots()->RemplissageActif());
}

TEST_F(GestionMotsFenetre, ClosingWithoutAChangeDoesNotTouchTheFile)
{
    // The inode reveals a file replaced by another one, the modification time a file rewritten in
    // place. Comparing the contents would show neither, since the words are the same.
    struct stat avant {};
    ASSERT_EQ(stat(QFile::encodeName(chemin).constData(), &avant), 0);
    // Words looked up, found or not, change nothing.
    Tape("carte");
    Touche(Qt::Key_Return);
    EXPECT_EQ(f->Etat()->Texte(), "Mot existant !");
    QTest::mouseClick(f->Supprimer(), Qt::LeftButton);
    Tape("capes");
    Touche(Qt::Key_Return);
    EXPECT_EQ(f->Etat()->Texte(), "Mot inexistant !");
    EXPECT_EQ(f->NbMots()->Texte(), "8 mots");

    // Leaves time for the clock to move on, so that a rewrite would get a modification time
    // different from the one set in SetUp.
    QThread::msleep(20);
    QTest::mouseClick(f->Quitter(), Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    struct stat apres {};
    ASSERT_EQ(stat(QFile::encodeName(chemin).constData(), &apres), 0);
    EXPECT_EQ(apres.st_ino, avant.st_ino);
    EXPECT_EQ(apres.st_mtim.tv_sec, avant.st_mtim.tv_sec);
    EXPECT_EQ(apres.st_mtim.tv_nsec, avant.st_mtim.tv_nsec);
}

TEST_F(GestionMotsFenetre, AFailedRewriteSaysSoClosesAndKeepsTheChangesInMemory)
{
    const QByteArray avant = Octets(chemin);
    Tape("abris");
    Touche(Qt::Key_Return);
    // Set only now, because SetUp needs a working write. The word added just before matters too:
    // without a change, closing would not try to write.
    SimuleEchecEcriture(9);
    QTest::mouseClick(f->Quitter(), Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->Ecrit());
    EXPECT_EQ(Octets(chemin), avant);
    // Index 1 is the second word: ABRIS sorts between ABIME and ACIER.
    EXPECT_EQ(dico.Mot(1), "ABRIS");
    ASSERT_EQ(boites.messages.size(), 1);
    EXPECT_EQ(boites.messages[0].texte, "Erreur d'écriture !\nVeuillez réinstaller le jeu.");
}

TEST_F(GestionMotsFenetre, OnlyQuitterLeavesTheWindow)
{
    Touche(Qt::Key_Escape);
    f->close();
    Touche(Qt::Key_Return); // incomplete word: a beep
    EXPECT_TRUE(f->isVisible());
    // One beep in all, the one for Enter: Escape and the refused close make no sound.
    EXPECT_EQ(boites.bips, 1);
}

// A player without a mouse: Tab reaches "Quitter" and the mode (one stop,
// the arrows choose it and the focus stays there), Enter on "Quitter" leaves,
// and the outcome of each word applied is said to the screen reader.
TEST_F(GestionMotsFenetre, TheKeyboardAloneChoosesTheModeAndLeaves)
{
    // QApplication::focusWidget() is null until the window is active, so the checks below need
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    const auto annonce = [this] {
        const QList<QWidget*> a = f->findChildren<QWidget*>(QStringLiteral("AnnonceLecteur"));
        return a.isEmpty() ? QString() : a.last()->accessibleName();
    };
    Tape("balle");
    Touche(Qt::Key_Return);
    EXPECT_EQ(annonce(), "Mot existant !");

    QStringList arrets;
    // Three Tabs go full circle from Okay: "OK" is the object name of Quitter, then comes the
    // mode, then "OKAY" again. Two more Tabs therefore land on the mode.
    for (int i = 0; i < 3; ++i) {
        Touche(Qt::Key_Tab);
        arrets << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(arrets, (QStringList{"OK", "Ajouter", "OKAY"}));
    Touche(Qt::Key_Tab);
    Touche(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f->Ajouter());
    Touche(Qt::Key_Right);
    EXPECT_TRUE(f->Supprimer()->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), f->Supprimer());

    Tape("banal");
    Touche(Qt::Key_Return);
    EXPECT_EQ(annonce(), "Mot supprimé !");
    EXPECT_EQ(dico.NombreMots(), 7);
    EXPECT_TRUE(f->isVisible()) << "Enter on the mode applies the word, it does not leave";

    Touche(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), f->Quitter());
    Touche(Qt::Key_Return);
    EXPECT_FALSE(f->isVisible());
    // BALLE was only looked up in insert mode and must still be in the file; BANAL was deleted.
    EXPECT_NE(Octets(chemin).indexOf("BALLE"), -1);
    EXPECT_EQ(Octets(chemin).indexOf("BANAL"), -1) << "left by Quitter: the file is rewritten";
}

TEST(GestionMotsVide, AnEmptyDictionaryListsNothingAndTakesAWord)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("zirvo2K.dk7");
    Dictionnaire dico(7);
    GestionMots f(dico, chemin, 1);
    f.show();
    EXPECT_EQ(f.NbMots()->Texte(), "0 words");
    EXPECT_EQ(f.Scan()->count(), 0);
    QTest::keyClicks(&f, "panther");
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_EQ(f.Etat()->Texte(), "Word added !");
    EXPECT_EQ(f.Scan()->count(), 1);
    EXPECT_EQ(f.NbMots()->Texte(), " 1 words");
    QTest::mouseClick(f.Quitter(), Qt::LeftButton);
    // The count is padded to the length of a word, here seven bytes, and the word follows with no
    // separator or line end: fourteen bytes in all.
    EXPECT_EQ(Octets(chemin), QByteArray(" 1     PANTHER"));
}
