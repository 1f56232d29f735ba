// SPDX-License-Identifier: GPL-3.0-or-later
// The wave-file chooser: what it lists, picking a file, listening, and "no
// sound" as the answer of Enter.
#include "options/ui/Dialogue.h"

#include "options/EvenementSon.h"
#include "platform/Panneau3D.h"
#include "platform/Twips.h"
#include "storage/Configuration.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the wave-file chooser with simulated clicks and keys over a temporary folder and checks
// what reaches the settings. SetUp fills the folder and reglages; Ouvre builds a dialogue on that
// same reglages object, so a choice made in the window can be read back from the fixture, and
// gathers listening requests in ecoutes. The static helpers find child widgets by object name,
// which makes names such as File1 or NomWave part of what the tests depend on. Each test then
// compares the stored path, the window's visibility or the current folder.
class DialogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        // Only the names matter, so the files stay empty. "Gong.WAV" proves that the filter
        // ignores case, and "wave.wav.bak" that ".wav" must end the name rather than merely appear
        // in it.
        for (const char* nom : {"bip.wav", "Gong.WAV", "notes.txt", "wave.wav.bak"})
            QFile(dossier.filePath(nom)).open(QIODevice::WriteOnly);
        ASSERT_TRUE(QDir(dossier.path()).mkdir("sous-dossier"));
        // Opening a file for writing creates no folder, so mkdir has to come first.
        QFile(dossier.filePath("sous-dossier/profond.wav")).open(QIODevice::WriteOnly);
        reglages.Langage = 0;
        // Thirteen entries, indexes 0 to 12, one per sound event: the dialogue writes at the index
        // it was given. The old path put in for the yellow marker lets a test tell "unchanged"
        // from "cleared" and from "replaced".
        reglages.FichiersSons = QStringList(13, QString());
        reglages.FichiersSons[SonBouleJaune] = QStringLiteral("/ancien/jaune.wav");
    }

    // The folder is changed before the window is shown, and the wait for exposure comes last,
    // because the clicks are aimed at rectangles taken from a list that must already be laid out.
    std::unique_ptr<Dialogue> Ouvre(int evenement = SonBouleJaune)
    {
        auto d = std::make_unique<Dialogue>(reglages, evenement);
        QObject::connect(d.get(), &Dialogue::EcouteDemandee, [this](const QString& c) { ecoutes << c; });
        d->ChangeRepertoire(dossier.path());
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        return d;
    }

    // ASSERT macros need a function returning void, so a missing or renamed control is reported by
    // name here and the null pointer still goes back to the caller.
    template <typename T>
    static T* Controle(QWidget* fenetre, const char* nom)
    {
        T* controle = fenetre->findChild<T*>(QString::fromLatin1(nom));
        EXPECT_NE(controle, nullptr) << nom;
        return controle;
    }

    // Trimming keeps the comparison to the names, whatever spaces surround them in the list.
    static QStringList Elements(QListWidget* liste)
    {
        QStringList textes;
        for (int i = 0; i < liste->count(); ++i)
            textes << liste->item(i)->text().trimmed();
        return textes;
    }

    // Returns void so that ASSERT can leave it. That leaves this helper only: the calling test
    // goes on, with the failure recorded.
    static void ClicFichier(QWidget* d, const QString& nom, bool double_ = false)
    {
        auto* liste = Controle<QListWidget>(d, "File1");
        const auto trouves = liste->findItems(nom, Qt::MatchExactly);
        ASSERT_EQ(trouves.size(), 1) << qPrintable(nom);
        // visualItemRect answers in the viewport's coordinates, which is why the clicks are sent
        // to the viewport and not to the list itself.
        const QPoint point = liste->visualItemRect(trouves.first()).center();
        if (double_) {
            // A double-click comes after a first click.
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, point);
            QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, point);
        } else {
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, point);
        }
    }

    // Deleted with its contents when the fixture goes, so every test starts from a fresh folder.
    QTemporaryDir dossier;
    Reglages reglages;
    QStringList ecoutes;
};

