// SPDX-License-Identifier: GPL-3.0-or-later
// Something other than a plain file where the game keeps one of its files: a
// named pipe, a device, a link to one, a loop of links. No reader opens it
// (opening a pipe waits for a writer that never comes), each reports it the
// way it reports a file it cannot read, and no writer replaces it with a
// plain file. The devices here are made by the test in its own folder, with a
// device number no driver answers to.
#include "dictionary/FichierDictionnaire.h"
#include "dictionary/VerrouDictionnaire.h"
#include "options/FichierWave.h"
#include "storage/Configuration.h"
#include "storage/EcritureAtomique.h"
#include "storage/PartieSauvee.h"
#include "storage/ReglagesAjoutes.h"
#include "storage/Statistiques.h"
#include "storage/TableScores.h"
#include "storage/VerrouDossier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Nature { Tube, Peripherique };

// Makes the special file at `chemin`; false when this machine does not allow it.
bool Fabrique(Nature nature, const QString& chemin)
{
    const QByteArray nom = QFile::encodeName(chemin);
    if (nature == Nature::Tube)
        return mkfifo(nom.constData(), 0600) == 0;
    // Character device 240, reserved for local use: no driver behind it.
    return mknod(nom.constData(), S_IFCHR | 0600, makedev(240, 0)) == 0;
}

mode_t Type(const QString& chemin)
{
    struct stat s {};
    return stat(QFile::encodeName(chemin).constData(), &s) == 0 ? (s.st_mode & S_IFMT) : 0;
}

// Runs `lecture` in a child process and returns its exit code, or -1 when it
// had not returned after a long while (the reader blocked).
int DansUnEnfant(const std::function<int()>& lecture)
{
    const pid_t enfant = fork();
    if (enfant == 0) {
        alarm(30);
        _exit(lecture());
    }
    int statut = 0;
    waitpid(enfant, &statut, 0);
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

class FichiersSpeciaux : public ::testing::Test
{
protected:
    QString Chemin(const QString& nom) const { return dossier.filePath(nom); }
    QTemporaryDir dossier;
};

struct Lecteur
{
    const char* nom;
    const char* fichier;
    // 0 when the reader reported the file as it should.
    std::function<int(const QString& dossier, const QString& chemin)> lit;
};

const Lecteur k_lecteurs[] = {
    {"dictionary: incorrect file", "zirvo2K.da6",
     [](const QString&, const QString& c) {
         Dictionnaire d(6);
         return LitDictionnaire(c, 6, d) == ResultatLecture::FichierIncorrect ? 0 : 1;
     }},
    {"high scores: not found", "zirvo2K.SC6",
     [](const QString&, const QString& c) { return LitScores(c) ? 1 : 0; }},
    {"saved game: not resumed, left there", "zirvo2K.SA6",
     [](const QString&, const QString& c) { return !ReprendPartie(c) && QFileInfo::exists(c) ? 0 : 1; }},
    {"settings: defaults for this run", "zirvo2K.INI",
     [](const QString& d, const QString&) {
         return LitConfiguration(d).origine == OrigineConfiguration::DefautEnMemoire ? 0 : 1;
     }},
    {"statistics: empty, the player told", "zirvo2K.STA",
     [](const QString&, const QString& c) { return LitStatistiques(c).origine == OrigineStatistiques::Abime ? 0 : 1; }},
    {"second settings: the defaults", "zirvo2K.OPT",
     [](const QString& d, const QString&) {
         return LitReglagesAjoutes(d).origine == OrigineReglagesAjoutes::DefautEcrit ? 0 : 1;
     }},
    {"sound: not played", "wstart.wav",
     [](const QString&, const QString& c) { return LitFichierWave(c) ? 1 : 0; }},
};

} // namespace

