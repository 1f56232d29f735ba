// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the game, in both languages: each control a player can
// reach or use has an accessible name in the window's language, a focus
// trap tells how to leave it, and the mnemonics of a window are all different.
#include "app/AccessibiliteGrille95.h"
#include "dictionary/Dictionnaire.h"
#include "dictionary/ui/AjoutMot.h"
#include "dictionary/ui/GestionMots.h"
#include "dictionary/ui/Lecture.h"
#include "game/ui/Brelo.h"
#include "options/ui/Apropos.h"
#include "options/ui/Dialogue.h"
#include "options/ui/Regles.h"
#include "options/ui/Sons.h"
#include "options/ui/Texture.h"
#include "options/ui/Version.h"
#include "platform/Panneau3D.h"
#include "storage/Reglages.h"
#include "storage/TableScores.h"
#include "storage/ui/Saisie.h"
#include "storage/ui/Sauve.h"
#include "storage/ui/Scores.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QFocusFrame>
#include <QScrollBar>
#include <QKeySequence>
#include <QPushButton>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// These tests open the game's dialogs and check, through Qt's accessibility interfaces and
// simulated keys, what a screen reader hears and what the keyboard reaches. The fixture supplies a
// list of named factories. Some tests run through the whole list with language 0 (French) and then
// 1 (English), while the behaviour tests pick one window by its position. The windows work on the
// fixture's own settings, links, score table and dictionary, so a setting changed by one factory
// call or by a window is still there for the next one in the same test.
QString NomAccessible(QWidget* w)
{
    // Qt returns null when it has no interface for the widget; the empty string given then fails
    // the name checks instead of crashing them.
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(w);
    return interface ? interface->text(QAccessible::Name) : QString();
}

QString DescriptionAccessible(QWidget* w)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(w);
    return interface ? interface->text(QAccessible::Description) : QString();
}

// What a player reaches with Tab or uses with the mouse (a list's own
// scroll bars are read with the list).
bool EstControle(QWidget* w)
{
    // The walk starts at the parent, so a list is still a control itself, while whatever lies
    // inside it, at any depth, is not.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(p))
            return false;
    // TabFocus is one bit, also set in StrongFocus and WheelFocus, so the mask catches those
    // policies too. The casts add the controls used with the mouse that refuse the Tab focus.
    return (w->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton*>(w)
           || qobject_cast<QAbstractSlider*>(w) || qobject_cast<QLineEdit*>(w)
           || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w);
}

class FenetresAccessiblesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no window is built on a folder
        // that does not exist.
        ASSERT_TRUE(dossier.isValid());
        reglages = ReglagesParDefaut(dossier.path());
        for (int i = 0; i < 10; ++i)
            table.entrees[size_t(i)].nom = QStringLiteral("ZIRVO 2001");
    }

    using Fabrique = std::function<std::unique_ptr<QDialog>(int langue)>;
    struct Fenetre
    {
        // Matched as text with the window column of the expected names, and printed in the failure
        // traces.
        const char* nom;
        // Builds a new dialog at each call, owned by the caller; the settings behind it are
        // shared.
        Fabrique cree;
    };

    // The order matters: tests take entry 0 (Version) and entry 1 (Regles) by position, so a new
    // window belongs after them. Most factories capture the fixture, so they must not be kept
    // beyond the test.
    std::vector<Fenetre> Fenetres()
    {
        return {
            {"Version", [this](int) { return std::make_unique<Version>(reglages, dossier.path()); }},
            {"Regles", [this](int l) { reglages.Langage = l; liens.reglages = &reglages; liens.repertoire = dossier.path();
                                        // The factory fills in just the settings pointer and the
                                        // folder, so a callback that a test has put in the links
                                        // beforehand reaches the window.
                                        return std::make_unique<Regles>(liens); }},
            {"Texture", [this](int l) { return std::make_unique<Texture>(CibleTexture::FondJeu, dossier.path(), l); }},
            {"Scores", [this](int l) { return std::make_unique<Scores>(table, dossier.filePath("s"), 6, l, 0); }},
            {"GestionMots", [this](int l) { return std::make_unique<GestionMots>(dictionnaire, dossier.filePath("d"), l); }},
            {"Sons", [this](int l) { reglages.Langage = l; liensSons.reglages = &reglages; liensSons.repertoire = dossier.path();
                                     return std::make_unique<Sons>(liensSons); }},
            {"Dialogue", [this](int l) { reglages.Langage = l; return std::make_unique<Dialogue>(reglages, 3); }},
            {"Apropos", [](int l) { return std::make_unique<Apropos>(l); }},
            {"AjoutMot", [this](int l) { return std::make_unique<AjoutMot>(dictionnaire, dossier.filePath("d"), QStringLiteral("MAISON"), l); }},
            {"Sauve", [](int l) { return std::make_unique<Sauve>(Sauve::Mode::Question, l); }},
            {"Saisie", [](int l) { return std::make_unique<Saisie>(l); }},
            {"Brelo", [](int l) { return std::make_unique<Brelo>(l); }},
        };
    }

    // Declared first, hence destroyed last: the folder is there as long as the members below.
    QTemporaryDir dossier;
    Reglages reglages;
    LiensReglages liens;
    LiensSons liensSons;
    TableScores table;
    // Six-letter words, in step with the length given to Scores and with the word MAISON given to
    // AjoutMot.
    Dictionnaire dictionnaire{6};
};

