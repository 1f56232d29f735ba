// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/RepertoireDonnees.h"

#include "storage/EcritureAtomique.h"
#include "storage/LectureBornee.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Chooses the data directory, creates it, makes it the working directory and fills it with the
// installed files it lacks. RepondSansFenetre comes first and answers help and version questions;
// Etablit then parses the options, ChoisitOctets picks the path, and EtablitDans enters it and
// calls Prepare for the copies. Paths travel as bytes until EtablitDans, because a file name need
// not survive Qt's decoding. Failures come back as text in the Preparation.
const QString k_optionRepertoire = QStringLiteral("data-dir");

// Whether a Qt path can hold these bytes: they come back from it unchanged.
bool NomFidele(const QByteArray& octets)
{
    return QFile::encodeName(QFile::decodeName(octets)) == octets;
}

// The process's arguments as the system gave them (Qt's copy is decoded).
QList<QByteArray> ArgumentsBruts()
{
    // When this cannot be read the list is empty, and ChoisitOctets falls back on the value
    // decoded by Qt.
    QFile ligne(QStringLiteral("/proc/self/cmdline"));
    QByteArray contenu;
    if (ligne.open(QIODevice::ReadOnly))
        LitAuPlus(ligne, 1024 * 1024, &contenu);
    // Every argument ends with a zero byte; without this the split would add an empty argument at
    // the end.
    if (contenu.endsWith('\0'))
        contenu.chop(1);
    QList<QByteArray> arguments = contenu.split('\0');
    // Splitting nothing still gives one empty element.
    if (contenu.isEmpty())
        arguments.clear();
    return arguments;
}

QByteArray Absolu(const QByteArray& chemin)
{
    if (chemin.startsWith('/'))
        return chemin;
    char ici[4096];
    // If the working directory cannot be named, the path stays relative.
    if (!getcwd(ici, sizeof ici))
        return chemin;
    return QByteArray(ici) + '/' + chemin;
}

// mkdir -p by bytes.
bool CreeChemin(const QByteArray& chemin, QString* erreur)
{
    // Each prefix that ends before a '/' or at the end of the path is made in turn: "/a/b" gives
    // "/a", then "/a/b". Starting at 1 skips the root.
    for (qsizetype i = 1; i <= chemin.size(); ++i) {
        if (i < chemin.size() && chemin.at(i) != '/')
            continue;
        const QByteArray partie = chemin.left(i);
        struct stat s;
        // Anything that exists is passed over, even a plain file; a later mkdir, or the chdir in
        // EtablitDans, then fails on it.
        if (stat(partie.constData(), &s) == 0)
            continue;
        // EEXIST is accepted because another process may create the directory between the stat and
        // the mkdir.
        if (mkdir(partie.constData(), 0755) != 0 && errno != EEXIST) {
            *erreur = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    return true;
}

} // namespace

int RepertoireDonnees::RepondSansFenetre(int& argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Decided from the raw arguments before any application object exists, as Qt allows only one
    // at a time. A result of -1 means there was no question and the start goes on.
    if (!QuestionSansFenetre(arguments))
        return -1;
    QCoreApplication application(argc, argv);
    QCommandLineParser analyseur;
    DeclareOptions(analyseur);
    analyseur.process(application); // prints the answer and ends the process
    return 0;
}

RepertoireDonnees::Preparation RepertoireDonnees::Etablit(const QString& installees)
{
    QCommandLineParser analyseur;
    DeclareOptions(analyseur);
    // Needs the application object to exist already. The parser itself ends the process on an
    // unknown option.
    analyseur.process(QCoreApplication::arguments());
    return EtablitDans(ChoisitOctets(analyseur, ArgumentsBruts()), installees);
}

RepertoireDonnees::Preparation RepertoireDonnees::EtablitDans(const QByteArray& repertoire, const QString& installees)
{
    if (repertoire.isEmpty() || NomFidele(repertoire)) {
        // An empty path comes this way too, so that Prepare reports it.
        Preparation p = Prepare(QFile::decodeName(repertoire), installees);
        // The working directory too: the file choosers open there.
        if (p.ok && !QDir::setCurrent(p.repertoire)) {
            p.ok = false;
            p.erreur = QStringLiteral("%1: cannot be entered").arg(p.repertoire);
        }
        return p;
    }
    // Entered by its bytes, then named by the working directory.
    Preparation p;
    // This decoded name may differ from the real one and serves only the error messages below.
    p.repertoire = QFile::decodeName(repertoire);
    QString erreur;
    if (!CreeChemin(repertoire, &erreur)) {
        p.erreur = QStringLiteral("%1: cannot be created (%2)").arg(p.repertoire, erreur);
        return p;
    }
    if (chdir(repertoire.constData()) != 0) {
        p.erreur = QStringLiteral("%1: cannot be entered (%2)").arg(p.repertoire, QString::fromLocal8Bit(std::strerror(errno)));
        return p;
    }
    return Prepare(DossierCourant(), installees);
}

QString RepertoireDonnees::NomAffiche(const QString& repertoire)
{
    return repertoire == DossierCourant() ? QDir::currentPath() : repertoire;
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
    // Follows the parser's reading: the program name is skipped, and what comes after "--" is no
    // option.
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            break;
        // So "--data-dir --help" names a directory called "--help" and asks nothing.
        if (arguments[i] == QLatin1String("--") + k_optionRepertoire)
            ++i; // its value, whatever it reads
        else if (questions.contains(arguments[i]))
            return true;
    }
    return false;
}

