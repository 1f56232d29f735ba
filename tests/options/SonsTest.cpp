// SPDX-License-Identifier: GPL-3.0-or-later
// The sound window: its layout and captions, the row of the current event,
// listening, the sounds switch, the chooser it opens, and OK writing the
// configuration.
#include "options/ui/Sons.h"

#include "options/EvenementSon.h"
#include "options/ui/BandeGravee.h"
#include "options/ui/Dialogue.h"
#include "platform/BoitesMessagesSimulees.h"
#include "platform/Panneau3D.h"
#include "platform/Twips.h"
#include "storage/Configuration.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the sound window through simulated clicks and keys, then checks what it shows, what it
// changes in the settings and what it writes to disk. Each test adjusts the fixture's settings and
// links first and then calls Ouvre, because the window receives the links when it is built. The
// window works on the fixture's own settings through a pointer, so a test can read a change there
// directly. Requests to listen and flips of the sounds switch arrive as signals and are kept in
// two lists, in order, so a test can check both their content and their number.
class SonsTest : public ::testing::Test
{
protected:
    // The defaults are built on a temporary folder, which is also where the configuration is
    // written, so no real configuration is touched. French is forced because most expected texts
    // are French, and one event loses its file so that every test has a row without sound.
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        reglages = ReglagesParDefaut(dossier.path());
        reglages.Langage = 0;
        reglages.FichiersSons[SonArretJeu].clear();
        liens.reglages = &reglages;
        liens.repertoire = dossier.path();
    }

    // Both connections are made before the window is shown, so a signal sent during opening would
    // be recorded too; the switch test relies on this to prove that opening changes nothing. The
    // caller owns the window, which goes away at the end of the test, before the fixture the
    // lambdas point to.
    std::unique_ptr<Sons> Ouvre()
    {
        auto fenetre = std::make_unique<Sons>(liens);
        QObject::connect(fenetre.get(), &Sons::EcouteDemandee, [this](const QString& chemin) { ecoutes << chemin; });
        // The value is read from the settings when the signal arrives, so the list is right only
        // if the window stores the new state before it signals.
        QObject::connect(fenetre.get(), &Sons::ActivationSonsChangee, [this] { indicateurs << reglages.SonsActifs; });
        fenetre->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        return fenetre;
    }

    // Looks the control up by object name at any depth below the window. A missing one is reported
    // by name with EXPECT, since ASSERT cannot be used in a function that returns a value.
    template <typename T>
    static T* Controle(QWidget* fenetre, const QString& nom)
    {
        T* controle = fenetre->findChild<T*>(nom);
        EXPECT_NE(controle, nullptr) << qPrintable(nom);
        return controle;
    }
    static Panneau3D* Libelle(QWidget* f, int i) { return Controle<Panneau3D>(f, QStringLiteral("EventPlay(%1)").arg(i)); }
    static QLineEdit* Fichier(QWidget* f, int i) { return Controle<QLineEdit>(f, QStringLiteral("EventFic(%1)").arg(i)); }

    // Where a control stands in its parent, in twips.
    static QRect Place(QWidget* f, const QString& nom) { return GeometrieTwips(Controle<QWidget>(f, nom)); }

    // The row i looks current (red) or not (blue label, black file text).
    static void VerifieRangee(QWidget* f, int i, bool courante)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(Libelle(f, i)->CouleurTexte(), courante ? QColor(255, 0, 0) : QColor(0, 0, 255));
        EXPECT_EQ(Fichier(f, i)->palette().color(QPalette::Text), courante ? QColor(255, 0, 0) : QColor(Qt::black));
        EXPECT_EQ(Controle<QRadioButton>(f, QStringLiteral("NumEvent(%1)").arg(i))->isChecked(), courante);
    }

    QTemporaryDir dossier;
    Reglages reglages;
    LiensSons liens;
    QStringList ecoutes;
    QList<int> indicateurs;
    // No test hands this object to the window; the tests only read the messages collected in it.
    BoitesMessagesSimulees boites;
};