TEST_F(FenetresAccessiblesTest, EveryControlHasANameInTheWindowsLanguage)
{
    for (const Fenetre& f : Fenetres()) {
        for (int langue : {0, 1}) {
            SCOPED_TRACE(std::string(f.nom) + (langue == 0 ? " fr" : " en"));
            std::unique_ptr<QDialog> d = f.cree(langue);
            // Set before show(), because Qt does not apply a new modality to a window already
            // visible.
            d->setWindowModality(Qt::NonModal);
            d->show();
            for (QWidget* w : d->findChildren<QWidget*>()) {
                // A hidden control is skipped unless its focus policy accepts Tab: a hidden
                // mouse-only button needs no name here, a hidden field with Tab focus does.
                if (!EstControle(w) || (!w->isVisibleTo(d.get()) && !(w->focusPolicy() & Qt::TabFocus)))
                    continue;
                // A name made of spaces counts as empty. The check is not fatal, so one run
                // reports every nameless control.
                EXPECT_FALSE(NomAccessible(w).trimmed().isEmpty())
                    << w->metaObject()->className() << " " << w->objectName().toStdString();
            }
            d->hide();
        }
    }
}

TEST_F(FenetresAccessiblesTest, ControlsWithoutACaptionOfTheirOwnAreNamedInTheLanguage)
{
    struct Cas
    {
        const char* fenetre;
        // The Qt object name; an index such as the (7) of "NumEvent(7)" is part of the name, not a
        // lookup.
        const char* controle;
        const char* francais;
        const char* anglais;
    };
    const Cas cas[] = {
        {"Sons", "PlayFic", "Ecoute du son", "Play sound"},
        {"Sons", "NumEvent(7)", "Mot correct", "Word correct"},
        {"Sons", "EventFic(7)", "Mot correct", "Word correct"},
        {"Dialogue", "PlayFic", "Écouter", "Listen"},
        {"Dialogue", "File1", "Fichiers", "Files"},
        {"Texture", "Dir1", "Dossiers", "Folders"},
        {"Regles", "Scrolling", "Temps de réflexion", "Time to think"},
        // Inside a named group: the control's name does not say the group's again.
        {"Regles", "VScroll5", "obligatoires", "obligatory"},
        {"Regles", "Optbur(1)", "texture", "texture"},
        {"Regles", "OptburPaire", "Fond bureau", "Desktop"},
        {"GestionMots", "Scan", "Mots du dictionnaire", "Words of the dictionary"},
    };
    for (const Fenetre& f : Fenetres()) {
        for (int langue : {0, 1}) {
            std::unique_ptr<QDialog> d = f.cree(langue);
            for (const Cas& c : cas) {
                // A window without a row in the table still goes through the focus trap check
                // below.
                if (qstrcmp(c.fenetre, f.nom) != 0)
                    continue;
                SCOPED_TRACE(std::string(c.fenetre) + " " + c.controle + (langue == 0 ? " fr" : " en"));
                auto* w = d->findChild<QWidget*>(QString::fromUtf8(c.controle));
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(NomAccessible(w), QString::fromUtf8(langue == 0 ? c.francais : c.anglais));
            }
            // A focus trap reads as its window and tells the way out of it.
            for (const char* piege : {"Bid", "Bidon"}) {
                // The trap is told from an ordinary button of the same name by its place, wholly
                // above the window's top edge: at y = -20 with a height of 10, bottom() is -20 +
                // 10 - 1 = -11. The geometry can be read without showing the window.
                if (auto* w = d->findChild<QPushButton*>(QString::fromUtf8(piege)); w && w->geometry().bottom() < 0) {
                    EXPECT_EQ(NomAccessible(w), d->windowTitle()) << f.nom;
                    // Just the start is compared, as the key's name opens the sentence in both
                    // languages.
                    EXPECT_TRUE(DescriptionAccessible(w).startsWith(QStringLiteral("Tab"))) << f.nom;
                }
            }
        }
    }
}

