// SPDX-License-Identifier: GPL-3.0-or-later
// The browser shared by the choosers: what opens a folder in each of its two
// modes, and which file signals a click, the arrow keys and a refill send.
#include "options/ui/NavigateurFichiers.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Ouverture = NavigateurFichiers::OuvertureDossier;

// Each test gets a fresh temporary folder with three files and one subfolder. Ouvre shows a
// browser on that folder, Liste finds one of its lists by object name, and Centre turns an item's
// text into a point to click. The tests then compare the browser's current folder and the signals
// caught by spies.
class NavigateurFichiersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        // Two names match the "*.wav" filter given in Ouvre, one of them in capitals, and
        // notes.txt does not. The filter must therefore ignore case, and the file list must hold
        // exactly two items.
        for (const char* nom : {"bip.wav", "Gong.WAV", "notes.txt"})
            QFile(dossier.filePath(nom)).open(QIODevice::WriteOnly);
        ASSERT_TRUE(QDir(dossier.path()).mkdir("sous"));
    }

    std::unique_ptr<NavigateurFichiers> Ouvre(Ouverture ouverture)
    {
        auto n = std::make_unique<NavigateurFichiers>(QStringList{QStringLiteral("*.wav")}, ouverture);
        n->resize(400, 200);
        n->PlaceListes({120, 240, 5175, 330}, {120, 720, 2895, 1830}, {3240, 720, 2052, 1455});
        // EXPECT and not ASSERT: a fatal assertion returns without a value, so it cannot compile
        // in a function that returns one.
        EXPECT_TRUE(n->ChangeRepertoire(dossier.path()));
        n->show();
        // The clicks are aimed with item rectangles, so the window has to be on screen and laid
        // out before a test asks for them.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(n.get()));
        return n;
    }

    static QListWidget* Liste(NavigateurFichiers* n, const char* nom)
    {
        auto* liste = n->findChild<QListWidget*>(QString::fromLatin1(nom));
        EXPECT_NE(liste, nullptr) << nom;
        return liste;
    }

    // The point is in viewport coordinates, which is why the mouse events go to viewport() and not
    // to the list. Item texts are compared trimmed, so padding around a name does not matter. An
    // absent text fails the test and gives a null point.
    static QPoint Centre(QListWidget* liste, const QString& texte)
    {
        for (int i = 0; i < liste->count(); ++i) {
            if (liste->item(i)->text().trimmed() == texte)
                return liste->visualItemRect(liste->item(i)).center();
        }
        ADD_FAILURE() << "absent: " << qPrintable(texte);
        return {};
    }

    QTemporaryDir dossier;
};

TEST_F(NavigateurFichiersTest, OpensAFolderAsItsModeSays)
{
    struct Cas
    {
        const char* nom;
        Ouverture ouverture;
        bool entree; // Enter on the highlighted folder, else a double-click
        bool ouvre;
    } cas[] = {
        {"double-click, double-click mode", Ouverture::DoubleClic, false, true},
        {"Enter, double-click mode", Ouverture::DoubleClic, true, false},
        {"double-click, activation mode", Ouverture::Activation, false, true},
        {"Enter, activation mode", Ouverture::Activation, true, true},
    };
    const QString depart = QDir(dossier.path()).absolutePath();
    const QString sous = dossier.filePath("sous");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto n = Ouvre(c.ouverture);
        // Created after Ouvre, so the folder change made there is not counted.
        QSignalSpy change(n.get(), &NavigateurFichiers::RepertoireChange);
        QListWidget* dossiers = Liste(n.get(), "Dir1");
        // Taken while the starting folder is listed: once "sous" opens, the list is refilled and
        // the item is gone.
        const QPoint point = Centre(dossiers, QStringLiteral("sous"));
        QTest::mouseClick(dossiers->viewport(), Qt::LeftButton, {}, point);
        // The single click also makes the folder the current item, which the Enter cases below
        // rely on.
        ASSERT_EQ(n->RepertoireCourant(), depart) << "a single click opens nothing";
        if (c.entree)
            QTest::keyClick(dossiers, Qt::Key_Return);
        else
            QTest::mouseDClick(dossiers->viewport(), Qt::LeftButton, {}, point);

        EXPECT_EQ(n->RepertoireCourant(), c.ouvre ? sous : depart);
        // Fatal, because at(0) below needs one recorded signal.
        ASSERT_EQ(change.count(), c.ouvre ? 1 : 0);
        if (c.ouvre)
            EXPECT_EQ(change.at(0).at(0).toString(), sous);
    }
}

TEST_F(NavigateurFichiersTest, FileSignalsFollowTheirGesture)
{
    auto n = Ouvre(Ouverture::DoubleClic);
    QSignalSpy clique(n.get(), &NavigateurFichiers::FichierClique);
    QSignalSpy selectionne(n.get(), &NavigateurFichiers::FichierSelectionne);
    QSignalSpy double_(n.get(), &NavigateurFichiers::FichierDoubleClique);
    QListWidget* fichiers = Liste(n.get(), "File1");

    // The arrow keys select a file without clicking it.
    QTest::keyClick(fichiers, Qt::Key_Down);
    // One key press from a list with nothing selected gives exactly one selection signal.
    ASSERT_EQ(selectionne.count(), 1);
    ASSERT_NE(fichiers->currentItem(), nullptr);
    EXPECT_EQ(selectionne.at(0).at(0).toString(), fichiers->currentItem()->text());
    EXPECT_EQ(clique.count(), 0);

    const QPoint gong = Centre(fichiers, QStringLiteral("Gong.WAV"));
    QTest::mouseClick(fichiers->viewport(), Qt::LeftButton, {}, gong);
    ASSERT_EQ(clique.count(), 1);
    EXPECT_EQ(clique.at(0).at(0).toString(), QStringLiteral("Gong.WAV"));
    // Read with last(), since the number of selection signals depends on whether the arrow key had
    // already landed on this file.
    EXPECT_EQ(selectionne.last().at(0).toString(), QStringLiteral("Gong.WAV"));
    QTest::mouseDClick(fichiers->viewport(), Qt::LeftButton, {}, gong);
    ASSERT_EQ(double_.count(), 1);
    EXPECT_EQ(double_.at(0).at(0).toString(), QStringLiteral("Gong.WAV"));

    // Showing the folder again refills the list with nothing selected and
    // no file signal, even with the focus on it.
    const int selections = selectionne.count();
    // Both counts are taken after the double-click, which may add clicks of its own, so the refill
    // is compared with them and not with fixed numbers.
    const int clics = clique.count();
    fichiers->setFocus();
    ASSERT_TRUE(n->ChangeRepertoire(dossier.path()));
    EXPECT_TRUE(fichiers->selectedItems().isEmpty());
    EXPECT_EQ(selectionne.count(), selections);
    EXPECT_EQ(clique.count(), clics);
    EXPECT_EQ(fichiers->count(), 2);
}

} // namespace