TEST_F(SonsTest, ControlsStandAtTheirPlaces)
{
    auto f = Ouvre();
    // With 15 twips to the pixel, as at 96 dots per inch, 7095 twips are 473 pixels and the
    // tolerance on the height is one pixel.
    EXPECT_EQ(PixelsVersTwips(f->width()), 7095);
    EXPECT_NEAR(PixelsVersTwips(f->height()), 6690, 15);
    // What the player needs of the layout: every control whole in the
    // window; the thirteen events one under the other in their order, each
    // with its option left of its caption and its file on the same line in
    // the right panel; the three panels of the bottom side by side under
    // the lists, and OK under them.
    const auto place = [&](const QString& nom) {
        // The controls have different parents, so their own geometries cannot be compared; mapping
        // each origin to the window puts them all in one coordinate system.
        QWidget* c = Controle<QWidget>(f.get(), nom);
        return QRect(c->mapTo(f.get(), QPoint()), c->size());
    };
    const QRect gauche = place("Fond(0)");
    const QRect droite = place("Fond(1)");
    // QRect::right() is the last pixel inside the rectangle (left + width - 1), so a strict
    // comparison is enough to rule out an overlap.
    EXPECT_LT(gauche.right(), droite.left());
    QRect precedent;
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        const QRect option = place(QStringLiteral("NumEvent(%1)").arg(i));
        const QRect libelle = place(QStringLiteral("EventPlay(%1)").arg(i));
        const QRect fichier = place(QStringLiteral("EventFic(%1)").arg(i));
        EXPECT_TRUE(gauche.contains(option) && gauche.contains(libelle));
        EXPECT_TRUE(droite.contains(fichier));
        EXPECT_LT(option.right(), libelle.left());
        // QRect::center() rounds to whole pixels, so two controls of different heights on the same
        // line can differ by one.
        EXPECT_LE(std::abs(option.center().y() - libelle.center().y()), 1);
        EXPECT_LE(std::abs(fichier.center().y() - libelle.center().y()), 1);
        if (i > 0)
            EXPECT_GE(libelle.top(), precedent.bottom());  // at most their one-pixel edges shared
        precedent = libelle;
    }
    QRect panneauPrecedent;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const QRect panneau = place(QStringLiteral("Libell\u00e9(%1)").arg(k));
        EXPECT_TRUE(f->rect().contains(panneau));
        // Compared with the lower of the two lists, so the panels clear both even if their heights
        // differ.
        EXPECT_GT(panneau.top(), std::max(gauche.bottom(), droite.bottom()));
        if (k > 0) {
            EXPECT_GT(panneau.left(), panneauPrecedent.right());
            EXPECT_EQ(panneau.top(), panneauPrecedent.top());
        }
        panneauPrecedent = panneau;
    }
    const QRect ok = place("OK");
    EXPECT_TRUE(f->rect().contains(ok));
    EXPECT_GT(ok.top(), panneauPrecedent.bottom());
    // The invisible focus holder is outside the window.
    EXPECT_LT(Place(f.get(), "Bid").bottom(), 0);

    // The check box and the two buttons sit in the leading spaces of their
    // panel's caption, never over its text nor against it.
    struct Dans { const char* bouton; int panneau; int espaces; } dans[] = {
        {"ActivationWav", 0, 6}, {"PlayFic", 1, 7}, {"OpenFic", 2, 9}};
    // The number of spaces in each entry has to match the leading spaces of that panel's caption,
    // as spelled out in the captions test: 6, 7 and 9. Changing a caption's indent means changing
    // it here as well.
    for (const Dans& d : dans) {
        SCOPED_TRACE(d.bouton);
        QWidget* bouton = Controle<QWidget>(f.get(), d.bouton);
        auto* panneau = Controle<Panneau3D>(f.get(), QStringLiteral("Libellé(%1)").arg(d.panneau));
        // The checks below compare the control's geometry with positions inside the panel, which
        // has meaning only if the panel is its direct parent; hence the ASSERT.
        ASSERT_EQ(bouton->parentWidget(), panneau);
        // The first letter starts after the panel's inner edge, its text indent and the width of
        // the leading spaces in the panel's own font. Since right() is the control's last pixel, a
        // difference of 5 leaves four free pixels: a control ending at 30 and text starting at 35
        // leave 31 to 34 empty.
        const int debutTexte = panneau->Interieur().left() + panneau->RetraitTexte()
            + QFontMetrics(panneau->Police()).horizontalAdvance(QString(d.espaces, QLatin1Char(' ')));
        // A clear gap between the control and the caption's first letter.
        EXPECT_GE(debutTexte - bouton->geometry().right(), 5);
        // Without a minimum width, a control squeezed to almost nothing would pass the gap check.
        EXPECT_GT(bouton->width(), 10);
        EXPECT_TRUE(panneau->rect().contains(bouton->geometry()));
    }
}