TEST_F(FenetresAccessiblesTest, MnemonicsAreDistinctInEachWindowAndOnlyUnderlineTheCaption)
{
    for (const Fenetre& f : Fenetres()) {
        for (int langue : {0, 1}) {
            SCOPED_TRACE(std::string(f.nom) + (langue == 0 ? " fr" : " en"));
            std::unique_ptr<QDialog> d = f.cree(langue);
            // Emptied for each window and language: the same letter may serve in two windows, not
            // twice in one.
            QSet<QString> touches;
            for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
                const QString texte = b->text();
                // A literal ampersand written as "&&" would count as two and fail as well.
                EXPECT_LE(texte.count(QLatin1Char('&')), 1) << texte.toStdString();
                // "&English" gives Alt+E; a caption without a mark gives an empty sequence, and
                // its button is skipped.
                const QKeySequence touche = QKeySequence::mnemonic(texte);
                if (touche.isEmpty())
                    continue;
                EXPECT_FALSE(touches.contains(touche.toString())) << texte.toStdString();
                touches.insert(touche.toString());
                // A screen reader reads the caption without the mark.
                EXPECT_EQ(NomAccessible(b), QString(texte).remove(QLatin1Char('&')));
            }
        }
    }
}

TEST_F(FenetresAccessiblesTest, AltAndTheUnderlinedLetterPressesTheButton)
{
    // The language window: Alt+E chooses English, as its button does.
    auto d = Fenetres()[0].cree(0);
    auto* anglais = d->findChild<QPushButton*>(QStringLiteral("Choix(1)"));
    ASSERT_NE(anglais, nullptr);
    EXPECT_EQ(anglais->text(), QStringLiteral("&English"));
    EXPECT_EQ(QKeySequence::mnemonic(anglais->text()), QKeySequence(Qt::ALT | Qt::Key_E));
    d->show();
    // Shortcuts are matched in the active window, so the key must not be sent before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    // Sent to the window, not to the button, so the mnemonic itself has to find Choix(1).
    QTest::keyClick(d->windowHandle(), Qt::Key_E, Qt::AltModifier);
    // The button shows itself pressed for a moment, then clicks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return reglages.Langage == 1; }, 5000));
    EXPECT_FALSE(d->isVisible());
}

