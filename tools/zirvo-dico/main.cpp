// SPDX-License-Identifier: GPL-3.0-or-later
// zirvo-dico: builds, checks and edits the game's dictionary files, and
// shows the marks the game gives a proposal.
//
// Exit status: 0 success, 1 negative answer, invalid file, nothing to write
// or failure to read, lock or write, 2 bad usage.
#include "CommandeHunspell.h"
#include "ListeMots.h"
#include "MotsRetenus.h"

#include "dictionary/Dictionnaire.h"
#include "dictionary/FichierDictionnaire.h"
#include "dictionary/ModificationDictionnaire.h"
#include "dictionary/RechercheMot.h"
#include "dictionary/VerrouDictionnaire.h"
#include "game/Marques.h"
#include "storage/LectureBornee.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int Succes = 0;
constexpr int Negatif = 1;
constexpr int MauvaisUsage = 2;

const char* const Usage =
    "usage:\n"
    "  zirvo-dico build [-l L] -o FILE [--lowercase-only] [--max N] [LIST...]\n"
    "      builds a dictionary file from word lists (standard input when none,\n"
    "      or '-'): one entry per line; accents folded, upper case, only\n"
    "      entries of exactly L letters A to Z kept, sorted, each once.\n"
    "      A list is UTF-16 when it starts with a byte order mark (or when one\n"
    "      of its first two bytes is NUL); otherwise each line is UTF-8 when it\n"
    "      is valid UTF-8, else Latin-1 (Windows-1252 letters included).\n"
    "      A build that would keep no word writes nothing.\n"
    "      --lowercase-only drops entries holding an upper-case letter.\n"
    "      --max N keeps N words evenly spaced over the sorted list when there\n"
    "      are more (word k of N is word floor(k * count / N)).\n"
    "  zirvo-dico check [-l L] FILE        validates a dictionary file\n"
    "  zirvo-dico find [-l L] FILE WORD    index of WORD, or where it belongs\n"
    "  zirvo-dico add [-l L] FILE WORD...  adds words, rewriting the file\n"
    "  zirvo-dico remove [-l L] FILE WORD...  removes words, rewriting the file\n"
    "  zirvo-dico list [-l L] FILE [PREFIX]  the words, one a line\n"
    "  zirvo-dico mark HIDDEN PROPOSAL     the marks of each position:\n"
    "      2 well placed, 1 badly placed, 0 absent\n"
    "The word length L (5 to 8) comes from -l or from the file name's last digit.\n"
    "build, add and remove hold FILE.lock beside FILE while they change FILE;\n"
    "one that cannot get it within 5 seconds changes nothing and exits 1.\n"
    "They change nothing either in a folder where the game is running (it\n"
    "would undo the change): close the game first.\n"
    "Exit status: 0 success, 1 negative answer, invalid file, nothing to write,\n"
    "failure to read, lock or write, 2 bad usage.\n";

// Writes UTF-8 whatever the locale. The size is passed explicitly, so the text goes out whole
// without relying on a final NUL.
void Ecrit(FILE* flux, const QString& texte)
{
    const QByteArray octets = texte.toUtf8();
    std::fwrite(octets.constData(), 1, size_t(octets.size()), flux);
}

void Affiche(const QString& texte) { Ecrit(stdout, texte + QLatin1Char('\n')); }
// Errors go to stderr, which keeps the standard output of commands such as list and find down to
// their results.
void Signale(const QString& texte) { Ecrit(stderr, QStringLiteral("zirvo-dico: ") + texte + QLatin1Char('\n')); }

// Returns the status as well as printing, so that a command can refuse its arguments with a single
// return statement.
int ErreurUsage(const QString& texte)
{
    Signale(texte);
    Ecrit(stderr, QString::fromLatin1(Usage));
    return MauvaisUsage;
}

