// SPDX-License-Identifier: GPL-3.0-or-later
// The main window started in a directory of its own, as the game is: the
// start-up with and without a configuration, the grid sized for the word
// length, the loading window and its failures, and real keys during a word.
#include "app/Grille95.h"
#include "app/SortieSonsJeu.h"
#include "storage/VerrouDossier.h"
#include "app/VueClavier.h"
#include "game/Clavier.h"
#include "dictionary/Dictionnaire.h"
#include "dictionary/FichierDictionnaire.h"
#include "dictionary/ui/AjoutMot.h"
#include "dictionary/ui/Lecture.h"
#include "game/Marques.h"
#include "options/ui/Apropos.h"
#include "options/ui/CacheBureau.h"
#include "options/ui/Regles.h"
#include "options/ui/Sons.h"
#include "options/ui/Version.h"
#include "platform/ImageJeu.h"
#include "options/ui/VisionneuseAide.h"
#include "platform/BoitesMessagesSimulees.h"
#include "platform/Forme.h"
#include "platform/Panneau3D.h"
#include "platform/Twips.h"
#include "resources/Textes.h"
#include "storage/Configuration.h"
#include "storage/EcritureAtomique.h"
#include "storage/Statistiques.h"
#include "storage/ui/Saisie.h"
#include "storage/ui/Bilan.h"
#include "storage/ui/Sauve.h"

#include "PartieEnCours.h"
#include "PavageAttendu.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class HasardGraine : public SourceAleatoire
{
public:
    double Tire() override { return m_generateur.generateDouble(); }

private:
    QRandomGenerator m_generateur{2001};
};

class SonsEnregistres : public SortieSonsJeu
{
public:
    // Every sound ends at once, unless the test holds it to end it later.
    void JoueSon(int evenement, const Reglages& reglages, Fin fin, int plafondMs) override
    {
        joues.append(evenement);
        actifs.append(reglages.SonsActifs);
        plafonds.append(plafondMs);
        if (retient)
            retenues.push_back(std::move(fin));
        else if (fin)
            fin();
    }
    void DemarreSonOuverture(const Reglages&) override { ++ouvertures; }
    void Ecoute(const QString& chemin) override { ecoutes.append(chemin); }
    void Abandonne() override
    {
        ++abandons;
        retenues.clear();
    }
    // Silence comes at once, unless the test holds it too.
    void QuandSilence(Fin fin) override
    {
        if (retientSilence)
            silences.push_back(std::move(fin));
        else if (fin)
            fin();
    }
    // Ends the oldest sound held.
    void TermineRetenue()
    {
        ASSERT_FALSE(retenues.empty());
        Fin fin = std::move(retenues.front());
        retenues.erase(retenues.begin());
        if (fin)
            fin();
    }
    QList<int> joues;
    QList<int> actifs;  // SonsActifs as each sound was asked
    QList<int> plafonds;
    bool retient = false;
    std::vector<Fin> retenues;
    bool retientSilence = false;
    std::vector<Fin> silences;
    int abandons = 0;
    int ouvertures = 0;
    QStringList ecoutes;
};

struct FinEnregistree
{
    int appels = 0;
    int code = 0;
};

class Grille95Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        CopieDonnees();
    }

    // The shipped dictionaries and high-score files, fresh. Only those: a
    // configuration or a saved game left in data/ by a game played there
    // would answer the language question or resume a game in every test.
    void CopieDonnees()
    {
        const QDir donnees(QStringLiteral(ZIRVO_SOURCE_DIR "/data"));
        const QStringList fichiers = donnees.entryList(
            {QStringLiteral("zirvo2K.da?"), QStringLiteral("zirvo2K.dk?"), QStringLiteral("zirvo2K.SC?")}, QDir::Files);
        ASSERT_EQ(fichiers.size(), 12);
        for (const QString& nom : fichiers) {
            QFile::remove(Chemin(nom));
            ASSERT_TRUE(QFile::copy(donnees.filePath(nom), Chemin(nom)));
        }
    }

    QString Chemin(const QString& nom) const { return m_dossier.filePath(nom); }

    // A configuration with a chosen language and without the desktop mask
    // (a full-screen window over the game would take the test's mouse),
    // changed as the test wants.
    void EcritReglages(const std::function<void(Reglages&)>& change = {})
    {
        Reglages r = ReglagesParDefaut(m_dossier.path());
        r.Langage = 0;
        r.MaskBur = 0;
        if (change)
            change(r);
        ASSERT_TRUE(EcritConfiguration(m_dossier.path(), r, GuillemetsConfiguration::Commun));
    }

    void EcritFichier(const QString& nom, const QByteArray& contenu)
    {
        QFile f(Chemin(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenu);
    }

    std::unique_ptr<Grille95> Fenetre(std::function<int(QDialog&)> modal = {})
    {
        DependancesGrille95 d;
        d.repertoire = m_dossier.path();
        d.hasard = std::make_shared<HasardGraine>();
        d.sons = m_sons;
        d.montreModal = std::move(modal);
        d.sequencesImmediates = true;
        d.finProgramme = [this](int code) {
            ++m_fin.appels;
            m_fin.code = code;
        };
        return std::make_unique<Grille95>(d);
    }

    template <typename T = Panneau3D>
    static T* Controle(const Grille95& w, const QString& nom)
    {
        T* c = w.findChild<T*>(nom);
        EXPECT_NE(c, nullptr) << nom.toStdString();
        return c;
    }

    QTemporaryDir m_dossier;
    std::shared_ptr<SonsEnregistres> m_sons = std::make_shared<SonsEnregistres>();
    FinEnregistree m_fin;
    BoitesMessagesSimulees m_boites;
};

void Tape(Grille95& w, Qt::Key touche, const QString& texte = QString(), bool repetition = false)
{
    QWidget* cible = w.focusWidget() ? w.focusWidget() : &w;
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte, repetition);
    QApplication::sendEvent(cible, &appui);
}

void Relache(Grille95& w, Qt::Key touche, const QString& texte = QString(), bool repetition = false)
{
    QWidget* cible = w.focusWidget() ? w.focusWidget() : &w;
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte, repetition);
    QApplication::sendEvent(cible, &relache);
}

// The desktop mask, a window of its own.
CacheBureau* Masque()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* masque = qobject_cast<CacheBureau*>(w))
            return masque;
    return nullptr;
}

bool MemeImage(const QPixmap& a, const QPixmap& b)
{
    return !a.isNull() && a.toImage() == b.toImage();
}

void TapeMot(Grille95& w, const QString& mot)
{
    for (const QChar c : mot) {
        const auto touche = static_cast<Qt::Key>(Qt::Key_A + (c.toUpper().unicode() - 'A'));
        Tape(w, touche, QString(c.toLower()));
        Relache(w, touche, QString(c.toLower()));
    }
}

// --- Start-up -------------------------------------------------------------------------------

TEST_F(Grille95Test, LaGrilleEstDimensionneePourLaLongueurDesMots)
{
    for (int n = 5; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EcritReglages([n](Reglages& r) { r.Nombre = n; });
        auto w = Fenetre();
        ASSERT_TRUE(w->Demarre());
        EXPECT_EQ(m_fin.appels, 0);
        EXPECT_EQ(w->Tektonik()->geometry(), RectangleTwips(2040 + (8 - n) * 300, 840, n * 600 + 10, 4524));
        EXPECT_EQ(w->donnees().CheminDictionnaire(), Chemin(QStringLiteral("zirvo2K.da%1").arg(n)));
        EXPECT_EQ(w->donnees().CheminScores(), Chemin(QStringLiteral("zirvo2K.SC%1").arg(n)));
        EXPECT_EQ(w->donnees().dictionnaire().Longueur(), n);
        EXPECT_GT(w->donnees().dictionnaire().NombreMots(), 100);
        EXPECT_EQ(w->FinLigne()[0], n - 1);
        EXPECT_EQ(w->FinLigne()[5], 40 + n - 1);
        // The input row and the next-word button are as wide as the grid.
        EXPECT_EQ(w->Suivant()->width(), TwipsVersPixels(n * 600 + 10));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Zirvo 2001 - ") + LibelleVersion(0) + QStringLiteral(" B -"));
        EXPECT_EQ(Controle(*w, QStringLiteral("Bouton(0)"))->Texte(), QStringLiteral("Nouveau jeu"));
        EXPECT_EQ(Controle(*w, QStringLiteral("TitreSaisie"))->Texte(), QStringLiteral("Espace de saisie"));
    }
}