TEST_F(FenetresAccessiblesTest, TabGoesThroughTheSettingsAsTheyRead)
{
    auto d = Fenetres()[1].cree(0);
    d->setWindowModality(Qt::NonModal);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    QStringList vus;
    for (int i = 0; i < 8; ++i) {
        // The focused widget is asked for again at each turn, since the previous Tab has moved it.
        // The first Tab leaves from wherever the window put the focus on opening.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        vus << QApplication::focusWidget()->objectName();
        // A bar draws no focus itself: a frame around it shows it.
        if (auto* barre = qobject_cast<QScrollBar*>(QApplication::focusWidget())) {
            auto* cadre = d->findChild<QFocusFrame*>();
            ASSERT_NE(cadre, nullptr);
            EXPECT_EQ(cadre->widget(), barre);
            EXPECT_TRUE(cadre->isVisible());
        }
    }
    // The eighth Tab ended on Bouton3, which is not a bar.
    EXPECT_EQ(d->findChild<QFocusFrame*>()->widget(), nullptr) << "the frame leaves the bar with the focus";
    EXPECT_EQ(vus, (QStringList{"VScroll3", "VScroll4", "VScroll5", "Scrolling", "VScroll1", "BoutonBur",
                                "BoutonAnim", "Bouton3"}));
}

// Each pair of options is one Tab stop, on the option chosen, whichever it
// is; the arrows choose within the pair and the stop follows.
TEST_F(FenetresAccessiblesTest, EachPairOfOptionsIsOneTabStopOnItsChoice)
{
    // Set before the window is built, so that it opens with Motauto(1) chosen.
    reglages.MotValidAuto = 1;  // the second option of its pair
    auto d = Fenetres()[1].cree(0);
    d->setWindowModality(Qt::NonModal);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    QStringList vus;
    for (int i = 0; i < 13; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        vus << QApplication::focusWidget()->objectName();
    }
    // Thirteen Tabs less the eight stops checked in the previous test leave these five; the option
    // of a pair that is not chosen does not appear.
    EXPECT_EQ(vus.mid(8), (QStringList{"Indices", "Clavier(0)", "Motauto(1)", "Langue(0)", "Bouton2"}));
    auto* manuelle = d->findChild<QAbstractButton*>(QStringLiteral("Motauto(1)"));
    manuelle->setFocus();
    QTest::keyClick(manuelle, Qt::Key_Left);
    auto* automatique = d->findChild<QAbstractButton*>(QStringLiteral("Motauto(0)"));
    EXPECT_TRUE(automatique->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), automatique);
    // Back to the stop just before the pair, so that Tab enters the pair afresh and has to pick
    // its stop again.
    d->findChild<QWidget*>(QStringLiteral("Clavier(0)"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), automatique) << "the stop follows the choice";
}

// Without a mouse: Tab reaches each surface's picture (Space opens its
// chooser, as a double click does) and then the palette, one stop, whose
// colours the arrows walk and Space or Enter takes for the surface chosen.
TEST_F(FenetresAccessiblesTest, ThePicturesAndThePaletteAreReachedAndTakenFromTheKeyboard)
{
    QList<int> choix;
    // Stands in for the texture chooser: it notes the surface asked for and returns no file, as if
    // nothing had been picked. It must be set before the factory hands the links to the window.
    liens.choisitTexture = [&choix](CibleTexture cible, QWidget*) {
        choix << int(cible);
        return std::optional<QString>();
    };
    auto d = Fenetres()[1].cree(0);
    d->setWindowModality(Qt::NonModal);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    // With no focus at all this gives an empty name, so the comparison fails instead of reading a
    // null pointer.
    const auto focus = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    auto* titres = d->findChild<QAbstractButton*>(QStringLiteral("OptTxt(0)"));
    auto* autre = d->findChild<QAbstractButton*>(QStringLiteral("OptTxt(1)"));
    (titres->isChecked() ? titres : autre)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focus(), "NcolJeu(1)");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Exactly one entry: Space opens the chooser once, for the game's background.
    EXPECT_EQ(choix, QList<int>{int(CibleTexture::FondJeu)});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focus(), "NcolTxt(1)");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focus(), "Nc(0)");
    // Object indices start at 0 and spoken numbers at 1, so Nc(0) is colour 1.
    EXPECT_EQ(NomAccessible(QApplication::focusWidget()), "Couleur 1 sur 48");

    // Left stops at the row's edge; Right and Down move as they point.
    const std::pair<Qt::Key, const char*> pas[] = {
        {Qt::Key_Left, "Nc(0)"}, {Qt::Key_Right, "Nc(1)"}, {Qt::Key_Down, "Nc(17)"}, {Qt::Key_Down, "Nc(33)"},
        {Qt::Key_Down, "Nc(33)"}, {Qt::Key_Up, "Nc(17)"}};
    // Each step starts where the last one ended. Rows are 16 wide: Down goes 1, 17, 33, then
    // stays, as 49 would be past the last index, 47; Up returns to 17.
    for (const auto& [touche, attendu] : pas) {
        QTest::keyClick(QApplication::focusWidget(), touche);
        EXPECT_EQ(focus(), attendu) << touche;
    }
    // The walk ended on Nc(17), whose background is the colour to be taken.
    auto* nuance = qobject_cast<Panneau3D*>(QApplication::focusWidget());
    ASSERT_NE(nuance, nullptr);
    QTest::keyClick(nuance, Qt::Key_Return);
    EXPECT_EQ(d->findChild<Panneau3D*>(QStringLiteral("NcolJeu(0)"))->CouleurFond(), nuance->CouleurFond())
        << "the game's background takes the colour";
    EXPECT_TRUE(d->isVisible()) << "Enter on a colour does not leave the window";
}