// A record as text, bytes outside printable ASCII shown as \xNN.
QString Lisible(const QByteArray& octets)
{
    QString s;
    for (char c : octets) {
        // Plain char may be signed: without this cast a byte such as 0xE9 would be negative, and
        // would not come out as \xe9.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F)
            s += QLatin1Char(c);
        else
            s += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return s;
}

// Filled once by Analyse, then only read by the commands. The positions leave out the command
// itself: for "find FILE WORD", FILE is at 0 and WORD at 1.
struct Arguments
{
    QString commande;
    QStringList positions;
    int longueur = 0;           // 0: not given
    QString sortie;             // -o
    bool minusculesSeules = false;
    qint64 maximum = -1;        // --max, -1 when not given
};

// Parses the options anywhere on the line; returns an error text or empty.
QString Analyse(const QStringList& args, Arguments& a)
{
    if (args.isEmpty())
        return QStringLiteral("no command given");
    // The first argument is taken as the command whatever it looks like, so options can only come
    // after it: "-l 5 check F" ends as an unknown command -l.
    a.commande = args.first();
    bool finOptions = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // Takes the argument after the option and moves i onto it, so the loop does not read it
        // again as a position. The value may itself begin with '-': "--max -3" reads -3, which the
        // range test then refuses. False when the line ends at the option.
        auto valeur = [&](QString& v) {
            if (i + 1 >= args.size())
                return false;
            v = args.at(++i);
            return true;
        };
        // A lone "-" is a position, since build reads it as standard input. After "--" everything
        // is a position, which allows file names beginning with '-'.
        if (finOptions || arg == QLatin1String("-") || !arg.startsWith(QLatin1Char('-'))) {
            a.positions << arg;
        } else if (arg == QLatin1String("--")) {
            finOptions = true;
        } else if (arg == QLatin1String("-l")) {
            QString v;
            // Stays false when no value follows, so a missing value and one that is not a number
            // end in the same error. When -l is given several times the last one counts.
            bool ok = false;
            if (valeur(v))
                a.longueur = v.toInt(&ok);
            if (!ok || a.longueur < 5 || a.longueur > 8)
                return QStringLiteral("-l needs a word length from 5 to 8");
        } else if (arg == QLatin1String("-o")) {
            if (!valeur(a.sortie) || a.sortie.isEmpty())
                return QStringLiteral("-o needs a file name");
        } else if (arg == QLatin1String("--lowercase-only")) {
            a.minusculesSeules = true;
        } else if (arg == QLatin1String("--max")) {
            QString v;
            bool ok = false;
            if (valeur(v))
                a.maximum = v.toLongLong(&ok);
            // Zero and negative numbers are refused, which keeps -1 free to mean that the option
            // was not given.
            if (!ok || a.maximum < 1)
                return QStringLiteral("--max needs a positive number of words");
        } else {
            return QStringLiteral("unknown option %1").arg(arg);
        }
    }
    return QString();
}

// The word length: -l, else the last character of the file name (5 to 8).
int Longueur(const Arguments& a, const QString& fichier)
{
    // Zero can stand for "not given" because Analyse accepts only 5 to 8.
    if (a.longueur)
        return a.longueur;
    // Only the name is looked at, not its folders, and only its very last character: "mots.7"
    // gives 7, while "mots7.txt" gives 0 and so needs -l. Callers turn that 0 into a usage error.
    const QString nom = QFileInfo(fichier).fileName();
    if (!nom.isEmpty()) {
        const QChar c = nom.back();
        if (c >= QLatin1Char('5') && c <= QLatin1Char('8'))
            return c.unicode() - '0';
    }
    return 0;
}

// A word typed on the command line, upper-cased; empty unless L letters A to Z.
QByteArray MotDonne(const QString& texte, int longueur)
{
    // Accents are not folded here, unlike in build: "cafés" becomes "CAFÉS", whose É is no letter
    // A to Z, and is refused rather than changed into another word.
    const QByteArray mot = texte.toUpper().toLatin1();
    return EstMotValide(mot, longueur) ? mot : QByteArray();
}

