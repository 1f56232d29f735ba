// The game's data directory: which one the command line chooses, and its
// filling with the installed data, which never touches the player's files.
#include "storage/EcritureAtomique.h"
#include "storage/RepertoireDonnees.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The marker text keeps a file that cannot be opened distinct from an empty one.
QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Replaces any earlier content. A failed ASSERT here leaves only this helper; the calling test
// goes on.
void Ecrit(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(chemin);
    f.write(contenu);
}

// Hidden and system entries are included so that a leftover temporary file or a broken link shows
// up too. The order is by name and case-sensitive, capitals first.
QStringList Noms(const QString& repertoire)
{
    return QDir(repertoire).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
}

// Sets an environment variable for the life of the object.
class Environnement
{
public:
    // The old value and whether there was one are read in the initialisers, before the body
    // changes anything. A null valeur unsets the variable; an empty but non-null one would set it
    // to nothing.
    Environnement(const char* nom, const QByteArray& valeur)
        : m_nom(nom), m_avant(qgetenv(nom)), m_defini(qEnvironmentVariableIsSet(nom))
    {
        if (valeur.isNull())
            qunsetenv(nom);
        else
            qputenv(nom, valeur);
    }
    ~Environnement()
    {
        // Without the flag, a variable that was not set before would come back set but empty.
        if (m_defini)
            qputenv(m_nom, m_avant);
        else
            qunsetenv(m_nom);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* m_nom;
    QByteArray m_avant;
    bool m_defini;
};

// Gives each test its own installed folder, filled by SetUp, and the path of a player's folder
// that does not exist yet. Both lie under one temporary folder, removed with the fixture.
class RepertoireDonneesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        installees = dossier.filePath(QStringLiteral("share/zirvo2001"));
        ASSERT_TRUE(QDir().mkpath(installees));
        // The installed data, with what must never reach a player's folder.
        for (const char* nom : {"zirvo2K.da6", "zirvo2K.SC6", "zirvo2Kf", "wstart.wav", "texture11.gif",
                                "README.md", "zirvo2K.INI", "zirvo2K.SA6", ".cache"})
            Ecrit(installees + QLatin1Char('/') + QLatin1String(nom), QByteArray("installed ") + nom);
        // A subfolder of the installed data is not copied either: it is missing from livres.
        ASSERT_TRUE(QDir(installees).mkdir(QStringLiteral("a-folder")));
        // Only the path is set. Its parents do not exist, so Prepare has to create the whole
        // chain.
        joueur = dossier.filePath(QStringLiteral("home/.local/share/zirvo2001"));
    }
    // Turns the simulated failure off even when an assertion leaves a test early, so that it
    // cannot reach the next test.
    void TearDown() override { SimuleEchecEcriture(-1); }

    QString Joueur(const char* nom) const { return joueur + QLatin1Char('/') + QLatin1String(nom); }

    // The five installed names that Prepare copies, out of the nine files SetUp writes. They stand
    // in the order Noms returns, since the lists are compared whole: SC6 before da6, capitals
    // first.
    const QStringList livres = {"texture11.gif", "wstart.wav", "zirvo2K.SC6", "zirvo2K.da6", "zirvo2Kf"};
    QTemporaryDir dossier;
    QString installees;
    QString joueur;
};

} // namespace

TEST_F(RepertoireDonneesTest, FirstStartCreatesTheFolderWithEveryShippedFile)
{
    // The report must agree with the disk: p.copies lists what was copied, Noms what is there, and
    // then each content is compared.
    const auto p = RepertoireDonnees::Prepare(joueur, installees);
    ASSERT_TRUE(p.ok) << qPrintable(p.erreur);
    EXPECT_EQ(p.repertoire, joueur);
    EXPECT_EQ(p.copies, livres);
    EXPECT_EQ(Noms(joueur), livres);
    for (const QString& nom : livres)
        EXPECT_EQ(Contenu(joueur + '/' + nom), "installed " + nom.toLatin1()) << qPrintable(nom);
}

TEST_F(RepertoireDonneesTest, ThePlayersFilesAreNeverReplacedOnlyMissingOnesComeBack)
{
    // A first start fills the folder; the changes below are then made to it before the second one.
    ASSERT_TRUE(RepertoireDonnees::Prepare(joueur, installees).ok);
    // The player's high scores, a dictionary deleted, a folder and a broken
    // link under shipped names.
    Ecrit(Joueur("zirvo2K.SC6"), "my scores");
    ASSERT_TRUE(QFile::remove(Joueur("zirvo2K.da6")));
    ASSERT_TRUE(QFile::remove(Joueur("wstart.wav")));
    ASSERT_TRUE(QDir(joueur).mkdir(QStringLiteral("wstart.wav")));
    ASSERT_TRUE(QFile::remove(Joueur("zirvo2Kf")));
    // The link's target does not exist, so a check that follows links would take the name for
    // free. The name itself counts as taken.
    ASSERT_TRUE(QFile::link(dossier.filePath(QStringLiteral("nowhere/help")), Joueur("zirvo2Kf")));

    const auto p = RepertoireDonnees::Prepare(joueur, installees);
    ASSERT_TRUE(p.ok) << qPrintable(p.erreur);
    // Only the deleted dictionary is copied: the folder and the broken link keep their names, and
    // the changed scores keep their content.
    EXPECT_EQ(p.copies, QStringList{"zirvo2K.da6"});
    EXPECT_EQ(Contenu(Joueur("zirvo2K.SC6")), "my scores");
    EXPECT_EQ(Contenu(Joueur("zirvo2K.da6")), "installed zirvo2K.da6");
    EXPECT_TRUE(QFileInfo(Joueur("wstart.wav")).isDir());
    EXPECT_TRUE(QFileInfo(Joueur("zirvo2Kf")).isSymLink());
    // Writing through the link would need this folder, so its absence shows that nothing was
    // created there.
    EXPECT_FALSE(QDir(dossier.filePath(QStringLiteral("nowhere"))).exists()) << "a copy went through the link";
}

