// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game keeps its files, decided once at start-up.
//
// The game plays in the directory given by --data-dir DIR on its command
// line, or else in $XDG_DATA_HOME/zirvo2001 (~/.local/share/zirvo2001): it
// reads and writes all its files there, and never in the directory it was
// started from (which is the home directory for a game started from the
// menu). The directory is created when missing and receives each installed
// data file it lacks; a file that is already there (the player's scores,
// edited dictionaries, settings, saved games) is never replaced.
//
// The directory's name is kept as the bytes the system gives it (the command
// line, the environment). A name that is not valid UTF-8 cannot be held in a
// Qt path without losing bytes (each invalid one becomes U+FFFD, naming
// another folder): the game then enters the directory by its bytes and names
// it by k_dossierCourant, the working directory, which every file of the
// game, and the paths the settings record, reach as they are.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QCommandLineParser;

class RepertoireDonnees
{
public:
    struct Preparation
    {
        bool ok = false;
        QString repertoire; // the directory chosen, absolute
        QStringList copies; // names of the files copied in
        QString erreur;     // why the directory cannot be used, when !ok
    };

    // For main(), before any window: when the command line only asks for
    // --help or --version, answers it (no window, no display needed) and
    // returns the exit status; otherwise returns -1.
    static int RepondSansFenetre(int& argc, char** argv);
    // For main(), once the application exists: parses its command line (a bad
    // one is reported and ends the process), chooses the directory, prepares
    // it with the installed data of `installees` and makes it the working
    // directory.
    static Preparation Etablit(const QString& installees);

    // The game's command line: --data-dir DIR, --help, --version.
    static void DeclareOptions(QCommandLineParser& analyseur);

    // Whether the command line only asks for --help or --version, which are
    // answered without a window (nor a display).
    static bool QuestionSansFenetre(const QStringList& arguments);

    // The directory the parsed command line chooses, as an absolute path: DIR
    // of --data-dir (relative to the directory the game was started from), or
    // else ParDefaut(). Empty when neither gives one.
    static QString Choisit(const QCommandLineParser& analyseur);
    // The same as bytes, DIR taken from `brut`, the command line's arguments
    // as the system gave them (those the parser read, in the same order).
    static QByteArray ChoisitOctets(const QCommandLineParser& analyseur, const QList<QByteArray>& brut);
    // $XDG_DATA_HOME/zirvo2001, ~/.local/share/zirvo2001 when that is not set
    // or not an absolute path (a relative one is ignored, as the XDG Base
    // Directory rules say).
    static QString ParDefaut();
    static QByteArray ParDefautOctets();

    // The name the game gives a directory it entered by bytes that are not
    // valid UTF-8.
    static QString DossierCourant() { return QStringLiteral("/proc/self/cwd"); }
    // A directory's name as shown to the player: the working directory's own
    // name (invalid bytes shown as U+FFFD) for DossierCourant().
    static QString NomAffiche(const QString& repertoire);

    // Prepare for the directory of those bytes, then makes it the working
    // directory; `repertoire` of the result is the path the game uses.
    static Preparation EtablitDans(const QByteArray& repertoire, const QString& installees);

    // Whether a file of the installed data is copied into a player's
    // directory: the dictionaries, erased score tables, help, waves, textures
    // and skins; never a settings file or a saved game, nor a read-me.
    static bool FichierLivre(const QString& nom);

    // Creates `repertoire` when missing and copies into it each shipped file of
    // `installees` it lacks. A name that exists in `repertoire` in any form
    // (file, folder, link, even a broken one) is left alone. Each copy is
    // written whole or not at all. `installees` missing or empty copies
    // nothing (a game run from its build tree).
    static Preparation Prepare(const QString& repertoire, const QString& installees);

    // A file of the installed data larger than this is not copied: ours are a
    // few hundred kilobytes at most.
    static constexpr qint64 k_tailleMaximale = 64 * 1024 * 1024;
};