// Turns the result of the reading into a yes or no and prints the reason for a no, so callers just
// return Negatif without a message of their own.
bool Charge(const QString& chemin, int longueur, Dictionnaire& d)
{
    switch (LitDictionnaire(chemin, longueur, d)) {
    case ResultatLecture::Ok:
        return true;
    case ResultatLecture::FichierIntrouvable:
        Signale(QStringLiteral("%1: no such dictionary file").arg(chemin));
        return false;
    case ResultatLecture::FichierIncorrect:
        break;
    }
    // A path that exists but is no regular file gets its own message, as sending the user to check
    // would tell nothing more about it.
    if (QFileInfo::exists(chemin) && !QFileInfo(chemin).isFile()) {
        Signale(QStringLiteral("%1: not a regular file, not read").arg(chemin));
        return false;
    }
    Signale(QStringLiteral("%1: incorrect dictionary file (run 'zirvo-dico check %1')").arg(chemin));
    return false;
}

// Reads every list first, then chooses the words, and touches the output only at the end: a source
// that fails, an empty result or too many words leaves an existing FILE as it was.
int Construit(const Arguments& a)
{
    if (a.sortie.isEmpty())
        return ErreurUsage(QStringLiteral("build needs -o FILE"));
    const int longueur = Longueur(a, a.sortie);
    if (!longueur)
        return ErreurUsage(QStringLiteral("give the word length with -l, or end the file name with 5 to 8"));
    const int capacite = Dictionnaire::CapaciteMaximale(longueur);
    // Without --max the value is -1 and passes this test; the number of words really found is
    // compared with the capacity further down.
    if (a.maximum > capacite)
        return ErreurUsage(QStringLiteral("--max %1: a %2-letter file holds at most %3 words")
                               .arg(a.maximum).arg(longueur).arg(capacite));

    MotsRetenus mots(longueur);
    QStringList sources = a.positions;
    if (sources.isEmpty())
        sources << QStringLiteral("-");
    for (const QString& source : sources) {
        QFile fichier;
        // The comma expression sets the name and then gives the result of open, so both branches
        // yield whether the source could be opened.
        const bool ouvert = source == QLatin1String("-")
            ? fichier.open(stdin, QIODevice::ReadOnly)
            : (fichier.setFileName(source), fichier.open(QIODevice::ReadOnly));
        if (!ouvert) {
            Signale(QStringLiteral("%1: cannot read (%2)").arg(source, fichier.errorString()));
            return Negatif;
        }
        // Every source feeds the same set, so a word present in several lists is kept once and the
        // order of the lists does not matter.
        if (!AjouteListeMots(fichier, a.minusculesSeules, mots)) {
            Signale(QStringLiteral("%1: read error (%2)").arg(source, fichier.errorString()));
            return Negatif;
        }
    }

    const qint64 total = mots.Nombre();
    if (total == 0) {
        // A list in an encoding not read, or of words of another length: an
        // empty dictionary would only replace a good one.
        Signale(QStringLiteral("no word of %1 letters A to Z in %2; %3 not written")
                    .arg(longueur)
                    .arg(sources.join(QStringLiteral(", ")), a.sortie));
        return Negatif;
    }
    // A --max above the number of words found changes nothing: with 300 words and --max 500, garde
    // is 300.
    const qint64 garde = a.maximum > 0 ? std::min(total, a.maximum) : total;
    if (garde > capacite) {
        Signale(QStringLiteral("%1 words of %2 letters: more than a dictionary file can state (%3); "
                               "use --max to keep a selection")
                    .arg(total).arg(longueur).arg(capacite));
        return Negatif;
    }
    // With 10 words and garde 4, the words taken are k * 10 / 4 = 0, 2, 5 and 7. As total is never
    // below garde, no index comes twice, and when the two are equal the index is k itself, so all
    // words are kept. The cast to int holds because garde is at most capacite, an int.
    Dictionnaire d(longueur);
    // Evenly spaced over the sorted list: the same input always gives the
    // same words, still sorted.
    for (qint64 k = 0; k < garde; ++k)
        d.InsereA(int(k), mots.Mot(k * total / garde));

    // Taken only once the words are chosen, so that reading long lists or waiting on standard
    // input does not keep other tools away from the file. Being a local object, it releases the
    // lock on every return below.
    VerrouDictionnaire verrou(a.sortie);
    QString erreur = verrou.PrendHorsJeu(k_attenteVerrouMs);
    if (!erreur.isEmpty()) {
        Signale(QStringLiteral("%1: not written: %2").arg(a.sortie, erreur));
        return Negatif;
    }
    if (!EcritDictionnaire(a.sortie, d, {}, &erreur)) {
        Signale(QStringLiteral("%1: write failure (%2)").arg(a.sortie, erreur));
        return Negatif;
    }
    Affiche(garde < total
                ? QStringLiteral("%1: %2 words of %3 letters (%4 kept of %5)")
                      .arg(a.sortie).arg(garde).arg(longueur).arg(garde).arg(total)
                : QStringLiteral("%1: %2 words of %3 letters").arg(a.sortie).arg(garde).arg(longueur));
    return Succes;
}