QString RepertoireDonnees::Choisit(const QCommandLineParser& analyseur)
{
    // Without the raw arguments the result rests on the decoded value alone.
    return QFile::decodeName(ChoisitOctets(analyseur, {}));
}

QByteArray RepertoireDonnees::ChoisitOctets(const QCommandLineParser& analyseur, const QList<QByteArray>& brut)
{
    if (!analyseur.isSet(k_optionRepertoire))
        return ParDefautOctets();
    const QString donne = analyseur.value(k_optionRepertoire);
    // An option given with an empty value does not fall back on the default directory; the empty
    // result becomes an error in Prepare.
    if (donne.isEmpty())
        return QByteArray();
    // The bytes of the value, when the arguments as given hold one that the
    // parser's value comes from (the last one, as the parser takes it).
    QByteArray octets = QFile::encodeName(donne);
    const QByteArray option = "--" + QFile::encodeName(k_optionRepertoire);
    for (qsizetype i = 1; i < brut.size(); ++i) {
        if (brut[i] == "--")
            break;
        QByteArray valeur;
        // Stepping over the value keeps it from being read as an option in its turn.
        if (brut[i] == option && i + 1 < brut.size())
            valeur = brut[++i];
        else if (brut[i].startsWith(option + '='))
            valeur = brut[i].mid(option.size() + 1);
        else
            continue;
        // Only bytes that decode to the parser's own value are taken, and a later match replaces
        // an earlier one.
        if (QFile::decodeName(valeur) == donne)
            octets = valeur;
    }
    // Made absolute now, because EtablitDans changes the working directory and a relative path
    // would then point elsewhere.
    const QByteArray absolu = Absolu(octets);
    // cleanPath works on decoded text, so a path that does not survive decoding keeps its bytes,
    // uncleaned.
    return NomFidele(absolu) ? QFile::encodeName(QDir::cleanPath(QFile::decodeName(absolu))) : absolu;
}

QString RepertoireDonnees::ParDefaut()
{
    return QFile::decodeName(ParDefautOctets());
}

QByteArray RepertoireDonnees::ParDefautOctets()
{
    QByteArray base = qgetenv("XDG_DATA_HOME");
    // An unset, empty or relative value is ignored in favour of HOME. If that is not absolute
    // either, the empty result makes Prepare report that there is no directory.
    if (!base.startsWith('/')) {
        const QByteArray maison = qgetenv("HOME");
        if (!maison.startsWith('/'))
            return QByteArray();
        base = maison + "/.local/share";
    }
    const QByteArray chemin = base + "/zirvo2001";
    const QString propre = QDir::cleanPath(QFile::decodeName(chemin));
    return NomFidele(chemin) ? QFile::encodeName(propre) : chemin;
}

bool RepertoireDonnees::FichierLivre(const QString& nom)
{
    // Hidden files are listed by Prepare but stopped here.
    if (nom.isEmpty() || nom.startsWith(QLatin1Char('.')))
        return false;
    if (nom.startsWith(QLatin1String("README"), Qt::CaseInsensitive))
        return false;
    // The settings record and, below, names beginning with "zirvo2K.SA" are never handed out from
    // the installed files, in whatever case they are written.
    if (nom.compare(QLatin1String("zirvo2K.INI"), Qt::CaseInsensitive) == 0)
        return false;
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
    // Asked through a new QFileInfo, since the one above may hold what it saw before mkpath.
    if (!QFileInfo(repertoire).isDir()) {
        p.erreur = QStringLiteral("%1: not a directory").arg(repertoire);
        return p;
    }

    const QDir source(installees);
    // Having no installed files is not an error: the directory is used as it stands.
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
        const QFileInfo existant(cible.filePath(nom));
        // exists() follows links and is false for a dangling one, hence the second test: such a
        // link is left alone as well.
        if (existant.exists() || existant.isSymLink())
            continue; // the player's own, whatever it is
        QFile lecture(fichier.filePath());
        QByteArray contenu;
        // One byte beyond the limit is requested so that the size test below can tell a file of
        // exactly the limit from a larger one.
        if (!lecture.open(QIODevice::ReadOnly) || !LitAuPlus(lecture, k_tailleMaximale + 1, &contenu)) {
            p.erreur = QStringLiteral("%1: cannot be read (%2)").arg(fichier.filePath(), lecture.errorString());
            return p;
        }
        if (contenu.size() > k_tailleMaximale) {
            p.erreur = QStringLiteral("%1: too large for a file of the game").arg(fichier.filePath());
            return p;
        }
        QString erreur;
        // A failure stops the copying but keeps the files already written; the next start finds
        // them present and goes on with the rest.
        if (!EcritFichierAtomique(existant.filePath(), contenu, &erreur)) {
            p.erreur = QStringLiteral("%1: cannot be written (%2)").arg(existant.filePath(), erreur);
            return p;
        }
        // Lists only what this call wrote, not what was already there.
        p.copies << nom;
    }
    p.ok = true;
    return p;
}