TEST_F(DialogueTest, OpensOnTheCurrentDirectoryWithNothingPicked)
{
    const QString avant = QDir::currentPath();
    // The process's current directory is changed just for the construction and put back at once:
    // the dialogue must have taken its starting folder in the constructor, and later tests must
    // not inherit the change.
    ASSERT_TRUE(QDir::setCurrent(dossier.path()));
    Dialogue d(reglages, SonBouleJaune);
    QDir::setCurrent(avant);

    EXPECT_EQ(d.RepertoireCourant(), QDir(dossier.path()).absolutePath());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Sélection fichier"));
    // At 96 dots per inch a pixel is 15 twips: 5715 twips are exactly 381 pixels, and the height
    // may differ from 248 pixels by one.
    EXPECT_EQ(PixelsVersTwips(d.width()), 5715);
    EXPECT_NEAR(PixelsVersTwips(d.height()), 3720, 15);
    EXPECT_EQ(Controle<QLabel>(&d, "Label1")->text(), QStringLiteral("Fichier :"));
    auto* nom = Controle<Panneau3D>(&d, "NomWave");
    // Without a pick the panel shows the pattern in grey; a picked name replaces it in black.
    EXPECT_EQ(nom->Texte(), QStringLiteral("*.wav"));
    EXPECT_EQ(nom->CouleurTexte(), QColor(0x80, 0x80, 0x80));
    EXPECT_FALSE(Controle<QPushButton>(&d, "Ouvrir")->isEnabled());
    auto* annuler = Controle<QPushButton>(&d, "Annuler");
    // The ampersand marks the keyboard shortcut in a Qt caption. Removing it leaves the words to
    // compare, wherever the shortcut letter is.
    EXPECT_EQ(annuler->text().remove(QLatin1Char('&')), QStringLiteral("Pas de son"));
    EXPECT_TRUE(annuler->isDefault());
    EXPECT_TRUE(d.FichierClique().isEmpty());

    // The folders left of the files, the name under both, the three buttons
    // in a row under the name, all whole in the window.
    const auto dans = [&](const char* nom) {
        // Positions are mapped to the window because a widget's own position is relative to its
        // parent, and the controls may not all share one.
        QWidget* c = Controle<QWidget>(&d, nom);
        return QRect(c->mapTo(&d, QPoint()), c->size());
    };
    const QRect dossiers = dans("Dir1");
    const QRect fichiers = dans("File1");
    const QRect nomWave = dans("NomWave");
    // QRect's right and bottom are the last pixels inside the rectangle, so a strict comparison
    // means that the two do not overlap.
    EXPECT_LT(dossiers.right(), fichiers.left());
    EXPECT_EQ(dossiers.top(), fichiers.top());
    EXPECT_GT(nomWave.top(), std::max(dossiers.bottom(), fichiers.bottom()));
    QRect precedent;
    for (const char* bouton : {"PlayFic", "Ouvrir", "Annuler"}) {
        SCOPED_TRACE(bouton);
        const QRect place = dans(bouton);
        EXPECT_TRUE(d.rect().contains(place));
        EXPECT_GT(place.top(), nomWave.bottom());
        // The first button has no left neighbour: a default QRect is null until the first pass
        // fills it.
        if (!precedent.isNull()) {
            EXPECT_GT(place.left(), precedent.right());
            EXPECT_EQ(place.top(), precedent.top());
        }
        precedent = place;
    }
    for (const QRect& r : {dossiers, fichiers, nomWave})
        EXPECT_TRUE(d.rect().contains(r));

    // The language is changed before a second dialogue is built, whose captions must then be the
    // English ones. "File :" stands for the label in that language.
    reglages.Langage = 1;
    Dialogue anglais(reglages, SonBouleJaune);
    EXPECT_EQ(anglais.windowTitle(), QStringLiteral("File selection"));
    EXPECT_EQ(Controle<QPushButton>(&anglais, "Annuler")->text().remove(QLatin1Char('&')), QStringLiteral("No sound"));
    EXPECT_EQ(Controle<QLabel>(&anglais, "Label1")->text(), QStringLiteral("File :"));
}

