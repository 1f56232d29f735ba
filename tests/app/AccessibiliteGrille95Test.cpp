// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a screen reader meets it: a frame named by its title,
// the input row as a text, the announcements as notifications that follow
// one another, and the attempt grid walked with the arrow keys.
#include "app/AccessibiliteGrille95.h"
#include "app/Grille95.h"
#include "dictionary/ui/Lecture.h"
#include "game/Clavier.h"
#include "platform/Panneau3D.h"
#include "platform/BoitesMessagesSimulees.h"
#include "storage/Configuration.h"

#include "HasardScripte.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class AccessibiliteGrille95Test : public ::testing::Test
{
protected:
    // A game of five-letter French words (BALLE, then others from a fixed
    // seed), manual validation, nothing shown in advance, 20 s to think.
    std::unique_ptr<Grille95> Partie(int langue = 0, MontreFenetre montre = {})
    {
        const QDir donnees(QStringLiteral(ZIRVO_SOURCE_DIR "/data"));
        for (const QString& nom : donnees.entryList({QStringLiteral("zirvo2K.da?"), QStringLiteral("zirvo2K.dk?"),
                                                     QStringLiteral("zirvo2K.SC?")}, QDir::Files))
            EXPECT_TRUE(QFile::copy(donnees.filePath(nom), m_dossier.filePath(nom)));
        Reglages r = ReglagesParDefaut(m_dossier.path());
        r.Langage = langue;
        r.MaskBur = 0;
        r.Nombre = 5;
        r.OptionVal = 0;
        r.MotValidAuto = 1;
        r.MotExistant = 0;
        r.IntervalTemps = 20;
        EXPECT_TRUE(EcritConfiguration(m_dossier.path(), r, GuillemetsConfiguration::Commun));
        DependancesGrille95 d;
        d.repertoire = m_dossier.path();
        d.hasard = std::make_shared<HasardScripte>();
        d.sequencesImmediates = true;
        d.finProgramme = [](int) {};
        d.montreModal = std::move(montre);
        auto w = std::make_unique<Grille95>(d);
        EXPECT_TRUE(w->Demarre());
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->CommandeBouton(0);
        EXPECT_EQ(w->jeu().partie().Etat, EtatJeu::MotEnCours);
        return w;
    }

    static void Touche(Grille95& w, Qt::Key touche, const QString& texte = QString())
    {
        QWidget* cible = w.focusWidget() ? w.focusWidget() : &w;
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
        QApplication::sendEvent(cible, &appui);
        QWidget* relache = w.focusWidget() ? w.focusWidget() : &w;
        QKeyEvent fin(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
        QApplication::sendEvent(relache, &fin);
    }

    static void Tape(Grille95& w, const QString& mot)
    {
        for (const QChar c : mot)
            Touche(w, static_cast<Qt::Key>(Qt::Key_A + (c.toUpper().unicode() - 'A')), QString(c.toLower()));
    }

    // The notifications given out so far, oldest first, by their names.
    static QStringList Notifications(const Grille95& w)
    {
        QStringList noms;
        for (QWidget* n : w.findChildren<QWidget*>(QStringLiteral("Annonce"), Qt::FindDirectChildrenOnly)) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(n);
            EXPECT_EQ(i->role(), QAccessible::Notification);
            if (n->isVisible())
                noms << i->text(QAccessible::Name);
        }
        return noms;
    }

    QString Focus(const Grille95& w) const { return w.focusWidget() ? w.focusWidget()->objectName() : QString(); }

    QTemporaryDir m_dossier;
    BoitesMessagesSimulees m_boites;
};

TEST_F(AccessibiliteGrille95Test, WindowReadsAsAFrameByItsTitleWithoutDashes)
{
    auto w = Partie();
    QAccessibleInterface* fenetre = QAccessible::queryAccessibleInterface(w.get());
    EXPECT_EQ(fenetre->role(), QAccessible::Window);
    EXPECT_TRUE(w->windowTitle().endsWith(QLatin1Char('-')));
    EXPECT_EQ(fenetre->text(QAccessible::Name), QStringLiteral("Zirvo 2001, Version 1.0 B"));
}

