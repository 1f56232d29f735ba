// SPDX-License-Identifier: GPL-3.0-or-later
// The main window played with real keys on a real X server with a window
// manager: keys and clicks go through the server (xdotool), so the keyboard
// focus goes where the toolkit and the window manager really put it when the
// button under the grid goes, when a window closes, after an Alt letter. In
// both ways of validating a row, Enter validates and never stops the game.
// Needs an X server: run by clavier-reel.test.sh, which starts a private one
// with openbox.
#include "app/Grille95.h"
#include "dictionary/ui/Lecture.h"
#include "platform/BoitesMessagesSimulees.h"
#include "platform/Panneau3D.h"
#include "storage/Configuration.h"
#include "storage/ui/Scores.h"

#include "PartieEnCours.h"
#include "ReglagesDeJeu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

#define EXIGE_X11()                                                                                                   \
    do {                                                                                                               \
        if (QGuiApplication::platformName() != QLatin1String("xcb"))                                                  \
            GTEST_SKIP() << "run by tests/app/clavier-reel.test.sh only (needs an X server)";                          \
    } while (false)

class HasardGraine : public SourceAleatoire
{
public:
    double Tire() override { return m_generateur.generateDouble(); }

private:
    QRandomGenerator m_generateur{22};
};

// Keys and clicks through the X server, to the window that has its focus.
void Xdotool(const QStringList& arguments)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << arguments.join(' ').toStdString();
}

void Touche(const QString& touche)
{
    Xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), touche});
}

bool Attend(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 5000);
}

// Letters typed one by one, each once the game has taken the one before: a
// double letter typed by a program as fast as the server takes it would read
// as a key held down (a release and a press of the same key within a few
// milliseconds), which no hand does.
void Ecrit(Grille95& w, const QString& lettres)
{
    for (QChar c : lettres) {
        const quint32 avant = w.jeu().dernierAppui().numero;
        Touche(QString(c.toLower()));
        ASSERT_TRUE(Attend([&] { return w.jeu().dernierAppui().numero != avant; })) << "letter " << c.toLatin1();
    }
}

class ClavierReel : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        const QDir donnees(QStringLiteral(ZIRVO_SOURCE_DIR "/data"));
        for (const QString& nom : donnees.entryList(
                 {QStringLiteral("zirvo2K.da?"), QStringLiteral("zirvo2K.dk?"), QStringLiteral("zirvo2K.SC?")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(donnees.filePath(nom), m_dossier.filePath(nom)));
        Reglages r = ReglagesParDefaut(m_dossier.path());
        PrepareReglagesDeJeu(r);
        r.OptionVal = 0;
        r.IntervalTemps = 60;
        r.MaskBur = 0;
        r.Visiclavier = 1;
        r.SonsActifs = 0;
        r.MotValidAuto = GetParam();
        ASSERT_TRUE(EcritConfiguration(m_dossier.path(), r, GuillemetsConfiguration::Commun));
    }

    // Starts the game window and waits until it has the server's focus.
    void Demarre()
    {
        DependancesGrille95 d;
        d.repertoire = m_dossier.path();
        d.hasard = std::make_shared<HasardGraine>();
        d.sequencesImmediates = true;
        d.montreModal = [this](QDialog& f) { return Modal(f); };
        m_fenetre = std::make_unique<Grille95>(d);
        ASSERT_TRUE(m_fenetre->Demarre());
        m_fenetre->show();
        m_fenetre->activateWindow();
        ASSERT_TRUE(Attend([this] { return m_fenetre->isActiveWindow(); })) << "the window manager gave no focus";
    }

    // The loading window closes itself; the scores window opened by the
    // test is closed with its OK button's Alt letter, as a player would;
    // every other window (a bonus, a name) is closed at once.
    int Modal(QDialog& f)
    {
        if (qobject_cast<Lecture*>(&f))
            return f.exec();
        if (qobject_cast<Scores*>(&f)) {
            ++m_scoresOuverts;
            if (m_fermeScoresAuClavier) {
                QTimer::singleShot(0, &f, [&f] { FermeParSaLettre(f); });
                return f.exec();
            }
        }
        return QDialog::Rejected;
    }

    static void FermeParSaLettre(QDialog& f)
    {
        if (!Attend([&f] { return f.isActiveWindow(); }))
            return;
        for (QPushButton* b : f.findChildren<QPushButton*>()) {
            const QString texte = b->text();
            const qsizetype et = texte.indexOf(QLatin1Char('&'));
            if (b->isVisible() && texte.contains(QStringLiteral("OK")) && et >= 0 && et + 1 < texte.size()) {
                Touche(QStringLiteral("alt+") + texte.at(et + 1).toLower());
                return;
            }
        }
    }

    Grille95& w() { return *m_fenetre; }
    const Partie& partie() { return m_fenetre->jeu().partie(); }
    bool FocusSurSaisie() { return QApplication::focusWidget() == w().GameTitr(); }
    QString Cache() { return partie().Mot1.left(6); }
    // A proposal that is not the hidden word.
    QString Faux()
    {
        QString mot = Cache();
        mot[0] = mot[0] == QLatin1Char('Z') ? QLatin1Char('Y') : QLatin1Char('Z');
        return mot;
    }
    bool ValidationManuelle() const { return GetParam() != 0; }

    // A full row typed on the keyboard, and Enter when the row waits for it.
    void JoueRangee(const QString& mot)
    {
        const int essai = partie().EssaiCourant;
        const EtatJeu etat = partie().Etat;
        ASSERT_NO_FATAL_FAILURE(Ecrit(w(), mot));
        if (ValidationManuelle()) {
            ASSERT_TRUE(Attend([this] { return partie().position == 6; }));
            Touche(QStringLiteral("Return"));
        }
        ASSERT_TRUE(Attend([&] { return partie().EssaiCourant != essai || partie().Etat != etat; }))
            << "the row was not validated";
    }

    // A row typed and validated while a word is in play: the game goes on
    // on the next row (an Enter on the stop button would end it).
    void RangeeValidee()
    {
        ASSERT_EQ(partie().Etat, EtatJeu::MotEnCours);
        ASSERT_NO_FATAL_FAILURE(JoueRangee(Faux()));
        EXPECT_EQ(partie().Etat, EtatJeu::MotEnCours);
        EXPECT_EQ(partie().EssaiCourant, 1);
        // A stray Enter on the fresh row changes nothing either.
        Touche(QStringLiteral("Return"));
        QTest::qWait(100);
        EXPECT_EQ(partie().Etat, EtatJeu::MotEnCours);
        EXPECT_TRUE(FocusSurSaisie());
    }

    QTemporaryDir m_dossier;
    BoitesMessagesSimulees m_boites;
    std::unique_ptr<Grille95> m_fenetre;
    int m_scoresOuverts = 0;
    bool m_fermeScoresAuClavier = false;
};

