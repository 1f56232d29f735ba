// SPDX-License-Identifier: GPL-3.0-or-later
// The unknown-word question, answered through the real window: Enter answers
// "Oui", which puts the word at its place and rewrites the file; "Non"
// changes nothing; a failed rewrite keeps the word and still answers 0.
#include "dictionary/ui/AjoutMot.h"

#include "DictionnaireMemoire.h"
#include "dictionary/FichierDictionnaire.h"
#include "platform/BoitesMessagesSimulees.h"
#include "platform/Panneau3D.h"
#include "storage/EcritureAtomique.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as "<absent>", so a before and after comparison also notices
// a file that has vanished and does not take it for an empty one.
QByteArray Octets(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Each test starts from its own folder, a sorted list of four 6-letter words and a file written
// from that list. The tests read from `boites` the messages raised on the way.
class AjoutMotFenetre : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    QString chemin;
    Dictionnaire dico = DictionnaireDe(6, {"BALLON", "CHEVAL", "MAISON", "POMMES"});
    BoitesMessagesSimulees boites;

    void SetUp() override
    {
        chemin = dossier.filePath("zirvo2K.da6");
        // List and file must agree before the question is asked, or the later comparisons of bytes
        // and words would prove nothing.
        ASSERT_TRUE(EcritDictionnaire(chemin, dico));
    }
    // The simulated failure is not tied to the fixture object, so it is switched off here; left
    // on, it would spoil the file written by the next SetUp.
    void TearDown() override { SimuleEchecEcriture(-1); }

    // Shows the window as the game does and presses `touche` in it.
    static MontreFenetre Touche(Qt::Key touche)
    {
        // Stands in for the modal loop: it shows the window, sends the key to the focused widget
        // (or to the window if none has the focus) and hands back the dialog's result.
        return [touche](QDialog& f) {
            f.show();
            QWidget* cible = f.focusWidget() ? f.focusWidget() : &f;
            QTest::keyClick(cible, touche);
            // The key must have closed the window, otherwise the result returned below is not an
            // answer.
            EXPECT_FALSE(f.isVisible());
            return f.result();
        };
    }
};

} // namespace

TEST_F(AjoutMotFenetre, EnterAnswersYesAndTheWordGoesToItsPlaceInListAndFile)
{
    // The list grows from case to case, so each index counts the words added before it: ABIMER
    // takes 0, LAPINS then follows CHEVAL at 3, and ZEBRES ends the list at 6.
    struct Cas { const char* mot; int index; } cas[] = {{"ABIMER", 0}, {"LAPINS", 3}, {"ZEBRES", 6}};
    for (const Cas& c : cas) {
        EXPECT_EQ(DemandeAjoutMot(nullptr, dico, chemin, c.mot, 0, Touche(Qt::Key_Return)), 0) << c.mot;
        EXPECT_EQ(dico.Mot(c.index), c.mot);
        Dictionnaire relu(6);
        ASSERT_EQ(LitDictionnaire(chemin, 6, relu), ResultatLecture::Ok);
        EXPECT_EQ(relu.Mots(), dico.Mots());
    }
    // Four words plus three make 7, stated in a header as wide as one record: a space, the digit
    // and four spaces.
    EXPECT_EQ(Octets(chemin).left(6), " 7    ");
    EXPECT_TRUE(boites.messages.isEmpty());
}

TEST_F(AjoutMotFenetre, TheRealModalWindowAnswersEnterWithYes)
{
    // Without a MontreFenetre argument the call below blocks until the window is answered, so the
    // key press has to be queued first and runs inside the window's own event loop.
    QTimer::singleShot(0, [] {
        QWidget* fenetre = QApplication::activeModalWidget();
        ASSERT_NE(fenetre, nullptr);
        EXPECT_EQ(fenetre->objectName(), "AjoutMot");
        // Key_Enter is the keypad key; the other tests press Key_Return, so both are covered.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fenetre, Qt::Key_Enter);
    });
    EXPECT_EQ(DemandeAjoutMot(nullptr, dico, chemin, "LAPINS", 1), 0);
    EXPECT_EQ(dico.NombreMots(), 5);
}

TEST_F(AjoutMotFenetre, NoLeavesListAndFileUntouched)
{
    const QByteArray avant = Octets(chemin);
    // The button that answers "Non" is found by its object name, "Annuler", and gives the result
    // 1.
    const MontreFenetre non = [](QDialog& f) {
        f.show();
        QTest::mouseClick(f.findChild<QPushButton*>("Annuler"), Qt::LeftButton);
        return f.result();
    };
    EXPECT_EQ(DemandeAjoutMot(nullptr, dico, chemin, "LAPINS", 0, non), 1);
    EXPECT_EQ(dico.NombreMots(), 4);
    EXPECT_EQ(Octets(chemin), avant);
}

