// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandeHunspell.h"

#include "MotsHunspell.h"

#include <cstdio>

// Turns the arguments of the hunspell command into an OptionsMotsHunspell, passes it with the two
// file names to ExtraitMotsHunspell, and prints the words that come back. The arguments are read
// in one pass and then checked against each other, so bad usage is reported before a dictionary or
// list is opened. Words go to standard output, while errors, usage and the closing counts go to
// standard error, so the list can be piped without messages mixed into it.
const char* const UsageHunspell =
    "  zirvo-dico hunspell [OPTIONS] AFF DIC\n"
    "      the words of a hunspell dictionary a player knows, one a line (UTF-8):\n"
    "      its base words and the forms their suffix flags make, each form\n"
    "      checked by the hunspell library.\n"
    "      --pos P,Q...       base words: entries with a po: field beginning with\n"
    "                         P, Q... (default: every entry)\n"
    "      --inflect P,Q...   forms of the entries of these classes, kept where\n"
    "                         the library analyses them as such (plurals and\n"
    "                         feminines of nouns and adjectives)\n"
    "      --flags F,G...     forms made only by these suffix flags (dictionaries\n"
    "                         without po: fields: the English plural flag S)\n"
    "      --forms-of LIST    forms only for the stems in LIST\n"
    "      --common LIST      (repeatable) keep a base word only when it is in at\n"
    "      --min-common K     least K of these lists (default 1)\n"
    "      --common-forms     the forms too must be in K of the --common lists\n"
    "      --base-in LIST     (repeatable) keep a base word only when one of these\n"
    "                         lists holds it (its forms are made all the same)\n"
    "      --exclude LIST     (repeatable) words left out, with their forms\n"
    "      --frequency LIST   keep a word, base word or form, only when its own\n"
    "                         rank in LIST is at most the --max-rank of its length;\n"
    "                         LIST holds a word and its rank (1: the most used)\n"
    "                         a line, separated by a tab or a space\n"
    "      --max-rank [L:]N   (repeatable) the highest rank kept for words of L\n"
    "                         letters (accents folded), or for every length\n"
    "      --add LIST         (repeatable) words kept as they are when frequent\n"
    "                         enough and not excluded (irregular plurals)\n"
    "      A LIST holds a word a line, compared without accents or case; the\n"
    "      text after a tab (or, without a tab, after a space) is ignored.\n";

namespace {

// The whole line is built as UTF-8 first and written with its explicit size in one call.
void Signale(const QString& texte)
{
    const QByteArray o = (QStringLiteral("zirvo-dico: ") + texte + QLatin1Char('\n')).toUtf8();
    std::fwrite(o.constData(), 1, size_t(o.size()), stderr);
}

// Gives back the bad-usage status, so a caller can report and leave with a single `return
// Usage(...)`.
int Usage(const QString& texte)
{
    Signale(texte);
    std::fputs("usage:\n", stderr);
    std::fputs(UsageHunspell, stderr);
    return 2;
}

// " N, ADJ,," gives "N" and "ADJ".
QStringList Valeurs(const QString& texte)
{
    QStringList v = texte.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& s : v)
        s = s.trimmed();
    // Parts made only of blanks become empty after trimming, and the split could not drop them.
    // They must go, because an empty prefix would match every po: value in CommencePar.
    v.removeAll(QString());
    return v;
}

} // namespace

