// SPDX-License-Identifier: GPL-3.0-or-later
#include "MotsHunspell.h"

#include "ListeMots.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <hunspell.hxx>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>

namespace {

// Picks words out of a hunspell dictionary and makes their suffixed forms. LitAffixes first
// gathers the encoding, flag notation, aliases and suffix rules of the .aff file;
// ExtraitMotsHunspell then loads the filter lists and goes through the .dic line by line. Each
// entry may give a base word and candidate forms, which the hunspell library must confirm before
// they are kept. Stems and flags stay as raw bytes in the dictionary's encoding, filters compare
// the A-Z spelling made by FormeComparee, and the result keeps the decoded spelling with its
// accents. Failures travel up as false with a message in `erreur`.
enum class TypeDrapeaux { Octet, Long, Nombre, Utf8 };

// One SFX line without its condition: "SFX S y ies [^aeiou]y" is kept as "y" and "ies", which
// turns "city" into "cities".
struct RegleSuffixe
{
    QByteArray retire;  // letters taken off the end of the stem ("" for none)
    QByteArray ajoute;  // letters added in their place
};

// What the word list needs of an .aff file. The affix conditions and the
// morphology are left to the hunspell library, which checks every form.
struct Affixes
{
    QByteArray encodage = "ISO8859-1";  // hunspell's default
    TypeDrapeaux type = TypeDrapeaux::Octet;
    // The numbers start at 1, so set n is at index n - 1.
    std::vector<QByteArray> alias;      // AF: flag sets named by number in the .dic
    std::vector<QByteArray> aliasMorpho; // AM: morphology named by number
    // Keyed by the flag as the .aff writes it, which is also how DecoupeDrapeaux cuts the flags of
    // an entry.
    std::map<QByteArray, std::vector<RegleSuffixe>> suffixes;
    // Each stays empty when the .aff does not declare it, and Contient then finds it in no entry.
    QByteArray sansSuggestion, interdit, besoinAffixe, seulEnCompose;
};

// Tabs and runs of blanks count as one separator. A blank line gives a single empty field, not an
// empty list, so callers have to test the first field too.
QList<QByteArray> Champs(const QByteArray& ligne)
{
    return ligne.simplified().split(' ');
}

// The same text splits differently by type: "AaBb" is four flags as Octet and two, "Aa" and "Bb",
// as Long, while "12,305" as Nombre is two.
std::vector<QByteArray> DecoupeDrapeaux(const QByteArray& texte, TypeDrapeaux type)
{
    std::vector<QByteArray> drapeaux;
    switch (type) {
    case TypeDrapeaux::Octet:
        for (char c : texte)
            drapeaux.push_back(QByteArray(1, c));
        break;
    case TypeDrapeaux::Long:
        // Steps by pairs; an odd last byte makes no flag.
        for (int i = 0; i + 1 < texte.size(); i += 2)
            drapeaux.push_back(texte.mid(i, 2));
        break;
    case TypeDrapeaux::Nombre:
        for (const QByteArray& n : texte.split(','))
            if (!n.isEmpty())
                drapeaux.push_back(n);
        break;
    case TypeDrapeaux::Utf8:
        for (int i = 0; i < texte.size();) {
            // The lead byte gives the length of the character: C3 89 starts with C3, so two bytes
            // make one flag. At the end of the text `mid` gives what is left.
            int n = 1;
            const unsigned char c = static_cast<unsigned char>(texte[i]);
            if (c >= 0xF0)
                n = 4;
            else if (c >= 0xE0)
                n = 3;
            else if (c >= 0xC0)
                n = 2;
            drapeaux.push_back(texte.mid(i, n));
            i += n;
        }
        break;
    }
    return drapeaux;
}

// The callback returns nothing and so cannot stop the reading: a caller that meets a bad line has
// to remember it and ignore the rest, as LitFrequences does.
bool LitLignesFichier(const QString& chemin, const std::function<void(const QByteArray&)>& ligne, QString& erreur)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        erreur = QStringLiteral("%1: cannot read (%2)").arg(chemin, f.errorString());
        return false;
    }
    // .dic lines hold a word, its flags and its morphology: far below this.
    if (!LitLignes(f, 1 << 16, ligne)) {
        erreur = QStringLiteral("%1: read error (%2)").arg(chemin, f.errorString());
        return false;
    }
    return true;
}