TEST_F(Grille95Test, EnAnglaisLeDictionnaireLesLegendesEtLAideSontAnglais)
{
    EcritReglages([](Reglages& r) { r.Langage = 1; });
    auto w = Fenetre();
    ASSERT_TRUE(w->Demarre());
    EXPECT_EQ(w->donnees().CheminDictionnaire(), Chemin(QStringLiteral("zirvo2K.dk6")));
    EXPECT_EQ(w->donnees().CheminScores(), Chemin(QStringLiteral("zirvo2K.SC6")));
    EXPECT_EQ(w->FichierAide(), Chemin(QStringLiteral("zirvo2Ku")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zirvo 2001 - ") + LibelleVersion(1) + QStringLiteral(" B -"));
    const std::pair<const char*, const char*> legendes[] = {
        {"Bouton(0)", "New game"}, {"Bouton(1)", "Adjustments"}, {"Bouton(6)", "Help"},
        {"TitreFond(0)", "Time"},  {"TitreFond(5)", "Failure"},  {"TitreFond(2)", "Score"},
        {"TitreSaisie", "Your word"},
    };
    for (const auto& [nom, texte] : legendes)
        EXPECT_EQ(Controle(*w, QLatin1String(nom))->Texte(), QLatin1String(texte)) << nom;
}

TEST_F(Grille95Test, PremierDemarrageEcritLaConfigurationParDefautEtDemandeLaLangue)
{
    int versions = 0;
    int langageDuFichierPendantLaQuestion = -1;
    auto w = Fenetre([&](QDialog& d) {
        if (auto* version = qobject_cast<Version*>(&d)) {
            ++versions;
            const ResultatConfiguration ecrit = LitConfiguration(m_dossier.path());
            EXPECT_EQ(ecrit.origine, OrigineConfiguration::Fichier);
            langageDuFichierPendantLaQuestion = ecrit.reglages.Langage;
            // "Other countries" first: a notice, and the window stays.
            QTest::mouseClick(version->Choix(2), Qt::LeftButton);
            EXPECT_EQ(version->result(), 0);
            QTest::mouseClick(version->Choix(1), Qt::LeftButton);
            return version->result();
        }
        return d.exec();
    });
    ASSERT_TRUE(w->Demarre());
    EXPECT_EQ(versions, 1);
    EXPECT_EQ(langageDuFichierPendantLaQuestion, 5);
    ASSERT_EQ(m_boites.messages.size(), 1);
    EXPECT_EQ(m_boites.messages[0].titre, QStringLiteral("Info"));

    // English chosen and written; six-letter English words.
    EXPECT_EQ(w->reglages().Langage, 1);
    const ResultatConfiguration relu = LitConfiguration(m_dossier.path());
    EXPECT_EQ(relu.origine, OrigineConfiguration::Fichier);
    EXPECT_EQ(relu.reglages.Langage, 1);
    EXPECT_EQ(w->donnees().CheminDictionnaire(), Chemin(QStringLiteral("zirvo2K.dk6")));
    EXPECT_EQ(Controle(*w, QStringLiteral("Bouton(0)"))->Texte(), QStringLiteral("New game"));
    EXPECT_EQ(m_sons->ouvertures, 0);  // the default record has the sounds off
}

TEST_F(Grille95Test, UnFichierManquantOuAbimeEstSignaleEtTermineLeJeu)
{
    struct Cas
    {
        const char* nom;
        std::function<void()> abime;
        IdTexte texte;
    };
    const Cas cas[] = {
        {"dictionnaire absent", [this] { QFile::remove(Chemin(QStringLiteral("zirvo2K.da6"))); }, IdTexte::EchecDictionnaireIntrouvable},
        // One word more than the header says.
        {"dictionnaire incorrect", [this] { EcritFichier(QStringLiteral("zirvo2K.da6"), " 1    ABACASABAQUE"); }, IdTexte::EchecDictionnaireIncorrect},
        {"scores absents", [this] { QFile::remove(Chemin(QStringLiteral("zirvo2K.SC6"))); }, IdTexte::EchecScoresIntrouvables},
        {"scores trop courts", [this] { EcritFichier(QStringLiteral("zirvo2K.SC6"), "\"A\",\"1\",\"1\",\"0\",\"\"\r\n"); }, IdTexte::EchecScoresIntrouvables},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CopieDonnees();
        EcritReglages();
        c.abime();
        m_boites.messages.clear();
        m_fin = {};
        auto w = Fenetre();
        EXPECT_FALSE(w->Demarre());
        EXPECT_TRUE(w->Termine());
        EXPECT_EQ(m_fin.appels, 1);
        EXPECT_NE(m_fin.code, 0);
        ASSERT_EQ(m_boites.messages.size(), 1);
        EXPECT_EQ(m_boites.messages[0].genre, MessageAffiche::Genre::Erreur);
        EXPECT_EQ(m_boites.messages[0].texte, MessageEchecFichier(c.texte, 0));
        EXPECT_EQ(m_sons->ouvertures, 0);
        // The program has ended: a close goes at once, without the closing sound.
        m_sons->joues.clear();
        EXPECT_TRUE(w->close());
        EXPECT_TRUE(m_sons->joues.isEmpty());
    }
}

TEST_F(Grille95Test, LaFenetreDeChargementSePlaceEtMontreSaLongueur)
{
    EcritReglages();
    QList<QPoint> places;
    QStringList legendes;
    QList<int> pourcents;
    auto w = Fenetre([&](QDialog& d) {
        auto* lecture = qobject_cast<Lecture*>(&d);
        EXPECT_NE(lecture, nullptr);
        places.append(d.pos());
        const int r = d.exec();
        legendes.append(d.findChild<QLabel*>(QStringLiteral("Panneau"))->text());
        pourcents.append(d.findChild<Panneau3D*>(QStringLiteral("Pourcent"))->PourcentRemplissage());
        return r;
    });
    ASSERT_TRUE(w->Demarre());
    w->move(40, 30);
    w->reglages().Nombre = 7;
    ASSERT_TRUE(w->ChoisitDictionnaire());
    EXPECT_EQ(w->donnees().dictionnaire().Longueur(), 7);

    ASSERT_EQ(places.size(), 2);
    // First load: centred on the screen; later ones: 2030 twips right of the
    // main window's left edge, always 1120 twips below its top.
    const QRect ecran = w->screen()->geometry();
    EXPECT_EQ(places[0].x(), ecran.x() + (ecran.width() - TwipsVersPixels(Lecture::Largeur)) / 2);
    EXPECT_EQ(places[1], QPoint(40 + TwipsVersPixels(2030), 30 + TwipsVersPixels(1120)));
    EXPECT_EQ(legendes, (QStringList{QStringLiteral("Chargement du dictionnaire 6"),
                                     QStringLiteral("Chargement du dictionnaire 7")}));
    EXPECT_EQ(pourcents, (QList<int>{100, 100}));
}

TEST_F(Grille95Test, LaPremiereImageDeLaFenetreADejaSonTheme)
{
    // The shipped texture and skin, as the default settings name them. Before
    // any activation (the window is not even shown), the first frame must
    // already be the finished window.
    for (const char* nom : {"texture11.gif", "skin01.jpg"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZIRVO_SOURCE_DIR "/data/") + QLatin1String(nom), Chemin(QLatin1String(nom))));
    EcritReglages();
    auto w = Fenetre();
    ASSERT_TRUE(w->Demarre());
    ASSERT_FALSE(w->isActiveWindow());
    EXPECT_FALSE(Controle(*w, QStringLiteral("Bouton(0)"))->ImageFond().isNull());
    EXPECT_FALSE(w->Key(1)->ImageFond().isNull());
    EXPECT_EQ(w->Key(1)->Police().pointSizeF(), 12.0);
    EXPECT_EQ(w->Key(30)->Police().pointSizeF(), 22.0);

    // Along the left edge, where only the background shows: the texture, not
    // the plain background colour.
    const QImage bord = w->grab(QRect(0, TwipsVersPixels(2000), 6, 100)).toImage();
    bool texture = false;
    for (int y = 0; y < bord.height() && !texture; ++y)
        for (int x = 0; x < bord.width() && !texture; ++x)
            texture = bord.pixelColor(x, y) != bord.pixelColor(0, 0);
    EXPECT_TRUE(texture) << "a plain colour where the texture should be";
}

TEST_F(Grille95Test, LaHauteurEtLeClavierSuiventLesReglages)
{
    struct Cas
    {
        int visiclavier;
        int typeclavier;
        int hauteur;
        int toucheCachee;  // 0: no key shown at all
    };
    const Cas cas[] = {
        {1, 0, Grille95::HauteurAvecClavier, 27},
        {1, 1, Grille95::HauteurAvecClavier, 20},
        {0, 0, Grille95::HauteurSansClavier, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.visiclavier) + "/" + std::to_string(c.typeclavier));
        EcritReglages([&](Reglages& r) {
            r.Visiclavier = c.visiclavier;
            r.Typeclavier = c.typeclavier;
        });
        auto w = Fenetre();
        ASSERT_TRUE(w->Demarre());
        w->show();
        EXPECT_EQ(w->height(), TwipsVersPixels(c.hauteur));
        EXPECT_EQ(w->width(), TwipsVersPixels(Grille95::LargeurClient));
        int visibles = 0;
        for (int k = 1; k <= 30; ++k)
            visibles += w->Key(k)->isVisible() ? 1 : 0;
        // No panel runs into the window's bottom edge: each one's bottom
        // border is on screen.
        for (QWidget* enfant : w->findChildren<Panneau3D*>(Qt::FindDirectChildrenOnly)) {
            if (enfant->isVisible())
                EXPECT_LE(enfant->geometry().bottom(), w->height() - 1) << enfant->objectName().toStdString();
        }
        if (c.toucheCachee == 0) {
            EXPECT_EQ(visibles, 0);
        } else {
            EXPECT_EQ(visibles, 29);
            EXPECT_FALSE(w->Key(c.toucheCachee)->isVisible());
        }
    }
}

TEST_F(Grille95Test, SonsALOuvertureEtALaFermeture)
{
    EcritReglages([](Reglages& r) { r.SonsActifs = 1; });
    auto w = Fenetre();
    ASSERT_TRUE(w->Demarre());
    EXPECT_EQ(m_sons->ouvertures, 1);
    w->show();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(m_sons->joues, QList<int>{SonFermeture});
    EXPECT_EQ(m_sons->plafonds, QList<int>{Grille95::k_plafondSonFermetureMs});
}