INSTANTIATE_TEST_SUITE_P(Validation, ClavierReel, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return i.param == 0 ? std::string("Automatique") : std::string("ParEntree");
                         });

TEST_P(ClavierReel, FenetreCentreeAvecSonCadreDesLeDebut)
{
    // The window is centred on the screen with its frame from the start, not
    // only once the settings window has centred it again: before, it opened
    // half a title bar too low and jumped up when the settings closed.
    EXIGE_X11();
    ASSERT_NO_FATAL_FAILURE(Demarre());
    ASSERT_TRUE(Attend([this] { return w().frameGeometry().height() > w().geometry().height(); }))
        << "the window manager gave the window no frame";
    QTest::qWait(200);
    const QRect ecran = w().screen()->geometry();
    const QRect cadre = w().frameGeometry();
    EXPECT_LE(std::abs(cadre.center().y() - ecran.center().y()), 1)
        << "frame " << cadre.y() << "+" << cadre.height() << " on a screen of " << ecran.height();
    EXPECT_LE(std::abs(cadre.center().x() - ecran.center().x()), 1);
}

TEST_P(ClavierReel, MotTrouvePuisEntreeSurMotSuivant)
{
    EXIGE_X11();
    ASSERT_NO_FATAL_FAILURE(Demarre());
    Touche(QStringLiteral("alt+n"));
    ASSERT_TRUE(Attend([this] { return partie().Etat == EtatJeu::MotEnCours; }));
    EXPECT_TRUE(FocusSurSaisie());

    ASSERT_NO_FATAL_FAILURE(JoueRangee(Cache()));
    ASSERT_EQ(partie().Etat, EtatJeu::EntreMots);
    EXPECT_EQ(QApplication::focusWidget(), w().Suivant());

    Touche(QStringLiteral("Return"));
    ASSERT_TRUE(Attend([this] { return partie().Etat == EtatJeu::MotEnCours; }));
    EXPECT_TRUE(FocusSurSaisie());
    RangeeValidee();
}

TEST_P(ClavierReel, MotPerduPuisClicSurMotSuivant)
{
    EXIGE_X11();
    ASSERT_NO_FATAL_FAILURE(Demarre());
    Touche(QStringLiteral("alt+n"));
    ASSERT_TRUE(Attend([this] { return partie().Etat == EtatJeu::MotEnCours; }));
    for (int essai = 0; essai < 6; ++essai)
        ASSERT_NO_FATAL_FAILURE(JoueRangee(Faux()));
    ASSERT_EQ(partie().Etat, EtatJeu::EntreMots);
    EXPECT_EQ(QApplication::focusWidget(), w().Suivant());

    const QPoint centre = w().Suivant()->mapToGlobal(w().Suivant()->rect().center());
    Xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(Attend([this] { return partie().Etat == EtatJeu::MotEnCours; }));
    EXPECT_TRUE(FocusSurSaisie());
    RangeeValidee();
}

