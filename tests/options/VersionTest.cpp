// SPDX-License-Identifier: GPL-3.0-or-later
// The language window of the first start.
#include "options/ui/Version.h"
#include "platform/BoitesMessagesSimulees.h"
#include "storage/Configuration.h"

#include "PavageAttendu.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The raised frame is the window's outermost pixels: the dark edge on its
// last column and row, with nothing of the window's background outside it.
TEST(VersionTest, LeCadreBordeLaFenetre)
{
    QTemporaryDir dossier;
    Reglages reglages = ReglagesParDefaut(dossier.path());
    Version fenetre(reglages, dossier.path());
    const QImage image = PeintureSeule(fenetre);
    const int w = image.width();
    const int h = image.height();
    const QColor sombre(0x40, 0x40, 0x40);
    EXPECT_EQ(image.pixelColor(w - 1, h / 2), sombre);
    EXPECT_EQ(image.pixelColor(w / 2, h - 1), sombre);
    // One pixel inside the dark edge comes a mid grey, while the left edge is white: light on the
    // left and dark on the right make the frame look raised. The samples are taken halfway along
    // the sides, away from the corners.
    EXPECT_EQ(image.pixelColor(w - 2, h / 2), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(0, h / 2), QColor(Qt::white));
}

TEST(VersionTest, AutresPaysAvertitSansRienEcrireNiFermer)
{
    QTemporaryDir dossier;
    Reglages reglages = ReglagesParDefaut(dossier.path());
    BoitesMessagesSimulees boites;
    Version version(reglages, dossier.path());
    version.show();

    // Choix(2) is the button for other countries; 0 and 1 are French and English, the same numbers
    // that are stored in Langage.
    QTest::mouseClick(version.Choix(2), Qt::LeftButton);
    ASSERT_EQ(boites.messages.size(), 1);
    EXPECT_EQ(boites.messages[0].genre, MessageAffiche::Genre::Avertissement);
    EXPECT_EQ(boites.messages[0].titre, QStringLiteral("Info"));
    EXPECT_EQ(boites.messages[0].texte,
              QStringLiteral("Interface game use only French or English language\n"
                             "but the word dictionary can be translate in all language.\n"
                             "See help file for more information"));
    // Neither Escape nor the window manager closes it.
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // A dialog normally rejects itself on Escape, so the window has to handle this key for the
    // visibility check below to hold.
    QApplication::sendEvent(&version, &echap);
    // close() returns false when the close event was ignored, which is how the window refuses.
    EXPECT_FALSE(version.close());
    EXPECT_TRUE(version.isVisible());
    // 5 is the value the default settings start with, outside the 0 and 1 of the two languages, so
    // it shows that no choice has been made.
    EXPECT_EQ(reglages.Langage, 5);
    EXPECT_FALSE(QFile::exists(CheminConfiguration(dossier.path())));
}

TEST(VersionTest, FrancaisOuAnglaisEstEcritEtFerme)
{
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        // Each turn gets its own folder, so the second cannot read back the file written by the
        // first.
        QTemporaryDir dossier;
        Reglages reglages = ReglagesParDefaut(dossier.path());
        Version version(reglages, dossier.path());
        version.show();
        QTest::mouseClick(version.Choix(i), Qt::LeftButton);
        EXPECT_FALSE(version.isVisible());
        EXPECT_EQ(reglages.Langage, i);
        const ResultatConfiguration relu = LitConfiguration(dossier.path());
        // The origin is checked too, because it proves that the language was read from a file and
        // did not come from the defaults.
        EXPECT_EQ(relu.origine, OrigineConfiguration::Fichier);
        EXPECT_EQ(relu.reglages.Langage, i);
    }
}

// A configuration that cannot be written: the choice holds for this run,
// and the failure is told in the language just chosen.
TEST(VersionTest, UnEchecDEcritureEstSignaleDansLaLangueChoisie)
{
    // Indexed by language like the buttons: entry 0 is the French text, entry 1 the English one.
    const QString attendus[] = {QStringLiteral("Erreur d'écriture !\nVeuillez réinstaller le jeu."),
                                QStringLiteral("Write failure !\nPlease re-initialize the game.")};
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        QTemporaryDir dossier;
        // Neither "absent" nor "encore" inside it is created, so the write fails whatever rights
        // the test runs with.
        const QString absent = dossier.filePath(QStringLiteral("absent/encore"));
        Reglages reglages = ReglagesParDefaut(absent);
        BoitesMessagesSimulees boites;
        Version version(reglages, absent);
        version.show();
        QTest::mouseClick(version.Choix(i), Qt::LeftButton);
        EXPECT_FALSE(version.isVisible());
        // The failed write does not cancel the choice: the window still closes as accepted, and
        // the settings in memory hold the language.
        EXPECT_EQ(version.result(), QDialog::Accepted);
        EXPECT_EQ(reglages.Langage, i);
        ASSERT_EQ(boites.messages.size(), 1);
        EXPECT_EQ(boites.messages[0].genre, MessageAffiche::Genre::Erreur);
        EXPECT_EQ(boites.messages[0].texte, attendus[i]);
    }
}

// A click on the flag picture chooses like its button.
TEST(VersionTest, UnClicSurLeDrapeauChoisitAussi)
{
    QTemporaryDir dossier;
    Reglages reglages = ReglagesParDefaut(dossier.path());
    Version version(reglages, dossier.path());
    version.show();
    // The number in the object name is the index of the matching button, so this flag must store
    // 1, as Choix(1) does.
    QWidget* drapeau = version.findChild<QWidget*>(QStringLiteral("Drapeaux(1)"));
    ASSERT_NE(drapeau, nullptr);
    QTest::mouseClick(drapeau, Qt::LeftButton);
    EXPECT_EQ(reglages.Langage, 1);
}

}