// Reads the raw bytes instead of going through Charge, which can only accept or refuse a file:
// here each faulty record is to be named, and the reading goes on after a fault.
int Verifie(const Arguments& a)
{
    if (a.positions.size() != 1)
        return ErreurUsage(QStringLiteral("check needs one FILE"));
    const QString chemin = a.positions.first();
    const int longueur = Longueur(a, chemin);
    if (!longueur)
        return ErreurUsage(QStringLiteral("give the word length with -l, or end the file name with 5 to 8"));

    QFile fichier;
    switch (OuvreFichierOrdinaire(chemin, fichier)) {
    case OuvertureFichier::Ouvert:
        break;
    case OuvertureFichier::Absent:
    case OuvertureFichier::Dossier:
        Signale(QStringLiteral("%1: no such file").arg(chemin));
        return Negatif;
    case OuvertureFichier::PasOrdinaire:
        Signale(QStringLiteral("%1: not a regular file, not read").arg(chemin));
        return Negatif;
    case OuvertureFichier::Illisible:
        Signale(QStringLiteral("%1: cannot read").arg(chemin));
        return Negatif;
    }
    // Far beyond the largest valid file (32768 records of 8 bytes).
    const qint64 limite = qint64(1) << 24;
    // Tested before readAll, so that a huge file given by mistake is not loaded into memory.
    if (fichier.size() > limite) {
        Affiche(QStringLiteral("%1: %2 bytes, far more than any dictionary file").arg(chemin).arg(fichier.size()));
        return Negatif;
    }
    const QByteArray octets = fichier.readAll();

    int problemes = 0;
    const int affichesMaximum = 100;
    // Counts every problem but prints only the first 100; the rest appear as a number at the end.
    // Records are numbered from 1 and the header is record 1, so the first word is record 2.
    auto probleme = [&](qint64 enregistrement, const QString& texte) {
        if (++problemes <= affichesMaximum)
            Affiche(QStringLiteral("%1: record %2: %3").arg(chemin).arg(enregistrement).arg(texte));
    };

    // An empty file ends here too. Going on would make no sense without a header, and the word
    // count below would be -1.
    if (octets.size() < longueur) {
        probleme(1, QStringLiteral("no header record (%1 bytes)").arg(octets.size()));
        return Negatif;
    }
    // With 5 letters and 23 bytes there are 4 complete records, and the 3 bytes left over are
    // reported as record 5. Those bytes are left out of the checks on words.
    const qint64 complets = octets.size() / longueur;
    if (octets.size() % longueur)
        probleme(complets + 1, QStringLiteral("partial record of %1 bytes (file size %2 is not a multiple of %3)")
                                   .arg(octets.size() % longueur).arg(octets.size()).arg(longueur));

    const QByteArray entete = octets.left(longueur);
    // Stops at the first bad character, as the message already shows the whole header.
    for (char c : entete) {
        if (c != ' ' && (c < '0' || c > '9')) {
            probleme(1, QStringLiteral("header \"%1\" holds other characters than digits and spaces")
                            .arg(Lisible(entete)));
            break;
        }
    }
    const int nombre = LitNombreEnTete(entete);
    // The header fills one record, so 4 complete records hold 3 words.
    const qint64 mots = complets - 1;
    if (nombre < 0)
        probleme(1, QStringLiteral("header count above 32767"));
    else if (nombre != mots)
        probleme(1, QStringLiteral("header states %1 words, %2 follow").arg(nombre).arg(mots));
    if (mots > Dictionnaire::CapaciteMaximale(longueur))
        probleme(1, QStringLiteral("%1 words: more than a %2-letter header can state (%3)")
                        .arg(mots).arg(longueur).arg(Dictionnaire::CapaciteMaximale(longueur)));

    // Each word is compared only with the one just before it, even if that one was faulty: after
    // AAAAA, ZZZZZ, BBBBB, CCCCC only BBBBB is reported. The comparison is by bytes, which for
    // letters A to Z is alphabetical order.
    QByteArray precedent;
    for (qint64 k = 1; k < complets; ++k) {
        const QByteArray mot = octets.mid(k * longueur, longueur);
        // This test and the order test are independent, so one record can give two problems.
        if (!EstMotValide(mot, longueur))
            probleme(k + 1, QStringLiteral("\"%1\" is not %2 letters A to Z").arg(Lisible(mot)).arg(longueur));
        if (k > 1 && !(precedent < mot))
            probleme(k + 1, precedent == mot
                                ? QStringLiteral("\"%1\" repeated").arg(Lisible(mot))
                                : QStringLiteral("\"%1\" out of order after \"%2\"").arg(Lisible(mot), Lisible(precedent)));
        precedent = mot;
    }

    if (problemes > affichesMaximum)
        Affiche(QStringLiteral("%1: %2 more problems").arg(chemin).arg(problemes - affichesMaximum));
    if (problemes) {
        Affiche(QStringLiteral("%1: invalid (%2 problems)").arg(chemin).arg(problemes));
        return Negatif;
    }
    Affiche(QStringLiteral("%1: valid, %2 words of %3 letters").arg(chemin).arg(mots).arg(longueur));
    return Succes;
}