// A close asked while the marks of a row are still being played: the rest of
// the sequence is dropped and the window goes at once, with the data folder;
// the closing sound (cut after a few seconds) plays on, and the game ends
// once it has been heard whole, not before.
TEST_F(Grille95Test, UneFermeturePendantUneSequenceCacheLaFenetreAussitotPuisFinitApresLeSon)
{
    EcritReglages([](Reglages& r) {
        r.SonsActifs = 1;
        r.MotValidAuto = 0;
    });
    auto w = Fenetre();
    ASSERT_TRUE(w->Demarre());
    w->show();
    w->CommandeBouton(0);
    const QString cache = w->jeu().partie().Mot1.left(6);
    QString proposition = cache;
    proposition[5] = cache[5] == QLatin1Char('Z') ? QLatin1Char('Y') : QLatin1Char('Z');
    m_sons->joues.clear();
    m_sons->retient = true;
    TapeMot(*w, proposition);
    ASSERT_EQ(m_sons->joues.size(), 1) << "the first mark's sound plays, the others wait for it";
    ASSERT_TRUE(w->jeu().SequenceEnCours());
    // Input is ignored until the sequence is over.
    TapeMot(*w, QStringLiteral("A"));
    EXPECT_EQ(w->jeu().ecran().Saisie[0].lettre, QString());
    EXPECT_EQ(w->jeu().partie().position, 0);

    EXPECT_FALSE(w->close()) << "the game ended before its closing sound";
    EXPECT_FALSE(w->isVisible()) << "the window waits for the closing sound";
    {
        VerrouDossier autreCopie(m_dossier.path());
        EXPECT_EQ(autreCopie.Prend(), VerrouDossier::Etat::Pris) << "the closing game still holds its folder";
    }
    EXPECT_EQ(m_sons->abandons, 1);
    EXPECT_EQ(m_sons->joues.last(), int(SonFermeture));
    EXPECT_EQ(m_sons->plafonds.last(), Grille95::k_plafondSonFermetureMs);
    EXPECT_FALSE(w->close()) << "a second close waits for the same sound";
    EXPECT_EQ(m_sons->joues.count(SonFermeture), 1);

    // The closing sound's length has gone by; the output still sounds it.
    m_sons->retientSilence = true;
    m_sons->TermineRetenue();
    QTest::qWait(20);
    EXPECT_FALSE(w->close()) << "the game ended while its closing sound was still heard";
    ASSERT_EQ(m_sons->silences.size(), 1u);
    const SortieSonsJeu::Fin silence = std::move(m_sons->silences.front());
    // Heard whole: the hidden window closes again by itself, and this time it goes.
    struct CompteFermetures : QObject
    {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            n += e->type() == QEvent::Close ? 1 : 0;
            return false;
        }
    } fermetures;
    w->installEventFilter(&fermetures);
    silence();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fermetures.n > 0; }, 5000)) << "the game never closed once its sound was heard";
    EXPECT_EQ(fermetures.n, 1);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(m_sons->joues.count(SonFermeture), 1);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Grille95Test, LeJeuSaitQuandLaFenetreEstReduite)
{
    EcritReglages();
    auto w = Fenetre();
    ASSERT_TRUE(w->Demarre());
    w->show();
    w->CommandeBouton(0);
    ASSERT_TRUE(w->jeu().partie().FenetreVisible);
    w->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(w->jeu().partie().FenetreVisible);
    w->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(w->jeu().partie().FenetreVisible);
}

// --- Commands -------------------------------------------------------------------------------

TEST_F(Grille95Test, LesBasculesRapidesReecriventLaConfiguration)
{
    EcritReglages();
    auto w = Fenetre();
    ASSERT_TRUE(w->Demarre());
    w->show();
    auto* sonsCoupes = Controle(*w, QStringLiteral("Reg(3)"));
    auto* regleCoupee = Controle(*w, QStringLiteral("Reg(1)"));
    ASSERT_TRUE(sonsCoupes->isVisible());
    ASSERT_TRUE(regleCoupee->isVisible());

    QTest::mouseClick(sonsCoupes, Qt::LeftButton);
    EXPECT_FALSE(sonsCoupes->isVisible());
    EXPECT_EQ(LitConfiguration(m_dossier.path()).reglages.SonsActifs, 1);

    QTest::mouseClick(regleCoupee, Qt::LeftButton);
    EXPECT_FALSE(regleCoupee->isVisible());
    const Reglages relus = LitConfiguration(m_dossier.path()).reglages;
    EXPECT_EQ(relus.MotExistant, 1);
    EXPECT_EQ(Controle(*w, QStringLiteral("VisuPoids"))->Texte(), QStringLiteral("X 3.20"));

    // During a word the word-check toggle is refused, the sound toggle is not.
    w->CommandeBouton(0);
    QTest::mouseClick(Controle(*w, QStringLiteral("Reg(0)")), Qt::LeftButton);
    EXPECT_EQ(w->reglages().MotExistant, 1);
    QTest::mouseClick(Controle(*w, QStringLiteral("Reg(2)")), Qt::LeftButton);
    EXPECT_EQ(LitConfiguration(m_dossier.path()).reglages.SonsActifs, 0);
}

TEST_F(Grille95Test, UneBasculeQuiNePeutEtreEcriteEstSignaleeEtVautPourLaSession)
{
    for (int langue : {0, 1}) {
        SCOPED_TRACE(langue);
        m_boites.messages.clear();
        EcritReglages([langue](Reglages& r) { r.Langage = langue; });
        auto w = Fenetre();
        ASSERT_TRUE(w->Demarre());
        w->show();
        SimuleEchecEcriture(0);
        QTest::mouseClick(Controle(*w, QStringLiteral("Reg(3)")), Qt::LeftButton); // sounds on
        QTest::mouseClick(Controle(*w, QStringLiteral("Reg(1)")), Qt::LeftButton); // word check on
        SimuleEchecEcriture(-1);

        const QString attendu = TexteLangue(IdTexte::EchecEcriture, langue) + QLatin1Char('\n')
                                + TexteLangue(IdTexte::EchecReinstaller, langue);
        ASSERT_EQ(m_boites.messages.size(), 2);
        for (const MessageAffiche& m : m_boites.messages) {
            EXPECT_EQ(m.genre, MessageAffiche::Genre::Erreur);
            EXPECT_EQ(m.texte, attendu);
        }
        // Kept in memory and on screen; the file keeps its old record.
        EXPECT_EQ(w->reglages().SonsActifs, 1);
        EXPECT_EQ(w->reglages().MotExistant, 1);
        EXPECT_FALSE(Controle(*w, QStringLiteral("Reg(3)"))->isVisible());
        const Reglages relus = LitConfiguration(m_dossier.path()).reglages;
        EXPECT_EQ(relus.SonsActifs, 0);
        EXPECT_EQ(relus.MotExistant, 0);
    }
}

TEST_F(Grille95Test, UnBoutonGriseNeReagitPas)
{
    EcritReglages();
    auto w = Fenetre();
    ASSERT_TRUE(w->Demarre());
    w->show();
    Panneau3D* reglages = w->Bouton(1);
    const QColor actif = reglages->CouleurTexte();
    QTest::mouseMove(reglages);
    EXPECT_EQ(reglages->Biseau(), Panneau3D::TypeBiseau::Releve);

    // A screen reader hears the same: usable, then unavailable.
    const auto indisponible = [&] {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(reglages);
        return i && i->state().disabled;
    };
    EXPECT_FALSE(indisponible());

    // Greyed while a word is played: a caption of another colour than when
    // it can be used, no rise under the mouse, and a click opens nothing.
    QTest::mouseClick(w->Bouton(0), Qt::LeftButton);  // a word starts
    EXPECT_EQ(w->Bouton(0)->Texte(), QStringLiteral("Arr\u00eat jeu"));
    EXPECT_NE(reglages->CouleurTexte(), actif);
    EXPECT_TRUE(indisponible());
    QTest::mouseMove(reglages);
    QTest::mouseClick(reglages, Qt::LeftButton);
    EXPECT_EQ(reglages->Biseau(), Panneau3D::TypeBiseau::Aucun);
    EXPECT_EQ(w->jeu().partie().Etat, EtatJeu::MotEnCours);

    m_boites.reponses = {true};  // yes, stop the game
    QTest::mouseClick(w->Bouton(0), Qt::LeftButton);  // stopped during the first word
    EXPECT_EQ(w->jeu().partie().Etat, EtatJeu::AucunePartie);
    EXPECT_EQ(reglages->CouleurTexte(), actif);
    EXPECT_FALSE(indisponible());
}

TEST_F(Grille95Test, ApresLesReglagesSeulsLaLongueurOuLaLangueRechargent)
{
    EcritReglages();
    int chargements = 0;
    auto w = Fenetre([&](QDialog& d) {
        if (qobject_cast<Lecture*>(&d))
            ++chargements;
        return d.exec();
    });
    ASSERT_TRUE(w->Demarre());
    ASSERT_EQ(chargements, 1);

    // Colours and the keyboard only: nothing is reloaded; the keyboard follows.
    w->reglages().MaxiJoueur = 255;
    w->reglages().Visiclavier = 0;
    ASSERT_TRUE(w->ApresReglages(6, 0));
    EXPECT_EQ(chargements, 1);
    EXPECT_EQ(w->height(), TwipsVersPixels(Grille95::HauteurSansClavier));

    // The language alone: the same length in English, with English captions.
    w->reglages().Langage = 1;
    ASSERT_TRUE(w->ApresReglages(6, 0));
    EXPECT_EQ(chargements, 2);
    EXPECT_EQ(w->donnees().CheminDictionnaire(), Chemin(QStringLiteral("zirvo2K.dk6")));
    EXPECT_EQ(w->Bouton(3)->Texte(), QStringLiteral("Dictionary"));

    // From 8 letters to 5: the grid narrows to 3010 twips and moves 900 to the right.
    w->reglages().Nombre = 8;
    ASSERT_TRUE(w->ApresReglages(6, 1));
    const QRect huit = w->Tektonik()->geometry();
    w->reglages().Nombre = 5;
    ASSERT_TRUE(w->ApresReglages(8, 1));
    EXPECT_EQ(chargements, 4);
    EXPECT_EQ(w->donnees().CheminDictionnaire(), Chemin(QStringLiteral("zirvo2K.dk5")));
    EXPECT_EQ(w->Tektonik()->geometry().width(), TwipsVersPixels(3010));
    EXPECT_EQ(w->Tektonik()->geometry().x() - huit.x(), TwipsVersPixels(900));

    // A missing file of the new length ends the program after its message.
    QFile::remove(Chemin(QStringLiteral("zirvo2K.dk7")));
    w->reglages().Nombre = 7;
    EXPECT_FALSE(w->ApresReglages(5, 1));
    EXPECT_EQ(m_fin.appels, 1);
    ASSERT_EQ(m_boites.messages.size(), 1);
    EXPECT_EQ(m_boites.messages[0].texte, MessageEchecFichier(IdTexte::EchecDictionnaireIntrouvable, 1));
}