bool LitAffixes(const QString& chemin, Affixes& a, QString& erreur)
{
    // Number of rule lines still to come for each suffix flag; it tells a header from a rule,
    // since both begin with SFX and the flag.
    std::map<QByteArray, int> reglesAttendues;
    int aliasAttendus = 0, aliasMorphoAttendus = 0;
    const bool lu = LitLignesFichier(chemin, [&](const QByteArray& ligne) {
        const QList<QByteArray> c = Champs(ligne);
        if (c.isEmpty() || c[0].isEmpty() || c[0].startsWith('#'))
            return;
        const QByteArray& cle = c[0];
        if (cle == "SET" && c.size() > 1) {
            a.encodage = c[1];
        } else if (cle == "FLAG" && c.size() > 1) {
            // Another value leaves the type as it was, one byte a flag by default.
            if (c[1] == "long")
                a.type = TypeDrapeaux::Long;
            else if (c[1] == "num")
                a.type = TypeDrapeaux::Nombre;
            else if (c[1] == "UTF-8")
                a.type = TypeDrapeaux::Utf8;
        } else if (cle == "NOSUGGEST" && c.size() > 1) {
            a.sansSuggestion = c[1];
        } else if (cle == "FORBIDDENWORD" && c.size() > 1) {
            a.interdit = c[1];
        } else if (cle == "NEEDAFFIX" && c.size() > 1) {
            a.besoinAffixe = c[1];
        } else if (cle == "ONLYINCOMPOUND" && c.size() > 1) {
            a.seulEnCompose = c[1];
        } else if (cle == "AF" && c.size() > 1) {
            // The first AF line holds only the size of the table: after "AF 2", the next two AF
            // lines are stored and later ones are ignored.
            if (aliasAttendus == 0 && a.alias.empty())
                aliasAttendus = c[1].toInt();
            else if (aliasAttendus > 0) {
                a.alias.push_back(c[1]);
                --aliasAttendus;
            }
        } else if (cle == "AM" && c.size() > 1) {
            if (aliasMorphoAttendus == 0 && a.aliasMorpho.empty())
                aliasMorphoAttendus = c[1].toInt();
            else if (aliasMorphoAttendus > 0) {
                // Takes everything after "AM ", because a morphology may hold several fields where
                // a flag set is one.
                a.aliasMorpho.push_back(ligne.simplified().mid(3));
                --aliasMorphoAttendus;
            }
        } else if (cle == "SFX" && c.size() >= 4) {
            // After the header "SFX S Y 2" the count for S is 2, so the next two SFX S lines are
            // rules. At 0, another SFX S line is again read as a header.
            int& attendues = reglesAttendues[c[1]];
            if (attendues <= 0) {
                // Header: SFX flag cross-product count.
                attendues = c[3].toInt();
                return;
            }
            --attendues;
            RegleSuffixe r;
            // "0" is the notation for no letters, not a digit to strip.
            r.retire = c[2] == "0" ? QByteArray() : c[2];
            QByteArray ajout = c[3];
            // What follows the slash is further flags for the form, not letters. It is cut off
            // before the test for "0", so that "0/X" also adds nothing.
            const int barre = ajout.indexOf('/');
            if (barre >= 0)
                ajout.truncate(barre);
            r.ajoute = ajout == "0" ? QByteArray() : ajout;
            a.suffixes[c[1]].push_back(r);
        }
    }, erreur);
    if (!lu)
        return false;
    // Checked here because ExtraitMotsHunspell builds its decoder from this name without testing
    // it again.
    if (!QStringDecoder(a.encodage.constData()).isValid()) {
        erreur = QStringLiteral("%1: unknown encoding %2").arg(chemin, QString::fromLatin1(a.encodage));
        return false;
    }
    return true;
}