// Prints a number in both cases, on standard output: the index of the word, or the place where it
// would go. Only the exit status tells them apart. A file that cannot be loaded also gives
// Negatif, but prints no number.
int Cherche(const Arguments& a)
{
    if (a.positions.size() != 2)
        return ErreurUsage(QStringLiteral("find needs FILE and WORD"));
    const int longueur = Longueur(a, a.positions.at(0));
    if (!longueur)
        return ErreurUsage(QStringLiteral("give the word length with -l, or end the file name with 5 to 8"));
    // Checked before the file is read, so a badly typed word is a usage error even when the file
    // does not exist.
    const QByteArray mot = MotDonne(a.positions.at(1), longueur);
    if (mot.isEmpty())
        return ErreurUsage(QStringLiteral("%1 is not a word of %2 letters A to Z").arg(a.positions.at(1)).arg(longueur));
    Dictionnaire d(longueur);
    if (!Charge(a.positions.at(0), longueur, d))
        return Negatif;
    const EtatRecherche e = RechercheMot(d, mot);
    Affiche(QString::number(e.Trouve ? e.Milieu : e.Haut));
    return e.Trouve ? Succes : Negatif;
}

// Each word is handled on its own: one that is refused does not stop the others, and the file is
// rewritten once, after the last. Adding one new word and one already present saves the new one
// and still returns Negatif, since success means that every word given made its change.
int Modifie(const Arguments& a, bool ajout)
{
    if (a.positions.size() < 2)
        return ErreurUsage(QStringLiteral("%1 needs FILE and at least one WORD").arg(a.commande));
    const QString chemin = a.positions.at(0);
    const int longueur = Longueur(a, chemin);
    if (!longueur)
        return ErreurUsage(QStringLiteral("give the word length with -l, or end the file name with 5 to 8"));
    // Held from the reading to the rewriting: a change made meanwhile by
    // another process would otherwise be written over. Not in a folder where
    // the game runs: it would write its own copy over this change.
    VerrouDictionnaire verrou(chemin);
    const QString occupe = verrou.PrendHorsJeu(k_attenteVerrouMs);
    if (!occupe.isEmpty()) {
        Signale(QStringLiteral("%1: unchanged: %2").arg(chemin, occupe));
        return Negatif;
    }
    Dictionnaire d(longueur);
    if (!Charge(chemin, longueur, d))
        return Negatif;

    bool tousFaits = true;
    bool modifie = false;
    // Starts at 1 because position 0 is the file.
    for (int i = 1; i < a.positions.size(); ++i) {
        const QString& texte = a.positions.at(i);
        const QByteArray mot = MotDonne(texte, longueur);
        if (mot.isEmpty()) {
            Affiche(QStringLiteral("%1: not a word of %2 letters A to Z").arg(texte).arg(longueur));
            tousFaits = false;
            continue;
        }
        const QString m = QString::fromLatin1(mot);
        if (ajout) {
            // Works on the copy in memory; nothing reaches the disk before the loop is over. The
            // index printed is the one at that moment, and a later word that sorts before it
            // shifts it.
            const Insertion r = InsereMot(d, mot);
            switch (r.Resultat) {
            case ResultatInsertion::Ajoute:
                Affiche(QStringLiteral("%1: added at %2").arg(m).arg(r.Index));
                modifie = true;
                // Goes on with the next word of the for loop, past the line that clears tousFaits.
                // The other cases use break, which only leaves the switch and so reaches that
                // line; swapping the two would change the exit status.
                continue;
            case ResultatInsertion::DejaPresent:
                Affiche(QStringLiteral("%1: already present at %2").arg(m).arg(r.Index));
                break;
            case ResultatInsertion::DictionnairePlein:
                Affiche(QStringLiteral("%1: not added, the dictionary is full (%2 words)").arg(m).arg(d.NombreMotsRemplis()));
                break;
            case ResultatInsertion::MotInvalide:
                Affiche(QStringLiteral("%1: not a word of %2 letters A to Z").arg(m).arg(longueur));
                break;
            }
        } else {
            const Suppression r = SupprimeMot(d, mot);
            if (r.Resultat == ResultatSuppression::Supprime) {
                Affiche(QStringLiteral("%1: removed from %2").arg(m).arg(r.Index));
                modifie = true;
                continue;
            }
            Affiche(QStringLiteral("%1: not in the dictionary").arg(m));
        }
        // Reached only by a word that changed nothing.
        tousFaits = false;
    }
    // When no word made a change the file is left alone. The lock is still held here, so what is
    // written rests on the content read above.
    if (modifie) {
        QString erreur;
        if (!EcritDictionnaire(chemin, d, {}, &erreur)) {
            Signale(QStringLiteral("%1: write failure, file unchanged (%2)").arg(chemin, erreur));
            return Negatif;
        }
    }
    return tousFaits ? Succes : Negatif;
}

