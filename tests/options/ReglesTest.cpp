// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window: its controls write the settings live, OK writes the
// configuration file and refreshes the game window, Enter and Escape do nothing.
#include "options/ui/Regles.h"

#include "storage/ObjetReglages.h"

#include "options/PaletteCouleurs.h"
#include "options/ui/Texture.h"
#include "options/ui/ThemeJeu.h"
#include "platform/BoitesMessagesSimulees.h"
#include "platform/Panneau3D.h"
#include "platform/Twips.h"
#include "storage/Configuration.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The raw fields of a record line, quotes kept, so that bare and quoted
// fields can be told apart.
QStringList ChampsBruts(const QByteArray& ligne)
{
    QStringList champs;
    QString courant;
    // True between two quotes, where a comma belongs to the field. For example 1,"a,b" gives two
    // fields: 1 and "a,b" with its quotes.
    bool entreGuillemets = false;
    for (char c : ligne) {
        // Stops at the line end, so the closing CR LF does not stick to the last field.
        if (c == '\r' || c == '\n')
            break;
        // The quote flips the state but is still added to the field below, which is how a bare 1
        // stays different from a quoted one.
        if (c == '"')
            entreGuillemets = !entreGuillemets;
        if (c == ',' && !entreGuillemets) {
            champs << courant;
            courant.clear();
            continue;
        }
        courant += QLatin1Char(c);
    }
    // The last field has no comma after it. A line with n separating commas gives n + 1 fields,
    // and an empty line gives one empty field.
    champs << courant;
    return champs;
}

// The fixture owns the settings record, the theme and the simulated message boxes, and liens hands
// them to each window. A test first adjusts reglages and liens, then calls Ouvre, acts on the
// controls by name, and reads the result in the record, in the file or in the members filled by
// the window's signals.
class ReglesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        reglages = ReglagesParDefaut(dossier.path());
        // French is set here because most of the expected texts are French; a test that needs
        // English switches the language itself.
        reglages.Langage = 0;
        // A pointer, not a copy: what the controls write shows at once in reglages, and the tests
        // read it there.
        liens.reglages = &reglages;
        liens.repertoire = dossier.path();
        liens.theme = &theme;
    }

    // The signals are connected after construction, so anything sent while the window is being
    // built is not recorded. The values of liens must be in place before this call.
    std::unique_ptr<Regles> Ouvre()
    {
        auto fenetre = std::make_unique<Regles>(liens);
        // What OK asks the game window to refresh.
        QObject::connect(fenetre.get(), &Regles::CouleurFondJeuChangee, [this](const QColor& c) { fond = c; });
        // The game repaints its check toggle and weight from the settings.
        QObject::connect(fenetre.get(), &Regles::ReglagesJeuChanges, [this] {
            // Copied when the signal arrives, so a test can tell that the settings were already up
            // to date at that moment.
            controleMot = reglages.MotExistant != 0;
            poids = reglages.Poidscore;
        });
        // Counted, not flagged, so that a test can require exactly one signal. The counts add up
        // over all the windows opened in one test.
        QObject::connect(fenetre.get(), &Regles::ClavierChange, [this] { ++clavier; });
        QObject::connect(fenetre.get(), &Regles::RafraichissementMasqueDemande, [this] { ++rafraichissements; });
        return fenetre;
    }

    QColor fond;
    bool controleMot = false;
    QString poids;
    int clavier = 0;
    int rafraichissements = 0;

    // Finds a control by type and object name together, so a control of another type with the
    // right name also counts as missing. A base class such as QAbstractButton accepts check boxes
    // and radio buttons alike.
    template <typename T>
    static T* Controle(QWidget* fenetre, const QString& nom)
    {
        T* controle = fenetre->findChild<T*>(nom);
        EXPECT_NE(controle, nullptr) << qPrintable(nom);
        return controle;
    }

    static QString Legende(QWidget* fenetre, const QString& nom)
    {
        return Controle<Panneau3D>(fenetre, nom)->Texte();
    }

    // Makes a picture file in the temporary folder and returns its path. The format is stated as
    // PNG, so the extension in the name does not decide the content of a valid one.
    QString CheminImage(const QString& nom, bool valide)
    {
        const QString chemin = dossier.filePath(nom);
        if (valide) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            EXPECT_TRUE(image.save(chemin, "PNG"));
        } else {
            QFile fichier(chemin);
            EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
            // Begins like a GIF but holds no picture, so neither the extension nor the first bytes
            // are enough to accept it: only decoding shows that it is bad.
            fichier.write("GIF89a pas une image");
        }
        return chemin;
    }

    QTemporaryDir dossier;
    Reglages reglages;
    ThemeJeu theme;
    LiensReglages liens;
    // Stands in for the real message boxes during the whole test: messages are kept in a list and
    // beeps are counted, so nothing waits for a player.
    BoitesMessagesSimulees boites;
};

