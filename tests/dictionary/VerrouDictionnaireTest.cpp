// SPDX-License-Identifier: GPL-3.0-or-later
// zirvo-dico run as a separate process while this test holds the lock of the
// dictionary it is asked to change: it waits, gives up with a message and
// changes nothing; once the lock is released it does its work. In a folder
// where a game runs (another process holding the folder) it changes nothing;
// and the game itself does not write a dictionary while a tool holds it.
#include "dictionary/AjoutMotInconnu.h"
#include "dictionary/VerrouDictionnaire.h"
#include "dictionary/ui/Lecture.h"
#include "storage/FichierVerrou.h"
#include "storage/VerrouDossier.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <iterator>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString ZirvoDico() { return QStringLiteral(ZIRVO_BINARY_DIR "/zirvo-dico"); }

int LanceZirvoDico(const QStringList& arguments)
{
    QProcess p;
    p.start(ZirvoDico(), arguments);
    EXPECT_TRUE(p.waitForFinished(60000)) << "zirvo-dico did not end";
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

bool EcritOctets(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// A process of its own holding a lock (`prend` returns true once it holds
// it) until Libere (it calls `lache` and ends, as a tool finishing its
// change) or Tue (kill -9: the lock file stays behind, its process gone).
class Detenteur
{
public:
    explicit Detenteur(const std::function<bool()>& prend, const std::function<void()>& lache = {})
    {
        int pret[2], fin[2];
        if (pipe(pret) != 0 || pipe(fin) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(pret[0]);
            close(fin[1]);
            const char etat = prend() ? 'P' : 'N';
            (void)!write(pret[1], &etat, 1);
            char c;
            (void)!read(fin[0], &c, 1); // until the test closes its end
            if (lache)
                lache();
            _exit(0);
        }
        close(pret[1]);
        close(fin[0]);
        m_fin = fin[1];
        char etat = 0;
        m_pret = read(pret[0], &etat, 1) == 1 && etat == 'P';
        close(pret[0]);
    }
    ~Detenteur() { Tue(); }

    bool Pret() const { return m_pid > 0 && m_pret; }

    void Libere()
    {
        close(m_fin);
        m_fin = -1;
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

    void Tue()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        if (m_fin >= 0)
            close(m_fin);
        m_fin = -1;
    }

private:
    pid_t m_pid = -1;
    int m_fin = -1;
    bool m_pret = false;
};

TEST(VerrouDictionnaire, UnDictionnaireVerrouilleNestPasChange)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString dictionnaire = dossier.filePath(QStringLiteral("zirvo2K.da5"));
    const QByteArray avant(" 2   BALLEROUTE");
    {
        QFile f(dictionnaire);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(avant);
    }
    const QString liste = dossier.filePath(QStringLiteral("liste.txt"));
    {
        QFile f(liste);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("lilas\n");
    }

    FichierVerrou verrou(dictionnaire + QStringLiteral(".lock"));
    ASSERT_EQ(verrou.Prend(), FichierVerrou::Resultat::Pris);
    const struct Cas
    {
        const char* nom;
        QStringList arguments;
    } cas[] = {
        {"add", {QStringLiteral("add"), dictionnaire, QStringLiteral("LILAS")}},
        {"remove", {QStringLiteral("remove"), dictionnaire, QStringLiteral("BALLE")}},
        {"build", {QStringLiteral("build"), QStringLiteral("-o"), dictionnaire, liste}},
    };
    // All three at once: each waits its few seconds for the lock.
    QProcess processus[std::size(cas)];
    for (size_t i = 0; i < std::size(cas); ++i)
        processus[i].start(ZirvoDico(), cas[i].arguments);
    for (size_t i = 0; i < std::size(cas); ++i) {
        QProcess& p = processus[i];
        ASSERT_TRUE(p.waitForFinished(60000)) << cas[i].nom;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << cas[i].nom;
        EXPECT_EQ(p.exitCode(), 1) << cas[i].nom;
        const QString erreurs = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(erreurs.contains(QStringLiteral("another process"))) << cas[i].nom << ": " << erreurs.toStdString();
    }
    EXPECT_EQ(Contenu(dictionnaire), avant);

    verrou.Libere();
    EXPECT_EQ(LanceZirvoDico({QStringLiteral("add"), dictionnaire, QStringLiteral("LILAS")}), 0);
    EXPECT_EQ(Contenu(dictionnaire), QByteArray(" 3   BALLELILASROUTE"));
    EXPECT_FALSE(QFile::exists(dictionnaire + QStringLiteral(".lock")));
}

TEST(VerrouDictionnaire, UnVerrouLaisseParUnProcessusTermineEstRepris)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString dictionnaire = dossier.filePath(QStringLiteral("zirvo2K.da5"));
    {
        QFile f(dictionnaire);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(" 1   BALLE");
    }
    // A process that takes the lock and ends without releasing it, as one
    // killed in the middle of its work.
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        FichierVerrou verrou(dictionnaire + QStringLiteral(".lock"));
        _exit(verrou.Prend() == FichierVerrou::Resultat::Pris ? 0 : 1);
    }
    int etat = 0;
    ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    ASSERT_TRUE(QFile::exists(dictionnaire + QStringLiteral(".lock")));

    EXPECT_EQ(LanceZirvoDico({QStringLiteral("add"), dictionnaire, QStringLiteral("LILAS")}), 0);
    EXPECT_EQ(Contenu(dictionnaire), QByteArray(" 2   BALLELILAS"));
    EXPECT_FALSE(QFile::exists(dictionnaire + QStringLiteral(".lock")));
}