bool CommencePar(const QByteArray& valeur, const QStringList& prefixes)
{
    for (const QString& p : prefixes)
        if (valeur.startsWith(p.toUtf8()))
            return true;
    return false;
}

// The po: values of a morphological description.
std::vector<QByteArray> Classes(const QList<QByteArray>& morpho)
{
    std::vector<QByteArray> classes;
    for (const QByteArray& champ : morpho)
        if (champ.startsWith("po:"))
            classes.push_back(champ.mid(3));
    return classes;
}

// One matching class is enough. An entry without a po: field has no classes and never matches.
bool UneClasseParmi(const std::vector<QByteArray>& classes, const QStringList& prefixes)
{
    for (const QByteArray& c : classes)
        if (CommencePar(c, prefixes))
            return true;
    return false;
}

// An empty flag stands for one the .aff does not declare, so it is never found.
bool Contient(const std::vector<QByteArray>& drapeaux, const QByteArray& d)
{
    return !d.isEmpty() && std::find(drapeaux.begin(), drapeaux.end(), d) != drapeaux.end();
}

// A form is left out when it is an excluded word, or a form of one: it
// begins with an excluded word that lengthens the stem (the plural CHATTES
// of CHAT goes with the excluded CHATTE).
bool FormeExclue(const QByteArray& forme, const QByteArray& racine, const std::set<QByteArray>& exclues)
{
    if (exclues.count(forme))
        return true;
    // For the stem CHAT and the form CHATTES, the beginnings tried are CHATT and CHATTE. The full
    // form was tested above, and the stem itself is left out because the caller has already
    // checked it.
    for (int n = int(racine.size()) + 1; n < forme.size(); ++n) {
        const QByteArray debut = forme.left(n);
        if (debut.startsWith(racine) && exclues.count(debut))
            return true;
    }
    return false;
}

} // namespace

// The common key for all comparisons, without a length limit. It is empty when the word holds
// anything but letters, such as a hyphen or an apostrophe, and callers take that as no usable
// word.
QByteArray FormeComparee(const QString& mot)
{
    return LettresSansAccents(mot.trimmed(), std::numeric_limits<int>::max());
}

// "chat 12" gives "chat". A tab has priority over a space, so "pomme de terre\t9" keeps its
// spaces, and FormeComparee then refuses it. A comment or a line that begins with a blank gives
// nothing.
QString CleLigneListe(const QString& ligne)
{
    if (ligne.isEmpty() || ligne.front() == QLatin1Char(' ') || ligne.front() == QLatin1Char('\t')
        || ligne.front() == QLatin1Char('#'))
        return QString();
    const int tab = int(ligne.indexOf(QLatin1Char('\t')));
    if (tab >= 0)
        return ligne.left(tab);
    const int espace = int(ligne.indexOf(QLatin1Char(' ')));
    return espace >= 0 ? ligne.left(espace) : ligne;
}

// Adds to `mots` without clearing it, which lets several files be merged into one set.
bool LitListeComparee(const QString& chemin, std::set<QByteArray>& mots, QString& erreur)
{
    bool premiere = true;
    return LitLignesFichier(chemin, [&](const QByteArray& ligne) {
        // Left in place, a byte order mark would make the first word compare as empty and be lost.
        const bool marque = premiere && ligne.startsWith("\xEF\xBB\xBF");
        premiere = false;
        const QByteArray f = FormeComparee(CleLigneListe(QString::fromUtf8(marque ? ligne.mid(3) : ligne)));
        if (!f.isEmpty())
            mots.insert(f);
    }, erreur);
}