// The game over button pressed with Enter, then the next game started with
// its Alt letter: the focus is on the input row, not on the first button.
TEST_P(ClavierReel, PartieFiniePuisNouveauJeu)
{
    EXIGE_X11();
    ASSERT_NO_FATAL_FAILURE(Demarre());
    Touche(QStringLiteral("alt+n"));
    ASSERT_TRUE(Attend([this] { return partie().Etat == EtatJeu::MotEnCours; }));
    PartieEnCours::De(w().jeu()).NbErreurs = 2;  // the next lost word ends the game
    for (int essai = 0; essai < 6; ++essai)
        ASSERT_NO_FATAL_FAILURE(JoueRangee(Faux()));
    ASSERT_EQ(partie().Etat, EtatJeu::PartieFinie);
    ASSERT_TRUE(Attend([this] { return QApplication::focusWidget() == w().Suivant(); }));

    Touche(QStringLiteral("Return"));
    ASSERT_TRUE(Attend([this] { return partie().Etat == EtatJeu::AucunePartie; }));
    EXPECT_TRUE(FocusSurSaisie());
    Touche(QStringLiteral("alt+n"));
    ASSERT_TRUE(Attend([this] { return partie().Etat == EtatJeu::MotEnCours; }));
    EXPECT_TRUE(FocusSurSaisie());
    RangeeValidee();
}

// A window opened from the bar with Tab and Space, closed with its own
// letter: the keys are the game's again.
TEST_P(ClavierReel, FenetreFermeeRendLeFocusALaSaisie)
{
    EXIGE_X11();
    ASSERT_NO_FATAL_FAILURE(Demarre());
    Touche(QStringLiteral("alt+n"));
    ASSERT_TRUE(Attend([this] { return partie().Etat == EtatJeu::MotEnCours; }));

    m_fermeScoresAuClavier = true;
    Touche(QStringLiteral("Tab"));
    Touche(QStringLiteral("Tab"));
    Touche(QStringLiteral("Tab"));
    ASSERT_TRUE(Attend([this] { return QApplication::focusWidget() == w().Bouton(2); }));
    Touche(QStringLiteral("space"));
    ASSERT_TRUE(Attend([this] { return m_scoresOuverts == 1 && w().isActiveWindow(); }));
    m_fermeScoresAuClavier = false;
    EXPECT_TRUE(Attend([this] { return FocusSurSaisie(); }));
    RangeeValidee();
    EXPECT_EQ(m_scoresOuverts, 1);
}

// A game started from the keyboard with Tab and Space; Enter on the stop
// button validates the row; stopping takes the stop button's own letter and
// a Yes; Alt letters keep their meaning during the word.
TEST_P(ClavierReel, NouveauJeuParTabEtEspaceEtArretParSaLettre)
{
    EXIGE_X11();
    ASSERT_NO_FATAL_FAILURE(Demarre());
    Touche(QStringLiteral("Tab"));
    ASSERT_TRUE(Attend([this] { return QApplication::focusWidget() == w().Bouton(0); }));
    Touche(QStringLiteral("space"));
    ASSERT_TRUE(Attend([this] { return partie().Etat == EtatJeu::MotEnCours; }));
    EXPECT_TRUE(FocusSurSaisie());
    RangeeValidee();

    // The row full, the focus moved to the stop button: Enter still validates.
    ASSERT_NO_FATAL_FAILURE(Ecrit(w(), Faux()));
    ASSERT_TRUE(Attend([this] { return partie().EssaiCourant == 2 || partie().position == 6; }));
    Touche(QStringLiteral("Tab"));
    ASSERT_TRUE(Attend([this] { return QApplication::focusWidget() == w().Bouton(0); }));
    Touche(QStringLiteral("Return"));
    Touche(QStringLiteral("space"));
    QTest::qWait(100);
    EXPECT_EQ(partie().Etat, EtatJeu::MotEnCours);
    EXPECT_EQ(partie().EssaiCourant, 2);
    EXPECT_TRUE(FocusSurSaisie());

    // Alt and the new-game letter means nothing during a word (it used to be the help).
    const int fenetres = QApplication::topLevelWidgets().size();
    Touche(QStringLiteral("alt+n"));
    QTest::qWait(100);
    EXPECT_EQ(partie().Etat, EtatJeu::MotEnCours);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), fenetres);

    // The stop letter asks first: No goes on, Yes stops.
    m_boites.reponses = {false};
    Touche(QStringLiteral("alt+a"));
    ASSERT_TRUE(Attend([this] { return m_boites.messages.size() == 1; }));
    EXPECT_EQ(m_boites.messages[0].genre, MessageAffiche::Genre::Question);
    EXPECT_EQ(partie().Etat, EtatJeu::MotEnCours);
    EXPECT_TRUE(FocusSurSaisie());
    m_boites.reponses = {true};
    Touche(QStringLiteral("alt+a"));
    ASSERT_TRUE(Attend([this] { return partie().Etat == EtatJeu::AucunePartie; }));
}

} // namespace
