// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game against the high-score table (read again, name, rank,
// rewrite) and the Scores window: its columns, the frame around a new entry,
// and the erase button with its question.
#include "storage/InsertionScore.h"
#include "storage/ui/EntreeScore.h"
#include "storage/ui/Scores.h"

#include "platform/BoitesMessagesSimulees.h"
#include "platform/Forme.h"
#include "platform/Panneau3D.h"
#include "platform/Twips.h"
#include "storage/EcritureAtomique.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Plays the end of a game against a real score file in a temporary folder, and drives the windows
// it opens. Fin calls InsereScoreJoueur with the callback from Montre, which types the name, notes
// what the Scores window shows and closes it. The tests then compare three things that must agree:
// the file, the table in memory and the notes. Other tests build the Scores window directly to
// check its texts, its erase button and its keyboard focus. The fixed day makes the date of a new
// entry predictable.
const QDate k_jour(2026, 12, 14);

// Fills the first rows of an erased table and leaves the others as they are. The index is raised
// before the name is made, so row 0 is JOU1. Scores are neither sorted nor counted here: pass them
// in descending order, and no more than the table has rows.
TableScores TableDe(std::initializer_list<qint64> scores)
{
    TableScores t = ScoresEffaces();
    int i = 0;
    for (qint64 s : scores) {
        EntreeScore& e = t.entrees[static_cast<size_t>(i++)];
        e.nom = QStringLiteral("JOU%1").arg(i);
        e.score = QString::number(s);
        e.mots = "4";
        e.date = "01/02/2026";
    }
    return t;
}

// The marker keeps a missing file from comparing equal to an empty one.
QByteArray Octets(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Each test gets a fresh object, and so its own folder, table and notes. Within one test the notes
// last from one Fin to the next, so a test that loops must reset the counts it checks.
class TableDesScores : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    QString chemin;
    TableScores table;
    BoitesMessagesSimulees boites;

    // What the Scores window showed when the glue opened it.
    int nbFenetresScores = 0;
    // -1 is no valid position, so it shows that no Scores window was seen.
    int cadreHaut = -1;
    bool cadreVisible = false;
    QStringList noms;
    QStringList lus;  // the rows of the list a screen reader walks
    int rangLu = -1;  // its current row
    int nbSaisies = 0;

    void SetUp() override
    {
        chemin = dossier.filePath("zirvo2K.SC6");
        ASSERT_TRUE(EcritScores(chemin, TableDe({900, 800, 800, 500, 400, 300, 200, 100, 50, 10})));
    }
    // The simulated failure is set through a free function and outlives the fixture. A test that
    // leaves it on, or stops early at an ASSERT, would otherwise make the next test's writes fail.
    void TearDown() override { SimuleEchecEcriture(-1); }

    // The name window answers "bob" and Enter; the table window is looked at
    // and closed with its OK button.
    MontreFenetre Montre()
    {
        // The callback holds this, so it must not outlive the fixture. The windows are shown
        // without a modal loop: keys and clicks are handled at once, and the window is already
        // closed when its result is returned.
        return [this](QDialog& f) {
            f.show();
            if (f.objectName() == "Saisie") {
                ++nbSaisies;
                QTest::keyClicks(&f, "bob");
                QTest::keyClick(&f, Qt::Key_Return);
            } else if (f.objectName() == "Scores") {
                // The cast rests on the object name tested just above.
                auto& s = static_cast<Scores&>(f);
                ++nbFenetresScores;
                // Must be read before the click on OK: once the window is hidden, isVisible would
                // be false for the frame too.
                cadreVisible = s.Cadre(0)->isVisible();
                cadreHaut = s.Cadre(0)->y();
                noms = s.Colonne(0);
                if (auto* liste = s.findChild<QListWidget*>(QStringLiteral("ListeLue"))) {
                    lus.clear();
                    for (int i = 0; i < liste->count(); ++i)
                        lus << liste->item(i)->text();
                    rangLu = liste->currentRow();
                }
                QTest::mouseClick(s.BoutonOk(), Qt::LeftButton);
            }
            // Catches a window that Enter or OK failed to close, and also one with another name,
            // which nothing here would close.
            EXPECT_FALSE(f.isVisible()) << f.objectName().toStdString();
            return f.result();
        };
    }

    // The defaults are a French game with words of 6 letters. The result is false only when the
    // score file cannot be used.
    bool Fin(qint64 score, int motsJoues, int nombre = 6)
    {
        return InsereScoreJoueur(nullptr, chemin, table, ResultatPartie{score, motsJoues, 2}, nombre, 0, Montre(),
                                 k_jour);
    }
};

} // namespace