int CommandeHunspell(const QStringList& arguments)
{
    OptionsMotsHunspell o;
    QStringList fichiers;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // File names may stand before, between or after the options; only their own order counts,
        // AFF first and DIC second.
        if (!arg.startsWith(QLatin1String("--"))) {
            fichiers << arg;
            continue;
        }
        // Handled before the test for a value, as the one option that takes none; it may therefore
        // be the last argument.
        if (arg == QLatin1String("--common-forms")) {
            o.formesCourantes = true;
            continue;
        }
        if (i + 1 >= arguments.size())
            return Usage(QStringLiteral("%1 needs a value").arg(arg));
        // The next argument is consumed whatever it looks like, even when it begins with "--".
        const QString valeur = arguments[++i];
        if (arg == QLatin1String("--pos"))
            o.classes << Valeurs(valeur);
        else if (arg == QLatin1String("--inflect"))
            o.classesFormes << Valeurs(valeur);
        else if (arg == QLatin1String("--flags"))
            o.drapeaux << Valeurs(valeur);
        else if (arg == QLatin1String("--forms-of"))
            o.listesRacinesAFormes << valeur;
        else if (arg == QLatin1String("--common"))
            o.listesCourantes << valeur;
        else if (arg == QLatin1String("--base-in"))
            o.listesRacines << valeur;
        else if (arg == QLatin1String("--exclude"))
            o.listesExclues << valeur;
        else if (arg == QLatin1String("--frequency"))
            o.listeFrequences = valeur;
        else if (arg == QLatin1String("--add"))
            o.listesAjoutees << valeur;
        else if (arg == QLatin1String("--max-rank")) {
            // "7:5000" gives length 7 and rank 5000. Without a colon the index is -1, so mid(0)
            // takes the whole text as the rank and the length stays 0.
            const int deuxPoints = int(valeur.indexOf(QLatin1Char(':')));
            bool okLongueur = true, okRang = false;
            const int longueur = deuxPoints >= 0 ? valeur.left(deuxPoints).toInt(&okLongueur) : 0;
            const qint64 rang = valeur.mid(deuxPoints + 1).toLongLong(&okRang);
            // A rank of 0 must be refused here, since rangMaximal at 0 means further down that no
            // general limit was given.
            if (!okLongueur || !okRang || rang < 1 || rang > k_rangMaximal || (deuxPoints >= 0 && (longueur < 1 || longueur > 64)))
                return Usage(QStringLiteral("--max-rank needs [L:]N, N from 1 to %1").arg(k_rangMaximal));
            // A limit given twice for the same length, or twice without a length, keeps the last
            // value.
            if (deuxPoints >= 0)
                o.rangsMaximauxParLongueur[longueur] = rang;
            else
                o.rangMaximal = rang;
        }
        else if (arg == QLatin1String("--min-common")) {
            bool ok = false;
            o.minimumCourantes = valeur.toInt(&ok);
            if (!ok || o.minimumCourantes < 1)
                return Usage(QStringLiteral("--min-common needs a positive number"));
        } else {
            return Usage(QStringLiteral("unknown option %1").arg(arg));
        }
    }
    // Checks that need the complete set of options come after the loop, so the order of the
    // options does not matter.
    if (fichiers.size() != 2)
        return Usage(QStringLiteral("hunspell needs AFF and DIC"));
    // Compares "no list" with "no limit": the two must be both true or both false. A frequency
    // list alone gives false against true and is refused.
    if (o.listeFrequences.isEmpty() != (o.rangMaximal == 0 && o.rangsMaximauxParLongueur.empty()))
        return Usage(QStringLiteral("--frequency and --max-rank go together"));
    // With two lists and K = 3 no base word could pass. Without any --common list the minimum is
    // not used, so its value is left alone.
    if (o.minimumCourantes > o.listesCourantes.size() && !o.listesCourantes.isEmpty())
        return Usage(QStringLiteral("--min-common %1 with only %2 --common lists")
                         .arg(o.minimumCourantes).arg(o.listesCourantes.size()));

    QStringList mots;
    BilanMotsHunspell bilan;
    QString erreur;
    // Nothing has been printed yet at this point, so a failure leaves standard output empty.
    if (!ExtraitMotsHunspell(fichiers[0], fichiers[1], o, mots, bilan, erreur)) {
        Signale(erreur);
        return 1;
    }
    // The words are gathered into one buffer and written in a single call, in the order the
    // extraction gave them.
    QByteArray sortie;
    for (const QString& m : mots) {
        sortie += m.toUtf8();
        sortie += '\n';
    }
    std::fwrite(sortie.constData(), 1, size_t(sortie.size()), stdout);
    Signale(QStringLiteral("%1: %2 entries read, %3 base words, %4 forms and %5 added words kept, "
                           "%6 left out as excluded, %7 as too rare")
                .arg(fichiers[1]).arg(bilan.entrees).arg(bilan.racines).arg(bilan.formes).arg(bilan.ajoutes)
                .arg(bilan.exclus).arg(bilan.rares));
    return 0;
}