TEST_F(AccessibiliteGrille95Test, InputRowReadsAsATextWithItsCaret)
{
    auto w = Partie();
    QAccessibleInterface* saisie = QAccessible::queryAccessibleInterface(w->GameTitr());
    ASSERT_EQ(saisie->role(), QAccessible::EditableText);
    EXPECT_EQ(saisie->text(QAccessible::Name), QStringLiteral("Espace de saisie"));
    EXPECT_TRUE(saisie->state().focused);
    QAccessibleTextInterface* texte = saisie->textInterface();
    ASSERT_NE(texte, nullptr);
    EXPECT_EQ(texte->characterCount(), 0);

    Tape(*w, QStringLiteral("bel"));
    EXPECT_EQ(texte->text(0, texte->characterCount()), QStringLiteral("BEL"));
    EXPECT_EQ(texte->cursorPosition(), 3);
    Touche(*w, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(texte->text(0, texte->characterCount()), QStringLiteral("BE"));
    EXPECT_EQ(texte->cursorPosition(), 2);
    // Out of range asks are bounded, as a reader may ask anything.
    EXPECT_EQ(texte->text(-4, 99), QStringLiteral("BE"));
}

TEST_F(AccessibiliteGrille95Test, AnnouncementsAreNotificationsThatNeverReplaceOneAnother)
{
    auto w = Partie();
    auto* accessibilite = w->findChild<AccessibiliteGrille95*>();
    ASSERT_NE(accessibilite, nullptr);
    // The new game is told once the window has painted it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Notifications(*w).size() == 1; }, 5000));
    EXPECT_TRUE(Notifications(*w).first().startsWith(QStringLiteral("Nouvelle partie. Nouveau mot de 5 lettres.")));

    // Asked for at once, the time waits for its turn: the first notification
    // keeps its words, the second comes as one of its own.
    auto* temps = w->findChild<QShortcut*>(QStringLiteral("RaccourciTemps"));
    ASSERT_NE(temps, nullptr);
    emit temps->activated();
    emit temps->activated();
    EXPECT_EQ(accessibilite->AnnoncesEnAttente(), 2);
    EXPECT_EQ(Notifications(*w).size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return accessibilite->AnnoncesEnAttente() == 0; }, 5000));
    const QStringList noms = Notifications(*w);
    ASSERT_EQ(noms.size(), 3);
    EXPECT_TRUE(noms[0].startsWith(QStringLiteral("Nouvelle partie.")));
    EXPECT_EQ(noms[1], QStringLiteral("Plus que 20 secondes"));
    EXPECT_EQ(noms[2], QStringLiteral("Plus que 20 secondes"));
    // The status bar keeps the last one.
    EXPECT_EQ(accessibilite->DerniereAnnonce(), QStringLiteral("Plus que 20 secondes"));

    // A marked row is told with its marks.
    Tape(*w, QStringLiteral("zzzzz"));
    Touche(*w, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return Notifications(*w).last().startsWith(QStringLiteral("Essai 1 : Z, absente; Z, absente"));
    }, 5000)) << Notifications(*w).join(QLatin1Char('|')).toStdString();
}