// --- A word played with the keyboard ---------------------------------------------------------

TEST_F(Grille95Test, UnMotJoueAuClavier)
{
    EcritReglages([](Reglages& r) {
        r.OptionVal = 0;  // no letter shown: the first row shows dots
        r.MotValidAuto = 1;  // wait for Enter
    });
    auto w = Fenetre();
    ASSERT_TRUE(w->Demarre());
    w->show();
    w->CommandeBouton(0);
    ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::MotEnCours);
    const QString cache = w->jeu().partie().Mot1.left(6);
    EXPECT_EQ(Controle(*w, QStringLiteral("Label1(0)"))->Texte(), QStringLiteral("."));

    // A proposal that differs from the hidden word in its first letter.
    QString proposition = cache;
    proposition[0] = cache[0] == QLatin1Char('Z') ? QLatin1Char('Y') : QLatin1Char('Z');

    // A letter held down types once: its repeats come without real releases.
    const auto premiere = static_cast<Qt::Key>(Qt::Key_A + (proposition[0].unicode() - 'A'));
    const QString texte = proposition.left(1).toLower();
    // Its visual key flashes until the keyboard's flash timer ends; the
    // repeats, and a key the game refuses, show no key pressed.
    const auto enfoncees = [&] {
        int n = 0;
        for (int k = 1; k <= 30; ++k)
            n += w->Key(k)->Biseau() == Panneau3D::TypeBiseau::Enfonce ? 1 : 0;
        return n;
    };
    auto* eclair = w->findChild<QTimer*>(QStringLiteral("EclairTouche"));
    ASSERT_NE(eclair, nullptr);
    Tape(*w, premiere, texte);
    EXPECT_EQ(enfoncees(), 1);
    EXPECT_TRUE(eclair->isActive());
    eclair->stop();
    w->findChild<VueClavier*>()->FinEclair();
    EXPECT_EQ(enfoncees(), 0);
    Relache(*w, premiere, texte, true);
    Tape(*w, premiere, texte, true);
    Relache(*w, premiere, texte, true);
    Tape(*w, premiere, texte, true);
    Relache(*w, premiere, texte);
    Tape(*w, Qt::Key_4, QStringLiteral("4"));
    Relache(*w, Qt::Key_4, QStringLiteral("4"));
    EXPECT_EQ(enfoncees(), 0);
    EXPECT_FALSE(eclair->isActive());
    EXPECT_EQ(Controle(*w, QStringLiteral("Saisie1(0)"))->Texte(), proposition.left(1));
    EXPECT_EQ(Controle(*w, QStringLiteral("Saisie1(1)"))->Texte(), QString());

    TapeMot(*w, proposition.mid(1));
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(Controle(*w, QStringLiteral("Saisie1(%1)").arg(c))->Texte(), proposition.mid(c, 1));
        // The full row waits for Enter with every cursor bar shown.
        EXPECT_TRUE(Controle<Forme>(*w, QStringLiteral("Under(%1)").arg(c))->isVisibleTo(w.get()));
    }
    Tape(*w, Qt::Key_Return, QStringLiteral("\r"));
    Relache(*w, Qt::Key_Return, QStringLiteral("\r"));

    // The row shows the proposal with its marks; the next row the known letters.
    const EvaluationMarques attendu = CalculeMarques(w->jeu().partie().Mot1, proposition, 6);
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Controle(*w, QStringLiteral("Label1(%1)").arg(c))->Texte(), proposition.mid(c, 1));
        auto* marque = Controle<Forme>(*w, QStringLiteral("Shape2(%1)").arg(c));
        EXPECT_EQ(marque->Marquee(), attendu.Marques[c] != MarqueLettre::Absente);
        if (attendu.Marques[c] == MarqueLettre::BienPlacee)
            EXPECT_EQ(marque->CouleurRemplissage(), QColor(0xFF, 0, 0));
        if (attendu.Marques[c] == MarqueLettre::MalPlacee)
            EXPECT_EQ(marque->CouleurRemplissage(), QColor(0, 0xFF, 0));
        const QString suivante = attendu.Marques[c] == MarqueLettre::BienPlacee ? cache.mid(c, 1) : QStringLiteral(".");
        EXPECT_EQ(Controle(*w, QStringLiteral("Label1(%1)").arg(8 + c))->Texte(), suivante);
        EXPECT_EQ(Controle(*w, QStringLiteral("Saisie1(%1)").arg(c))->Texte(), QString());
    }
    const int points = 3 * std::count(attendu.Marques.begin(), attendu.Marques.begin() + 6, MarqueLettre::BienPlacee)
                       + std::count(attendu.Marques.begin(), attendu.Marques.begin() + 6, MarqueLettre::MalPlacee);
    EXPECT_EQ(Controle(*w, QStringLiteral("Score(1)"))->Texte(), QString::number(points));
    EXPECT_EQ(w->jeu().partie().EssaiCourant, 1);
    EXPECT_EQ(m_sons->joues.count(SonLettreBienPlacee) + m_sons->joues.count(SonLettreMalPlacee)
                  + m_sons->joues.count(SonLettreAbsente),
              6);

    // A click on a visual key types its letter; the right button on a full
    // row validates it.
    QTest::mouseClick(w->Key(1), Qt::LeftButton);
    EXPECT_EQ(Controle(*w, QStringLiteral("Saisie1(0)"))->Texte(), QStringLiteral("A"));
    EXPECT_EQ(Controle(*w, QStringLiteral("Alerteur"))->Texte(), QString());
}

TEST_F(Grille95Test, UnMotInconnuAjouteEstEcritDansLeDictionnaire)
{
    EcritReglages([](Reglages& r) {
        r.MotExistant = 1;
        r.MotValidAuto = 0;
    });
    int questions = 0;
    QString motDemande;
    bool grilleCouverte = false;
    Grille95* fenetre = nullptr;
    auto w = Fenetre([&](QDialog& d) {
        auto* question = qobject_cast<AjoutMot*>(&d);
        if (!question)
            return d.exec();
        ++questions;
        for (int i = 0; i < 6; ++i)
            motDemande += question->Relief(i)->Texte();
        grilleCouverte = Controle<QWidget>(*fenetre, QStringLiteral("Cache"))->isVisible();
        QTest::mouseClick(question->BoutonOui(), Qt::LeftButton);
        return d.result();
    });
    fenetre = w.get();
    ASSERT_TRUE(w->Demarre());
    w->show();
    const int avant = w->donnees().dictionnaire().NombreMots();
    w->CommandeBouton(0);
    TapeMot(*w, QStringLiteral("ZZZZZZ"));  // validated with its last letter

    ASSERT_EQ(questions, 1);
    EXPECT_EQ(motDemande, QStringLiteral("ZZZZZZ"));
    EXPECT_TRUE(grilleCouverte);
    EXPECT_TRUE(m_boites.messages.isEmpty());
    EXPECT_EQ(w->donnees().dictionnaire().NombreMots(), avant + 1);
    Dictionnaire relu(6);
    ASSERT_EQ(LitDictionnaire(Chemin(QStringLiteral("zirvo2K.da6")), 6, relu), ResultatLecture::Ok);
    EXPECT_EQ(relu.NombreMots(), avant + 1);
    EXPECT_EQ(relu.Mot(avant), QByteArray("ZZZZZZ"));
    // The proposal was evaluated on the first row.
    EXPECT_EQ(Controle(*w, QStringLiteral("Label1(0)"))->Texte(), QStringLiteral("Z"));
    EXPECT_FALSE(Controle<QWidget>(*w, QStringLiteral("Cache"))->isVisible());
}

// --- The windows of the command bar ------------------------------------------------------------