// A prefix that matches nothing prints nothing and is still a success; only a file that cannot be
// loaded gives Negatif.
int Liste(const Arguments& a)
{
    if (a.positions.isEmpty() || a.positions.size() > 2)
        return ErreurUsage(QStringLiteral("list needs FILE and an optional PREFIX"));
    const int longueur = Longueur(a, a.positions.at(0));
    if (!longueur)
        return ErreurUsage(QStringLiteral("give the word length with -l, or end the file name with 5 to 8"));
    // The prefix is upper-cased but not checked: an accented letter becomes UTF-8 bytes that no
    // word of letters A to Z begins with. Without a prefix the array is empty, which every word
    // starts with, so all are listed.
    const QByteArray prefixe = a.positions.size() > 1 ? a.positions.at(1).toUpper().toUtf8() : QByteArray();
    Dictionnaire d(longueur);
    if (!Charge(a.positions.at(0), longueur, d))
        return Negatif;
    // Gathered in one buffer so that the whole list goes out in a single write.
    QByteArray sortie;
    for (const QByteArray& mot : d.Mots()) {
        // Empty entries are passed over, as they would print blank lines.
        if (!mot.isEmpty() && mot.startsWith(prefixe)) {
            sortie += mot;
            sortie += '\n';
        }
    }
    std::fwrite(sortie.constData(), 1, size_t(sortie.size()), stdout);
    return Succes;
}