TEST(VerrouDictionnaire, LOutilNeChangePasLesDictionnairesDUnJeuOuvert)
{
    QTemporaryDir jeu, ailleurs;
    ASSERT_TRUE(jeu.isValid() && ailleurs.isValid());
    const QString dictionnaire = jeu.filePath(QStringLiteral("zirvo2K.da5"));
    const QByteArray avant(" 2   BALLEROUTE");
    ASSERT_TRUE(EcritOctets(dictionnaire, avant));
    const QString liste = ailleurs.filePath(QStringLiteral("liste.txt"));
    ASSERT_TRUE(EcritOctets(liste, "lilas\nmerle\n"));
    // The game's dictionary reached from another folder.
    const QString lien = ailleurs.filePath(QStringLiteral("lien.da5"));
    ASSERT_TRUE(QFile::link(dictionnaire, lien));

    // A game running in the folder, in a process of its own.
    VerrouDossier verrouJeu(jeu.path());
    auto partie = std::make_unique<Detenteur>([&] { return verrouJeu.Prend() == VerrouDossier::Etat::Pris; });
    ASSERT_TRUE(partie->Pret());

    const struct Cas
    {
        const char* nom;
        QStringList arguments;
    } cas[] = {
        {"add", {QStringLiteral("add"), dictionnaire, QStringLiteral("LILAS")}},
        {"remove", {QStringLiteral("remove"), dictionnaire, QStringLiteral("BALLE")}},
        {"build", {QStringLiteral("build"), QStringLiteral("-o"), dictionnaire, liste}},
        {"build, new file", {QStringLiteral("build"), QStringLiteral("-o"), jeu.filePath(QStringLiteral("neuf.da5")), liste}},
        {"add through a link", {QStringLiteral("add"), lien, QStringLiteral("LILAS")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QProcess p;
        p.start(ZirvoDico(), c.arguments);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 1);
        const QString erreurs = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(erreurs.contains(QStringLiteral("Zirvo 2001 is open in %1 ").arg(jeu.path())))
            << erreurs.toStdString();
        EXPECT_EQ(Contenu(dictionnaire), avant);
        EXPECT_FALSE(QFile::exists(jeu.filePath(QStringLiteral("neuf.da5"))));
        EXPECT_FALSE(QFile::exists(dictionnaire + QStringLiteral(".lock")));
    }
    // Reading is no change: the game's files can be looked at while it runs.
    EXPECT_EQ(LanceZirvoDico({QStringLiteral("find"), dictionnaire, QStringLiteral("ROUTE")}), 0);

    // The game killed: its lock is stale and no longer stands in the way.
    partie->Tue();
    ASSERT_TRUE(QFile::exists(jeu.filePath(VerrouDossier::NomFichier())));
    EXPECT_EQ(LanceZirvoDico({QStringLiteral("add"), dictionnaire, QStringLiteral("LILAS")}), 0);
    EXPECT_EQ(Contenu(dictionnaire), QByteArray(" 3   BALLELILASROUTE"));
    // Nor does it keep a game from starting there afterwards.
    VerrouDossier suivante(jeu.path());
    EXPECT_EQ(suivante.Prend(), VerrouDossier::Etat::Pris);
}

TEST(VerrouDictionnaire, LeJeuNEcritPasUnDictionnaireQuUnOutilChange)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("zirvo2K.da5"));
    const QByteArray avant(" 2   BALLEROUTE");
    ASSERT_TRUE(EcritOctets(chemin, avant));

    // A tool in the middle of its change, in a process of its own.
    FichierVerrou verrou(chemin + QStringLiteral(".lock"));
    auto outil = std::make_unique<Detenteur>([&] { return verrou.Prend() == FichierVerrou::Resultat::Pris; }, [&] { verrou.Libere(); });
    ASSERT_TRUE(outil->Pret());

    // The game starting meanwhile still reads the file as it is.
    Dictionnaire d(5);
    ASSERT_EQ(LitDictionnaireDuJeu(chemin, 5, d), ResultatLecture::Ok);
    EXPECT_EQ(d.Mots(), (QVector<QByteArray>{"BALLE", "ROUTE"}));

    // Its write is refused, told as a write failure; the word stays in memory.
    const ResultatAjoutMot refuse = AjouteMotInconnu(d, "LILAS", chemin);
    EXPECT_TRUE(refuse.EchecEcriture());
    EXPECT_TRUE(refuse.erreur.contains(QStringLiteral("another process"))) << refuse.erreur.toStdString();
    EXPECT_EQ(Contenu(chemin), avant);
    EXPECT_EQ(d.Mots(), (QVector<QByteArray>{"BALLE", "LILAS", "ROUTE"}));

    // The tool done: the next write holds every word.
    outil->Libere();
    const ResultatAjoutMot ecrit = AjouteMotInconnu(d, "MERLE", chemin);
    EXPECT_TRUE(ecrit.ecrit) << ecrit.erreur.toStdString();
    EXPECT_EQ(Contenu(chemin), QByteArray(" 4   BALLELILASMERLEROUTE"));
    EXPECT_FALSE(QFile::exists(chemin + QStringLiteral(".lock")));
}