TEST_F(TableDesScores, AResultBeatingTheTenthIsNamedRankedWrittenAndFramed)
{
    // 11 just beats the tenth score, 10. 900 equals the first and goes below it, at rank 2, so an
    // equal score keeps the older entry ahead.
    struct Cas { qint64 score; int rang; } cas[] = {{11, 10}, {900, 2}, {5000, 1}};
    for (const Cas& c : cas) {
        // Puts the ten starting rows back, as the round before left its BOB in the file.
        ASSERT_TRUE(EcritScores(chemin, TableDe({900, 800, 800, 500, 400, 300, 200, 100, 50, 10})));
        nbFenetresScores = 0;
        EXPECT_TRUE(Fin(c.score, 7));
        EXPECT_EQ(nbFenetresScores, 1);
        EXPECT_TRUE(cadreVisible);
        // Rows are 300 twips apart from 38: rank 2 gives 338 and rank 10 gives 2738.
        EXPECT_EQ(cadreHaut, TwipsVersPixels(38 + (c.rang - 1) * 300)) << c.score;
        EXPECT_EQ(noms.at(c.rang - 1), "BOB");
        const EntreeScore attendue{"BOB", QString::number(c.score), "4", "2", "14/12/2026"};
        EXPECT_EQ(table.entrees[static_cast<size_t>(c.rang - 1)], attendue);
        // A screen reader hears the new entry first, with its place.
        ASSERT_EQ(lus.size(), 10);
        EXPECT_EQ(rangLu, c.rang - 1);
        EXPECT_EQ(lus.at(c.rang - 1), QStringLiteral("%1. BOB : %2 points, 4 mots, bonus 2, 14/12/2026")
                                          .arg(c.rang).arg(c.score));
        // Reading the file again shows that the disk holds the same rows as the table in memory.
        const std::optional<TableScores> relue = LitScores(chemin);
        ASSERT_TRUE(relue);
        EXPECT_EQ(relue->entrees, table.entrees);
    }
    EXPECT_TRUE(boites.messages.isEmpty());
}

TEST_F(TableDesScores, AResultNotBeatingTheTenthAsksNothingAndWritesNothing)
{
    const QByteArray avant = Octets(chemin);
    // The score must be strictly above the tenth.
    EXPECT_TRUE(Fin(10, 7));   // equal to the tenth
    EXPECT_TRUE(Fin(5000, 0)); // no word played
    EXPECT_EQ(nbSaisies, 0);
    EXPECT_EQ(nbFenetresScores, 0);
    EXPECT_EQ(Octets(chemin), avant);
    EXPECT_EQ(table.entrees[0].score, "900"); // read again from the file
}