TEST_F(Grille95Test, LesReglagesChangentLaLongueurEtLAnimationEtLeFeuRedevientVert)
{
    EcritReglages([](Reglages& r) { r.CurAnim = 1; });
    int reglages = 0;
    auto w = Fenetre([&](QDialog& d) {
        if (auto* fenetre = qobject_cast<Regles*>(&d)) {
            if (++reglages == 1) {
                fenetre->findChild<QScrollBar*>(QStringLiteral("VScroll1"))->setValue(5);
                fenetre->findChild<QCheckBox*>(QStringLiteral("BoutonAnim"))->click();  // animation off
            }
            fenetre->findChild<QPushButton*>(QStringLiteral("OK"))->click();
            return d.result();
        }
        return d.exec();
    });
    ASSERT_TRUE(w->Demarre());
    w->show();
    const QPixmap allume = ImageJeu(QStringLiteral("ico0"));
    EXPECT_TRUE(MemeImage(Controle(*w, QStringLiteral("BoutImg(0)"))->ImageFond(), allume));

    w->CommandeBouton(1);
    ASSERT_EQ(reglages, 1);
    // Five-letter words, written to the file; the animation stays off and the
    // new-game light is lit, not left dim by the animation stopped for the window.
    EXPECT_EQ(w->donnees().CheminDictionnaire(), Chemin(QStringLiteral("zirvo2K.da5")));
    EXPECT_EQ(w->Tektonik()->geometry().width(), TwipsVersPixels(3010));
    const Reglages relus = LitConfiguration(m_dossier.path()).reglages;
    EXPECT_EQ(relus.Nombre, 5);
    EXPECT_EQ(relus.CurAnim, 0);
    EXPECT_FALSE(w->jeu().minuteries().TimerDemo);
    EXPECT_TRUE(MemeImage(Controle(*w, QStringLiteral("BoutImg(0)"))->ImageFond(), allume));
    EXPECT_EQ(w->Bouton(1)->Biseau(), Panneau3D::TypeBiseau::Aucun);

    // OK alone: the game background stays textured (an empty holder: dark
    // grey tiles), not left in the plain colour of OK until the window is
    // next activated.
    w->CommandeBouton(1);
    ASSERT_EQ(reglages, 2);
    EXPECT_EQ(w->grab().toImage().pixelColor(3, 300), QColor(0x40, 0x40, 0x40));
}

// The window's own background, painted from the tile at each paint: the
// texture from the top-left corner with the holder's dark grey under its
// transparent pixels, the dark grey alone for an empty holder, else the
// plain colour of the settings.
TEST_F(Grille95Test, LeFondDeLaFenetreEstLaTexturePaveeOuSaCouleur)
{
    const QImage tuile = TuileDistinctive();
    ASSERT_TRUE(tuile.save(Chemin(QStringLiteral("fond.png"))));
    const QColor gris(0x40, 0x40, 0x40);
    const struct
    {
        int typColJeu;
        const char* texture;
        QImage attendue;
        QColor dessous;
    } cas[] = {
        {1, "fond.png", tuile, gris},
        {1, "", QImage(), gris},
        {0, "fond.png", QImage(), CouleurWindows(0x563412)},
    };
    for (const auto& c : cas) {
        EcritReglages([&](Reglages& r) {
            r.TypColJeu = c.typColJeu;
            r.Futur1 = QString::fromLatin1(c.texture);
            r.MaxiJoueur = 0x563412;
        });
        auto w = Fenetre();
        ASSERT_TRUE(w->Demarre());
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        EXPECT_TRUE(PavageExact(PeintureSeule(*w), c.attendue, c.dessous, w->rect()))
            << c.typColJeu << " " << c.texture;
    }
}

TEST_F(Grille95Test, LeMasqueSuitLaFenetreEtSaCouleurChangeeLeRepeint)
{
    EcritReglages([](Reglages& r) {
        r.MaskBur = 1;
        r.TypColBur = 0;  // painted with the desktop colour
    });
    bool minimiseeAuOk = false;
    bool masqueCacheAuOk = false;
    quint32 couleurChoisie = 0;
    auto w = Fenetre([&](QDialog& d) {
        if (auto* fenetre = qobject_cast<Regles*>(&d)) {
            fenetre->ClicOnglet(1);
            fenetre->ClicPalette(fenetre->CouleurBureau() == 0x0000FF ? 1 : 0);
            couleurChoisie = fenetre->CouleurBureau();
            fenetre->Valide();
            minimiseeAuOk = d.parentWidget()->isMinimized();
            masqueCacheAuOk = Masque() && !Masque()->isVisible();
            return d.result();
        }
        return d.exec();
    });
    ASSERT_TRUE(w->Demarre());
    EXPECT_EQ(Masque(), nullptr);
    w->show();
    ASSERT_NE(Masque(), nullptr);
    EXPECT_TRUE(Masque()->isVisible());

    // Minimised, the game takes the mask along; restored, it brings it back.
    w->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(Masque()->isVisible());
    w->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(Masque()->isVisible());

    // A new desktop colour: OK minimises the game (the mask goes), the
    // settings command restores it, and the mask comes back in the new colour.
    w->CommandeBouton(1);
    EXPECT_TRUE(minimiseeAuOk);
    EXPECT_TRUE(masqueCacheAuOk);
    EXPECT_FALSE(w->isMinimized());
    ASSERT_TRUE(Masque()->isVisible());
    EXPECT_EQ(Masque()->ImageAffichee().toImage().pixelColor(5, 5), CouleurWindows(couleurChoisie));

    // Closing the game takes the mask away.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(Masque(), nullptr);
}

// The scores emptied in the high-score window are those the ranking gauge
// compares with: the next found word ranks at once.
TEST_F(Grille95Test, LesScoresEffacesDansLeurFenetreSontCeuxDeLaJaugeDeRang)
{
    EcritReglages([](Reglages& r) {
        r.OptionVal = 0;
        r.MotValidAuto = 1;
    });
    QByteArray table;
    for (int i = 0; i < 10; ++i)
        table += "\"ZIR\",\"" + QByteArray::number(900000 - i) + "\",\"9\",\"0\",\"01/01/2027\"\r\n";
    EcritFichier(QStringLiteral("zirvo2K.SC6"), table);
    int fenetres = 0;
    auto w = Fenetre([&](QDialog& d) {
        if (d.objectName() == QLatin1String("Scores")) {
            ++fenetres;
            m_boites.reponses = {true};
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            return int(QDialog::Accepted);
        }
        return d.exec();  // the loading window closes itself
    });
    ASSERT_TRUE(w->Demarre());
    w->show();
    ASSERT_EQ(w->donnees().scores().ValeurScore(9), 899991);
    const auto trouveMot = [&](bool suivant) {
        if (suivant)
            QTest::mouseClick(w->Suivant(), Qt::LeftButton);
        ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::MotEnCours);
        TapeMot(*w, w->jeu().partie().Mot1.trimmed());
        Tape(*w, Qt::Key_Return, QStringLiteral("\r"));
        Relache(*w, Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::EntreMots);
    };
    const auto rouges = [&] {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            n += Controle<Forme>(*w, QStringLiteral("Fond(%1)").arg(i))->Type() == Forme::TypeForme::Rectangle;
        return n;
    };
    // The gauge counts from the second word on: far below the table, unlit.
    w->CommandeBouton(0);
    trouveMot(false);
    trouveMot(true);
    ASSERT_GT(w->jeu().partie().Score, 0);
    EXPECT_EQ(rouges(), 0);

    w->CommandeBouton(2);
    ASSERT_EQ(fenetres, 1);
    ASSERT_EQ(w->donnees().scores().ValeurScore(0), 0);
    // First place: the five tiles of the gauge turn to red rectangles.
    trouveMot(true);
    EXPECT_EQ(rouges(), 5);
}

TEST_F(Grille95Test, LaFenetreDesSonsEcouteEtBasculeLIndicateur)
{
    EcritReglages([](Reglages& r) { r.SonsActifs = 0; });
    int fenetres = 0;
    bool indicateurCoupeApresLaCase = true;
    Grille95* jeu = nullptr;
    auto w = Fenetre([&](QDialog& d) {
        if (auto* sons = qobject_cast<Sons*>(&d)) {
            ++fenetres;
            sons->SelectionneEvenement(2);
            sons->Ecoute();  // heard even with the sounds off
            sons->findChild<QCheckBox*>(QStringLiteral("ActivationWav"))->click();
            indicateurCoupeApresLaCase = Controle(*jeu, QStringLiteral("Reg(3)"))->isVisible();
            sons->Valide();
            return d.result();
        }
        return d.exec();
    });
    jeu = w.get();
    ASSERT_TRUE(w->Demarre());
    w->show();
    ASSERT_TRUE(Controle(*w, QStringLiteral("Reg(3)"))->isVisible());
    w->CommandeBouton(4);
    ASSERT_EQ(fenetres, 1);
    EXPECT_EQ(m_sons->ecoutes, QStringList{w->reglages().FichiersSons.value(2)});
    EXPECT_FALSE(indicateurCoupeApresLaCase);
    EXPECT_EQ(w->reglages().SonsActifs, 1);
    EXPECT_EQ(LitConfiguration(m_dossier.path()).reglages.SonsActifs, 1);
}

TEST_F(Grille95Test, AProposLAideEtF1)
{
    EcritReglages();
    for (const char* nom : {"zirvo2Kf", "zirvo2Ku"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZIRVO_SOURCE_DIR "/data/") + QLatin1String(nom), Chemin(QLatin1String(nom))));
    QStringList montrees;
    auto w = Fenetre([&](QDialog& d) {
        montrees.append(d.metaObject()->className());
        if (qobject_cast<Apropos*>(&d))
            return 1;
        return d.exec();
    });
    ASSERT_TRUE(w->Demarre());
    w->show();
    w->CommandeBouton(5);
    EXPECT_TRUE(montrees.contains(QStringLiteral("Apropos")));

    w->CommandeBouton(6);
    ASSERT_NE(VisionneuseAide::InstanceExistante(), nullptr);
    EXPECT_EQ(VisionneuseAide::InstanceExistante()->FichierOuvert(), Chemin(QStringLiteral("zirvo2Kf")));
    EXPECT_EQ(w->Bouton(6)->Biseau(), Panneau3D::TypeBiseau::Aucun);
    FermeAide();
    ASSERT_EQ(VisionneuseAide::InstanceExistante(), nullptr);

    // F1 opens the same contents.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_F1);
    ASSERT_NE(VisionneuseAide::InstanceExistante(), nullptr);
    EXPECT_EQ(VisionneuseAide::InstanceExistante()->FichierOuvert(), Chemin(QStringLiteral("zirvo2Kf")));
    EXPECT_TRUE(m_boites.messages.isEmpty());
    // The help goes with the game.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(VisionneuseAide::InstanceExistante(), nullptr);
}

