/*
 * Answers the informational options, then chooses the data directory, fills it and enters it.
 * `RepondSansFenetre` has to run before the real application exists, because it creates a
 * QCoreApplication of its own and Qt allows one at a time; `Etablit` needs the application, whose
 * arguments it reads. Both declare their options through `DeclareOptions`, so they understand the
 * same command line. Failures to prepare the directory come back as `ok` false with a reason in
 * `erreur`, and the first one stops the work.
 */
#include "storage/RepertoireDonnees.h"

#include "storage/EcritureAtomique.h"
#include "storage/LectureBornee.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString k_optionRepertoire = QStringLiteral("data-dir");

} // namespace

int RepertoireDonnees::RepondSansFenetre(int& argc, char** argv)
{
    // No application exists yet to supply its arguments, so argv is decoded by hand.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!QuestionSansFenetre(arguments))
        return -1;
    QCoreApplication application(argc, argv);
    QCommandLineParser analyseur;
    DeclareOptions(analyseur);
    analyseur.process(application); // prints the answer and ends the process
    // Reached only if process() returns: help, version and a malformed command line each exit
    // inside it.
    return 0;
}

RepertoireDonnees::Preparation RepertoireDonnees::Etablit(const QString& installees)
{
    QCommandLineParser analyseur;
    DeclareOptions(analyseur);
    analyseur.process(QCoreApplication::arguments());
    // When no directory could be chosen the path is empty, and Prepare turns that into an error.
    Preparation p = Prepare(Choisit(analyseur), installees);
    // The working directory too: the file choosers open there.
    if (p.ok && !QDir::setCurrent(p.repertoire)) {
        p.ok = false;
        p.erreur = QStringLiteral("%1: cannot be entered").arg(p.repertoire);
    }
    return p;
}

void RepertoireDonnees::DeclareOptions(QCommandLineParser& analyseur)
{
    analyseur.setApplicationDescription(QStringLiteral(
        "A word-guessing game in French or in English.\n"
        "The game keeps its files (dictionaries, high scores, settings, saved games)\n"
        "in its data directory: DIR of --data-dir, or else $XDG_DATA_HOME/zirvo2001\n"
        "(~/.local/share/zirvo2001). It is created when missing and receives each\n"
        "installed data file it lacks; the player's own files are never replaced."));
    analyseur.addHelpOption();
    analyseur.addVersionOption();
    analyseur.addOption(QCommandLineOption(
        k_optionRepertoire, QStringLiteral("Play in DIR instead of $XDG_DATA_HOME/zirvo2001."), QStringLiteral("DIR")));
}

bool RepertoireDonnees::QuestionSansFenetre(const QStringList& arguments)
{
    static const QStringList questions = {QStringLiteral("-h"), QStringLiteral("-?"), QStringLiteral("--help"),
                                          QStringLiteral("--help-all"), QStringLiteral("-v"),
                                          QStringLiteral("--version")};
    for (int i = 1; i < arguments.size(); ++i) {
        // After a lone "--" the parser takes everything as plain arguments, so a later "--help"
        // asks nothing.
        if (arguments[i] == QLatin1String("--"))
            break;
        // "--data-dir -v" names a directory "-v" and is no question, whereas "--data-dir jeu -v"
        // is one. The form "--data-dir=jeu" is a single argument and needs no skipping.
        if (arguments[i] == QLatin1String("--") + k_optionRepertoire)
            ++i; // its value, whatever it reads
        else if (questions.contains(arguments[i]))
            return true;
    }
    return false;
}

QString RepertoireDonnees::Choisit(const QCommandLineParser& analyseur)
{
    if (analyseur.isSet(k_optionRepertoire)) {
        const QString donne = analyseur.value(k_optionRepertoire);
        // An empty DIR is kept as an error, with no fallback to the default; made absolute, it
        // would become the starting directory.
        if (donne.isEmpty())
            return QString();
        // Must be resolved before Etablit changes the working directory. Started in /srv/a,
        // "../jeu" gives /srv/jeu; an absolute DIR does not depend on the start.
        return QDir::cleanPath(QDir::current().absoluteFilePath(donne));
    }
    return ParDefaut();
}

QString RepertoireDonnees::ParDefaut()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without this test the path would become "/zirvo2001", at the root of the file system.
    if (base.isEmpty())
        return QString();
    return QDir::cleanPath(base + QStringLiteral("/zirvo2001"));
}

bool RepertoireDonnees::FichierLivre(const QString& nom)
{
    if (nom.isEmpty() || nom.startsWith(QLatin1Char('.')))
        return false;
    if (nom.startsWith(QLatin1String("README"), Qt::CaseInsensitive))
        return false;
    if (nom.compare(QLatin1String("zirvo2K.INI"), Qt::CaseInsensitive) == 0)
        return false;
    // A prefix, so that saved games are refused whatever follows "SA"; score tables, in "SC",
    // still pass.
    if (nom.startsWith(QLatin1String("zirvo2K.SA"), Qt::CaseInsensitive))
        return false;
    return true;
}

RepertoireDonnees::Preparation RepertoireDonnees::Prepare(const QString& repertoire, const QString& installees)
{
    Preparation p;
    p.repertoire = repertoire;
    if (repertoire.isEmpty()) {
        p.erreur = QStringLiteral("no data directory: neither --data-dir nor a home directory");
        return p;
    }
    const QFileInfo infoRepertoire(repertoire);
    if (!infoRepertoire.isDir() && !QDir().mkpath(repertoire)) {
        p.erreur = QStringLiteral("%1: cannot be created").arg(repertoire);
        return p;
    }
    // A fresh QFileInfo is needed: the first one may still hold what it saw before mkpath.
    if (!QFileInfo(repertoire).isDir()) {
        p.erreur = QStringLiteral("%1: not a directory").arg(repertoire);
        return p;
    }

    const QDir source(installees);
    // The empty text is tested apart because QDir takes it as the current directory, whose files
    // would then be copied.
    if (installees.isEmpty() || !source.exists()) {
        p.ok = true;
        return p;
    }
    const QDir cible(repertoire);
    const QFileInfoList fichiers = source.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& fichier : fichiers) {
        const QString nom = fichier.fileName();
        if (!FichierLivre(nom))
            continue;
        // exists() follows links and is false for a broken one, so isSymLink() is needed to leave
        // that alone too.
        const QFileInfo existant(cible.filePath(nom));
        if (existant.exists() || existant.isSymLink())
            continue; // the player's own, whatever it is
        QFile lecture(fichier.filePath());
        QByteArray contenu;
        // Asking for one byte beyond the limit is what reveals a file that is too large: 67108864
        // bytes pass, 67108865 are refused below.
        if (!lecture.open(QIODevice::ReadOnly) || !LitAuPlus(lecture, k_tailleMaximale + 1, &contenu)) {
            p.erreur = QStringLiteral("%1: cannot be read (%2)").arg(fichier.filePath(), lecture.errorString());
            return p;
        }
        if (contenu.size() > k_tailleMaximale) {
            p.erreur = QStringLiteral("%1: too large for a file of the game").arg(fichier.filePath());
            return p;
        }
        QString erreur;
        // A failure here keeps the files already copied, listed in `copies`; the next start finds
        // them present and goes on with the missing ones.
        if (!EcritFichierAtomique(existant.filePath(), contenu, &erreur)) {
            p.erreur = QStringLiteral("%1: cannot be written (%2)").arg(existant.filePath(), erreur);
            return p;
        }
        p.copies << nom;
    }
    p.ok = true;
    return p;
}
