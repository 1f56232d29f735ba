// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ChampsTexte.h"

#include "storage/LectureBornee.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace {

// Empties the list before reading, so a failed read never leaves the lines of an earlier one. The
// result of the read is passed on as it is, for the two callers below to translate each in its own
// way.
LectureFichier LitLignes(const QString& chemin, QStringList* lignes, qint64 tailleMax, CodageTexte codage)
{
    lignes->clear();
    QByteArray contenu;
    const LectureFichier lecture = LitFichierBorne(chemin, tailleMax, &contenu);
    if (lecture == LectureFichier::Lu)
        *lignes = codage == CodageTexte::Fidele ? DecoupeLignesFideles(contenu) : DecoupeLignes(contenu);
    return lecture;
}

} // namespace

LectureTexte LitLignesFichier(const QString& chemin, QStringList* lignes, qint64 tailleMax, CodageTexte codage)
{
    switch (LitLignes(chemin, lignes, tailleMax, codage)) {
    case LectureFichier::Lu:
        return LectureTexte::Lue;
    // A folder or a special file at that path counts as no file at all, unlike in LitFichierDuJeu,
    // which reports it as damaged.
    case LectureFichier::Absent:
    case LectureFichier::Dossier:
    case LectureFichier::PasOrdinaire:
        return LectureTexte::Absente;
    case LectureFichier::Illisible:
    case LectureFichier::ErreurLecture:
        return LectureTexte::Illisible;
    case LectureFichier::TropGros:
        break;
    }
    return LectureTexte::TropGrosse;
}

// Tells only a missing file from a damaged one: too large, unreadable or a folder all give Abime.
EtatFichier LitFichierDuJeu(const QString& chemin, QStringList* lignes, qint64 tailleMax)
{
    switch (LitLignes(chemin, lignes, tailleMax, CodageTexte::Latin1)) {
    case LectureFichier::Lu:
        return EtatFichier::Lu;
    case LectureFichier::Absent:
        return EtatFichier::Absent;
    default:
        return EtatFichier::Abime;
    }
}

// The kind is written without quotes or checks, so it must hold no comma, quote or line break.
QString LigneEntete(const char* genre, int version)
{
    return LigneChamps({QString::fromLatin1(genre), ChampNu(version)});
}

// The size is tested before the fields are read, so a short header is refused and not read past
// its end. An extra field is refused too.
bool EnteteValide(const QStringList& lignes, const char* genre, int version)
{
    if (lignes.isEmpty())
        return false;
    bool valide = false;
    const QStringList entete = DecoupeChamps(lignes.first(), &valide);
    qint64 lue = 0;
    return valide && entete.size() == 2 && entete.at(0) == QLatin1String(genre) && LitEntier(entete.at(1), &lue)
           && lue == version;
}

namespace {

// The UTF-8 byte order mark. The array also holds a closing zero, hence the explicit length 3
// wherever it is used.
const char k_marqueUtf8[] = "\xEF\xBB\xBF";

// Splits text into lines at CR LF, LF or CR.
QStringList DecoupeLignesTexte(const QString& texte)
{
    QStringList lignes;
    const int n = texte.size();
    int debut = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lignes.append(texte.mid(debut, i - debut));
        // CR LF is one break: without this skip its LF would add an empty line.
        if (c == QLatin1Char('\r') && i + 1 < n && texte.at(i + 1) == QLatin1Char('\n'))
            ++i;
        debut = i + 1;
    }
    if (debut < n)
        lignes.append(texte.mid(debut));
    return lignes;
}

} // namespace

// Reads back what EnOctetsFideles writes: the mark is dropped and the rest read as UTF-8; without
// it, each byte is one Latin-1 character.
QStringList DecoupeLignesFideles(const QByteArray& contenu)
{
    if (contenu.startsWith(QByteArray::fromRawData(k_marqueUtf8, 3)))
        return DecoupeLignesTexte(QString::fromUtf8(contenu.constData() + 3, contenu.size() - 3));
    return DecoupeLignes(contenu);
}

// Empty lines are kept, but a final break adds none: "a", CR LF, CR LF, "b" gives "a", "" and "b".
QStringList DecoupeLignes(const QByteArray& contenu)
{
    QStringList lignes;
    const int n = contenu.size();
    int debut = 0;
    int i = 0;
    while (i < n) {
        const char c = contenu.at(i);
        if (c == '\r' || c == '\n') {
            lignes.append(QString::fromLatin1(contenu.constData() + debut, i - debut));
            if (c == '\r' && i + 1 < n && contenu.at(i + 1) == '\n')
                ++i;
            ++i;
            debut = i;
        } else {
            ++i;
        }
    }
    if (debut < n)
        lignes.append(QString::fromLatin1(contenu.constData() + debut, n - debut));
    return lignes;
}