// A found word: its marks with their sounds, the word's sound, then the
// drawn ball's three circles over their declared time, before its sound.
// Asserted on the sequence's steps, not on the clock.
TEST_F(Grille95Test, LaBouleTireeSuitLeMotTrouveEtSeRemplitDeTroisCercles)
{
    EcritReglages([](Reglages& r) {
        r.MotValidAuto = 0;
        r.OptionVal = 0;
    });
    auto w = Fenetre([](QDialog& d) { return d.exec(); });
    ASSERT_TRUE(w->Demarre());
    w->show();
    w->CommandeBouton(0);
    ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::MotEnCours);
    const QString cache = w->jeu().partie().Mot1.left(6);

    std::vector<std::pair<PasSequence, int>> pas;
    QObject::connect(&w->sequenceur(), &Sequenceur::PasCommence,
                     [&](const PasSequence& p, int duree) { pas.emplace_back(p, duree); });
    int images = 0;
    int fins = 0;
    QObject::connect(&w->sequenceur(), &Sequenceur::Remplissage, [&](int, int, int) { ++images; });
    QObject::connect(&w->sequenceur(), &Sequenceur::FinRemplissage, [&](int) { ++fins; });
    TapeMot(*w, cache);
    ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::EntreMots);
    EXPECT_FALSE(w->jeu().SequenceEnCours());

    ASSERT_GE(pas.size(), 9u);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(pas[k].first, PasSequence::Son(SonLettreBienPlacee)) << k;
    EXPECT_EQ(pas[6].first, PasSequence::Son(SonMotTrouve));
    ASSERT_EQ(pas[7].first.type, PasSequence::Type::Remplissage);
    EXPECT_EQ(pas[7].second, 3 * Sequenceur::k_dureeCercleMs);
    EXPECT_GE(pas[7].second, 500);
    EXPECT_LE(pas[7].second, 700);
    const int cellule = pas[7].first.valeur;
    EXPECT_EQ(pas[8].first, PasSequence::Son(cellule < 0 ? SonBouleNoire : SonBouleJaune));
    for (size_t k = 0; k < pas.size(); ++k)
        if (pas[k].first.type == PasSequence::Type::Son)
            EXPECT_EQ(pas[k].second, -1) << "a sound lasts its own length";
    EXPECT_GE(images, 1);
    EXPECT_EQ(fins, 1);
    // Once over, the ball's picture is shown in its cell, the fill gone.
    if (cellule >= 0) {
        EXPECT_TRUE(Controle(*w, QStringLiteral("RoueIco(%1)").arg(cellule))->isVisibleTo(w.get()));
        EXPECT_FALSE(Controle(*w, QStringLiteral("Roue(%1)").arg(cellule))->RemplissageActif());
    } else {
        EXPECT_TRUE(Controle(*w, QStringLiteral("BoulePict"))->isVisibleTo(w.get()));
    }
}

// A game saved with one letter shown, then two shown and two obligatory
// letters chosen in the settings: the next new game resumes the saved game
// with its one letter, and the obligatory letters give way to it. Before, the
// input row held two letters the weight did not count, and the next quick
// toggle wrote a record the next start refused (every setting lost, the
// language window back).
TEST_F(Grille95Test, UneReprisePlieLesLettresObligatoiresALaPartieSauvee)
{
    EcritReglages([](Reglages& r) {
        r.OptionVal = 1;
        r.Aleatoire = 0;
        r.Futur3 = 0;
        r.MotValidAuto = 0;  // a full row is validated at once
    });
    int questions = 0, avis = 0, reglages = 0, versions = 0;
    auto modal = [&](QDialog& d) {
        if (auto* sauve = qobject_cast<Sauve*>(&d)) {
            if (sauve->BoutonOui()->isVisibleTo(sauve)) {
                ++questions;
                sauve->BoutonOui()->click();
            } else {
                ++avis;
                sauve->BoutonOk()->click();
            }
            return d.result();
        }
        if (auto* fenetre = qobject_cast<Regles*>(&d)) {
            ++reglages;
            fenetre->findChild<QScrollBar*>(QStringLiteral("VScroll3"))->setValue(2);
            fenetre->findChild<QScrollBar*>(QStringLiteral("VScroll5"))->setValue(2);
            fenetre->findChild<QPushButton*>(QStringLiteral("OK"))->click();
            return d.result();
        }
        if (qobject_cast<Version*>(&d))
            ++versions;
        if (qobject_cast<Lecture*>(&d))
            return d.exec();
        d.accept();  // a bonus line's congratulations, should one come
        return d.result();
    };
    auto w = Fenetre(modal);
    ASSERT_TRUE(w->Demarre());
    w->show();

    // A first word found, then the game stopped and saved.
    w->CommandeBouton(0);
    ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::MotEnCours);
    TapeMot(*w, w->jeu().partie().Mot1.left(6));
    ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::EntreMots);
    m_boites.reponses = {true};  // yes, stop the game
    w->CommandeBouton(0);
    ASSERT_EQ(questions, 1);
    ASSERT_TRUE(QFile::exists(Chemin(QStringLiteral("zirvo2K.SA6"))));

    // Two letters shown, two of them obligatory.
    w->CommandeBouton(1);
    ASSERT_EQ(reglages, 1);
    ASSERT_EQ(w->reglages().OptionVal, 2);
    ASSERT_EQ(w->reglages().Futur3, 2);
    ASSERT_EQ(LitConfiguration(m_dossier.path()).reglages.Futur3, 2);

    // The new game resumes the saved one, with its single shown letter.
    w->CommandeBouton(0);
    ASSERT_EQ(avis, 1);
    ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::MotEnCours);
    EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("zirvo2K.SA6"))));
    EXPECT_EQ(w->reglages().OptionVal, 1);
    EXPECT_EQ(w->reglages().Aleatoire, 0);
    EXPECT_EQ(w->reglages().Futur3, 1);
    const QString mot = w->jeu().partie().Mot1;
    EXPECT_EQ(Controle(*w, QStringLiteral("Saisie1(0)"))->Texte(), mot.left(1));
    EXPECT_EQ(Controle(*w, QStringLiteral("Saisie1(1)"))->Texte(), QString());
    EXPECT_EQ(Controle(*w, QStringLiteral("VisuPoids"))->Texte(), QStringLiteral("X 1.80"));  // one obligatory letter

    // A quick toggle rewrites the configuration: the next start takes it.
    QTest::mouseClick(Controle(*w, QStringLiteral("Reg(3)")), Qt::LeftButton);
    const ResultatConfiguration relue = LitConfiguration(m_dossier.path());
    EXPECT_EQ(relue.origine, OrigineConfiguration::Fichier);
    EXPECT_EQ(relue.reglages.Langage, 0);
    EXPECT_EQ(relue.reglages.SonsActifs, 1);
    EXPECT_EQ(relue.reglages.OptionVal, 1);
    EXPECT_EQ(relue.reglages.Futur3, 1);
    w.reset();
    auto suivante = Fenetre(modal);
    ASSERT_TRUE(suivante->Demarre());
    EXPECT_EQ(versions, 0);
    EXPECT_EQ(suivante->reglages().Langage, 0);
}

}

// --- End of a game and the stop question ------------------------------------------------------------

namespace {

// One proposal that is not the hidden word, on one of the ways a game takes
// it: Enter, the green key, a right click on the keyboard, or the thinking
// time running out (nothing typed, the countdown ticks).
enum class Voie { Clavier, ToucheVerte, ClicDroit, TempsEcoule };

void JoueEssaiPerdu(Grille95& w, Voie voie)
{
    const int essai = w.jeu().partie().EssaiCourant;
    const int erreurs = w.jeu().partie().NbErreurs;
    // Two letters the hidden word lacks: the proposal scores nothing, so a
    // game lost this way earns no place in the table, whatever word is drawn.
    const QString cache = w.jeu().partie().Mot1.left(6);
    QString absentes;
    for (const QChar c : QStringLiteral("ZYXWKQJVHB"))
        if (!cache.contains(c) && absentes.size() < 2)
            absentes += c;
    const QString proposition = QString(absentes).repeated(3);
    switch (voie) {
    case Voie::Clavier:
        TapeMot(w, proposition);
        Tape(w, Qt::Key_Return, QStringLiteral("\r"));
        Relache(w, Qt::Key_Return, QStringLiteral("\r"));
        break;
    case Voie::ToucheVerte:
        TapeMot(w, proposition);
        QTest::mousePress(w.Key(29), Qt::LeftButton);
        QTest::mouseRelease(w.Key(29), Qt::LeftButton);
        break;
    case Voie::ClicDroit:
        TapeMot(w, proposition);
        QTest::mousePress(w.Key(5), Qt::RightButton);
        QTest::mouseRelease(w.Key(5), Qt::RightButton);
        break;
    case Voie::TempsEcoule:
        for (int i = 0; i < 100 && w.jeu().partie().EssaiCourant == essai && w.jeu().partie().NbErreurs == erreurs;
             ++i) {
            w.jeu().TickTimer1();
            w.Synchronise();
        }
        break;
    }
}

} // namespace

