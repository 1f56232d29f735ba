// SPDX-License-Identifier: GPL-3.0-or-later
// The texture chooser and the about window.
#include "options/ui/Apropos.h"
#include "options/ui/LanceDocument.h"
#include "options/ui/Texture.h"

#include "platform/BoitesMessagesSimulees.h"
#include "platform/ImageJeu.h"
#include "platform/Panneau3D.h"
#include "platform/Twips.h"

#include "PavageAttendu.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Exercises the texture chooser, the about window and the functions that open documents, on
// temporary folders filled by each test. Widgets are found by object name and driven with
// simulated mouse events, so those names and the label texts are part of what is checked. Where
// something could be opened, a BoitesMessagesSimulees is created before the first click or call,
// and its list of addresses shows what was let through.
void Fichier(const QTemporaryDir& dossier, const QString& nom)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The format is given explicitly so that the suffix plays no part: every file holds PNG data,
    // even one named .gif or .txt. ASSERT_TRUE leaves only the function it stands in, which must
    // return void, so after a failed save the calling test goes on with the failure recorded.
    ASSERT_TRUE(image.save(dossier.filePath(nom), "PNG"));
}

QStringList Elements(QListWidget* liste)
{
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i)
        textes << liste->item(i)->text();
    return textes;
}

TEST(Texture, ListeLesFichiersDeLaSurfaceEtRendLeChemin)
{
    QTemporaryDir dossier;
    for (const char* nom : {"texture11.gif", "Texture20.BMP", "texture30.jpg", "skin01.jpg", "notes.txt"})
        Fichier(dossier, QString::fromLatin1(nom));
    // This folder stays empty; it is the one the chooser moves to further down, where the list
    // must drop to zero.
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("sous")));

    Texture fenetre(CibleTexture::FondJeu, dossier.path(), 0);
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Sélection fichier"));
    auto* fichiers = fenetre.findChild<QListWidget*>(QStringLiteral("File1"));
    auto* ok = fenetre.findChild<QPushButton*>(QStringLiteral("Ouvrir"));
    auto* nom = fenetre.findChild<Panneau3D*>(QStringLiteral("NomWave"));
    ASSERT_TRUE(fichiers && ok && nom);
    // Two of the five files remain: texture30.jpg is left out by its suffix, skin01.jpg and
    // notes.txt by name as well. Texture20.BMP shows that case is ignored, in matching and in
    // sorting, since a plain character sort would put the capital T first.
    EXPECT_EQ(Elements(fichiers), (QStringList{QStringLiteral("texture11.gif"), QStringLiteral("Texture20.BMP")}));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(nom->Texte(), QStringLiteral("*.gif;*.bmp"));

    // A click on a file: its name, OK enabled, the preview.
    const QRect zone = fichiers->visualItemRect(fichiers->item(0));
    // visualItemRect gives viewport coordinates, so the click must go to the viewport and not to
    // the list widget itself.
    QTest::mouseClick(fichiers->viewport(), Qt::LeftButton, {}, zone.center());
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(nom->Texte(), QStringLiteral("texture11.gif"));
    EXPECT_FALSE(fenetre.findChild<Panneau3D*>(QStringLiteral("Preview"))->ImageFond().isNull());

    // Another folder: back to the patterns and OK disabled.
    ASSERT_TRUE(fenetre.ChangeRepertoire(dossier.filePath(QStringLiteral("sous"))));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(fichiers->count(), 0);
    EXPECT_FALSE(fenetre.ChangeRepertoire(dossier.filePath(QStringLiteral("absent"))));
    // The list was emptied by the move to the subfolder; coming back refills it, otherwise item(1)
    // below would be null.
    ASSERT_TRUE(fenetre.ChangeRepertoire(dossier.path()));

    QTest::mouseClick(fichiers->viewport(), Qt::LeftButton, {}, fichiers->visualItemRect(fichiers->item(1)).center());
    ok->click();
    EXPECT_EQ(fenetre.result(), QDialog::Accepted);
    // The result is an absolute path, with the file name in the case it has on disk.
    EXPECT_EQ(fenetre.TextureChoisie(), QDir(dossier.path()).absolutePath() + QStringLiteral("/Texture20.BMP"));
}