bool LitFrequences(const QString& chemin, std::map<QByteArray, qint64>& rangs, QString& erreur)
{
    // A FIFO or a device would never end, or end anywhere.
    if (QFileInfo::exists(chemin) && !QFileInfo(chemin).isFile()) {
        // A path that does not exist passes this test, and opening it then gives the system's own
        // reason.
        erreur = QStringLiteral("%1: not a regular file").arg(chemin);
        return false;
    }
    // Reading stops nowhere once begun: a file far larger than any list is
    // refused before.
    if (QFileInfo(chemin).size() > k_tailleFrequencesMaximale) {
        erreur = QStringLiteral("%1: larger than %2 bytes, no frequency list").arg(chemin).arg(k_tailleFrequencesMaximale);
        return false;
    }
    qint64 numero = 0, entrees = 0;
    QString faute;
    const bool lu = LitLignesFichier(chemin, [&](const QByteArray& brute) {
        ++numero;
        // Only the first fault is reported; the remaining lines still arrive but are skipped.
        if (!faute.isEmpty())
            return;
        const QByteArray ligne = numero == 1 && brute.startsWith("\xEF\xBB\xBF") ? brute.mid(3) : brute;
        if (ligne.trimmed().isEmpty() || ligne.startsWith('#'))
            return;
        // Counted before the line is checked, so entries whose word has no compared form count
        // towards the limit too.
        if (++entrees > k_entreesFrequencesMaximales) {
            faute = QStringLiteral("more than %1 entries").arg(k_entreesFrequencesMaximales);
            return;
        }
        int tab = int(ligne.indexOf('\t'));
        if (tab < 0)
            tab = int(ligne.indexOf(' '));
        // A separator in first position means there is no word, and one not found means there is
        // no rank. Both give an empty field, which is refused below.
        QByteArray champ = tab > 0 ? ligne.mid(tab + 1).trimmed() : QByteArray();
        const int fin = int(std::find_if(champ.begin(), champ.end(), [](char c) { return c == ' ' || c == '\t'; })
                            - champ.begin());
        // Only the first field after the word is the rank: "chat\t12 nom" gives 12.
        champ.truncate(fin);
        // Digits only, so a sign or a decimal point is refused. Ten digits at most always fit in
        // 64 bits, so the conversion cannot overflow before the range is tested.
        bool nombre = !champ.isEmpty() && champ.size() <= 10
            && std::all_of(champ.begin(), champ.end(), [](char c) { return c >= '0' && c <= '9'; });
        const qint64 rang = nombre ? champ.toLongLong(&nombre) : 0;
        if (!nombre || rang < 1 || rang > k_rangMaximal) {
            faute = QStringLiteral("line %1: no rank from 1 to %2 after the word").arg(numero).arg(k_rangMaximal);
            return;
        }
        const QByteArray mot = FormeComparee(QString::fromUtf8(ligne.left(tab)));
        if (mot.isEmpty())
            return;
        // Spellings that differ only in accents or case share one key, and the best rank wins:
        // "cote 900" and "côté 300" leave COTE at 300.
        const auto [place, nouveau] = rangs.emplace(mot, rang);
        if (!nouveau && rang < place->second)
            place->second = rang;
    }, erreur);
    if (!lu)
        return false;
    if (!faute.isEmpty()) {
        erreur = QStringLiteral("%1: %2").arg(chemin, faute);
        return false;
    }
    return true;
}

