// zirvo-dico run as a separate process while this test holds the lock of the
// dictionary it is asked to change: it waits, gives up with a message and
// changes nothing; once the lock is released it does its work.
#include <QByteArray>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iterator>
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

    QLockFile verrou(dictionnaire + QStringLiteral(".lock"));
    ASSERT_TRUE(verrou.tryLock(0));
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

    verrou.unlock();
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
        QLockFile verrou(dictionnaire + QStringLiteral(".lock"));
        _exit(verrou.tryLock(0) ? 0 : 1);
    }
    int etat = 0;
    ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    ASSERT_TRUE(QFile::exists(dictionnaire + QStringLiteral(".lock")));

    EXPECT_EQ(LanceZirvoDico({QStringLiteral("add"), dictionnaire, QStringLiteral("LILAS")}), 0);
    EXPECT_EQ(Contenu(dictionnaire), QByteArray(" 2   BALLELILAS"));
    EXPECT_FALSE(QFile::exists(dictionnaire + QStringLiteral(".lock")));
}

} // namespace