TEST_F(AjoutMotFenetre, ShowsTheWordWithTheGameTextsAndCannotBeLeftOtherwise)
{
    AjoutMot f(dico, chemin, "LAPINS", 0);
    f.show();
    EXPECT_EQ(f.windowTitle(), "Mot inconnu !");
    EXPECT_EQ(f.BoutonOui()->text(), "Oui");
    EXPECT_EQ(f.BoutonNon()->text(), "Non");
    QString lettres;
    for (int i = 0; i < 6; ++i)
        lettres += f.Relief(i)->Texte();
    EXPECT_EQ(lettres, "LAPINS");
    // The six letters fill reliefs 0 to 5, so the two left over for longer words must stay hidden.
    EXPECT_FALSE(f.Relief(6)->isVisibleTo(&f));
    EXPECT_FALSE(f.Relief(7)->isVisibleTo(&f));
    EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(f.focusWidget(), f.BoutonOui());

    // No key answers "Non", and neither Escape nor a close request leaves.
    QTest::keyClick(&f, Qt::Key_Escape);
    f.close();
    QTest::keyClick(f.focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.focusWidget(), f.BoutonOui());
    // Until it is answered the window holds 1, the same value as "Non".
    EXPECT_EQ(f.ReponseAjout(), 1);
    EXPECT_EQ(dico.NombreMots(), 4);
}

TEST_F(AjoutMotFenetre, AWordAlreadyThereIsStillWrittenAndAnswersYes)
{
    // With the file gone, its return proves that a word already listed still triggers a write.
    QFile::remove(chemin);
    EXPECT_EQ(DemandeAjoutMot(nullptr, dico, chemin, "MAISON", 0, Touche(Qt::Key_Return)), 0);
    EXPECT_EQ(dico.NombreMots(), 4);
    // One header record and four words of 6 bytes: 30 bytes, so MAISON was not added twice.
    EXPECT_EQ(Octets(chemin).size(), 5 * 6);
}

TEST_F(AjoutMotFenetre, AFailedRewriteKeepsTheWordInMemoryTheOldFileWholeAndSaysSo)
{
    const QByteArray avant = Octets(chemin);
    // Set only now, because the write in SetUp has to succeed for an old file to exist.
    SimuleEchecEcriture(7);
    EXPECT_EQ(DemandeAjoutMot(nullptr, dico, chemin, "LAPINS", 1, Touche(Qt::Key_Return)), 0);
    EXPECT_EQ(dico.Mot(2), "LAPINS");
    EXPECT_EQ(Octets(chemin), avant);
    ASSERT_EQ(boites.messages.size(), 1);
    EXPECT_EQ(boites.messages[0].genre, MessageAffiche::Genre::Erreur);
    EXPECT_EQ(boites.messages[0].texte, "Write failure !\nPlease re-initialize the game.");
}

TEST_F(AjoutMotFenetre, AFullListKeepsTheWordOutSaysSoAndStillAcceptsTheProposal)
{
    Dictionnaire plein(5);
    plein.Redimensionne(Dictionnaire::CapaciteMaximale(5));
    for (int i = 0; i < plein.NombreMots(); ++i) {
        // Writes i in base 26 over the last four letters, which gives distinct words in rising
        // order: 0 is BAAAA, 27 is BAABB. All begin with B, so ZEBRE is not among them.
        QByteArray mot("BAAAA");
        for (int k = 4, n = i; k > 0 && n > 0; --k, n /= 26)
            mot[k] = char('A' + n % 26);
        plein.DefinitMot(i, mot);
    }
    const QString fichier = dossier.filePath("zirvo2K.da5");
    // Accepted, but the game is told the word is not in the list.
    EXPECT_EQ(DemandeAjoutMot(nullptr, plein, fichier, "ZEBRE", 0, Touche(Qt::Key_Return)), 2);
    EXPECT_EQ(plein.NombreMots(), 9999);
    ASSERT_EQ(boites.messages.size(), 1);
    EXPECT_EQ(boites.messages[0].genre, MessageAffiche::Genre::Avertissement);
    EXPECT_TRUE(boites.messages[0].texte.contains("9999")) << boites.messages[0].texte.toStdString();
    Dictionnaire relu(5);
    // This file did not exist before the call, so reading it back shows that the list is written
    // even when the word is refused.
    ASSERT_EQ(LitDictionnaire(fichier, 5, relu), ResultatLecture::Ok);
    EXPECT_EQ(relu.NombreMots(), 9999);
}