TEST_F(FenetresAccessiblesTest, TheSettingsBarsMoveTheWayTheArrowPoints)
{
    // The game's own roles, as the main window reads them.
    AccessibiliteGrille95::InstalleFabrique();
    // The factory is installed before anything is queried, because Qt keeps the interface it first
    // made for an object.
    auto d = Fenetres()[1].cree(0);
    auto* temps = d->findChild<QScrollBar*>(QStringLiteral("Scrolling"));
    ASSERT_NE(temps, nullptr);
    temps->setValue(30);
    // Right raises, Left lowers; Up and Down follow the bar, "-" above and "+" below.
    const std::pair<Qt::Key, int> pas[] = {{Qt::Key_Right, 31}, {Qt::Key_Left, 30}, {Qt::Key_Left, 29},
                                           {Qt::Key_Down, 30}, {Qt::Key_Up, 29}};
    // The value carries over from key to key: 30, 31, 30, 29, 30, 29.
    for (const auto& [touche, valeur] : pas) {
        QTest::keyClick(temps, touche);
        EXPECT_EQ(temps->value(), valeur) << touche;
    }
    // The frames read as named groups, the pair of options without its arrow.
    QAccessibleInterface* cadre = QAccessible::queryAccessibleInterface(d->findChild<QWidget*>(QStringLiteral("Fon(6)")));
    ASSERT_NE(cadre, nullptr);
    EXPECT_EQ(cadre->text(QAccessible::Name), QStringLiteral("Options"));
    QWidget* paire = d->findChild<QWidget*>(QStringLiteral("OptjeuPaire"));
    ASSERT_NE(paire, nullptr);
    QAccessibleInterface* groupe = QAccessible::queryAccessibleInterface(paire);
    ASSERT_NE(groupe, nullptr);
    EXPECT_EQ(groupe->text(QAccessible::Name), QStringLiteral("Fond jeu"));
    EXPECT_EQ(groupe->role(), QAccessible::Grouping);
}

TEST_F(FenetresAccessiblesTest, TheSettingsWindowRenamesItsControlsWhenItsLanguageChanges)
{
    auto d = Fenetres()[1].cree(0);
    auto* temps = d->findChild<QWidget*>(QStringLiteral("Scrolling"));
    ASSERT_NE(temps, nullptr);
    EXPECT_EQ(NomAccessible(temps), QStringLiteral("Temps de réflexion"));
    // The same pointer is read before and after, so the window must rename its existing controls;
    // rebuilding them would leave the pointer dangling.
    d->findChild<QAbstractButton*>(QStringLiteral("Langue(1)"))->click();
    EXPECT_EQ(NomAccessible(temps), QStringLiteral("Time to think"));
}

}  // namespace