TEST_F(TableDesScores, AMissingOrShortFileSaysSoAndEndsTheGame)
{
    // Two cases: no file at all, then a file with a single row, which is refused as a whole.
    for (const QByteArray& contenu : {QByteArray(), QByteArray("\"A\",\"1\",\"0\",\"0\",\"\"\r\n")}) {
        QFile::remove(chemin);
        if (!contenu.isEmpty()) {
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(contenu);
        }
        boites.messages.clear();
        // Recognisable values: the 1 checked at the end shows that a failed read leaves the table
        // as it was.
        table = TableDe({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        EXPECT_FALSE(Fin(5000, 7));
        ASSERT_EQ(boites.messages.size(), 1);
        EXPECT_EQ(boites.messages[0].genre, MessageAffiche::Genre::Erreur);
        EXPECT_EQ(boites.messages[0].texte, "Fichier des scores introuvable !\nVeuillez réinstaller le jeu.");
        EXPECT_EQ(nbSaisies, 0);
        EXPECT_EQ(table.entrees[0].score, "1");
    }
}

TEST_F(TableDesScores, AFailedRewriteSaysSoShowsTheEntryAndKeepsTheFile)
{
    const QByteArray avant = Octets(chemin);
    // Left on until TearDown. The bytes to compare with are read before it.
    SimuleEchecEcriture(10);
    // Still true: a failed rewrite does not end the game, unlike an unreadable file.
    EXPECT_TRUE(Fin(600, 7));
    EXPECT_EQ(Octets(chemin), avant);
    ASSERT_EQ(boites.messages.size(), 1);
    EXPECT_EQ(boites.messages[0].texte, "Erreur d'écriture !\nVeuillez réinstaller le jeu.");
    EXPECT_EQ(nbFenetresScores, 1);
    // 600 falls between 800 and 500, at rank 4: 38 + 3 x 300 = 938 twips.
    EXPECT_EQ(cadreHaut, TwipsVersPixels(38 + 3 * 300));
    EXPECT_EQ(table.entrees[3].nom, "BOB");
}

TEST_F(TableDesScores, WindowCaptionColumnsAndNoFrameFromTheCommandBar)
{
    table = TableDe({900, 800, 800, 500, 400, 300, 200, 100, 50, 10});
    const char* titres[4] = {"Les champions de Zirvo 2001 pour les mots de 5 lettres",
                             "Les champions de Zirvo 2001 pour les mots de 6 lettres",
                             "Les champions de Zirvo 2001 pour les mots de 7 lettres",
                             "Les champions de Zirvo 2001 pour les mots de 8 lettres"};
    // The last argument is the rank to frame, and 0 means none. The one before it picks the
    // language, 0 for French and 1 for English.
    for (int nombre = 5; nombre <= 8; ++nombre)
        EXPECT_EQ(Scores(table, chemin, nombre, 0, 0).windowTitle(), titres[nombre - 5]);
    Scores s(table, chemin, 7, 1, 0);
    EXPECT_EQ(s.windowTitle(), "The champions of Zirvo 2001 for 7 character words");
    const char* colonnes[5] = {"NAMES", "SCORES", "WORDS", "BONUS", "DATE"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(s.Titre(c)->Texte(), colonnes[c]);
        // isVisibleTo, because this window is never shown: isVisible would be false for any frame
        // and prove nothing.
        EXPECT_FALSE(s.Cadre(c)->isVisibleTo(&s));
    }
    EXPECT_EQ(s.Colonne(1).first(), "900");
    EXPECT_EQ(s.Colonne(1).last(), "10");
    EXPECT_EQ(s.Colonne(4).first(), "01/02/2026");
    EXPECT_EQ(GeometrieTwips(s.Liste(2)), QRect(3705, 600, 990, 3015));
    // The ampersand marks the shortcut letter; it is taken out of a copy of the text, not out of
    // the button.
    EXPECT_EQ(s.BoutonOk()->text().remove(QLatin1Char('&')), "OK, that's great !");
    EXPECT_TRUE(s.BoutonOk()->isDefault());
}

TEST_F(TableDesScores, EraseAsksWithNoAsDefaultAndYesErasesFileAndColumns)
{
    table = *LitScores(chemin);
    const QByteArray avant = Octets(chemin);
    Scores s(table, chemin, 6, 0, 3);
    s.show();

    // One answer is queued for each question; false stands for No.
    boites.reponses = {false};
    QTest::mouseClick(s.BoutonEffacer(), Qt::LeftButton);
    ASSERT_EQ(boites.messages.size(), 1);
    EXPECT_EQ(boites.messages[0].genre, MessageAffiche::Genre::Question);
    EXPECT_EQ(boites.messages[0].texte, "Désirez-vous effacer les scores actuels ?");
    EXPECT_FALSE(boites.messages[0].ouiParDefaut);
    EXPECT_EQ(boites.messages[0].oui, "Oui");  // the game's own captions
    EXPECT_EQ(boites.messages[0].non, "Non");
    EXPECT_EQ(Octets(chemin), avant);
    EXPECT_EQ(s.Colonne(0).first(), "JOU1");
    // Asks the window for its focus widget, not the application, so the window need not be active.
    EXPECT_EQ(s.focusWidget(), s.BoutonOk());

    // A failed write erases nothing, in the file or on screen.
    boites.reponses = {true};
    SimuleEchecEcriture(0);
    QTest::mouseClick(s.BoutonEffacer(), Qt::LeftButton);
    // Turned off at once, as the next erase has to reach the file.
    SimuleEchecEcriture(-1);
    EXPECT_EQ(boites.messages.last().texte, "Erreur d'écriture !\nVeuillez réinstaller le jeu.");
    EXPECT_EQ(Octets(chemin), avant);
    EXPECT_EQ(s.Colonne(0).first(), "JOU1");

    boites.reponses = {true};
    QTest::mouseClick(s.BoutonEffacer(), Qt::LeftButton);
    EXPECT_EQ(s.Colonne(0), QStringList(10, "ZIRVO 2001"));
    EXPECT_EQ(s.Colonne(1), QStringList(10, "0"));
    EXPECT_EQ(LitScores(chemin)->entrees, ScoresEffaces().entrees);
    EXPECT_EQ(s.focusWidget(), s.BoutonOk());
    EXPECT_TRUE(s.isVisible());

    // After the erase, the next score above 0 enters first.
    EXPECT_TRUE(Fin(1, 4));
    // Rank 1 above ten zeros: no offset is added to 38.
    EXPECT_EQ(cadreHaut, TwipsVersPixels(38));
}

// The table is read by a screen reader as a list, the Tab stop after OK.
TEST_F(TableDesScores, TabReachesTheTableAsAListOfRows)
{
    const std::optional<TableScores> lue = LitScores(chemin);
    ASSERT_TRUE(lue);
    table = *lue;
    Scores s(table, chemin, 6, 1, 0);
    s.show();
    // The application has a focus widget only while one of its windows is active, and the Tab key
    // below is sent to that widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    ASSERT_EQ(QApplication::focusWidget(), s.BoutonOk());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Gives null if Tab reached some other kind of widget, which the next check reports.
    auto* liste = qobject_cast<QListWidget*>(QApplication::focusWidget());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->accessibleName(), s.windowTitle());
    ASSERT_EQ(liste->count(), 10);
    // Opened without a rank, the list starts on its first row; after a new entry it starts on that
    // entry.
    EXPECT_EQ(liste->currentRow(), 0);
    EXPECT_TRUE(liste->item(1)->text().startsWith(QStringLiteral("2. ")));
    EXPECT_TRUE(liste->item(1)->text().contains(QStringLiteral(": 800 points,"))) << qPrintable(liste->item(1)->text());
    // The list lies outside the window's area instead of being hidden, since a hidden widget could
    // not take the focus from Tab.
    EXPECT_FALSE(s.rect().intersects(liste->geometry())) << "out of sight";
}