TEST_F(RepertoireDonneesTest, NoInstalledDataStillGivesAFolder)
{
    // No source at all, then a source that does not exist: neither is an error. The second round
    // also finds the player's folder already made by the first.
    for (const QString& source : {QString(), dossier.filePath(QStringLiteral("no-such-folder"))}) {
        const auto p = RepertoireDonnees::Prepare(joueur, source);
        ASSERT_TRUE(p.ok) << qPrintable(p.erreur);
        EXPECT_TRUE(p.copies.isEmpty());
        EXPECT_TRUE(QFileInfo(joueur).isDir());
    }
}

TEST_F(RepertoireDonneesTest, AFolderThatCannotBeUsedIsToldAndNothingHalfCopiedStays)
{
    const QString fichier = dossier.filePath(QStringLiteral("a-file"));
    Ecrit(fichier, "not a folder");
    // Three unusable places: an empty path, a plain file, and a folder that would have to be
    // created inside a plain file.
    for (const QString& repertoire : {QString(), fichier, fichier + QStringLiteral("/zirvo2001")}) {
        const auto p = RepertoireDonnees::Prepare(repertoire, installees);
        EXPECT_FALSE(p.ok) << qPrintable(repertoire);
        EXPECT_FALSE(p.erreur.isEmpty()) << qPrintable(repertoire);
    }
    EXPECT_EQ(Contenu(fichier), "not a folder");

    // A write that fails half-way: an error, and no file the next start would
    // take for the player's own.
    SimuleEchecEcriture(4);
    const auto p = RepertoireDonnees::Prepare(joueur, installees);
    // Turned off before the last Prepare below, which must succeed.
    SimuleEchecEcriture(-1);
    EXPECT_FALSE(p.ok);
    // texture11.gif is first in name order, and the message names the file that failed.
    EXPECT_TRUE(p.erreur.contains(QStringLiteral("texture11.gif"))) << qPrintable(p.erreur);
    EXPECT_EQ(Noms(joueur), QStringList{});
    // The next start copies all five files, so the failed one left nothing that counts as the
    // player's.
    EXPECT_EQ(RepertoireDonnees::Prepare(joueur, installees).copies, livres);
}

// An explicit --data-dir wins over XDG_DATA_HOME, which wins over HOME. The path is made absolute
// and cleaned: /tmp/a/../b/ becomes /tmp/b, and play is taken from the current folder. An empty
// value stays empty instead of falling back to a default, and Prepare refuses an empty path.
TEST(RepertoireDonnees, TheCommandLineChoosesTheFolder)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString xdg = dossier.filePath(QStringLiteral("xdg"));
    const QString home = dossier.filePath(QStringLiteral("home"));
    const QString courant = QDir::currentPath();
    struct Cas
    {
        QStringList arguments;
        QByteArray xdgDataHome; // null: not set
        QString attendu;
    } cas[] = {
        {{"zirvo2001"}, xdg.toLocal8Bit(), xdg + "/zirvo2001"},
        {{"zirvo2001"}, QByteArray(), home + "/.local/share/zirvo2001"},
        {{"zirvo2001", "--data-dir", "/tmp/a/../b/"}, xdg.toLocal8Bit(), "/tmp/b"},
        {{"zirvo2001", "--data-dir=play"}, xdg.toLocal8Bit(), courant + "/play"},
        {{"zirvo2001", "--data-dir", ""}, xdg.toLocal8Bit(), QString()},
    };
    // HOME is held for the whole loop, while XDG_DATA_HOME is set and restored for each case; both
    // get their former values back at the end.
    const Environnement maison("HOME", home.toLocal8Bit());
    for (const Cas& c : cas) {
        const Environnement donnees("XDG_DATA_HOME", c.xdgDataHome);
        QCommandLineParser analyseur;
        // Must come before parse, which reports an undeclared option as an error.
        RepertoireDonnees::DeclareOptions(analyseur);
        ASSERT_TRUE(analyseur.parse(c.arguments)) << qPrintable(analyseur.errorText());
        EXPECT_EQ(RepertoireDonnees::Choisit(analyseur), c.attendu) << qPrintable(c.arguments.join(' '));
    }
}

// The raw arguments are enough, no parser is needed. The word after --data-dir is its value and is
// never taken as a question, but a question after that value still counts, as in --data-dir d -v.
TEST(RepertoireDonnees, OnlyHelpAndVersionAreAnsweredWithoutAWindow)
{
    struct Cas
    {
        QStringList arguments;
        bool sansFenetre;
    } cas[] = {
        {{"zirvo2001"}, false},
        {{"zirvo2001", "--help"}, true},
        {{"zirvo2001", "-h"}, true},
        {{"zirvo2001", "--version"}, true},
        {{"zirvo2001", "--data-dir", "d", "-v"}, true},
        {{"zirvo2001", "--data-dir", "--help"}, false}, // a folder named --help
        {{"zirvo2001", "--data-dir", "d"}, false},
        {{"zirvo2001", "-platform", "offscreen"}, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(RepertoireDonnees::QuestionSansFenetre(c.arguments), c.sansFenetre)
            << qPrintable(c.arguments.join(' '));
}