// The fields of the record that differ between two of them, the derived
// weight aside.
QStringList ChampsChanges(const Reglages& avant, const Reglages& apres)
{
    // The weight is left out because it follows from other fields: the dictionary check alone
    // changes it, and would then count as two changes. Names come out in the order of the field
    // table.
    QStringList champs;
    for (const ChampReglages& c : ChampsReglages())
        if (c.genre != GenreChamp::Poids && ChampDiffere(c, avant, apres))
            champs << QLatin1String(c.nom);
    return champs;
}

TEST_F(ReglesTest, ChaqueControleMontreEtEcritSonChamp)
{
    // Each control, by the player, sets its own field and no other; a change
    // of its field from elsewhere shows in it.
    ObjetReglages objet(reglages);
    // Changes made through this object are announced, which is how the window learns of them.
    // Writing straight into reglages would leave the controls as they were.
    liens.objet = &objet;
    // With 1 visible letter and both other counts at 0, every bar can go up by one without
    // breaking the rule that random and required letters together do not exceed the visible ones.
    reglages.OptionVal = 1;
    reglages.Aleatoire = 0;
    reglages.Futur3 = 0;
    reglages.MotValidAuto = 0;
    // Starting from 0, each button named with (1) has a change to make when clicked.
    reglages.TypColJeu = reglages.TypColBur = reglages.TypColTxt = 0;
    auto fenetre = Ouvre();
    const struct Cas { const char* controle; const char* champ; } cases[] = {
        {"Bouton2", "MotExistant"}, {"BoutonBur", "MaskBur"}, {"BoutonAnim", "CurAnim"},
        {"Bouton3", "Visiclavier"}, {"Clavier(1)", "Typeclavier"}, {"Motauto(1)", "MotValidAuto"},
        {"Langue(1)", "Langage"}, {"Optjeu(1)", "TypColJeu"}, {"Optbur(1)", "TypColBur"}, {"OptTxt(1)", "TypColTxt"},
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.controle);
        auto* bouton = Controle<QAbstractButton>(fenetre.get(), QLatin1String(c.controle));
        const QString champ = QLatin1String(c.champ);
        ASSERT_NE(bouton, nullptr);
        // A full copy of the record, so that any field touched by mistake shows in the comparison
        // after the click.
        const Reglages avant = reglages;
        bouton->click();
        EXPECT_EQ(objet.Entier(champ), bouton->isChecked() ? 1 : 0);
        EXPECT_EQ(ChampsChanges(avant, reglages), QStringList{champ});
        // The opposite value is written from outside. For a radio button (1) that means 0, which
        // unchecks it by selecting the other one of its pair.
        objet.DefinitEntier(champ, bouton->isChecked() ? 0 : 1);
        EXPECT_EQ(bouton->isChecked(), objet.Entier(champ) != 0);
    }

    // The bars and the panels that show their values; the letter counts
    // from 1 visible letter, where each step moves only its own.
    const struct Barre { const char* barre; const char* panneau; const char* champ; } barres[] = {
        {"Scrolling", "InterTemps", "IntervalTemps"}, {"VScroll1", "Nombre", "Nombre"},
        {"VScroll3", "Nbvisi", "OptionVal"}, {"VScroll4", "Nbalea", "Aleatoire"}, {"VScroll5", "Nbobli", "Futur3"},
    };
    for (const Barre& b : barres) {
        SCOPED_TRACE(b.barre);
        auto* barre = Controle<QScrollBar>(fenetre.get(), QLatin1String(b.barre));
        const QString champ = QLatin1String(b.champ);
        ASSERT_NE(barre, nullptr);
        const Reglages avant = reglages;
        // Does what a click on the bar's arrow does, with the same signals, and needs no visible
        // window.
        barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(objet.Entier(champ), barre->value());
        EXPECT_EQ(Legende(fenetre.get(), QLatin1String(b.panneau)), QString::number(barre->value()));
        EXPECT_EQ(ChampsChanges(avant, reglages), QStringList{champ});
        // Going back one step also restores the start for the next bar. Visible goes 1, 2, 1, then
        // random 0, 1, 0, then required 0, 1, 0, and at each step random plus required stays
        // within the visible count.
        const int precedente = barre->value() - 1;
        objet.DefinitEntier(champ, precedente);
        EXPECT_EQ(barre->value(), precedente);
        EXPECT_EQ(Legende(fenetre.get(), QLatin1String(b.panneau)), QString::number(precedente));
    }

    // The pictures of the three rows follow their own path.
    const QString image = CheminImage(QStringLiteral("rangee.png"), true);
    const char* vignettes[3] = {"NcolJeu(1)", "NcolBur(1)", "NcolTxt(1)"};
    const char* chemins[3] = {"Futur1", "Futur2", "Futur4"};
    // Each round empties the three paths and fills one, so a picture shown in another row can only
    // come from a wrong binding.
    for (int rangee = 0; rangee < 3; ++rangee) {
        for (const char* champ : chemins)
            objet.DefinitTexte(QLatin1String(champ), QString());
        objet.DefinitTexte(QLatin1String(chemins[rangee]), image);
        for (int autre = 0; autre < 3; ++autre)
            EXPECT_EQ(Controle<Panneau3D>(fenetre.get(), QLatin1String(vignettes[autre]))->ImageFond().isNull(),
                      autre != rangee)
                << chemins[rangee] << " shown in " << vignettes[autre];
    }
}