TEST_F(Grille95Test, LaPartieFinieEstMontreeAvantLaSaisieDuNom)
{
    // Whatever way the last proposal of the third lost word came, the name
    // entry opens over the finished game: the lost word, three failures,
    // "<< Partie finie >>", the command bar with no game, no key pressed.
    struct Vu
    {
        bool ouverte = false;
        QString alerteur, erreurs, suivant, bouton0;
        bool suivantVisible = false, reglagesActif = false, touchesLevees = true;
    };
    const std::pair<const char*, Voie> voies[] = {
        {"keyboard", Voie::Clavier},
        {"green key", Voie::ToucheVerte},
        {"right click", Voie::ClicDroit},
        {"time-out", Voie::TempsEcoule},
    };
    for (const auto& [nom, voie] : voies) {
        SCOPED_TRACE(nom);
        CopieDonnees();
        EcritReglages([](Reglages& r) {
            r.OptionVal = 0;
            r.MotValidAuto = 1;
            r.IntervalTemps = 5;
            r.MotExistant = 0;
        });
        Vu vu;
        Grille95* fenetre = nullptr;
        auto w = Fenetre([&](QDialog& d) {
            if (qobject_cast<Lecture*>(&d))
                return d.exec();  // the loading window closes itself
            if (qobject_cast<Saisie*>(&d) && !vu.ouverte) {
                vu.ouverte = true;
                vu.alerteur = Controle(*fenetre, QStringLiteral("Alerteur"))->Texte();
                vu.erreurs = Controle(*fenetre, QStringLiteral("VisuErreurs(1)"))->Texte();
                vu.suivant = fenetre->Suivant()->text();
                vu.suivantVisible = fenetre->Suivant()->isVisible();
                vu.bouton0 = fenetre->Bouton(0)->Texte();
                // Shown as usable as the first button, which always is.
                vu.reglagesActif = fenetre->Bouton(1)->CouleurTexte() == fenetre->Bouton(0)->CouleurTexte();
                for (int k = 1; k <= 30; ++k)
                    vu.touchesLevees = vu.touchesLevees && fenetre->Key(k)->Biseau() != Panneau3D::TypeBiseau::Enfonce;
                return int(QDialog::Rejected);
            }
            return int(QDialog::Accepted);
        });
        fenetre = w.get();
        ASSERT_TRUE(w->Demarre());
        w->show();
        w->CommandeBouton(0);
        ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::MotEnCours);
        PartieEnCours::De(w->jeu()).NbErreurs = 2;  // the next lost word ends the game
        PartieEnCours::De(w->jeu()).Score = 500;    // with a score for the table
        const QString cache = w->jeu().partie().Mot1.trimmed();
        for (int essai = 0; essai < 6 && !vu.ouverte; ++essai)
            JoueEssaiPerdu(*w, voie);

        ASSERT_TRUE(vu.ouverte);
        EXPECT_EQ(vu.alerteur, QStringLiteral("Le mot était\n") + cache);
        EXPECT_EQ(vu.erreurs, QStringLiteral("3"));
        EXPECT_TRUE(vu.suivantVisible);
        EXPECT_EQ(vu.suivant, QStringLiteral("<< Partie finie >>"));
        EXPECT_EQ(vu.bouton0, QStringLiteral("Nouveau jeu"));
        EXPECT_TRUE(vu.reglagesActif);
        EXPECT_TRUE(vu.touchesLevees);
    }
}

// A command reached by Tab keeps the focus while the attempt lasts; the next
// attempt gives the keys back to the input row.
TEST_F(Grille95Test, ChaqueEssaiRendLeFocusALaLigneDeSaisie)
{
    EcritReglages([](Reglages& r) {
        r.OptionVal = 0;
        r.MotValidAuto = 1;
    });
    auto w = Fenetre();
    ASSERT_TRUE(w->Demarre());
    w->show();
    w->CommandeBouton(0);
    w->Bouton(2)->setFocus();
    w->Synchronise();
    ASSERT_EQ(w->focusWidget(), w->Bouton(2));
    JoueEssaiPerdu(*w, Voie::TempsEcoule);
    ASSERT_EQ(w->jeu().partie().EssaiCourant, 1);
    EXPECT_EQ(w->focusWidget(), w->GameTitr());
}