// Needs no dictionary: the length comes from the words themselves, and neither has to be a known
// word.
int Marque(const Arguments& a)
{
    if (a.positions.size() != 2)
        return ErreurUsage(QStringLiteral("mark needs HIDDEN and PROPOSAL"));
    const QString cache = a.positions.at(0).toUpper();
    const QString proposition = a.positions.at(1).toUpper();
    const int n = int(cache.size());
    // The range of n is tested first, so MotDonne is only asked about lengths from 5 to 8. Its
    // result serves only as a check here; the marks are computed from the QString forms.
    if (n < 5 || n > 8 || proposition.size() != n
        || MotDonne(cache, n).isEmpty() || MotDonne(proposition, n).isEmpty())
        return ErreurUsage(QStringLiteral("mark needs two words of the same length, 5 to 8 letters A to Z"));
    const EvaluationMarques e = CalculeMarques(cache, proposition, n);
    QString chiffres;
    // One digit per position, in the order of the proposal: marks 2, 0, 1, 0, 2 print as 20102.
    for (int i = 0; i < n; ++i)
        chiffres += QChar('0' + int(e.Marques[size_t(i)]));
    Affiche(chiffres);
    return Succes;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    // The first argument is the program itself; without it args.first() is the command.
    args.removeFirst();
    // Handled before Analyse, which would take "-h" for a command name and end in a usage error.
    // Asked for this way, the help goes to standard output with status 0.
    if (!args.isEmpty() && (args.first() == QLatin1String("-h") || args.first() == QLatin1String("--help")
                            || args.first() == QLatin1String("help"))) {
        Ecrit(stdout, QString::fromLatin1(Usage));
        Ecrit(stdout, QString::fromLatin1(UsageHunspell));
        return Succes;
    }
    // Passed on before Analyse, which refuses options it does not know; the command gets its
    // arguments unparsed, without the word "hunspell".
    if (!args.isEmpty() && args.first() == QLatin1String("hunspell"))
        return CommandeHunspell(args.mid(1));
    Arguments a;
    const QString erreur = Analyse(args, a);
    if (!erreur.isEmpty())
        return ErreurUsage(erreur);
    // The mark command takes its length from its two words, so -l is refused rather than silently
    // ignored.
    const bool avecLongueur = a.commande != QLatin1String("mark");
    if (!avecLongueur && a.longueur)
        return ErreurUsage(QStringLiteral("mark takes no -l"));
    // Tested before the command name is known to be valid, so an unknown command given with -o
    // gets this message first. The test on maximum works because it is -1 unless --max was read.
    if (a.commande != QLatin1String("build") && (!a.sortie.isEmpty() || a.minusculesSeules || a.maximum >= 0))
        return ErreurUsage(QStringLiteral("-o, --lowercase-only and --max belong to build"));

    if (a.commande == QLatin1String("build"))
        return Construit(a);
    if (a.commande == QLatin1String("check"))
        return Verifie(a);
    if (a.commande == QLatin1String("find"))
        return Cherche(a);
    if (a.commande == QLatin1String("add"))
        return Modifie(a, true);
    if (a.commande == QLatin1String("remove"))
        return Modifie(a, false);
    if (a.commande == QLatin1String("list"))
        return Liste(a);
    if (a.commande == QLatin1String("mark"))
        return Marque(a);
    return ErreurUsage(QStringLiteral("unknown command %1").arg(a.commande));
}