TEST_F(ReglesTest, EntreeEtEchapNeFontRien)
{
    auto fenetre = Ouvre();
    fenetre->show();
    fenetre->activateWindow();
    // Without an active window there is no focus widget, and the key presses below would have no
    // target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    // The button named Bidon has the focus at opening, so it is the one that receives Enter.
    ASSERT_EQ(QApplication::focusWidget(), Controle<QPushButton>(fenetre.get(), QStringLiteral("Bidon")));

    // Return and the keypad's Enter are two different keys in Qt, so both are tried.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // A check box with the focus: Enter neither toggles it nor closes the window.
    auto* masque = Controle<QCheckBox>(fenetre.get(), QStringLiteral("BoutonBur"));
    const bool coche = masque->isChecked();
    masque->setFocus();
    QTest::keyClick(masque, Qt::Key_Return);
    QTest::keyClick(masque, Qt::Key_Escape);

    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(masque->isChecked(), coche);
    EXPECT_TRUE(boites.messages.isEmpty());  // not even the help button
    // The configuration file is written when the window is validated or closed; its absence shows
    // that no key did either.
    EXPECT_FALSE(QFile::exists(CheminConfiguration(dossier.path())));
    // A click on a scroll bar never takes the focus away from the default
    // button; Tab reaches the bars, so that the keyboard alone sets the
    // values, and Enter there still does nothing.
    for (const char* nom : {"VScroll1", "Scrolling", "VScroll3", "VScroll4", "VScroll5"})
        EXPECT_EQ(Controle<QScrollBar>(fenetre.get(), QString::fromLatin1(nom))->focusPolicy(), Qt::TabFocus);
    auto* longueur = Controle<QScrollBar>(fenetre.get(), QStringLiteral("VScroll1"));
    const int avant = longueur->value();
    longueur->setFocus(Qt::TabFocusReason);
    QTest::keyClick(longueur, Qt::Key_Return);
    EXPECT_TRUE(fenetre->isVisible());
    // Down raises the value, so the test goes Up when the count is already 8. From 7, Down gives
    // 8; from 8, Up gives 7.
    QTest::keyClick(longueur, avant < 8 ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(reglages.Nombre, avant < 8 ? avant + 1 : avant - 1);
    // The key has changed the record at once, but nothing is on disk yet.
    EXPECT_FALSE(QFile::exists(CheminConfiguration(dossier.path())));
}

TEST_F(ReglesTest, LeChangementDeLangueRelegendeLaFenetre)
{
    auto fenetre = Ouvre();
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Réglages de Zirvo 2001"));
    // The shortcut marker is removed first, since its place in the caption is not what is tested.
    EXPECT_EQ(Controle<QPushButton>(fenetre.get(), QStringLiteral("Aide"))->text().remove(QLatin1Char('&')), QStringLiteral("Aide"));
    // Only the beginning is compared, because the weight follows it.
    EXPECT_TRUE(Legende(fenetre.get(), QStringLiteral("AffPoids")).startsWith(QStringLiteral("multiplié par ")));

    // The same open window must change all its captions at once; no second window is made.
    Controle<QRadioButton>(fenetre.get(), QStringLiteral("Langue(1)"))->click();
    EXPECT_EQ(reglages.Langage, 1);
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Adjustments of Zirvo 2001"));
    EXPECT_EQ(Controle<QPushButton>(fenetre.get(), QStringLiteral("Aide"))->text().remove(QLatin1Char('&')), QStringLiteral("Help"));
    EXPECT_EQ(Controle<QLabel>(fenetre.get(), QStringLiteral("TitreVisible"))->text(),
              QStringLiteral("Visible characters"));
    EXPECT_EQ(Controle<QCheckBox>(fenetre.get(), QStringLiteral("Bouton2"))->text().remove(QLatin1Char('&')), QStringLiteral("Word exists"));
    EXPECT_EQ(Controle<QRadioButton>(fenetre.get(), QStringLiteral("Motauto(1)"))->text().remove(QLatin1Char('&')), QStringLiteral("manual"));
    EXPECT_EQ(Legende(fenetre.get(), QStringLiteral("ChoixFond2")), QStringLiteral("Desktop"));
    EXPECT_TRUE(Legende(fenetre.get(), QStringLiteral("AffPoids")).startsWith(QStringLiteral("multiplied with ")));

    // A click on the French flag selects French again.
    QTest::mouseClick(Controle<QLabel>(fenetre.get(), QStringLiteral("Drapeau(0)")), Qt::LeftButton);
    EXPECT_TRUE(Controle<QRadioButton>(fenetre.get(), QStringLiteral("Langue(0)"))->isChecked());
    EXPECT_EQ(reglages.Langage, 0);
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Réglages de Zirvo 2001"));
}

// Opened with 2 visible, 1 random and 1 required. Lowering visible to 1 leaves room for one letter
// only, so random drops to 0 and required keeps its 1.
TEST_F(ReglesTest, LesBarresDesLettresEcriventLesReglages)
{
    reglages.OptionVal = 2;
    reglages.Aleatoire = 1;
    reglages.Futur3 = 1;
    auto fenetre = Ouvre();
    auto* visibles = Controle<QScrollBar>(fenetre.get(), QStringLiteral("VScroll3"));
    // The top arrow lowers the value.
    visibles->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(visibles->value(), 1);
    EXPECT_EQ(Legende(fenetre.get(), QStringLiteral("Nbvisi")), QStringLiteral("1"));
    EXPECT_EQ(Legende(fenetre.get(), QStringLiteral("Nbalea")), QStringLiteral("0"));
    EXPECT_EQ(Legende(fenetre.get(), QStringLiteral("Nbobli")), QStringLiteral("1"));
    EXPECT_EQ(reglages.OptionVal, 1);
    EXPECT_EQ(reglages.Aleatoire, 0);
    EXPECT_EQ(reglages.Futur3, 1);
    // The limit of the random bar follows the visible count, whatever its own value has become.
    EXPECT_EQ(Controle<QScrollBar>(fenetre.get(), QStringLiteral("VScroll4"))->maximum(), 1);
}

TEST_F(ReglesTest, OuverteAZeroLettreVisibleLesAutresBarresSontBloquees)
{
    reglages.OptionVal = 0;
    auto fenetre = Ouvre();
    for (const char* nom : {"VScroll4", "VScroll5"}) {
        auto* barre = Controle<QScrollBar>(fenetre.get(), QString::fromLatin1(nom));
        EXPECT_EQ(barre->maximum(), 0);
        // With both ends of the bar at 0 the arrow has nowhere to go, so the value and the field
        // must stay at 0.
        barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(barre->value(), 0);
    }
    EXPECT_EQ(reglages.Aleatoire, 0);
    EXPECT_EQ(reglages.Futur3, 0);
}

TEST_F(ReglesTest, PoidsAfficheAvecLaVirguleFrancaise)
{
    // The locale is passed with the links, so the comma does not depend on the machine that runs
    // the test.
    liens.locale = QLocale(QLocale::French, QLocale::France);
    reglages.OptionVal = 2;
    reglages.IntervalTemps = 48;
    auto fenetre = Ouvre();
    EXPECT_EQ(Legende(fenetre.get(), QStringLiteral("AffPoids")), QStringLiteral("multiplié par 0,63"));
    // The record holds the same text as the panel, comma included.
    EXPECT_EQ(reglages.Poidscore, QStringLiteral("0,63"));
    // The dictionary check doubles it at once.
    Controle<QCheckBox>(fenetre.get(), QStringLiteral("Bouton2"))->click();
    // Doubling the displayed 0,63 would give 1,26. The expected 1,25 shows that the weight is
    // computed again from its unrounded value and rounded only for its text.
    EXPECT_EQ(reglages.Poidscore, QStringLiteral("1,25"));
}

TEST_F(ReglesTest, OkEcritLaConfigurationEtRafraichitLeJeu)
{
    auto fenetre = Ouvre();
    Controle<QCheckBox>(fenetre.get(), QStringLiteral("Bouton2"))->click();   // dictionary check on
    Controle<QCheckBox>(fenetre.get(), QStringLiteral("Bouton3"))->click();   // visual keyboard off
    Controle<QRadioButton>(fenetre.get(), QStringLiteral("Clavier(1)"))->click();
    fenetre->ClicPalette(34);  // the game tab is selected at opening: red
    Controle<QPushButton>(fenetre.get(), QStringLiteral("OK"))->click();

    EXPECT_EQ(fenetre->result(), QDialog::Accepted);
    // The record keeps red in the lowest byte, so 0x0000FF is the QColor(255, 0, 0) checked on the
    // next line.
    EXPECT_EQ(reglages.MaxiJoueur, 0x0000FF);
    EXPECT_EQ(fond, QColor(255, 0, 0));
    EXPECT_TRUE(controleMot);
    EXPECT_EQ(poids, reglages.Poidscore);
    EXPECT_FALSE(poids.isEmpty());
    // Two keyboard settings were changed above, but the game window is told only once.
    EXPECT_EQ(clavier, 1);

    QFile fichier(CheminConfiguration(dossier.path()));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray contenu = fichier.readAll();
    EXPECT_TRUE(contenu.endsWith("\r\n"));
    const QStringList champs = ChampsBruts(contenu);
    // Fatal, because the fields are read by index below.
    ASSERT_EQ(champs.size(), k_champsConfiguration);
    EXPECT_EQ(champs[3], QStringLiteral("1"));   // field 4, bare
    EXPECT_EQ(champs[8], QStringLiteral("0"));   // field 9, bare
    EXPECT_EQ(champs[9], QStringLiteral("\"1\""));  // the other fields quoted
    // The line is read back by the game's own parser, after its CR LF is removed, so writing and
    // reading are checked against each other.
    const auto relu = AnalyseConfiguration({QString::fromLatin1(contenu).trimmed()});
    ASSERT_TRUE(relu.has_value());
    EXPECT_EQ(relu->MotExistant, 1);
    EXPECT_EQ(relu->Visiclavier, 0);
    EXPECT_EQ(relu->Typeclavier, 1);
    EXPECT_EQ(relu->MaxiJoueur, 0x0000FF);
    EXPECT_TRUE(boites.messages.isEmpty());
}

TEST_F(ReglesTest, UnFichierImpossibleAEcrireEstSignaleEtLaFenetreSeFerme)
{
    // The parent folder does not exist, so the file cannot be created there.
    liens.repertoire = dossier.filePath(QStringLiteral("absent/encore"));
    auto fenetre = Ouvre();
    fenetre->Valide();
    // A failed write does not keep the player in the window: it closes as accepted, and
    // ConfigurationEcrite alone tells that nothing was saved.
    EXPECT_EQ(fenetre->result(), QDialog::Accepted);
    EXPECT_FALSE(fenetre->ConfigurationEcrite());
    ASSERT_EQ(boites.messages.size(), 1);
    EXPECT_EQ(boites.messages[0].texte, QStringLiteral("Erreur d'écriture !\nVeuillez réinstaller le jeu."));
}

TEST_F(ReglesTest, PaletteSelonLOnglet)
{
    auto fenetre = Ouvre();
    // Kept so as to show that palette clicks made under the other tabs leave the game colour
    // alone.
    const quint32 jeu = fenetre->CouleurJeu();
    fenetre->ClicOnglet(1);
    fenetre->ClicPalette(5);
    // The palette click goes to the selected tab: 1 is the desktop, 0 the game and 2 the titles.
    EXPECT_EQ(fenetre->CouleurBureau(), PaletteReglages()[5]);
    EXPECT_EQ(fenetre->CouleurJeu(), jeu);
    // The titles have no colour: a beep, nothing changes.
    fenetre->ClicOnglet(2);
    fenetre->ClicPalette(9);
    EXPECT_EQ(boites.bips, 1);
    EXPECT_EQ(fenetre->CouleurBureau(), PaletteReglages()[5]);
    EXPECT_EQ(fenetre->CouleurJeu(), jeu);
    // The swatch of the tab shows it; the settings change only at OK.
    EXPECT_EQ(Controle<Panneau3D>(fenetre.get(), QStringLiteral("NcolBur(0)"))->CouleurFond(),
              CouleurWindows(PaletteReglages()[5]));
    EXPECT_EQ(Controle<Panneau3D>(fenetre.get(), QStringLiteral("NcolJeu(0)"))->CouleurFond(), CouleurWindows(jeu));
    EXPECT_EQ(reglages.Fondclavier, 16711680);
    // A click on a swatch selects its row's tab and fill type.
    fenetre->ClicCouleur(0);
    EXPECT_EQ(fenetre->OngletCouleur(), 0);
    // Unlike the colours, the fill type is written at once: 0 for a plain colour here, and 1 for a
    // picture after ClicTexture below.
    EXPECT_EQ(reglages.TypColJeu, 0);
    fenetre->ClicTexture(2);
    EXPECT_EQ(fenetre->OngletCouleur(), 2);
    EXPECT_EQ(reglages.TypColTxt, 1);
}

TEST_F(ReglesTest, TextureChoisieParLeSelecteur)
{
    const QString bonne = CheminImage(QStringLiteral("texture77.png"), true);
    const QString abimee = CheminImage(QStringLiteral("texture78.gif"), false);
    std::optional<QString> reponse;
    // Replaces the chooser window. It holds reponse by reference, so each assignment below sets
    // what the next double-click will receive.
    liens.choisitTexture = [&](CibleTexture, QWidget*) { return reponse; };
    auto fenetre = Ouvre();
    const QString avant = reglages.Futur1;

    reponse = std::nullopt;  // closed with its close box
    // The argument is the row: 0 writes Futur1, and 2 writes Futur4 further down.
    fenetre->DoubleClicTexture(0);
    EXPECT_EQ(reglages.Futur1, avant);

    reponse = bonne;
    fenetre->DoubleClicTexture(0);
    EXPECT_EQ(reglages.Futur1, bonne);
    // An accepted picture has to reach three places: the path in the record, the image held by the
    // theme and the small panel of its row.
    EXPECT_FALSE(theme.Image(TextureConfiguration::FondJeu).isNull());
    EXPECT_FALSE(Controle<Panneau3D>(fenetre.get(), QStringLiteral("NcolJeu(1)"))->ImageFond().isNull());

    // A picture that cannot be decoded leaves the previous one.
    reponse = abimee;
    fenetre->DoubleClicTexture(0);
    EXPECT_EQ(reglages.Futur1, bonne);
    // The theme must still hold the earlier image, so the new file has to be decoded before the
    // old image is given up.
    EXPECT_FALSE(theme.Image(TextureConfiguration::FondJeu).isNull());

    reponse = bonne;
    fenetre->DoubleClicTexture(2);
    EXPECT_EQ(reglages.Futur4, bonne);
    EXPECT_FALSE(theme.Image(TextureConfiguration::Peau).isNull());
}

// The window compares the mask settings with the copy in memoire when it is validated. Three
// windows follow one another, and the counter goes 0, 1, 2: unrelated change, colour of the mask,
// mask switched off.
TEST_F(ReglesTest, LeMasqueNEstRafraichiQueSiSesReglagesChangent)
{
    reglages.MaskBur = 1;
    reglages.TypColBur = 0;

    MemoireMasque memoire = MemoriseMasque(reglages);
    // The link holds the address, so each later assignment to memoire is what the next window
    // compares with.
    liens.memoireMasque = &memoire;
    {
        auto fenetre = Ouvre();
        fenetre->ClicPalette(3);  // game colour only
        fenetre->Valide();
    }
    EXPECT_EQ(rafraichissements, 0);

    // Taken again from the current record, otherwise changes made by the previous window would
    // count as new ones.
    memoire = MemoriseMasque(reglages);
    {
        auto fenetre = Ouvre();
        fenetre->ClicOnglet(1);
        fenetre->ClicPalette(3);  // desktop colour, mask painted with a colour
        fenetre->Valide();
    }
    EXPECT_EQ(rafraichissements, 1);

    memoire = MemoriseMasque(reglages);
    {
        auto fenetre = Ouvre();
        Controle<QCheckBox>(fenetre.get(), QStringLiteral("BoutonBur"))->click();  // mask off
        fenetre->Valide();
    }
    EXPECT_EQ(rafraichissements, 2);
    EXPECT_EQ(reglages.MaskBur, 0);
}

TEST_F(ReglesTest, FermetureParLeSystemeGardeLesChangements)
{
    auto fenetre = Ouvre();
    fenetre->show();
    Controle<QCheckBox>(fenetre.get(), QStringLiteral("BoutonAnim"))->click();
    // Closing without OK goes through the same saving: the file is written and the change is kept.
    fenetre->close();
    EXPECT_FALSE(fenetre->isVisible());
    EXPECT_TRUE(QFile::exists(CheminConfiguration(dossier.path())));
}

TEST_F(ReglesTest, MontreePourLaFenetreDuJeu)
{
    QWidget jeu;
    liens.fenetreJeu = &jeu;
    // Declared after its parent, so it is destroyed first and has left the parent's children by
    // the time jeu goes away.
    Regles fenetre(liens, &jeu);
    EXPECT_EQ(fenetre.parentWidget(), &jeu);
    fenetre.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    EXPECT_EQ(fenetre.result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(CheminConfiguration(dossier.path())));
}

}  // namespace