TEST_F(FichiersSpeciaux, ReadersRefuseAPipeWithoutWaitingAndLeaveIt)
{
    for (const Lecteur& l : k_lecteurs) {
        const QString chemin = Chemin(l.fichier);
        ASSERT_TRUE(Fabrique(Nature::Tube, chemin));
        EXPECT_EQ(DansUnEnfant([&] { return l.lit(dossier.path(), chemin); }), 0)
            << l.nom << (" (-1: blocked)");
        EXPECT_EQ(Type(chemin), mode_t(S_IFIFO)) << l.nom << ": the pipe was replaced";
        // Through a link too.
        ASSERT_TRUE(QFile::rename(chemin, Chemin("tube")));
        ASSERT_TRUE(QFile::link(Chemin("tube"), chemin));
        EXPECT_EQ(DansUnEnfant([&] { return l.lit(dossier.path(), chemin); }), 0) << l.nom << " through a link";
        EXPECT_EQ(Type(Chemin("tube")), mode_t(S_IFIFO)) << l.nom;
        QFile::remove(chemin);
        QFile::remove(Chemin("tube"));
    }
}

TEST_F(FichiersSpeciaux, ALoopOfLinksOrABrokenLinkIsAMissingDictionary)
{
    ASSERT_TRUE(QFile::link(Chemin("b"), Chemin("zirvo2K.da5")));
    ASSERT_TRUE(QFile::link(Chemin("zirvo2K.da5"), Chemin("b")));
    ASSERT_TRUE(QFile::link(Chemin("nulle-part"), Chemin("zirvo2K.da6")));
    Dictionnaire d(5);
    EXPECT_EQ(LitDictionnaire(Chemin("zirvo2K.da5"), 5, d), ResultatLecture::FichierIntrouvable);
    EXPECT_EQ(LitDictionnaire(Chemin("zirvo2K.da6"), 6, d), ResultatLecture::FichierIntrouvable);
}

TEST_F(FichiersSpeciaux, WritersNeverReplaceWhatIsNotAPlainFile)
{
    const QString d = dossier.path();
    Reglages reglages = ReglagesParDefaut(d);
    Dictionnaire dico(6);
    dico.InsereA(0, "MAISON");
    const struct
    {
        const char* nom;
        const char* fichier;
        std::function<bool(QString*)> ecrit;
    } ecrivains[] = {
        {"settings", "zirvo2K.INI", [&](QString* e) { return EcritConfiguration(d, reglages, GuillemetsConfiguration::Commun, e); }},
        {"dictionary", "zirvo2K.da6", [&](QString* e) { return EcritDictionnaire(d + "/zirvo2K.da6", dico, {}, e); }},
        {"high scores", "zirvo2K.SC6", [&](QString* e) { return EcritScores(d + "/zirvo2K.SC6", ScoresEffaces(), e); }},
        {"saved game", "zirvo2K.SA6", [&](QString* e) { return SauvePartie(d + "/zirvo2K.SA6", PartieSauvee{}, e); }},
        {"statistics", "zirvo2K.STA", [&](QString* e) { return EcritStatistiques(d + "/zirvo2K.STA", Statistiques(), e); }},
    };

    const bool root = geteuid() == 0;
    for (const Nature nature : {Nature::Tube, Nature::Peripherique}) {
        const mode_t attendu = nature == Nature::Tube ? S_IFIFO : S_IFCHR;
        for (const auto& e : ecrivains) {
            for (const bool parLien : {false, true}) {
                const QString chemin = Chemin(e.fichier);
                const QString cible = parLien ? Chemin("cible") : chemin;
                if (!Fabrique(nature, cible)) {
                    ASSERT_FALSE(nature == Nature::Tube || root) << "cannot make the special file";
                    continue; // devices need root
                }
                if (parLien)
                    ASSERT_TRUE(QFile::link(cible, chemin));
                QString erreur;
                EXPECT_FALSE(e.ecrit(&erreur)) << e.nom;
                EXPECT_TRUE(erreur.contains("not a regular file")) << e.nom << ": " << erreur.toStdString();
                EXPECT_EQ(Type(cible), attendu) << e.nom << (parLien ? " through a link" : "");
                if (parLien)
                    EXPECT_TRUE(QFileInfo(chemin).isSymLink()) << e.nom;
                QFile::remove(chemin);
                QFile::remove(cible);
            }
        }
    }
    // A directory in its place is not replaced either.
    ASSERT_TRUE(QDir(d).mkdir("zirvo2K.SC6"));
    EXPECT_FALSE(EcritScores(d + "/zirvo2K.SC6", ScoresEffaces()));
    EXPECT_TRUE(QFileInfo(d + "/zirvo2K.SC6").isDir());
    // No temporary file is left behind by a refusal.
    EXPECT_EQ(QDir(d).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList{});
}