TEST_F(SonsTest, CaptionsInBothLanguages)
{
    struct Cas { int langage; const char* titre; const char* evenements; const char* fichiers;
                 const char* ouverture; const char* noire; const char* coupes; const char* ecoute;
                 const char* selection; const char* pasDeSon; } cas[] = {
        {0, "Sons", "Evènement", "Fichier son", " Ouverture du jeu", " Tirage boule noire",
         "      Sons désactivés", "       Ecoute du son", "         Sélection fichier", " < Pas de son >"},
        {1, "Sounds", "Event", "Sound file", " Beginning of the game", " Taking black marker",
         "      Sounds OFF", "       Play sound", "         File selection", " < No sound >"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langage);
        // Set before the window is built, and a new window is opened for each language. The sounds
        // are off, so the first panel must show the "off" caption.
        reglages.Langage = c.langage;
        reglages.SonsActifs = 0;
        auto f = Ouvre();
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.titre));
        EXPECT_EQ(Controle<Cadre>(f.get(), "Fond(0)")->Titre(), QString::fromUtf8(c.evenements));
        EXPECT_EQ(Controle<Cadre>(f.get(), "Fond(1)")->Titre(), QString::fromUtf8(c.fichiers));
        EXPECT_EQ(Libelle(f.get(), 0)->Texte(), QString::fromUtf8(c.ouverture));
        EXPECT_EQ(Libelle(f.get(), 11)->Texte(), QString::fromUtf8(c.noire));
        EXPECT_EQ(Libelle(f.get(), 12)->Texte(), QStringLiteral(" Super bonus"));
        EXPECT_EQ(Controle<Panneau3D>(f.get(), "Libellé(0)")->Texte(), QString::fromUtf8(c.coupes));
        EXPECT_EQ(Controle<Panneau3D>(f.get(), "Libellé(1)")->Texte(), QString::fromUtf8(c.ecoute));
        EXPECT_EQ(Controle<Panneau3D>(f.get(), "Libellé(2)")->Texte(), QString::fromUtf8(c.selection));
        // The box shows the path after one leading space. This holds for a path short enough to
        // fit; longer ones are shortened, as the last test checks.
        EXPECT_EQ(Fichier(f.get(), 0)->text(), QLatin1Char(' ') + reglages.FichiersSons[0]);
        // This is the event whose file SetUp cleared, so its box shows the "no sound" text instead
        // of a path.
        EXPECT_EQ(Fichier(f.get(), SonArretJeu)->text(), QString::fromUtf8(c.pasDeSon));
        EXPECT_FALSE(Controle<QCheckBox>(f.get(), "ActivationWav")->isChecked());
    }
}