// For CibleTexture::Titres the list holds the three skin files, .jpg included, and leaves out
// texture11.gif. The last constructor argument picks the language: 1 gives the English title, 0
// gave the French one above.
TEST(Texture, LesPeauxEtLaCaseDeFermeture)
{
    QTemporaryDir dossier;
    for (const char* nom : {"skin01.jpg", "skin02.gif", "skin03.bmp", "texture11.gif"})
        Fichier(dossier, QString::fromLatin1(nom));
    Texture fenetre(CibleTexture::Titres, dossier.path(), 1);
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("File selection"));
    EXPECT_EQ(fenetre.findChild<QListWidget*>(QStringLiteral("File1"))->count(), 3);
    EXPECT_EQ(fenetre.findChild<Panneau3D*>(QStringLiteral("NomWave"))->Texte(), QStringLiteral("*.gif;*.jpg;*.bmp"));
    fenetre.show();
    fenetre.close();
    // Closing without OK leaves the path empty, which lets a caller tell a dismissal from a
    // choice.
    EXPECT_TRUE(fenetre.TextureChoisie().isEmpty());
}

TEST(Apropos, LeLienDuSiteOuvreLaDocumentationInstallee)
{
    BoitesMessagesSimulees ouvreur;
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // An empty file is enough: it only has to exist and be readable for the site line to become a
    // link.
    QFile lisezMoi(dossier.filePath(QStringLiteral("README.md")));
    ASSERT_TRUE(lisezMoi.open(QIODevice::WriteOnly));
    lisezMoi.close();
    Apropos fenetre(0, nullptr, lisezMoi.fileName());
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("A propos"));
    auto* email = fenetre.findChild<QLabel*>(QStringLiteral("Email"));
    auto* site = fenetre.findChild<QLabel*>(QStringLiteral("UrlWeb"));
    ASSERT_TRUE(email && site);
    EXPECT_EQ(fenetre.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Version 1.0 B"));
    // A button text can carry an '&' marking its keyboard shortcut, so it is removed before the
    // comparison.
    EXPECT_EQ(fenetre.findChild<QPushButton*>(QStringLiteral("OK"))->text().remove(QLatin1Char('&')), QStringLiteral("Quitter"));
    EXPECT_TRUE(fenetre.SiteEstUnLien());
    EXPECT_EQ(site->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(site->text().startsWith(QStringLiteral("Site : ")));
    // No contact address: the e-mail line is plain text.
    EXPECT_EQ(email->text(), QStringLiteral("Email : aucune"));
    EXPECT_NE(email->cursor().shape(), Qt::PointingHandCursor);
    fenetre.show();

    // The mouse moving on the link keeps it underlined: the moves over a link
    // are not the window background's. The plain line is never underlined.
    QTest::mouseMove(site);
    // The second position is 3 pixels to the right of the centre, still on the same label, so this
    // is a move within the link and not an entry into it.
    QTest::mouseMove(site, site->rect().center() + QPoint(3, 0));
    // LienSouligne gives 2 while the site line is underlined and 0 when no line is.
    EXPECT_EQ(fenetre.LienSouligne(), 2);
    QTest::mouseMove(email);
    QTest::mouseMove(email, email->rect().center() + QPoint(3, 0));
    EXPECT_EQ(fenetre.LienSouligne(), 0);
    // Entering the label must underline it by itself, before any move. sendEvent delivers at once,
    // so the event can live on the stack.
    QEvent entree(QEvent::Enter);
    QApplication::sendEvent(site, &entree);
    EXPECT_EQ(fenetre.LienSouligne(), 2);
    QTest::mouseMove(&fenetre, QPoint(5, 5));
    EXPECT_EQ(fenetre.LienSouligne(), 0);

    QTest::mouseClick(site, Qt::LeftButton);
    QTest::mouseClick(email, Qt::LeftButton);
    // Both lines were clicked but one address is expected: the site line opens the file given to
    // the constructor, the e-mail line nothing.
    EXPECT_EQ(ouvreur.adresses, QStringList{QUrl::fromLocalFile(lisezMoi.fileName()).toString()});
    // Both lines stay inside the window.
    EXPECT_LE(site->geometry().right(), fenetre.width());
    EXPECT_LE(email->geometry().right(), site->geometry().left());
}

// Run from its build tree, the game has no documentation installed: both
// lines are plain text and a click opens nothing.
TEST(Apropos, SansDocumentationLeSiteEstDuTexte)
{
    BoitesMessagesSimulees ouvreur;
    // An empty path stands for no documentation. Language 1 also turns the "aucune" of the French
    // window into "none".
    Apropos fenetre(1, nullptr, QString());
    auto* site = fenetre.findChild<QLabel*>(QStringLiteral("UrlWeb"));
    auto* email = fenetre.findChild<QLabel*>(QStringLiteral("Email"));
    ASSERT_TRUE(site && email);
    EXPECT_FALSE(fenetre.SiteEstUnLien());
    EXPECT_EQ(site->text(), QStringLiteral("Site : none"));
    EXPECT_EQ(email->text(), QStringLiteral("Email : none"));
    EXPECT_NE(site->cursor().shape(), Qt::PointingHandCursor);
    fenetre.show();
    QTest::mouseMove(site);
    QTest::mouseMove(site, site->rect().center() + QPoint(3, 0));
    EXPECT_EQ(fenetre.LienSouligne(), 0);
    QTest::mouseClick(site, Qt::LeftButton);
    QTest::mouseClick(email, Qt::LeftButton);
    EXPECT_TRUE(ouvreur.adresses.isEmpty());
}

// The window paints the logo tile from its top-left corner, the grey under
// its transparent pixels, down to the etched band.
TEST(Apropos, LeFondEstLeLogoPaveDepuisLeCoin)
{
    Apropos fenetre(1);
    const QImage tuile = ImageJeu(QStringLiteral("logo-tile")).toImage();
    ASSERT_FALSE(tuile.isNull());
    // At least two whole tiles must fit across the window, otherwise a logo painted once could
    // pass for a repeated one.
    ASSERT_LT(tuile.width(), fenetre.width() / 2);
    const QRect dessusBande(0, 0, fenetre.width(), TwipsVersPixels(4680));
    EXPECT_TRUE(PavageExact(PeintureSeule(fenetre), tuile, QColor(0xC0, 0xC0, 0xC0), dessusBande));
}

TEST(LanceDocument, SeulesLesAdressesWebEtCourrielSontOuvertes)
{
    BoitesMessagesSimulees ouvreur;
    EXPECT_TRUE(LanceDocument(QStringLiteral("http://www.zirvo.example/")));
    EXPECT_TRUE(LanceDocument(QStringLiteral("mailto:info@zirvo.example")));
    EXPECT_FALSE(LanceDocument(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(LanceDocument(QStringLiteral("/usr/bin/xterm")));
    // A false return alone would not prove that nothing was opened; the count shows that only the
    // two accepted addresses reached the opener.
    EXPECT_EQ(ouvreur.adresses.size(), 2);
}

// A file of the game's own is opened only when it is a readable regular file
// that is not a program.
TEST(LanceDocument, SeulUnFichierOrdinaireEstOuvert)
{
    BoitesMessagesSimulees ouvreur;
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString texte = dossier.filePath(QStringLiteral("README.md"));
    const QString programme = dossier.filePath(QStringLiteral("programme"));
    for (const QString& chemin : {texte, programme}) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Both files are empty and made the same way, so the owner's execute bit is what sets the
    // program apart from the text.
    ASSERT_TRUE(QFile::setPermissions(programme, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString tube = dossier.filePath(QStringLiteral("tube"));
    // Opening a pipe for reading normally blocks until a writer appears, so a check that tried to
    // open it could hang here instead of returning false.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    const QString lienVersTube = dossier.filePath(QStringLiteral("lien"));
    // The link is symbolic: the answer has to follow from what it points to, not from the link's
    // own entry.
    ASSERT_TRUE(QFile::link(tube, lienVersTube));
    const struct {
        QString chemin;
        bool ouvert;
    } cas[] = {
        {texte, true},
        {QString(), false},
        {dossier.path(), false},
        {dossier.filePath(QStringLiteral("absent.md")), false},
        {programme, false},
        {tube, false},
        {lienVersTube, false},
    };
    // Filled from the accepted rows, in table order, so a refused path that was opened anyway
    // would show up as an extra address.
    QStringList attendues;
    for (const auto& c : cas) {
        EXPECT_EQ(LanceDocumentLocal(c.chemin), c.ouvert) << c.chemin.toStdString();
        if (c.ouvert)
            attendues << QUrl::fromLocalFile(c.chemin).toString();
    }
    EXPECT_EQ(ouvreur.adresses, attendues);
}

}  // namespace