TEST_F(AccessibiliteGrille95Test, TheGridIsWalkedWithTheArrowsAndGivesTheKeysBack)
{
    auto w = Partie();
    // One row played: the walk starts on it.
    Tape(*w, QStringLiteral("zzzzz"));
    Touche(*w, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(w->jeu().partie().EssaiCourant, 1);
    ASSERT_EQ(Focus(*w), QStringLiteral("GameTitr"));

    struct Pas { Qt::Key touche; const char* focus; } pas[] = {
        {Qt::Key_Up, "Relief(0)"},     // from the input row: the last row marked
        {Qt::Key_Left, "Relief(0)"},   // the edge holds
        {Qt::Key_Up, "Relief(0)"},
        {Qt::Key_Right, "Relief(1)"},
        {Qt::Key_End, "Relief(4)"},    // the word's last letter, not the grid's
        {Qt::Key_Right, "Relief(4)"},
        {Qt::Key_Down, "Relief(12)"},
        {Qt::Key_Home, "Relief(8)"},
        {Qt::Key_Escape, "GameTitr"},
    };
    for (const Pas& p : pas) {
        Touche(*w, p.touche);
        EXPECT_EQ(Focus(*w), QString::fromLatin1(p.focus)) << p.focus;
    }
    // A cell reads as today, and a repaint of the game leaves the focus on it.
    Touche(*w, Qt::Key_Up);
    ASSERT_EQ(Focus(*w), QStringLiteral("Relief(0)"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w->focusWidget())->text(QAccessible::Name),
              QStringLiteral("Z, absente"));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(w->focusWidget())->state().focusable);
    w->Synchronise();
    EXPECT_EQ(Focus(*w), QStringLiteral("Relief(0)"));

    // A letter typed in the grid goes back to the input row and is typed there.
    Tape(*w, QStringLiteral("b"));
    EXPECT_EQ(Focus(*w), QStringLiteral("GameTitr"));
    EXPECT_EQ(w->jeu().ecran().Saisie[0].lettre, QStringLiteral("B"));
    // Down from the last row comes back too; Enter in the grid validates a full row.
    Touche(*w, Qt::Key_Up);
    for (int i = 0; i < 5; ++i)
        Touche(*w, Qt::Key_Down);
    EXPECT_EQ(Focus(*w), QStringLiteral("Relief(40)"));
    Touche(*w, Qt::Key_Down);
    EXPECT_EQ(Focus(*w), QStringLiteral("GameTitr"));
    Tape(*w, QStringLiteral("ouee"));
    Touche(*w, Qt::Key_Up);
    Touche(*w, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(w->jeu().partie().EssaiCourant, 2);
    EXPECT_EQ(Focus(*w), QStringLiteral("GameTitr"));
}

TEST_F(AccessibiliteGrille95Test, QuickTogglesSayTheirStateOnceAsACheckBox)
{
    auto w = Partie(1);
    QAccessibleInterface* sons = QAccessible::queryAccessibleInterface(w->findChild<QWidget*>(QStringLiteral("TitreFond(9)")));
    ASSERT_NE(sons, nullptr);
    EXPECT_EQ(sons->role(), QAccessible::CheckBox);
    EXPECT_EQ(sons->text(QAccessible::Name), QStringLiteral("Sounds"));
    EXPECT_TRUE(sons->state().checkable);
    EXPECT_EQ(sons->state().checked, w->reglages().SonsActifs != 0);
    QAccessibleInterface* mot = QAccessible::queryAccessibleInterface(w->findChild<QWidget*>(QStringLiteral("TitreFond(7)")));
    ASSERT_NE(mot, nullptr);
    EXPECT_EQ(mot->text(QAccessible::Name), QStringLiteral("Word check"));
    EXPECT_FALSE(mot->state().checked);
}

TEST_F(AccessibiliteGrille95Test, CommandsAreReadAndPressedExactlyAsTheBarShowsThem)
{
    QStringList fenetres;  // the windows a command opened
    auto w = Partie(0, [&fenetres](QDialog& d) {
        if (qobject_cast<Lecture*>(&d))
            return d.exec();  // the loading window closes itself
        fenetres << d.objectName();
        return int(QDialog::Rejected);
    });
    // Tab from the input row: the seven commands, the two quick toggles,
    // and back round (Suivant is hidden during a word).
    QStringList ordre;
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        ordre << Focus(*w);
    }
    EXPECT_EQ(ordre, QStringList({"Bouton(0)", "Bouton(1)", "Bouton(2)", "Bouton(3)", "Bouton(4)", "Bouton(5)",
                                  "Bouton(6)", "TitreFond(7)", "TitreFond(9)", "GameTitr"}));

    // Each command reads as a push button with its Alt key; those the bar
    // greys during a word say so, and nothing presses them.
    const auto commande = [&w](int i) { return QAccessible::queryAccessibleInterface(w->Bouton(i)); };
    const auto presse = [](QAccessibleInterface* i) {
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    struct Cas { const char* nom; const char* touche; bool grisee; };
    const Cas pendantUnMot[] = {
        {"Arrêt jeu", "Alt+A", false}, {"Réglages", "Alt+R", true}, {"Scores", "Alt+S", false},
        {"Dictionnaire", "Alt+D", true}, {"Sons", "Alt+O", true}, {"A propos", "Alt+P", false},
        {"Notice", "Alt+T", false},
    };
    for (int i = 0; i < 7; ++i) {
        const Cas& c = pendantUnMot[i];
        SCOPED_TRACE(c.nom);
        QAccessibleInterface* b = commande(i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->role(), QAccessible::PushButton);
        EXPECT_EQ(b->text(QAccessible::Name), QString::fromUtf8(c.nom));
        EXPECT_EQ(b->state().disabled, c.grisee);
        EXPECT_EQ(b->text(QAccessible::Description), c.grisee ? QStringLiteral("indisponible pour l'instant") : QString());
        EXPECT_EQ(b->actionInterface()->actionNames().isEmpty(), c.grisee);
        EXPECT_EQ(b->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{QString::fromLatin1(c.touche)});
    }
    for (int i : {1, 3, 4})
        presse(commande(i));
    QTest::keyClick(w.get(), Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(fenetres, QStringList());
    EXPECT_EQ(w->jeu().partie().Etat, EtatJeu::MotEnCours);

    // A key of the visual keyboard is pressed as a click types its letter.
    presse(QAccessible::queryAccessibleInterface(w->Key(Clavier::TableTouches('B', Clavier::Disposition(w->reglages().Typeclavier)))));
    EXPECT_EQ(w->jeu().ecran().Saisie[0].lettre, QStringLiteral("B"));

    // Stopped by its press action: the settings are there again, and open.
    m_boites.reponses = {true};
    presse(commande(0));
    ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::AucunePartie);
    EXPECT_EQ(commande(0)->text(QAccessible::Name), QStringLiteral("Nouveau jeu"));
    // The first button's letter follows its caption: Alt+N starts a game,
    // Alt+A then stops it, and Alt+N again.
    EXPECT_EQ(commande(0)->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QStringLiteral("Alt+N")});
    QTest::keyClick(w.get(), Qt::Key_N, Qt::AltModifier);
    ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::MotEnCours);
    m_boites.reponses = {true};
    QTest::keyClick(w.get(), Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::AucunePartie);
    EXPECT_FALSE(commande(1)->state().disabled);
    EXPECT_EQ(commande(1)->text(QAccessible::Description), QString());
    presse(commande(1));
    EXPECT_EQ(fenetres, QStringList{QStringLiteral("regles")});

    // A quick toggle is pressed as its picture on top is clicked, either way.
    QAccessibleInterface* mot = QAccessible::queryAccessibleInterface(w->findChild<QWidget*>(QStringLiteral("TitreFond(7)")));
    for (const bool coche : {true, false}) {
        presse(mot);
        EXPECT_EQ(w->reglages().MotExistant != 0, coche);
        EXPECT_EQ(mot->state().checked, coche);
    }
}