namespace {

bool EstBlanc(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

// A malformed line still gives its fields, with *valide set to false; valide may be null. For
// example, "a,b" in quotes, a comma, then 12 gives two fields: a,b and 12.
QStringList DecoupeChamps(const QString& ligne, bool* valide)
{
    bool ok = true;
    QStringList champs;
    const int n = ligne.size();
    // A blank line is valid and has no field, whereas a lone comma gives two empty ones.
    if (ligne.trimmed().isEmpty()) {
        if (valide) *valide = true;
        return champs;
    }
    int i = 0;
    for (;;) {
        while (i < n && EstBlanc(ligne.at(i)))
            ++i;
        if (i < n && ligne.at(i) == QLatin1Char('"')) {
            const int fermeture = ligne.indexOf(QLatin1Char('"'), i + 1);
            if (fermeture < 0) {
                ok = false;
                champs.append(ligne.mid(i + 1));
                break;
            }
            champs.append(ligne.mid(i + 1, fermeture - i - 1));
            i = fermeture + 1;
            // Only blanks may stand between a closing quote and the comma; anything else is
            // dropped and makes the line invalid.
            while (i < n && ligne.at(i) != QLatin1Char(',')) {
                if (!EstBlanc(ligne.at(i)))
                    ok = false;
                ++i;
            }
        } else {
            const int virgule = ligne.indexOf(QLatin1Char(','), i);
            const int fin = virgule < 0 ? n : virgule;
            QString champ = ligne.mid(i, fin - i);
            // A quote inside a bare field means the line was not written by us.
            if (champ.contains(QLatin1Char('"')))
                ok = false;
            champs.append(champ.trimmed());
            i = fin;
        }
        if (i >= n)
            break;
        ++i; // the comma
    }
    if (valide) *valide = ok;
    return champs;
}

// The format has no way to escape a quote, and a break would split the line, so these characters
// are removed.
QString ChampCite(const QString& texte)
{
    QString propre = texte;
    propre.remove(QLatin1Char('"'));
    propre.remove(QLatin1Char('\r'));
    propre.remove(QLatin1Char('\n'));
    return QLatin1Char('"') + propre + QLatin1Char('"');
}

// Left bare only if DecoupeChamps would give back the same text. Outer blanks would be trimmed, so
// such a text is quoted.
QString ChampNu(const QString& texte)
{
    const bool sur = !texte.isEmpty() && texte == texte.trimmed()
                     && !texte.contains(QLatin1Char(',')) && !texte.contains(QLatin1Char('"'))
                     && !texte.contains(QLatin1Char('\r')) && !texte.contains(QLatin1Char('\n'));
    return sur ? texte : ChampCite(texte);
}

QString ChampNu(qint64 valeur)
{
    return QString::number(valeur);
}

// Quotes nothing itself: fields come ready from ChampNu or ChampCite.
QString LigneChamps(const QStringList& champs)
{
    return champs.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QByteArray EnOctets(const QString& texte)
{
    return texte.toLatin1();
}

// Takes the whole content of a file at once, since the mark is recognised only at its very start.
QByteArray EnOctetsFideles(const QString& texte)
{
    const bool latin1 = std::all_of(texte.cbegin(), texte.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
    // Latin-1 text that begins with the mark's own three letters would be
    // taken for UTF-8: it is written as UTF-8 too.
    if (latin1 && !texte.startsWith(QString::fromLatin1(k_marqueUtf8, 3)))
        return texte.toLatin1();
    return QByteArray::fromRawData(k_marqueUtf8, 3) + texte.toUtf8();
}

// On failure *valeur is left untouched, so the caller's own starting value stays.
bool LitEntier(const QString& texte, qint64* valeur)
{
    const QString t = texte.trimmed();
    int i = 0;
    bool negatif = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) {
        negatif = t.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i >= t.size())
        return false;
    // Accumulate as a negative number so the most negative value fits too.
    qint64 v = 0;
    const qint64 mini = std::numeric_limits<qint64>::min();
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        const int chiffre = c.unicode() - '0';
        // Stops before the next step would overflow. After 922337203685477580, a digit 8 just
        // reaches the minimum and passes; a 9 is refused.
        if (v < (mini + chiffre) / 10)
            return false;
        v = v * 10 - chiffre;
    }
    if (!negatif) {
        // The minimum has no positive counterpart, so 9223372036854775808 is accepted only with a
        // minus sign.
        if (v == mini)
            return false;
        v = -v;
    }
    *valeur = v;
    return true;
}