// The loading window met with a tool in the middle of a change: it waits for
// the change from the event loop (never blocking the window) and reads it
// whole once the tool is done.
TEST(VerrouDictionnaire, LaFenetreDeChargementLitLeChangementDUnOutilUneFoisFini)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("zirvo2K.da5"));
    ASSERT_TRUE(EcritOctets(chemin, QByteArray(" 1   BALLE")));

    FichierVerrou verrou(chemin + QStringLiteral(".lock"));
    auto outil = std::make_unique<Detenteur>([&] { return verrou.Prend() == FichierVerrou::Resultat::Pris; },
                                             [&] {
                                                 EcritOctets(chemin, QByteArray(" 2   BALLEROUTE"));
                                                 verrou.Libere();
                                             });
    ASSERT_TRUE(outil->Pret());
    EXPECT_TRUE(DictionnaireEnChangement(chemin));

    Dictionnaire d(5);
    Lecture lecture(chemin, 5, 0, d);
    QSignalSpy fin(&lecture, &QDialog::finished);
    lecture.show();
    // The window is looked at again and again; its load has not run.
    for (int tour = 0; tour < 3; ++tour) {
        QTest::qWait(2 * k_repriseVerrouJeuMs);
        EXPECT_FALSE(lecture.ChargementFait());
    }

    outil->Libere();
    EXPECT_FALSE(DictionnaireEnChangement(chemin));
    ASSERT_TRUE(fin.wait(5000));
    EXPECT_EQ(lecture.Resultat(), ResultatLecture::Ok);
    EXPECT_EQ(d.Mots(), (QVector<QByteArray>{"BALLE", "ROUTE"}));
}

} // namespace