TEST_F(SonsTest, ClickedRowBecomesCurrent)
{
    auto f = Ouvre();
    EXPECT_EQ(f->EvenementCourant(), 0);
    // All the rows are checked once here; after each click only the row left and the row reached
    // are looked at again.
    for (int i = 0; i < 13; ++i)
        VerifieRangee(f.get(), i, i == 0);

    // The label of a row.
    QTest::mouseClick(Libelle(f.get(), 3), Qt::LeftButton);
    EXPECT_EQ(f->EvenementCourant(), 3);
    VerifieRangee(f.get(), 0, false);
    VerifieRangee(f.get(), 3, true);

    // The option button of a row.
    auto* option = Controle<QRadioButton>(f.get(), "NumEvent(7)");
    QTest::mouseClick(option, Qt::LeftButton, {}, option->rect().center());
    EXPECT_EQ(f->EvenementCourant(), 7);
    VerifieRangee(f.get(), 3, false);
    VerifieRangee(f.get(), 7, true);

    // The file box of a row: the focus goes to the invisible button, and a
    // key typed there changes nothing.
    QLineEdit* boite = Fichier(f.get(), 10);
    // Kept to compare after the typing. The keys are sent straight to the box although the focus
    // is elsewhere, so the box itself has to refuse them.
    const QString avant = boite->text();
    QTest::mouseClick(boite, Qt::LeftButton, {}, boite->rect().center());
    EXPECT_EQ(f->EvenementCourant(), 10);
    VerifieRangee(f.get(), 7, false);
    VerifieRangee(f.get(), 10, true);
    EXPECT_EQ(QApplication::focusWidget(), Controle<QPushButton>(f.get(), "Bid"));
    QTest::keyClicks(boite, "xyz");
    QTest::keyClick(boite, Qt::Key_Backspace);
    EXPECT_EQ(boite->text(), avant);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(SonsTest, ListeningPlaysTheCurrentFileWhateverTheSwitch)
{
    reglages.SonsActifs = 0;
    auto f = Ouvre();
    // The double-click must both make the row current and ask to listen, and ask only once, since
    // the list compared below has exactly one entry for it.
    QTest::mouseDClick(Libelle(f.get(), 5), Qt::LeftButton);
    EXPECT_EQ(f->EvenementCourant(), 5);
    // Selecting from code asks for no listening: the second entry in the list comes from the
    // button, which takes the current event's file.
    f->SelectionneEvenement(9);
    QTest::mouseClick(Controle<QPushButton>(f.get(), "PlayFic"), Qt::LeftButton);
    EXPECT_EQ(ecoutes, (QStringList{reglages.FichiersSons[5], reglages.FichiersSons[9]}));
    EXPECT_EQ(reglages.SonsActifs, 0);
}

TEST_F(SonsTest, SwitchTurnsSoundsOnAndOff)
{
    reglages.SonsActifs = 1;
    auto f = Ouvre();
    auto* coche = Controle<QCheckBox>(f.get(), "ActivationWav");
    auto* libelle = Controle<Panneau3D>(f.get(), "Libellé(0)");
    EXPECT_TRUE(coche->isChecked());
    EXPECT_EQ(libelle->Texte(), QStringLiteral("      Sons activés"));
    // Ticking the box to match the settings while the window is built must not count as a change
    // by the player.
    EXPECT_TRUE(indicateurs.isEmpty()) << "opening changes nothing";

    QTest::mouseClick(coche, Qt::LeftButton, {}, coche->rect().center());
    EXPECT_EQ(reglages.SonsActifs, 0);
    EXPECT_EQ(libelle->Texte(), QStringLiteral("      Sons désactivés"));
    QTest::mouseClick(coche, Qt::LeftButton, {}, coche->rect().center());
    EXPECT_EQ(reglages.SonsActifs, 1);
    EXPECT_EQ(libelle->Texte(), QStringLiteral("      Sons activés"));
    EXPECT_EQ(indicateurs, (QList<int>{0, 1})) << "the game window's toggle follows each change";
}

TEST_F(SonsTest, OkWritesTheConfigurationAndCloses)
{
    auto f = Ouvre();
    Controle<QCheckBox>(f.get(), "ActivationWav")->setChecked(true);
    // Changed in the settings and not through the window, to show that OK writes the settings as
    // they stand at that moment.
    reglages.FichiersSons[SonBouleJaune] = QStringLiteral("/autre/jaune.wav");
    QTest::mouseClick(Controle<QPushButton>(f.get(), "OK"), Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(f->ConfigurationEcrite());
    EXPECT_TRUE(boites.messages.isEmpty());

    const ResultatConfiguration relu = LitConfiguration(dossier.path());
    // If the file were missing or unreadable, the values compared below would not come from it, so
    // the origin is settled first.
    ASSERT_EQ(relu.origine, OrigineConfiguration::Fichier);
    EXPECT_EQ(relu.reglages.SonsActifs, 1);
    EXPECT_EQ(relu.reglages.FichiersSons, reglages.FichiersSons);
    // An event without sound must come back empty, not with its default file.
    EXPECT_TRUE(relu.reglages.FichiersSons[SonArretJeu].isEmpty());
}

TEST_F(SonsTest, ConfigurationThatCannotBeWrittenIsReported)
{
    // The parent folder "absent" does not exist, so the write fails. The path is set before Ouvre
    // because the window is built from the links.
    liens.repertoire = dossier.filePath(QStringLiteral("absent/dossier"));
    auto f = Ouvre();
    f->Valide();
    EXPECT_FALSE(f->isVisible()) << "the window closes all the same";
    EXPECT_FALSE(f->ConfigurationEcrite());
    // ASSERT, because the lines below index the first message.
    ASSERT_EQ(boites.messages.size(), 1);
    EXPECT_EQ(boites.messages[0].genre, MessageAffiche::Genre::Erreur);
    EXPECT_TRUE(boites.messages[0].texte.contains(QStringLiteral("Erreur d'écriture !")));
    EXPECT_TRUE(boites.messages[0].texte.contains(QStringLiteral("Veuillez réinstaller le jeu.")));
}

TEST_F(SonsTest, EnterAndEscapeDoNotLeave)
{
    auto f = Ouvre();
    f->activateWindow();
    // Qt reports a focus widget only while one of the application's windows is active; the key
    // presses below are sent to that widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    ASSERT_EQ(QApplication::focusWidget(), Controle<QPushButton>(f.get(), "Bid"));
    // In a plain QDialog, Return can press a default button and Escape rejects the dialog. Here
    // neither may close the window, write the configuration or start a sound.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(QFile::exists(CheminConfiguration(dossier.path())));
    EXPECT_TRUE(ecoutes.isEmpty());
}

TEST_F(SonsTest, ChooserChangesTheCurrentEventsFile)
{
    QTemporaryDir sonsPerso;
    ASSERT_TRUE(sonsPerso.isValid());
    // An empty file is enough: the chooser only has to list it, and nothing plays it in this test.
    QFile(sonsPerso.filePath("cloche.wav")).open(QIODevice::WriteOnly);
    QList<int> ouvertures;
    // The chooser is answered: first a file picked and OK, then "No sound".
    liens.montreModal = [&](QDialog& fenetre) {
        // A dialog of another type fails the test and returns 0, the value of QDialog::Rejected,
        // so the window goes on as if it had been refused.
        auto* dialogue = qobject_cast<Dialogue*>(&fenetre);
        EXPECT_NE(dialogue, nullptr);
        if (!dialogue)
            return 0;
        // Only the size of this list matters: it is 1 during the first opening and 2 during the
        // second, which selects the answer given below.
        ouvertures << ouvertures.size();
        // Shown without exec(), which would block; the clicks below are handled at once and leave
        // the dialog's result ready to return.
        dialogue->show();
        if (ouvertures.size() == 1) {
            EXPECT_TRUE(dialogue->ChangeRepertoire(sonsPerso.path()));
            auto* liste = dialogue->findChild<QListWidget*>("File1");
            liste->setCurrentRow(0);
            QTest::mouseClick(dialogue->findChild<QPushButton*>("Ouvrir"), Qt::LeftButton);
        } else {
            // In this dialog the button named "Annuler" does not leave things as they were: the
            // event's file is emptied, as checked further down.
            QTest::mouseClick(dialogue->findChild<QPushButton*>("Annuler"), Qt::LeftButton);
        }
        return dialogue->result();
    };
    // The game window's settings object hears each file changed.
    ObjetReglages objet(reglages);
    // Declared before the window, so the object is destroyed after it and the link stays valid as
    // long as the window lives. Like the chooser, it has to be set before Ouvre.
    liens.objet = &objet;
    QStringList changes;
    QObject::connect(&objet, &SourceReglages::Change, [&changes](const QString& champ) { changes << champ; });
    auto f = Ouvre();
    f->SelectionneEvenement(SonMotTrouve);
    QTest::mouseClick(Controle<QPushButton>(f.get(), "OpenFic"), Qt::LeftButton);
    const QString choisi = sonsPerso.filePath("cloche.wav");
    EXPECT_EQ(changes, QStringList{"FichiersSons"});
    EXPECT_EQ(reglages.FichiersSons[SonMotTrouve], choisi);
    EXPECT_EQ(Fichier(f.get(), SonMotTrouve)->text(), QLatin1Char(' ') + choisi);
    // A screen reader hears the file with the event's option button.
    const auto option = [&f](int i) { return Controle<QRadioButton>(f.get(), QStringLiteral("NumEvent(%1)").arg(i)); };
    EXPECT_EQ(option(SonMotTrouve)->accessibleDescription(), QLatin1Char(' ') + choisi);

    // A double-click on another row's file box opens the chooser for it.
    QLineEdit* boite = Fichier(f.get(), SonBouleNoire);
    QTest::mouseDClick(boite, Qt::LeftButton, {}, boite->rect().center());
    // Exactly one more opening: the clicks that make up a double-click must not open the chooser
    // twice.
    EXPECT_EQ(ouvertures.size(), 2);
    EXPECT_EQ(f->EvenementCourant(), SonBouleNoire);
    EXPECT_TRUE(reglages.FichiersSons[SonBouleNoire].isEmpty());
    EXPECT_EQ(boite->text(), QStringLiteral(" < Pas de son >"));
    EXPECT_EQ(option(SonBouleNoire)->accessibleDescription(), QStringLiteral(" < Pas de son >"));
    EXPECT_EQ(reglages.FichiersSons[SonMotTrouve], choisi) << "only the current event changes";
    // Each answer gives one notification, including the one that removes the sound.
    EXPECT_EQ(changes, (QStringList{"FichiersSons", "FichiersSons"}));
}

} // namespace

// The fixture's unnamed namespace is closed above, but its names stay visible to the end of the
// file.
TEST_F(SonsTest, LongPathsShowTheFileNameAndTellTheWholePath)
{
    // The default play directory under a home folder: every box would read
    // the same beginning.
    const QString dossierJoueur = QStringLiteral("/home/joueur-du-dimanche/.local/share/zirvo2001/");
    // Empty entries are left alone, so the event without sound keeps its empty path for the last
    // check.
    for (int i = 0; i < reglages.FichiersSons.size(); ++i)
        if (!reglages.FichiersSons[i].isEmpty())
            reglages.FichiersSons[i] = dossierJoueur + QStringLiteral("son-numero-%1.wav").arg(i);
    auto f = Ouvre();
    for (int i : {0, 1, 12}) {
        SCOPED_TRACE(i);
        QLineEdit* boite = Fichier(f.get(), i);
        const QString chemin = reglages.FichiersSons[i];
        // The end of the text must survive the shortening, because the file name is the only part
        // that differs from one row to the next.
        EXPECT_TRUE(boite->text().endsWith(QStringLiteral("son-numero-%1.wav").arg(i))) << qPrintable(boite->text());
        EXPECT_TRUE(boite->text().contains(QChar(0x2026)));
        // Measured in the box's own font, with 4 pixels kept back from its width, so the shortened
        // text is really visible whole.
        EXPECT_LE(boite->fontMetrics().horizontalAdvance(boite->text()), boite->width() - 4);
        // The tip gives the path exactly as stored, without the leading space or the ellipsis of
        // the box.
        EXPECT_EQ(boite->toolTip(), chemin);
    }
    // A short path is shown whole; no sound, no tip.
    EXPECT_EQ(Fichier(f.get(), SonArretJeu)->toolTip(), QString());
}