TEST_F(AccessibiliteGrille95Test, RegionsReadAsThePlayerSeesThem)
{
    auto w = Partie();
    // Each panel with its role, its words and its children: a value reads
    // as one, without the labels it is drawn with.
    struct Cas { const char* objet; QAccessible::Role role; const char* nom; const char* description; int enfants; };
    const Cas cas[] = {
        {"FondBout", QAccessible::ToolBar, "Commandes", "", 7},
        {"Temps", QAccessible::ProgressBar, "Temps : 20 secondes restantes, 0 % écoulé", "", 0},
        {"Score(1)", QAccessible::StaticText, "Score : 0", "", 0},
        {"Alerteur", QAccessible::StaticText, "Résultat : rien", "", 0},
        {"GrilleBoules", QAccessible::Table, "Grille de boules : 6 boules sur 25", "", 0},
        {"Roue(7)", QAccessible::Cell, "Rangée 2, colonne 3 : vide", "", 0},
        {"VisuMots(1)", QAccessible::StaticText, "Mots trouvés : 0", "", 0},
        {"VisuErreurs(1)", QAccessible::StaticText, "Mots perdus : 0 sur 3", "", 0},
        {"VisuPoids", QAccessible::StaticText, "Pondération du score : X 3.00", "", 0},
        {"Tektonik", QAccessible::Table, "Grille des essais", "", 6 * 5 + 10},
        {"Key(1)", QAccessible::Button, "A", "Clavier visuel", 0},
        {"Key(28)", QAccessible::Button, "Effacer la dernière lettre", "Clavier visuel", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.objet);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w->findChild<QWidget*>(QString::fromLatin1(c.objet)));
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), c.role);
        EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf8(c.nom));
        EXPECT_EQ(i->text(QAccessible::Description), QString::fromUtf8(c.description));
        EXPECT_EQ(i->childCount(), c.enfants);
    }

    // The ball grid lies over its 25 cells; a cell with a ball says which.
    QWidget* boules = w->findChild<QWidget*>(QStringLiteral("GrilleBoules"));
    const QRect cellules = w->findChild<QWidget*>(QStringLiteral("Roue(0)"))->geometry().united(
        w->findChild<QWidget*>(QStringLiteral("Roue(24)"))->geometry());
    EXPECT_EQ(boules->geometry(), cellules);
    const auto images = w->jeu().ecran().Boules;
    const int k = int(std::find(images.begin(), images.end(), ImageBoule::Jaune) - images.begin());
    ASSERT_LT(k, 25);
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("Roue(%1)").arg(k))->accessibleName(),
              QStringLiteral("Rangée %1, colonne %2 : boule jaune").arg(k / 5 + 1).arg(k % 5 + 1));
}

} // namespace