// The high-score file gone while a game was played: its end says so and
// ends the program, without asking a name for a table it cannot read.
TEST_F(Grille95Test, DesScoresDisparusPendantLaPartieTerminentLeJeuASaFin)
{
    EcritReglages([](Reglages& r) {
        r.OptionVal = 0;
        r.MotValidAuto = 1;
    });
    int saisies = 0;
    auto w = Fenetre([&](QDialog& d) {
        if (qobject_cast<Lecture*>(&d))
            return d.exec();
        if (qobject_cast<Saisie*>(&d))
            ++saisies;
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(w->Demarre());
    w->show();
    w->CommandeBouton(0);
    PartieEnCours::De(w->jeu()).NbErreurs = 2;  // the next lost word ends the game
    PartieEnCours::De(w->jeu()).Score = 500;    // with a score for the table
    ASSERT_TRUE(QFile::remove(Chemin(QStringLiteral("zirvo2K.SC6"))));
    m_boites.messages.clear();
    for (int essai = 0; essai < 6; ++essai)
        JoueEssaiPerdu(*w, Voie::Clavier);
    ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::PartieFinie);
    EXPECT_EQ(saisies, 0);
    ASSERT_EQ(m_boites.messages.size(), 1);
    EXPECT_EQ(m_boites.messages[0].texte, MessageEchecFichier(IdTexte::EchecScoresIntrouvables, 0));
    EXPECT_EQ(m_fin.appels, 1);
    EXPECT_EQ(m_fin.code, 1);
    EXPECT_TRUE(w->Termine());
}

// A game that ends while the window is minimised asks the name when it is
// restored, with the desktop mask already back behind it.
TEST_F(Grille95Test, LeMasqueRevientAvantLaSaisieDuNomDiffere)
{
    EcritReglages([](Reglages& r) {
        r.OptionVal = 0;
        r.MotValidAuto = 1;
        r.MaskBur = 1;
    });
    int saisies = 0;
    bool masqueVisible = false;
    auto w = Fenetre([&](QDialog& d) {
        if (qobject_cast<Lecture*>(&d))
            return d.exec();
        if (qobject_cast<Saisie*>(&d)) {
            ++saisies;
            masqueVisible = Masque() && Masque()->isVisible();
        }
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(w->Demarre());
    w->show();
    ASSERT_TRUE(Masque() && Masque()->isVisible());
    w->CommandeBouton(0);
    PartieEnCours::De(w->jeu()).NbErreurs = 2;  // the next lost word ends the game
    PartieEnCours::De(w->jeu()).Score = 500;    // with a score for the table
    w->setWindowState(Qt::WindowMinimized);
    ASSERT_FALSE(Masque()->isVisible());
    for (int essai = 0; essai < 6; ++essai)
        JoueEssaiPerdu(*w, Voie::Clavier);
    ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::PartieFinie);
    EXPECT_EQ(saisies, 0) << "not while minimised";

    w->setWindowState(Qt::WindowNoState);
    ASSERT_EQ(saisies, 1);
    EXPECT_TRUE(masqueVisible);
}

// While a row is marked letter by letter: the sound toggle takes at once
// and the next letters are silent; letters typed go to the next row; a
// command waits, its button inset, and opens once the marks are over.
TEST_F(Grille95Test, PendantLesMarquesLesSonsSeCoupentAussitotEtLesCommandesAttendent)
{
    EcritReglages([](Reglages& r) {
        r.OptionVal = 0;
        r.MotValidAuto = 1;
        r.SonsActifs = 1;
    });
    int scores = 0, apropos = 0;
    auto w = Fenetre([&](QDialog& d) {
        if (qobject_cast<Lecture*>(&d))
            return d.exec();
        if (d.objectName() == QStringLiteral("Scores"))
            ++scores;
        if (qobject_cast<Apropos*>(&d))
            ++apropos;
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(w->Demarre());
    w->show();
    w->CommandeBouton(0);
    QString faux = w->jeu().partie().Mot1.left(6);
    faux[0] = faux[0] == QLatin1Char('Z') ? QLatin1Char('Y') : QLatin1Char('Z');
    TapeMot(*w, faux);
    m_sons->retient = true;
    Tape(*w, Qt::Key_Return, QStringLiteral("\r"));
    Relache(*w, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(w->jeu().SequenceEnCours());
    ASSERT_EQ(m_sons->retenues.size(), 1u) << "the first letter's sound plays";
    // Enter's visual key rises after its flash, the marks still playing.
    auto* eclair = w->findChild<QTimer*>(QStringLiteral("EclairTouche"));
    ASSERT_TRUE(eclair && eclair->isActive());
    EXPECT_EQ(w->Key(29)->Biseau(), Panneau3D::TypeBiseau::Enfonce);
    eclair->stop();
    w->findChild<VueClavier*>()->FinEclair();
    EXPECT_EQ(w->Key(29)->Biseau(), Panneau3D::TypeBiseau::Releve);

    QTest::mouseClick(Controle(*w, QStringLiteral("Reg(2)")), Qt::LeftButton);
    EXPECT_EQ(w->reglages().SonsActifs, 0) << "at once";
    QTest::mouseClick(w->Bouton(2), Qt::LeftButton);
    EXPECT_EQ(scores, 0);
    EXPECT_EQ(w->Bouton(2)->Biseau(), Panneau3D::TypeBiseau::Enfonce);
    QTest::mouseClick(w->Bouton(5), Qt::LeftButton);  // a second command is refused, with a beep
    QTest::mouseClick(w->Bouton(3), Qt::LeftButton);  // greyed as shown: nothing
    EXPECT_EQ(m_boites.bips, 1);
    TapeMot(*w, QStringLiteral("AB"));
    EXPECT_EQ(w->jeu().SaisiesEnAttente(), 2) << "kept for the next row";

    const qsizetype avant = m_sons->actifs.size();
    m_sons->TermineRetenue();
    m_sons->retient = false;
    while (!m_sons->retenues.empty())
        m_sons->TermineRetenue();
    ASSERT_GT(m_sons->actifs.size(), avant);
    for (qsizetype i = avant; i < m_sons->actifs.size(); ++i)
        EXPECT_EQ(m_sons->actifs[i], 0) << "letter sound " << i << " asked with the sounds on";
    EXPECT_FALSE(w->jeu().SequenceEnCours());
    EXPECT_EQ(Controle(*w, QStringLiteral("Saisie1(0)"))->Texte(), QStringLiteral("A"));
    EXPECT_EQ(Controle(*w, QStringLiteral("Saisie1(1)"))->Texte(), QStringLiteral("B"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return scores == 1; }, 2000)) << "the waiting command runs";
    EXPECT_EQ(apropos, 0);
    EXPECT_NE(w->Bouton(2)->Biseau(), Panneau3D::TypeBiseau::Enfonce);
}

TEST_F(Grille95Test, ArretJeuResteEnfonceQuandLaQuestionEstOuverte)
{
    EcritReglages([](Reglages& r) {
        r.OptionVal = 0;
        r.MotValidAuto = 1;
        r.MotExistant = 0;
    });
    bool question = false;
    Panneau3D::TypeBiseau pendant = Panneau3D::TypeBiseau::Aucun;
    Grille95* fenetre = nullptr;
    auto w = Fenetre([&](QDialog& d) {
        if (qobject_cast<Lecture*>(&d))
            return d.exec();  // the loading window closes itself
        if (qobject_cast<Sauve*>(&d) && !question) {
            question = true;
            pendant = fenetre->Bouton(0)->Biseau();
        }
        return int(QDialog::Rejected);
    });
    fenetre = w.get();
    ASSERT_TRUE(w->Demarre());
    w->show();
    w->CommandeBouton(0);
    for (int essai = 0; essai < 6; ++essai)
        JoueEssaiPerdu(*w, Voie::Clavier);
    ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::EntreMots);
    m_boites.reponses = {true};  // yes, stop the game
    w->CommandeBouton(0);  // "Arrêt/Sauve" between words, a word played: the save question
    ASSERT_TRUE(question);
    EXPECT_EQ(pendant, Panneau3D::TypeBiseau::Enfonce);
    EXPECT_NE(w->Bouton(0)->Biseau(), Panneau3D::TypeBiseau::Enfonce);
}

// --- For a screen reader ---------------------------------------------------------------------

// The attempt grid reads as a table: a row per attempt, a column per letter,
// each cell its letter and mark in words; a reader finds cell (r, c) at child
// r * columns + c, as the AT-SPI bridge counts.
TEST_F(Grille95Test, LaGrilleDesEssaisSeLitCommeUnTableau)
{
    struct Cas { int langue; int nombre; const char* absente; const char* bienPlacee; const char* inconnue; const char* essai1; };
    const Cas cas[] = {
        {0, 5, ", absente", ", bien placée", "inconnue", "Essai 1 : "},
        {1, 7, ", absent", ", well placed", "unknown", "Attempt 1: "},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nombre);
        EcritReglages([&c](Reglages& r) {
            r.Langage = c.langue;
            r.Nombre = c.nombre;
            r.OptionVal = 0;     // no letter shown in advance
            r.MotValidAuto = 1;  // wait for Enter
            r.MotExistant = 0;   // any proposal is played
        });
        auto w = Fenetre();
        ASSERT_TRUE(w->Demarre());
        w->show();
        w->CommandeBouton(0);
        ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::MotEnCours);
        const int n = c.nombre;
        const QString cache = w->jeu().partie().Mot1.left(n);
        // The hidden word with its first letter changed for one it does not hold.
        QChar absente = QLatin1Char('A');
        while (cache.contains(absente))
            absente = QChar(absente.unicode() + 1);
        const QString proposition = absente + cache.mid(1);
        TapeMot(*w, proposition);
        Tape(*w, Qt::Key_Return, QStringLiteral("\r"));
        Relache(*w, Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_EQ(w->jeu().partie().EssaiCourant, 1);

        QAccessibleInterface* grille = QAccessible::queryAccessibleInterface(w->Tektonik());
        ASSERT_NE(grille, nullptr);
        QAccessibleTableInterface* table = grille->tableInterface();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(grille->role(), QAccessible::Table);
        EXPECT_EQ(table->rowCount(), 6);
        EXPECT_EQ(table->columnCount(), n);
        EXPECT_EQ(table->cellAt(0, n), nullptr);
        EXPECT_EQ(table->cellAt(6, 0), nullptr);
        EXPECT_EQ(table->cellAt(-1, 0), nullptr);
        for (int r = 0; r < 6; ++r)
            for (int k = 0; k < n; ++k) {
                QAccessibleInterface* cellule = table->cellAt(r, k);
                ASSERT_NE(cellule, nullptr) << r << "," << k;
                EXPECT_EQ(grille->child(r * n + k), cellule) << r << "," << k;
                EXPECT_EQ(grille->indexOfChild(cellule), r * n + k);
                QAccessibleTableCellInterface* place = cellule->tableCellInterface();
                ASSERT_NE(place, nullptr);
                EXPECT_EQ(place->rowIndex(), r);
                EXPECT_EQ(place->columnIndex(), k);
                EXPECT_EQ(place->table(), grille);
                EXPECT_EQ(cellule->parent(), grille);
            }
        // The played row: the letter it does not hold, then the well-placed ones.
        EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), absente + QString::fromUtf8(c.absente));
        for (int k = 1; k < n; ++k)
            EXPECT_EQ(table->cellAt(0, k)->text(QAccessible::Name), cache.mid(k, 1) + QString::fromUtf8(c.bienPlacee));
        // The next row: the known letters, not marked yet; the first one unknown.
        EXPECT_EQ(table->cellAt(1, 0)->text(QAccessible::Name), QString::fromUtf8(c.inconnue));
        EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Name), cache.mid(1, 1));
        EXPECT_TRUE(table->rowDescription(0).startsWith(QString::fromUtf8(c.essai1)));
        // After the attempts: the input row, still in the table's children.
        QAccessibleInterface* saisie = grille->child(6 * n);
        ASSERT_NE(saisie, nullptr);
        EXPECT_EQ(saisie->object()->objectName(), QStringLiteral("Relief(48)"));
        EXPECT_EQ(saisie->tableCellInterface(), nullptr);
    }
}

TEST_F(Grille95Test, LaFinDUnePartieMontreSesStatistiques)
{
    // A game over without a place in the table: the statistics window
    // follows, with the game counted and written; none was opened before.
    EcritReglages([](Reglages& r) {
        r.OptionVal = 0;
        r.MotValidAuto = 1;
    });
    QStringList fenetres;
    QString joueesVues;
    auto w = Fenetre([&](QDialog& d) {
        if (qobject_cast<Lecture*>(&d))
            return d.exec();
        fenetres << d.objectName();
        if (auto* bilan = qobject_cast<Bilan*>(&d))
            joueesVues = bilan->ValeurFigure(0) + "/" + bilan->ValeurFigure(1) + "/" + bilan->ValeurFigure(4);
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(w->Demarre());
    w->show();
    EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("zirvo2K.STA"))));
    w->CommandeBouton(0);
    ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::MotEnCours);
    PartieEnCours::De(w->jeu()).NbErreurs = 2;
    for (int essai = 0; essai < 6; ++essai)
        JoueEssaiPerdu(*w, Voie::Clavier);
    ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::PartieFinie);
    EXPECT_EQ(fenetres, QStringList{QStringLiteral("Bilan")});
    EXPECT_EQ(joueesVues, QStringLiteral("1/1/1"));
    const StatistiquesJeu lues = LitStatistiques(Chemin(QStringLiteral("zirvo2K.STA"))).statistiques.De(6, 0);
    EXPECT_EQ(lues.PartiesFinies, 1);
    EXPECT_EQ(lues.MotsPerdus, 1);
}

TEST_F(Grille95Test, LesIndicesDuClavierSuiventLeSecondFichierDeReglages)
{
    // On in zirvo2K.OPT: a proposal leaves its marks on the keys; the record
    // has no field of its own for it.
    EcritReglages([](Reglages& r) {
        r.OptionVal = 0;
        r.MotValidAuto = 0;
    });
    const QByteArray record = [&] {
        QFile f(Chemin(QStringLiteral("zirvo2K.INI")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EcritFichier(QStringLiteral("zirvo2K.OPT"), "ZIRVO2K-OPT,1\r\nIndicesClavier,1\r\n");
    auto w = Fenetre([](QDialog& d) { return qobject_cast<Lecture*>(&d) ? d.exec() : int(QDialog::Accepted); });
    ASSERT_TRUE(w->Demarre());
    w->show();
    w->CommandeBouton(0);
    ASSERT_EQ(w->jeu().partie().Etat, EtatJeu::MotEnCours);
    const QString mot = w->jeu().partie().Mot1.trimmed();
    TapeMot(*w, mot.left(1) + QString(mot.size() - 1, QChar(mot.at(0) == 'Q' ? 'J' : 'Q')));
    const int k = Clavier::TableTouches(mot.at(0).unicode(), 1);
    auto* marque = w->findChild<Forme*>(QStringLiteral("Indice(%1)").arg(k));
    ASSERT_NE(marque, nullptr);
    EXPECT_TRUE(marque->Marquee());
    EXPECT_EQ(marque->Type(), Forme::TypeForme::Rectangle);
    // The screen reader hears the hint with the key.
    EXPECT_EQ(w->Key(k)->accessibleName(), QString(mot.at(0)) + QStringLiteral(", bien placée"));

    // Off from the settings object: gone at once.
    w->reglagesAjoutes().DefinitEntier(QStringLiteral("IndicesClavier"), 0);
    EXPECT_FALSE(marque->Marquee());
    QFile f(Chemin(QStringLiteral("zirvo2K.INI")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), record);
}