// The locks: the folder's zirvo2K.LCK and a dictionary's FILE.lock. What is
// not a plain file in their place is never opened (a pipe blocked the game
// before any window, a link to /dev/zero made it read without end): the game
// plays without a folder lock, a tool refuses to change the dictionary, and
// the thing stays as it was.
TEST_F(FichiersSpeciaux, LocksRefuseWhatIsNotAPlainFileWithoutWaiting)
{
    const QString d = dossier.path();
    const QString dictionnaire = Chemin("zirvo2K.da6");
    {
        QFile f(dictionnaire);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(" 1    MAISON");
    }
    const struct
    {
        const char* nom;
        QString chemin;
        std::function<int()> prend; // 0 when refused as it should be
    } verrous[] = {
        {"folder lock", Chemin(VerrouDossier::NomFichier()),
         [&] {
             VerrouDossier v(d);
             return v.PrendAuDemarrage().isEmpty() && v.EtatVerrou() == VerrouDossier::Etat::SansVerrou ? 0 : 1;
         }},
        {"dictionary lock", dictionnaire + ".lock",
         [&] {
             VerrouDictionnaire v(dictionnaire);
             const QString refus = v.Prend(0);
             // The game reads the dictionary as it is, and does not rewrite it.
             Dictionnaire lu(6);
             const bool jeu = LitDictionnaireDuJeu(dictionnaire, 6, lu) == ResultatLecture::Ok
                 && !EcritDictionnaireDuJeu(dictionnaire, lu);
             return refus.contains("is not a regular file") && !DictionnaireEnChangement(dictionnaire) && jeu ? 0 : 1;
         }},
    };
    const struct
    {
        const char* nom;
        mode_t type; // of what the lock's name leads to, left as it is
        std::function<bool(const QString&)> fabrique;
    } natures[] = {
        {"a named pipe", S_IFIFO, [](const QString& c) { return Fabrique(Nature::Tube, c); }},
        {"a device", S_IFCHR, [](const QString& c) { return Fabrique(Nature::Peripherique, c); }},
        {"a link to a pipe", S_IFIFO,
         [&](const QString& c) { return Fabrique(Nature::Tube, Chemin("tube")) && QFile::link(Chemin("tube"), c); }},
        {"a link to a zero device", S_IFCHR, [](const QString& c) { return QFile::link("/dev/zero", c); }},
        {"a link to a plain file", S_IFREG,
         [&](const QString& c) { return QFile(Chemin("plain")).open(QIODevice::WriteOnly) && QFile::link(Chemin("plain"), c); }},
        {"a directory", S_IFDIR, [](const QString& c) { return QDir().mkdir(c); }},
        {"a socket", S_IFSOCK,
         [](const QString& c) {
             sockaddr_un adresse{};
             adresse.sun_family = AF_UNIX;
             const QByteArray nom = QFile::encodeName(c);
             if (size_t(nom.size()) >= sizeof adresse.sun_path)
                 return false;
             memcpy(adresse.sun_path, nom.constData(), size_t(nom.size()));
             const int s = socket(AF_UNIX, SOCK_STREAM, 0);
             return s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
         }},
    };
    for (const auto& v : verrous) {
        for (const auto& n : natures) {
            if (!n.fabrique(v.chemin)) {
                ASSERT_TRUE(n.type == S_IFCHR && geteuid() != 0) << n.nom << ": cannot be made";
                continue; // a device node needs root
            }
            EXPECT_EQ(DansUnEnfant(v.prend), 0) << v.nom << ", " << n.nom << " (-1: blocked)";
            EXPECT_EQ(Type(v.chemin), n.type) << v.nom << ", " << n.nom << ": not left as it was";
            QDir(v.chemin).removeRecursively();
            for (const QString& autre : {v.chemin, Chemin("tube"), Chemin("plain")})
                QFile::remove(autre);
        }
    }
}
