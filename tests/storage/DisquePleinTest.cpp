// SPDX-License-Identifier: GPL-3.0-or-later
// Saving on a full disk: a real small filesystem is mounted for the test and
// filled to the last byte, then every write the windows make is tried on it.
// Each reports the failure (the window then shows "Erreur d'écriture !" /
// "Write failure !" and "Veuillez réinstaller le jeu."), the file on disk is
// still the previous one, byte for byte, and the change stays in memory.
//
// Mounting needs root; otherwise the test reports itself skipped.
#include "dictionary/AjoutMotInconnu.h"
#include "dictionary/FichierDictionnaire.h"
#include "dictionary/RechercheMot.h"
#include "storage/Configuration.h"
#include "storage/InsertionScore.h"
#include "storage/PartieSauvee.h"
#include "storage/Statistiques.h"
#include "storage/TableScores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/mount.h>
#include <unistd.h>

namespace {

QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Word i of `longueur` letters in alphabetical order: AAAAA, AAAAB, ...
QByteArray MotNumero(int i, int longueur)
{
    QByteArray mot(longueur, 'A');
    for (int k = longueur - 1; k >= 0 && i > 0; --k, i /= 26)
        mot[k] = char('A' + i % 26);
    return mot;
}

// Every other word, so that the odd ones can be added.
Dictionnaire Dico(int longueur, int nombre)
{
    Dictionnaire d(longueur);
    d.Redimensionne(nombre);
    for (int i = 0; i < nombre; ++i)
        d.DefinitMot(i, MotNumero(2 * i, longueur));
    return d;
}

// A tmpfs of its own, mounted on a private directory and taken down at the end.
class DisquePlein : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "mounting a small filesystem needs root";
        ASSERT_TRUE(racine.isValid());
        const QByteArray point = QFile::encodeName(racine.path());
        if (mount("tmpfs", point.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0700") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        monte = true;
        dossier = racine.path();
    }

    void TearDown() override
    {
        if (monte)
            umount2(QFile::encodeName(racine.path()).constData(), MNT_DETACH);
    }

    // Fills the filesystem until not one more byte fits.
    void Remplit()
    {
        const int fd = ::open(QFile::encodeName(dossier + "/remplissage").constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray bloc(4096, 'x');
        while (::write(fd, bloc.constData(), size_t(bloc.size())) > 0) {
        }
        while (::write(fd, bloc.constData(), 1) > 0) {
        }
        ::close(fd);
    }

    void Libere() { QFile::remove(dossier + "/remplissage"); }

    // The names in the folder other than the game's files and the filler:
    // a failed save leaves no temporary file behind.
    QStringList Restes(const QStringList& fichiers) const
    {
        QStringList restes = QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        restes.removeAll(QStringLiteral("remplissage"));
        for (const QString& f : fichiers)
            restes.removeAll(QFileInfo(f).fileName());
        return restes;
    }

    QTemporaryDir racine;
    bool monte = false;
    QString dossier;
};

// One save a window makes: `prepare` writes the previous file while there is
// room, `sauve` makes the change in memory and writes it, `enMemoire` tells
// whether the change is still held in memory.
struct Sauvegarde
{
    const char* nom;
    QString fichier;
    std::function<void()> prepare;
    std::function<bool()> sauve;
    std::function<bool()> enMemoire;
};

} // namespace

TEST_F(DisquePlein, EverySaveFailsKeepsTheOldFileAndTheChangeInMemory)
{
    const QString d = dossier;
    const QLocale francais(QLocale::French, QLocale::France);

    Reglages reglages = ReglagesParDefaut(d);
    TableScores scores = ScoresEffaces();
    Statistiques stats;
    TableScores scoresEfface = ScoresEffaces();
    // Small files stay within the writer's buffer; the large dictionary does not.
    Dictionnaire petitDico = Dico(6, 40);
    Dictionnaire grandDico = Dico(8, 4000);
    const PartieSauvee partie = [] {
        PartieSauvee p;
        p.Boules[3] = 1;
        p.OptionVal = 2;
        p.Aleatoire = 1;
        p.IntervalTemps = 40;
        p.MotExistant = 0;
        p.Poidscore = "1,20";
        p.Score = 1234;
        p.NbErreurs = 1;
        p.NbMotsJoues = 5;
        return p;
    }();

    const std::vector<Sauvegarde> sauvegardes = {
        {"settings (quick toggle, settings and sounds windows, language)", CheminConfiguration(d),
         [&] { EcritConfiguration(d, reglages); },
         [&] {
             reglages.MotExistant = 1;
             return EcritConfiguration(d, reglages, GuillemetsConfiguration::FenetreReglages);
         },
         [&] { return reglages.MotExistant == 1; }},
        {"new high score", d + "/zirvo2K.SC6", [&] { EcritScores(d + "/zirvo2K.SC6", scores); },
         [&] {
             const IssueInsertionScore issue = InsereScorePartie(
                 d + "/zirvo2K.SC6", scores, 700, 5, 1, [] { return QStringLiteral("ZOE"); },
                 QDate(2026, 12, 15), francais);
             return issue.etat == IssueInsertionScore::Etat::Classe && issue.ecrit;
         },
         [&] { return scores.entrees[0].nom == QLatin1String("ZOE"); }},
        {"erased high scores", d + "/zirvo2K.SC7",
         [&] {
             scoresEfface.entrees[0] = EntreeScore{"GARDE", "900", "9", "1", "14/12/2026"};
             EcritScores(d + "/zirvo2K.SC7", scoresEfface);
         },
         [&] { return EffaceScoresFichier(d + "/zirvo2K.SC7", scoresEfface); },
         // A failed erase keeps the entries, as the file does.
         [&] { return scoresEfface.entrees[0].nom == QLatin1String("GARDE"); }},
        {"unknown word added", d + "/zirvo2K.da6", [&] { EcritDictionnaire(d + "/zirvo2K.da6", petitDico); },
         [&] { return !AjouteMotInconnu(petitDico, MotNumero(3, 6), d + "/zirvo2K.da6").EchecEcriture(); },
         [&] { return petitDico.NombreMots() == 41; }},
        {"dictionary editor closed", d + "/zirvo2K.da8", [&] { EcritDictionnaire(d + "/zirvo2K.da8", grandDico); },
         [&] {
             SupprimeMot(grandDico, MotNumero(0, 8));
             return EcritDictionnaire(d + "/zirvo2K.da8", grandDico);
         },
         [&] { return grandDico.NombreMots() == 3999 && !RechercheMot(grandDico, MotNumero(0, 8)).Trouve; }},
        {"saved game", d + "/zirvo2K.SA6", [&] { SauvePartie(d + "/zirvo2K.SA6", PartieSauvee{}); },
         [&] { return SauvePartie(d + "/zirvo2K.SA6", partie); },
         [] { return true; }},
        {"statistics after a word", CheminStatistiques(d), [&] { EcritStatistiques(CheminStatistiques(d), stats); },
         [&] {
             stats.De(6, 0).MotTrouve(2);
             return EcritStatistiques(CheminStatistiques(d), stats);
         },
         [&] { return stats.De(6, 0).TrouvesAuEssai[1] == 1; }},
    };

    QStringList fichiers;
    std::vector<QByteArray> avant;
    for (const Sauvegarde& s : sauvegardes) {
        s.prepare();
        fichiers << s.fichier;
        avant.push_back(Contenu(s.fichier));
        ASSERT_GT(avant.back().size(), 0) << s.nom;
    }
    Remplit();
    for (size_t i = 0; i < sauvegardes.size(); ++i) {
        const Sauvegarde& s = sauvegardes[i];
        EXPECT_FALSE(s.sauve()) << s.nom << ": reported as saved on a full disk";
        EXPECT_EQ(Contenu(s.fichier), avant[i]) << s.nom << ": the previous file was not kept";
        EXPECT_TRUE(s.enMemoire()) << s.nom << ": the change was lost in memory";
    }
    EXPECT_EQ(Restes(fichiers).join(' '), QString());

    // Room again: the same saves go through.
    Libere();
    for (const Sauvegarde& s : sauvegardes)
        EXPECT_TRUE(s.sauve()) << s.nom;
    EXPECT_EQ(LitConfiguration(d).reglages.MotExistant, 1);
    EXPECT_EQ(LitScores(d + "/zirvo2K.SC6")->entrees[0].nom, QStringLiteral("ZOE"));
    EXPECT_EQ(LitScores(d + "/zirvo2K.SC7")->entrees[0].nom, QStringLiteral("ZIRVO 2001"));
    const std::optional<PartieSauvee> relue = LitPartieSauvee(d + "/zirvo2K.SA6");
    ASSERT_TRUE(relue);
    EXPECT_EQ(relue->Score, 1234);
    EXPECT_EQ(LitStatistiques(CheminStatistiques(d)).statistiques.De(6, 0).TrouvesAuEssai[1], 2);
}

TEST_F(DisquePlein, TheDefaultSettingsAreNotLeftEmptyOnAFullDisk)
{
    // First start on a full disk: no settings file can be written, the game
    // runs on the defaults and leaves no empty file to be read next time.
    Remplit();
    const ResultatConfiguration lu = LitConfiguration(dossier);
    EXPECT_EQ(lu.origine, OrigineConfiguration::DefautEnMemoire);
    EXPECT_FALSE(QFileInfo::exists(CheminConfiguration(dossier)));
    EXPECT_EQ(Restes({}).join(' '), QString());
}