TEST_F(DialogueTest, ListsTheWaveFilesAndTheFolders)
{
    auto d = Ouvre();
    // The order ignores case too: by character code the capital G would come before the small b.
    EXPECT_EQ(Elements(Controle<QListWidget>(d.get(), "File1")), (QStringList{"bip.wav", "Gong.WAV"}));
    const QStringList dossiers = Elements(Controle<QListWidget>(d.get(), "Dir1"));
    // The list starts at the root, includes the current folder and ends with what the current
    // folder contains, here a single subfolder.
    EXPECT_EQ(dossiers.first(), QStringLiteral("/"));
    EXPECT_EQ(dossiers.last(), QStringLiteral("sous-dossier"));
    EXPECT_TRUE(dossiers.contains(QDir(dossier.path()).dirName()));

    // A double-click on a folder opens it.
    auto* liste = Controle<QListWidget>(d.get(), "Dir1");
    // The last row is the subfolder. The point is taken once, before the double-click refills the
    // list.
    const QPoint point = liste->visualItemRect(liste->item(liste->count() - 1)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(d->RepertoireCourant(), QDir(dossier.path()).absolutePath()) << "a single click opens nothing";
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(d->RepertoireCourant(), dossier.filePath("sous-dossier"));
    EXPECT_EQ(Elements(Controle<QListWidget>(d.get(), "File1")), QStringList{"profond.wav"});

    // A folder that cannot be read changes nothing.
    EXPECT_FALSE(d->ChangeRepertoire(dossier.filePath("absent")));
    // A path that does not exist and a path to a file are both refused, and the folder shown stays
    // the last good one.
    EXPECT_FALSE(d->ChangeRepertoire(dossier.filePath("bip.wav")));
    EXPECT_EQ(d->RepertoireCourant(), dossier.filePath("sous-dossier"));
}

TEST_F(DialogueTest, PickedFileBecomesTheEventsSound)
{
    auto d = Ouvre();
    QSignalSpy modifie(d.get(), &Dialogue::FichierModifie);
    ClicFichier(d.get(), "Gong.WAV");
    auto* nom = Controle<Panneau3D>(d.get(), "NomWave");
    EXPECT_EQ(nom->Texte(), QStringLiteral("Gong.WAV"));
    EXPECT_EQ(nom->CouleurTexte(), QColor(Qt::black));
    auto* ok = Controle<QPushButton>(d.get(), "Ouvrir");
    ASSERT_TRUE(ok->isEnabled());
    // Picking changes the window alone; the settings keep the old path until OK is clicked.
    EXPECT_EQ(reglages.FichiersSons[SonBouleJaune], QStringLiteral("/ancien/jaune.wav")) << "not before OK";

    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(reglages.FichiersSons[SonBouleJaune], dossier.filePath("Gong.WAV"));
    EXPECT_FALSE(d->isVisible());
    // One signal for one choice, carrying the event's index so that a listener knows which entry
    // changed.
    ASSERT_EQ(modifie.count(), 1);
    EXPECT_EQ(modifie.at(0).at(0).toInt(), int(SonBouleJaune));
    EXPECT_TRUE(ecoutes.isEmpty());
}

TEST_F(DialogueTest, DoubleClickOnAFileChoosesIt)
{
    // Another event than the default one, to show that the index given to the constructor decides
    // which entry is written.
    auto d = Ouvre(SonSuperBonus);
    ClicFichier(d.get(), "bip.wav", true);
    EXPECT_EQ(reglages.FichiersSons[SonSuperBonus], dossier.filePath("bip.wav"));
    EXPECT_FALSE(d->isVisible());
}

TEST_F(DialogueTest, ChangingFolderForgetsThePick)
{
    auto d = Ouvre();
    ClicFichier(d.get(), "bip.wav");
    ASSERT_TRUE(Controle<QPushButton>(d.get(), "Ouvrir")->isEnabled());
    // A pick is a name within a folder. Kept across the change, "bip.wav" would point to a file
    // that the subfolder does not have.
    ASSERT_TRUE(d->ChangeRepertoire(dossier.filePath("sous-dossier")));
    EXPECT_FALSE(Controle<QPushButton>(d.get(), "Ouvrir")->isEnabled());
    EXPECT_EQ(Controle<Panneau3D>(d.get(), "NomWave")->Texte(), QStringLiteral("*.wav"));
    EXPECT_TRUE(d->CheminChoisi().isEmpty());
    d->Valide(); // OK without a pick does nothing
    EXPECT_TRUE(d->isVisible());
}

TEST_F(DialogueTest, ListeningStoresThePickAndStaysOpen)
{
    auto d = Ouvre();
    auto* ecoute = Controle<QPushButton>(d.get(), "PlayFic");
    // Listening with no pick must neither send an empty path nor touch the stored one.
    QTest::mouseClick(ecoute, Qt::LeftButton);
    EXPECT_TRUE(ecoutes.isEmpty()) << "nothing picked, nothing played";
    EXPECT_EQ(reglages.FichiersSons[SonBouleJaune], QStringLiteral("/ancien/jaune.wav"));

    ClicFichier(d.get(), "bip.wav");
    QTest::mouseClick(ecoute, Qt::LeftButton);
    EXPECT_EQ(ecoutes, QStringList{dossier.filePath("bip.wav")});
    // Unlike a plain pick, listening stores the path at once, without OK.
    EXPECT_EQ(reglages.FichiersSons[SonBouleJaune], dossier.filePath("bip.wav"));
    EXPECT_TRUE(d->isVisible());

    // Closed with its close box afterwards: the file stays chosen.
    d->close();
    EXPECT_EQ(reglages.FichiersSons[SonBouleJaune], dossier.filePath("bip.wav"));
}

TEST_F(DialogueTest, EnterChoosesNoSound)
{
    struct Cas { const char* nom; const char* focus; } cas[] = {
        {"focus on the file list after a pick", "File1"},
        {"focus on the folder list", "Dir1"},
        {"focus on the drive list", "Drive1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The previous pass left this entry empty, which would make the check below pass by
        // itself.
        reglages.FichiersSons[SonBouleJaune] = QStringLiteral("/ancien/jaune.wav");
        auto d = Ouvre();
        const QString repertoire = d->RepertoireCourant();
        d->activateWindow();
        // Keyboard focus needs an active window, so the test waits for it before setting the
        // focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        // A file is picked first: the empty entry at the end then shows that Enter means "no
        // sound" even with a pick waiting.
        ClicFichier(d.get(), "bip.wav");
        QWidget* focus = Controle<QWidget>(d.get(), c.focus);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_TRUE(reglages.FichiersSons[SonBouleJaune].isEmpty());
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->RepertoireCourant(), repertoire) << "Enter did not open a folder";
    }
}

TEST_F(DialogueTest, CloseBoxChangesNothing)
{
    auto d = Ouvre();
    ClicFichier(d.get(), "bip.wav");
    // Escape drops the pick and keeps the old path, where Enter would have cleared it.
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(reglages.FichiersSons[SonBouleJaune], QStringLiteral("/ancien/jaune.wav"));
}

TEST_F(DialogueTest, DrivesAreTheMountedVolumes)
{
    auto d = Ouvre();
    auto* lecteurs = Controle<QComboBox>(d.get(), "Drive1");
    ASSERT_GE(lecteurs->count(), 1);
    // Each entry carries its mount path as item data, which is what the lookup compares; the shown
    // text may differ. findData gives -1 when nothing matches.
    const int racine = lecteurs->findData(QStringLiteral("/"));
    ASSERT_GE(racine, 0);
    d->ChangeLecteur(racine);
    EXPECT_EQ(d->RepertoireCourant(), QStringLiteral("/"));
    EXPECT_EQ(lecteurs->currentIndex(), racine);
    // A file picked at the root is stored without a doubled separator.
    EXPECT_EQ(DansRepertoire(d->RepertoireCourant(), QStringLiteral("x.wav")), QStringLiteral("/x.wav"));

    // A volume that cannot be read: the list goes back to the game's own.
    lecteurs->addItem(QStringLiteral("/nulle-part"), QStringLiteral("/nulle-part/introuvable"));
    // The unreadable volume was added last, hence count - 1.
    d->ChangeLecteur(lecteurs->count() - 1);
    EXPECT_EQ(d->RepertoireCourant(), QStringLiteral("/"));
    // The list shows the volume that holds the program, while the current folder stays where it
    // was. The two can differ when the program is not on the root volume.
    EXPECT_EQ(lecteurs->itemData(lecteurs->currentIndex()).toString(),
              QStorageInfo(QCoreApplication::applicationDirPath()).rootPath());
}

} // namespace