TEST_F(ReglesTest, LeSelecteurDeTextureSeCentreSurLaFenetreDuJeu)
{
    // The game window and the settings window in two different places: the
    // chooser goes over the game window, as the wave-file chooser does.
    QWidget jeu;
    jeu.setGeometry(40, 30, 640, 560);
    // No choisitTexture is given in this test, so the real chooser opens and can be measured.
    liens.fenetreJeu = &jeu;
    auto fenetre = Ouvre();
    fenetre->move(300, 200);
    fenetre->show();
    QRect place;
    // Queued before the chooser opens, because that call returns only when the chooser is closed.
    // The timer runs inside the chooser's own event loop, notes its place and closes it.
    QTimer::singleShot(0, [&] {
        if (auto* choix = qobject_cast<Texture*>(QApplication::activeModalWidget())) {
            place = choix->geometry();
            choix->close();
        }
    });
    fenetre->DoubleClicTexture(0);
    // The rectangle stays invalid when no texture chooser was the active modal window, and the
    // distance below would then mean nothing.
    ASSERT_TRUE(place.isValid());
    // Within a few pixels of rounding; the settings window's centre is far off.
    EXPECT_LE((place.center() - jeu.geometry().center()).manhattanLength(), 6);
}

TEST_F(ReglesTest, LesTroisBarresDesLettresSuiventLeurRegleDansTousLesCas)
{
    // From every consistent opening, each arrow of each bar: the window's
    // settings are what the letter-count rule gives for that move.
    for (int v = 0; v <= 2; ++v)
        for (int r = 0; r <= v; ++r)
            for (int o = 0; r + o <= v; ++o)
                for (int barre = 0; barre < 3; ++barre)
                    for (auto action : {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub}) {
                        // Set again on every pass, since the window of the previous pass has
                        // written into the same record. There are 10 consistent openings, so 3
                        // bars and 2 arrows make 60 windows.
                        reglages.OptionVal = v;
                        reglages.Aleatoire = r;
                        reglages.Futur3 = o;
                        // The rule on its own, without a window, opened on the same three counts
                        // and used as the reference.
                        CompteursLettres regle;
                        regle.Ouvre(v, r, o);
                        auto fenetre = Ouvre();
                        // Bars 0, 1 and 2 are VScroll3 for visible, VScroll4 for random and
                        // VScroll5 for required letters.
                        auto* b = Controle<QScrollBar>(fenetre.get(), QStringLiteral("VScroll%1").arg(3 + barre));
                        b->triggerAction(action);
                        // The rule receives the value on which the bar settled. At a limit this is
                        // the old value, so a move that does nothing is compared as well.
                        if (barre == 0)
                            regle.ChangeVisibles(b->value());
                        else if (barre == 1)
                            regle.ChangeAleatoires(b->value());
                        else
                            regle.ChangeObligatoires(b->value());
                        SCOPED_TRACE(testing::Message() << v << r << o << " bar " << barre << " " << action);
                        EXPECT_EQ(reglages.OptionVal, regle.Visibles());
                        EXPECT_EQ(reglages.Aleatoire, regle.Aleatoires());
                        EXPECT_EQ(reglages.Futur3, regle.Obligatoires());
                        for (int i = 0; i < 3; ++i) {
                            auto* autre = Controle<QScrollBar>(fenetre.get(), QStringLiteral("VScroll%1").arg(3 + i));
                            EXPECT_EQ(autre->value(), i == 0 ? regle.Visibles() : i == 1 ? regle.Aleatoires() : regle.Obligatoires());
                            // Random and required may each go up to the visible count, not only to
                            // what the other leaves. With 2 visible, 1 random and 1 required, both
                            // bars still end at 2.
                            EXPECT_EQ(autre->maximum(), i == 0 ? 2 : regle.Visibles());
                        }
                    }
}