// `mots` is replaced only on success, so on failure it keeps what it held. The counters in `bilan`
// are added to as entries are read: the caller gives them at zero, and a failure may leave them
// partly filled.
bool ExtraitMotsHunspell(const QString& cheminAff, const QString& cheminDic, const OptionsMotsHunspell& options,
                         QStringList& mots, BilanMotsHunspell& bilan, QString& erreur)
{
    Affixes a;
    if (!LitAffixes(cheminAff, a, erreur))
        return false;

    // One set for each list, because Courant has to know how many lists hold a word; the other
    // kinds of list are each merged into a single set.
    std::vector<std::set<QByteArray>> courantes(size_t(options.listesCourantes.size()));
    for (int i = 0; i < options.listesCourantes.size(); ++i)
        if (!LitListeComparee(options.listesCourantes[i], courantes[size_t(i)], erreur))
            return false;
    std::set<QByteArray> racinesAFormes, racinesAdmises, exclues;
    for (const QString& liste : options.listesRacines)
        if (!LitListeComparee(liste, racinesAdmises, erreur))
            return false;
    for (const QString& liste : options.listesRacinesAFormes)
        if (!LitListeComparee(liste, racinesAFormes, erreur))
            return false;
    for (const QString& liste : options.listesExclues)
        if (!LitListeComparee(liste, exclues, erreur))
            return false;
    std::map<QByteArray, qint64> rangs;
    if (!options.listeFrequences.isEmpty() && !LitFrequences(options.listeFrequences, rangs, erreur))
        return false;
    // Without a frequency list every word is frequent enough.
    auto Frequent = [&](const QByteArray& mot) {
        if (options.listeFrequences.isEmpty())
            return true;
        // A word missing from the list has no rank and counts as too rare.
        const auto r = rangs.find(mot);
        if (r == rangs.end())
            return false;
        // The length is that of the compared form, so "cœur" counts as COEUR, 5 letters. A limit
        // for that length replaces the general one. When rangMaximal is 0, lengths without their
        // own limit keep nothing, since ranks begin at 1.
        const auto parLongueur = options.rangsMaximauxParLongueur.find(int(mot.size()));
        return r->second <= (parLongueur != options.rangsMaximauxParLongueur.end() ? parLongueur->second
                                                                                   : options.rangMaximal);
    };
    std::vector<QByteArray> drapeauxFormes;
    for (const QString& d : options.drapeaux)
        drapeauxFormes.push_back(d.toUtf8());

    // The library's constructor returns no status, so a missing file is caught before it.
    if (!QFile::exists(cheminDic)) {
        erreur = QStringLiteral("%1: no such file").arg(cheminDic);
        return false;
    }
    // The library loads both files for itself; the .dic is read again below because the flags and
    // classes of each entry are needed to choose it and to build its forms.
    Hunspell hunspell(QFile::encodeName(cheminAff).constData(), QFile::encodeName(cheminDic).constData());
    QStringDecoder decodeur(a.encodage.constData());
    auto texte = [&](const QByteArray& octets) { return decodeur.decode(octets); };

    auto Courant = [&](const QByteArray& mot) {
        int presente = 0;
        for (const std::set<QByteArray>& liste : courantes)
            presente += liste.count(mot) ? 1 : 0;
        return presente >= options.minimumCourantes;
    };

    // A set, so a spelling reached by several entries or rules is kept and counted once; it also
    // gives the output its sorted order.
    std::set<QString> resultat;
    bool premiere = true;
    const bool lu = LitLignesFichier(cheminDic, [&](const QByteArray& ligne) {
        // The first line is the number of entries.
        if (premiere) {
            premiere = false;
            // A first line that does not start with a digit is treated as an ordinary entry. The
            // digit test is needed because toLongLong gives 0 for a text that is no number, which
            // would pass the test >= 0.
            if (!ligne.trimmed().isEmpty() && ligne.trimmed().toLongLong() >= 0
                && ligne.trimmed().front() >= '0' && ligne.trimmed().front() <= '9')
                return;
        }
        if (ligne.isEmpty() || ligne.front() == '\t' || ligne.front() == ' ' || ligne.front() == '#')
            return;
        // word[/flags][ morphology...]; a slash written \/ belongs to the word.
        int fin = 0;
        // Undoes the escape while it looks for the end of the word: "km\/h/S" gives the stem
        // "km/h" and leaves "/S" for the flags.
        QByteArray racine;
        while (fin < ligne.size() && ligne[fin] != '/' && ligne[fin] != ' ' && ligne[fin] != '\t') {
            if (ligne[fin] == '\\' && fin + 1 < ligne.size() && ligne[fin + 1] == '/')
                ++fin;
            racine += ligne[fin];
            ++fin;
        }
        if (racine.isEmpty())
            return;
        // Counts every line that holds a word, before any filter.
        ++bilan.entrees;
        QByteArray texteDrapeaux;
        if (fin < ligne.size() && ligne[fin] == '/') {
            const int debut = ++fin;
            while (fin < ligne.size() && ligne[fin] != ' ' && ligne[fin] != '\t')
                ++fin;
            texteDrapeaux = ligne.mid(debut, fin - debut);
        }
        // With an AF table, "chat/2" means the second flag set, at index 1. A number outside the
        // table, or a text that is no number, leaves the entry without flags.
        if (!a.alias.empty() && !texteDrapeaux.isEmpty()) {
            bool nombre = false;
            const int n = texteDrapeaux.toInt(&nombre);
            texteDrapeaux = nombre && n >= 1 && n <= int(a.alias.size()) ? a.alias[size_t(n - 1)] : QByteArray();
        }
        QList<QByteArray> morpho = Champs(ligne.mid(fin));
        // Only a lone field can be an alias number. An entry without morphology also gives one
        // field, but an empty one, which does not convert and stays as it is.
        if (!a.aliasMorpho.empty() && morpho.size() == 1) {
            bool nombre = false;
            const int n = morpho[0].toInt(&nombre);
            if (nombre && n >= 1 && n <= int(a.aliasMorpho.size()))
                morpho = Champs(a.aliasMorpho[size_t(n - 1)]);
        }
        const std::vector<QByteArray> drapeaux = DecoupeDrapeaux(texteDrapeaux, a.type);
        // Words the dictionary itself keeps out of suggestions (where the
        // English one puts its vulgar words) or forbids are no game words.
        if (Contient(drapeaux, a.sansSuggestion) || Contient(drapeaux, a.interdit))
            return;
        const std::vector<QByteArray> classes = Classes(morpho);
        if (!options.classes.isEmpty() && !UneClasseParmi(classes, options.classes))
            return;

        const QString mot = texte(racine);
        const QByteArray compare = FormeComparee(mot);
        if (compare.isEmpty())
            return;
        if (!courantes.empty() && !Courant(compare))
            return;
        // Leaving here drops the forms along with the stem, while only the stem is counted as
        // excluded.
        if (exclues.count(compare)) {
            ++bilan.exclus;
            return;
        }
        // A stem that needs an affix (the French dictionaries give their
        // singulars and infinitives by an empty suffix) is a word when the
        // library says so.
        const bool motSeul = !Contient(drapeaux, a.seulEnCompose)
            && (options.listesRacines.isEmpty() || racinesAdmises.count(compare))
            && (!Contient(drapeaux, a.besoinAffixe) || hunspell.spell(racine.toStdString()));
        // A stem that is too rare, or not a word by itself, still goes on to its forms, which are
        // judged by their own rank.
        if (motSeul && !Frequent(compare))
            ++bilan.rares;
        else if (motSeul && resultat.insert(mot).second)
            ++bilan.racines;

        // The forms: every suffix rule of the entry's flags whose ending fits;
        // the library then says whether the result is a word of this stem
        // (the rule's condition holds) and of a class asked for.
        const bool avecFormes = options.classesFormes.isEmpty()
            ? !drapeauxFormes.empty()
            : UneClasseParmi(classes, options.classesFormes);
        // Without classes for the forms, they are made only when flags were given; with classes,
        // the entry must belong to one of them. A list of stems, when there is one, narrows this
        // further.
        if (!avecFormes || (!options.listesRacinesAFormes.isEmpty() && !racinesAFormes.count(compare)))
            return;
        // The library names the stem of each analysis in an "st:" field. Comparing it in raw bytes
        // ties a form to this entry and not to another one that happens to give the same spelling.
        const QByteArray champRacine = "st:" + racine;
        for (const QByteArray& d : drapeaux) {
            if (!drapeauxFormes.empty() && !Contient(drapeauxFormes, d))
                continue;
            // Flags that have no suffix rule, such as those of prefixes, make no form.
            const auto regles = a.suffixes.find(d);
            if (regles == a.suffixes.end())
                continue;
            for (const RegleSuffixe& r : regles->second) {
                // A rule that takes nothing off fits every stem, since any text ends with the
                // empty one.
                if (!racine.endsWith(r.retire))
                    continue;
                // "cheval" with "al" taken off and "aux" added gives "chevaux".
                const QByteArray forme = racine.left(racine.size() - r.retire.size()) + r.ajoute;
                if (forme.isEmpty())
                    continue;
                const std::string cle = forme.toStdString();
                // A matching ending is not proof, because the rule's condition was not kept: the
                // library refuses forms the condition rules out.
                if (!hunspell.spell(cle))
                    continue;
                bool retenue = false;
                for (const std::string& analyse : hunspell.analyze(cle)) {
                    const QList<QByteArray> champs = Champs(QByteArray::fromStdString(analyse));
                    if (!champs.contains(champRacine))
                        continue;
                    // Stem and class must come from the same analysis; a form that is a noun of
                    // another stem and a verb of this one is not kept as a noun.
                    if (options.classesFormes.isEmpty() || UneClasseParmi(Classes(champs), options.classesFormes)) {
                        retenue = true;
                        break;
                    }
                }
                if (!retenue)
                    continue;
                const QString f = texte(forme);
                // Forms are held to the --common lists only on request; otherwise it is enough
                // that their stem passed.
                if (options.formesCourantes && !courantes.empty() && !Courant(FormeComparee(f)))
                    continue;
                // Exclusion is tested before frequency, so a form that fails both is counted once,
                // as excluded.
                if (FormeExclue(FormeComparee(f), compare, exclues)) {
                    ++bilan.exclus;
                    continue;
                }
                if (!Frequent(FormeComparee(f))) {
                    ++bilan.rares;
                    continue;
                }
                // A form spelt like a word already kept, such as one made by an empty suffix, is
                // not counted again.
                if (resultat.insert(f).second)
                    ++bilan.formes;
            }
        }
    }, erreur);
    if (!lu)
        return false;
    // The added words: a word a line (the rest of the line is ignored), in
    // the spelling they are given.
    for (const QString& liste : options.listesAjoutees) {
        bool premiereLigne = true;
        const bool ajoutLu = LitLignesFichier(liste, [&](const QByteArray& ligne) {
            const bool marque = premiereLigne && ligne.startsWith("\xEF\xBB\xBF");
            premiereLigne = false;
            const QString mot = CleLigneListe(QString::fromUtf8(marque ? ligne.mid(3) : ligne));
            const QByteArray compare = FormeComparee(mot);
            if (compare.isEmpty())
                return;
            // Added words go through the exclusions and the frequency limit, but not through the
            // class, --common or --base-in filters.
            if (exclues.count(compare)) {
                ++bilan.exclus;
                return;
            }
            if (!Frequent(compare)) {
                ++bilan.rares;
                return;
            }
            // Runs after the dictionary pass, so a word the dictionary already gave does not count
            // as added.
            if (resultat.insert(mot).second)
                ++bilan.ajoutes;
        }, erreur);
        if (!ajoutLu)
            return false;
    }
    // Reached only once every file has been read without error.
    mots.clear();
    for (const QString& m : resultat)
        mots << m;
    return true;
}
