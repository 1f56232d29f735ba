// SPDX-License-Identifier: GPL-3.0-or-later
// The folder lock's decision at start-up, and the clearing of the temporary
// files a save cut short leaves behind (two real processes: DeuxCopiesTest);
// what a lock file may say, and when it is stale.
#include "storage/Configuration.h"
#include "storage/EcritureAtomique.h"
#include "storage/VerrouDossier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <thread>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(VerrouDossier, StartClearsOnlyTheWritersOwnTemporaryFiles)
{
    QTemporaryDir dossier;
    const QStringList perimes = {"zirvo2K.INI.a1B2c3", "zirvo2K.da6.XyZ123", "zirvo2K.dk8.QwErTy",
                                 "zirvo2K.SC5.abcdef", "zirvo2K.SA7.000000", "zirvo2K.STA.Zz9Aa0",
                                 "zirvo2K.OPT.q1w2e3"};
    const QStringList gardes = {"zirvo2K.INI", "zirvo2K.da6", "zirvo2K.INI.bak", "zirvo2K.INI.abcdefg",
                                "zirvo2K.INI.abc-ef", "zirvo2K.da9.abcdef", "zirvo2K.SC.abcdef",
                                "notes.txt.abcdef", "ZIRVO2K.INI.abcdef", "wstart.wav",
                                // near misses: five letters, another extension or
                                // digit, a letter from beyond ASCII, a name around
                                "zirvo2K.INI.abcde", "zirvo2K.INI.abc12!", "zirvo2K.dk4.abcdef",
                                "zirvo2K.sa5.abcdef", "zirvo2K.STB.abcdef", "zirvo2K.da5.abcdé1", "zirvo2K.INI_abcdef",
                                "xzirvo2K.INI.abcdef", "zirvo2K.INI.abcdef~"};
    for (const QString& nom : perimes + gardes) {
        QFile f(dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Not plain files: left alone whatever their names.
    ASSERT_TRUE(QDir(dossier.path()).mkdir("zirvo2K.SC6.abcdef"));
    ASSERT_TRUE(QFile::link(dossier.filePath("zirvo2K.INI"), dossier.filePath("zirvo2K.SA6.abcdef")));

    VerrouDossier verrou(dossier.path());
    EXPECT_EQ(verrou.PrendAuDemarrage(), QString());
    EXPECT_EQ(verrou.EtatVerrou(), VerrouDossier::Etat::Pris);

    QStringList restants = QDir(dossier.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    QStringList attendus = gardes;
    attendus << "zirvo2K.SC6.abcdef" << "zirvo2K.SA6.abcdef" << VerrouDossier::NomFichier();
    restants.sort();
    attendus.sort();
    EXPECT_EQ(restants, attendus);
}

TEST(VerrouDossier, AFolderWhereNoLockCanBeMadeStillPlays)
{
    QTemporaryDir dossier;
    VerrouDossier verrou(dossier.filePath("absent/dessous"));
    EXPECT_EQ(verrou.PrendAuDemarrage(), QString());
    EXPECT_EQ(verrou.EtatVerrou(), VerrouDossier::Etat::SansVerrou);
    EXPECT_TRUE(verrou.PeutJouer());
}

TEST(VerrouDossier, TheMessageFollowsTheFolderSettingsElseTheLocale)
{
    QTemporaryDir dossier;
    const QLocale francais(QLocale::French, QLocale::France);
    const QLocale anglais(QLocale::English, QLocale::UnitedKingdom);
    // No settings yet, or the language not chosen: the locale's.
    EXPECT_EQ(LangueDossier(dossier.path(), francais), 0);
    EXPECT_EQ(LangueDossier(dossier.path(), anglais), 1);
    ASSERT_TRUE(EcritConfiguration(dossier.path(), ReglagesParDefaut(dossier.path())));
    EXPECT_EQ(LangueDossier(dossier.path(), francais), 0);
    Reglages r = ReglagesParDefaut(dossier.path());
    r.Langage = 1;
    ASSERT_TRUE(EcritConfiguration(dossier.path(), r));
    const QByteArray avant = [&] {
        QFile f(CheminConfiguration(dossier.path()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_EQ(LangueDossier(dossier.path(), francais), 1);
    // Read only: the file is as it was.
    QFile f(CheminConfiguration(dossier.path()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), avant);
}

namespace {

QByteArray LitVerrou(const QString& dossier)
{
    QFile f(QDir(dossier).filePath(VerrouDossier::NomFichier()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool EcritVerrou(const QString& dossier, const QByteArray& contenu)
{
    QFile f(QDir(dossier).filePath(VerrouDossier::NomFichier()));
    return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size() && f.flush();
}

// A thread of this process, for as long as the object lives; its id is a
// PID in the eyes of /proc.
class Fil
{
public:
    Fil()
    {
        m_fil = std::thread([this] {
            m_tid = gettid();
            std::unique_lock<std::mutex> verrou(m_mutex);
            m_pret.notify_all();
            m_fin.wait(verrou, [this] { return m_arret; });
        });
        std::unique_lock<std::mutex> verrou(m_mutex);
        m_pret.wait(verrou, [this] { return m_tid != 0; });
    }
    ~Fil()
    {
        {
            std::lock_guard<std::mutex> verrou(m_mutex);
            m_arret = true;
        }
        m_fin.notify_all();
        m_fil.join();
    }
    pid_t Tid() const { return m_tid; }

private:
    std::thread m_fil;
    std::mutex m_mutex;
    std::condition_variable m_pret, m_fin;
    pid_t m_tid = 0;
    bool m_arret = false;
};

// A process that ended: its PID, free again.
qint64 PidMort()
{
    const pid_t enfant = fork();
    if (enfant == 0)
        _exit(0);
    waitpid(enfant, nullptr, 0);
    return enfant;
}

} // namespace

// What a lock no live copy holds can say: the player is never kept out by it
// (an empty lock, as a power cut right after start leaves, said "already
// open" at every start). In a fresh PID namespace (a sandbox) the dead copy's
// PID may be the new game itself or one of its threads. Each is taken over,
// the lock then naming this process.
TEST(VerrouDossier, AnyLockNoLiveCopyHoldsIsTakenOver)
{
    const Fil fil;
    const InfoVerrou ici = InfoVerrou::CeProcessus();
    const auto avec = [&](const std::function<void(InfoVerrou&)>& change) {
        InfoVerrou i = ici;
        change(i);
        return FormateVerrou(i);
    };
    const struct
    {
        const char* nom;
        QByteArray contenu;
    } cas[] = {
        {"empty", QByteArray()},
        {"garbled", QByteArray("\x01\xff garbage\n", 11)},
        // The format of an earlier version, naming this very process.
        {"an old format", QByteArray::number(ici.pid) + '\n' + ici.application.toUtf8() + '\n' + ici.machine.toUtf8() + '\n'},
        {"cut short", FormateVerrou(ici).left(30)},
        {"5 MB", QByteArray(5 * 1024 * 1024, '7')},
        {"this very process", FormateVerrou(ici)},
        {"one of its threads", avec([&](InfoVerrou& i) { i.pid = fil.Tid(); })},
        {"a process gone", avec([](InfoVerrou& i) { i.pid = PidMort(); })},
        {"another host", avec([](InfoVerrou& i) { i.machine = "ailleurs"; i.pid = getppid(); })},
        {"another boot", avec([](InfoVerrou& i) { i.demarrage = "00000000-0000"; i.pid = getppid(); })},
        {"a live process started at another time", avec([](InfoVerrou& i) { i.pid = getppid(); })},
    };
    for (const bool sansNoyau : {false, true}) {
        // Where the file system has no kernel locks, the content alone tells.
        FichierVerrou::SimuleSansVerrouNoyau(sansNoyau);
        for (const auto& c : cas) {
            QTemporaryDir dossier;
            ASSERT_TRUE(EcritVerrou(dossier.path(), c.contenu));
            // Another program asking sees no game, and leaves the file as it is.
            EXPECT_FALSE(VerrouDossier::TenuParUnJeu(dossier.path())) << c.nom;
            EXPECT_EQ(LitVerrou(dossier.path()), c.contenu) << c.nom;
            {
                VerrouDossier verrou(dossier.path());
                EXPECT_EQ(verrou.PrendAuDemarrage(), QString()) << c.nom << (sansNoyau ? " (no kernel lock)" : "");
                EXPECT_EQ(verrou.EtatVerrou(), VerrouDossier::Etat::Pris) << c.nom;
                InfoVerrou lu;
                ASSERT_TRUE(AnalyseVerrou(LitVerrou(dossier.path()), &lu)) << c.nom;
                EXPECT_EQ(lu.pid, getpid()) << c.nom;
                EXPECT_EQ(lu.debut, ici.debut) << c.nom;
                // Held now: another try in the folder is refused (by the
                // kernel lock: without one, a lock naming this very process
                // is a dead copy's, as in a fresh PID namespace).
                if (!sansNoyau)
                    EXPECT_TRUE(VerrouDossier::TenuParUnJeu(dossier.path())) << c.nom;
            }
            // Let go: removed.
            EXPECT_FALSE(QFileInfo::exists(dossier.filePath(VerrouDossier::NomFichier()))) << c.nom;
        }
    }
    FichierVerrou::SimuleSansVerrouNoyau(false);
}

// Without kernel locks a live holder is known by its content: a process of
// that PID, started at that time, running that program.
TEST(VerrouDossier, WithoutKernelLocksALiveCopyIsToldByItsProcess)
{
    FichierVerrou::SimuleSansVerrouNoyau(true);
    QTemporaryDir dossier;
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    const pid_t copie = fork();
    if (copie == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        VerrouDossier verrou(dossier.path());
        const char pris = verrou.Prend() == VerrouDossier::Etat::Pris ? 'P' : 'N';
        (void)!write(tube[1], &pris, 1);
        for (;;)
            pause();
    }
    char pris = 0;
    ASSERT_EQ(read(tube[0], &pris, 1), 1);
    ASSERT_EQ(pris, 'P');
    const QByteArray sien = LitVerrou(dossier.path());
    InfoVerrou info;
    ASSERT_TRUE(AnalyseVerrou(sien, &info));
    EXPECT_EQ(info.pid, copie);
    EXPECT_TRUE(CopieVivante(info));
    EXPECT_TRUE(VerrouDossier::TenuParUnJeu(dossier.path()));
    EXPECT_EQ(VerrouDossier(dossier.path()).Prend(), VerrouDossier::Etat::DejaOuvert);

    // The same PID running another program is not a copy of the game.
    InfoVerrou autre = info;
    autre.executable = "/usr/bin/autre";
    EXPECT_FALSE(CopieVivante(autre));
    autre = info;
    ++autre.debut;
    EXPECT_FALSE(CopieVivante(autre));

    kill(copie, SIGKILL);
    waitpid(copie, nullptr, 0);
    EXPECT_FALSE(CopieVivante(info));
    EXPECT_EQ(VerrouDossier(dossier.path()).Prend(), VerrouDossier::Etat::Pris);
    FichierVerrou::SimuleSansVerrouNoyau(false);
    close(tube[0]);
    close(tube[1]);
}

TEST(VerrouDossier, TheLockFileSaysWhoHoldsIt)
{
    InfoVerrou info;
    info.pid = 4242;
    info.machine = "poste\nlà";
    info.demarrage = "b00t";
    info.debut = 1234567;
    info.executable = "/usr/games/zirvo 2001\n";
    info.application = "zirvo2001";
    InfoVerrou lu;
    ASSERT_TRUE(AnalyseVerrou(FormateVerrou(info), &lu));
    EXPECT_EQ(lu.pid, info.pid);
    EXPECT_EQ(lu.machine, info.machine);
    EXPECT_EQ(lu.demarrage, info.demarrage);
    EXPECT_EQ(lu.debut, info.debut);
    EXPECT_EQ(lu.executable, info.executable);
    EXPECT_EQ(lu.application, info.application);
    // One line more, a value missing, a PID of 0: garbled.
    for (const QByteArray& abime : {FormateVerrou(info) + "x=1\n", FormateVerrou(info).replace("start=1234567", "start="),
                                    FormateVerrou(info).replace("pid=4242", "pid=0")})
        EXPECT_FALSE(AnalyseVerrou(abime, &lu)) << abime.constData();
}

// A lock this process may not open, or only read, as one left by a copy run
// as another user: no live copy holds it, so it is made anew; in a folder
// that does not allow that, the game plays without a lock. Run as a user of
// no rights (root opens any file).
TEST(VerrouDossier, ALockThatCannotBeOpenedIsMadeAnew)
{
    QTemporaryDir dossier;
    ASSERT_EQ(chmod(QFile::encodeName(dossier.path()).constData(), 0777), 0);
    const auto enfant = [&](const std::function<bool()>& epreuve) {
        const pid_t pid = fork();
        if (pid == 0) {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(2);
            _exit(epreuve() ? 0 : 1);
        }
        int etat = 0;
        waitpid(pid, &etat, 0);
        return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    };
    const QByteArray verrou = QFile::encodeName(dossier.filePath(VerrouDossier::NomFichier()));
    for (const mode_t droits : {0000, 0444}) {
        SCOPED_TRACE(droits);
        EXPECT_EQ(enfant([&] {
                      const int f = open(verrou.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
                      if (f < 0 || write(f, "12345\n", 6) != 6 || fchmod(f, droits) != 0)
                          return false;
                      close(f);
                      VerrouDossier v(dossier.path());
                      return v.Prend() == VerrouDossier::Etat::Pris;
                  }),
                  0);
        EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(verrou)));
    }
    // In a folder the player may not change, it stays, and the game plays.
    ASSERT_TRUE(EcritVerrou(dossier.path(), QByteArray()));
    ASSERT_EQ(chmod(verrou.constData(), 0000), 0);
    ASSERT_EQ(chmod(QFile::encodeName(dossier.path()).constData(), 0555), 0);
    EXPECT_EQ(enfant([&] {
                  VerrouDossier v(dossier.path());
                  return v.PrendAuDemarrage().isEmpty() && v.EtatVerrou() == VerrouDossier::Etat::SansVerrou;
              }),
              0);
    EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(verrou)));
    chmod(QFile::encodeName(dossier.path()).constData(), 0700);
}
