// SPDX-License-Identifier: GPL-3.0-or-later
// The help: the file of the language opened in the game's viewer at the asked
// topic; a missing file is reported and the game goes on.
#include "options/ui/OuvreAide.h"

#include "options/ui/Regles.h"
#include "platform/BoitesMessagesSimulees.h"
#include "options/ui/VisionneuseAide.h"
#include "storage/Configuration.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Replaces whatever the file held, and closes it on return, so the content is on disk before the
// help is opened. A failed open ends only this helper, not the calling test.
void EcritAide(const QString& chemin, const QByteArray& contenu)
{
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(contenu);
}

// The smallest page the viewer tests need: two named anchors, one link to an anchor of the page
// and one link to a file outside it.
const QByteArray k_aide = "<html><head><meta charset=\"utf-8\"><title>Aide</title></head><body>"
                          "<h1><a name=\"sommaire\"></a>Sommaire</h1><a href=\"#sujet2\">Réglages</a>"
                          "<a href=\"file:///etc/passwd\">ailleurs</a>"
                          "<h2><a name=\"sujet2\"></a>Réglages</h2><p>...</p></body></html>";

// The last argument but one is the language: 0 reports in French, 1 in English. Each call adds one
// message, with or without a topic, and no viewer is left behind.
TEST(OuvreAide, FichierAbsentSignaleEnDeuxLignes)
{
    QTemporaryDir dossier;
    BoitesMessagesSimulees boites;
    OuvreAide(nullptr, dossier.path(), 0);
    OuvreAide(nullptr, dossier.path(), 1, k_sujetReglages);
    // Fatal, because the messages are read by index below.
    ASSERT_EQ(boites.messages.size(), 2);
    EXPECT_EQ(boites.messages[0].genre, MessageAffiche::Genre::Erreur);
    EXPECT_EQ(boites.messages[0].texte, QStringLiteral("Fichier d'aide introuvable !\nVeuillez réinstaller le jeu."));
    EXPECT_EQ(boites.messages[1].texte, QStringLiteral("Cannot find HELP file !\nPlease re-initialize the game."));
    EXPECT_EQ(VisionneuseAide::InstanceExistante(), nullptr);
}

// Language 0 looks for zirvo2Kf and language 1 for zirvo2Ku. Both names exist here, so a mere
// check for existence would let them through; each call must still add its own message.
TEST(OuvreAide, FichiersQuiNeSontPasDesAidesRefuses)
{
    QTemporaryDir dossier;
    BoitesMessagesSimulees boites;
    // A folder of that name, then an empty file.
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("zirvo2Kf")));
    OuvreAide(nullptr, dossier.path(), 0);
    EcritAide(dossier.filePath(QStringLiteral("zirvo2Ku")), QByteArray());
    OuvreAide(nullptr, dossier.path(), 1);
    EXPECT_EQ(boites.messages.size(), 2);
}

TEST(OuvreAide, OuvreLeSujetDemandeDansLaLangue)
{
    QTemporaryDir dossier;
    BoitesMessagesSimulees boites;
    EcritAide(dossier.filePath(QStringLiteral("zirvo2Kf")), k_aide);
    EcritAide(dossier.filePath(QStringLiteral("zirvo2Ku")), k_aide);

    // No topic is given, so the page opens at "sommaire".
    OuvreAide(nullptr, dossier.path(), 1);
    // This pointer is kept for the whole test: later openings must reuse the same viewer, since
    // their file and anchor are read through it.
    VisionneuseAide* visionneuse = VisionneuseAide::InstanceExistante();
    ASSERT_NE(visionneuse, nullptr);
    EXPECT_TRUE(visionneuse->isVisible());
    EXPECT_TRUE(visionneuse->FichierOuvert().endsWith(QStringLiteral("zirvo2Ku")));
    EXPECT_EQ(visionneuse->AncreOuverte(), QStringLiteral("sommaire"));

    // The settings window's help button: topic 2 of the French file.
    Reglages reglages = ReglagesParDefaut(dossier.path());
    // Switches from the English file opened above to the French one, so the change of file proves
    // that the button opened the help.
    reglages.Langage = 0;
    LiensReglages liens;
    liens.reglages = &reglages;
    liens.repertoire = dossier.path();
    Regles fenetre(liens);
    fenetre.findChild<QPushButton*>(QStringLiteral("Aide"))->click();
    EXPECT_TRUE(visionneuse->FichierOuvert().endsWith(QStringLiteral("zirvo2Kf")));
    EXPECT_EQ(visionneuse->AncreOuverte(), QStringLiteral("sujet2"));
    EXPECT_TRUE(boites.messages.isEmpty());

    // Links inside the help follow its anchors only.
    emit visionneuse->Navigateur()->anchorClicked(QUrl(QStringLiteral("#sommaire")));
    // The anchor moves from sujet2 back to sommaire. The refused link below must then leave it
    // there, and F1 must move it again.
    EXPECT_EQ(visionneuse->AncreOuverte(), QStringLiteral("sommaire"));
    emit visionneuse->Navigateur()->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    EXPECT_EQ(visionneuse->AncreOuverte(), QStringLiteral("sommaire"));
    EXPECT_TRUE(visionneuse->FichierOuvert().endsWith(QStringLiteral("zirvo2Kf")));

    // F1 in the settings window: its topic again.
    QTest::keyClick(&fenetre, Qt::Key_F1);
    EXPECT_EQ(visionneuse->AncreOuverte(), QStringLiteral("sujet2"));
    // Ends the single viewer, so that no other test finds it open; visionneuse is not used after
    // this.
    FermeAide();
    EXPECT_EQ(VisionneuseAide::InstanceExistante(), nullptr);
}

// Checks the help files of the source tree itself, read as text and not through the viewer. Every
// topic from 1 to 10 needs both an anchor and a link to it.
TEST(OuvreAide, LesAidesLivreesOntLeursSujets)
{
    const QString donnees = QStringLiteral(ZIRVO_SOURCE_DIR "/data");
    for (const char* nom : {"zirvo2Kf", "zirvo2Ku"}) {
        QFile fichier(donnees + QLatin1Char('/') + QLatin1String(nom));
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << nom;
        const QString texte = QString::fromUtf8(fichier.readAll());
        EXPECT_TRUE(texte.contains(QStringLiteral("name=\"sommaire\""))) << nom;
        for (int sujet = 1; sujet <= 10; ++sujet) {
            // The closing quote is part of the search, so "sujet1" is not found by way of
            // "sujet10".
            EXPECT_TRUE(texte.contains(QStringLiteral("name=\"sujet%1\"").arg(sujet))) << nom << " " << sujet;
            EXPECT_TRUE(texte.contains(QStringLiteral("href=\"#sujet%1\"").arg(sujet))) << nom << " " << sujet;
        }
        // The help has to quote this command word for word.
        EXPECT_TRUE(texte.contains(QStringLiteral("zirvo-dico build -l 6 -o zirvo2K."))) << nom;
        // Nothing that would make the viewer reach outside the file.
        EXPECT_FALSE(texte.contains(QStringLiteral("http"))) << nom;
        EXPECT_FALSE(texte.contains(QStringLiteral("<img"))) << nom;
    }
}

}  // namespace
