// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TableScores.h"

#include "storage/ChampsTexte.h"
#include "storage/EcritureAtomique.h"

#include <limits>

// Reads, ranks, updates and writes a table of ten scores. Scores are stored as text, so
// comparisons go through a tolerant conversion that takes the leading number and ignores the rest.
// A new result is first tested against the last entry, then ranked, and the entries below it shift
// down. Inserting changes only the table in memory; the caller must write it with EcritScores.
qint64 NombreEnTete(const QString& texte)
{
    int i = 0;
    const int n = texte.size();
    while (i < n && (texte.at(i) == QLatin1Char(' ') || texte.at(i) == QLatin1Char('\t')))
        ++i;
    bool negatif = false;
    if (i < n && (texte.at(i) == QLatin1Char('+') || texte.at(i) == QLatin1Char('-'))) {
        negatif = texte.at(i) == QLatin1Char('-');
        ++i;
    }
    const qint64 maxi = std::numeric_limits<qint64>::max();
    qint64 v = 0;
    for (; i < n; ++i) {
        const QChar c = texte.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        const int chiffre = c.unicode() - '0';
        // Tests for overflow before multiplying. Once the maximum is reached, further digits leave
        // it there, and its negative still fits in 64 bits.
        v = v > (maxi - chiffre) / 10 ? maxi : v * 10 + chiffre;
    }
    return negatif ? -v : v;
}

qint64 TableScores::ValeurScore(int indice) const
{
    if (indice < 0 || indice >= k_entreesScores)
        return 0;
    return NombreEnTete(entrees[static_cast<size_t>(indice)].score);
}

std::optional<TableScores> LitScores(const QString& chemin)
{
    QStringList lignes;
    if (LitLignesFichier(chemin, &lignes) != LectureTexte::Lue || lignes.size() < k_entreesScores)
        return std::nullopt;
    TableScores table;
    for (int i = 0; i < k_entreesScores; ++i) {
        bool valide = false;
        const QStringList champs = DecoupeChamps(lignes.at(i), &valide);
        if (!valide || champs.size() != 5)
            return std::nullopt;
        table.entrees[static_cast<size_t>(i)] = EntreeScore{champs[0], champs[1], champs[2], champs[3], champs[4]};
    }
    return table;
}

QByteArray FormateScores(const TableScores& table)
{
    QString texte;
    for (const EntreeScore& e : table.entrees)
        texte += LigneChamps({ChampCite(e.nom), ChampCite(e.score), ChampCite(e.mots), ChampCite(e.bonus),
                              ChampCite(e.date)});
    return EnOctets(texte);
}

bool EcritScores(const QString& chemin, const TableScores& table, QString* erreur)
{
    return EcritFichierAtomique(chemin, FormateScores(table), erreur);
}

int RangScore(const TableScores& table, qint64 score)
{
    int rang = 0;
    // With scores 900, 500, 500, 100, a new 500 passes both equals and gets rank 3.
    while (rang < k_entreesScores && table.ValeurScore(rang) >= score)
        ++rang;
    return rang;
}

bool EntreDansScores(const TableScores& table, qint64 score, int nbMotsJoues)
{
    // The comparison is strict: equalling the last entry is not enough, and a score of 0 does not
    // enter a table of zeros.
    return nbMotsJoues != 0 && score > table.ValeurScore(k_entreesScores - 1);
}

QString SeparateurDate(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    bool dansCitation = false;
    // Takes the first character that is neither a letter, a space nor inside quotes, since quoted
    // text in a Qt date format is literal: "dd.MM.yy" gives a full stop.
    for (QChar c : format) {
        if (c == QLatin1Char('\'')) {
            dansCitation = !dansCitation;
            continue;
        }
        if (!dansCitation && !c.isLetter() && !c.isSpace())
            return QString(c);
    }
    return QStringLiteral("/");
}

QString FormateDateScore(const QDate& date, const QLocale& locale)
{
    if (!date.isValid())
        return QString();
    const QString sep = SeparateurDate(locale);
    return QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0')) + sep
           + QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')) + sep
           + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

int InsereScore(TableScores& table, const QString& nom, qint64 score, int nbMotsJoues, int nbBonus,
                const QDate& date, const QLocale& locale)
{
    // Without this test the rank could be 10, one past the end of the array.
    if (!EntreDansScores(table, score, nbMotsJoues))
        return -1;
    // The tenth entry is beaten, so the rank is 0..9.
    const int rang = RangScore(table, score);
    // Runs from the bottom up, so each entry is copied before it is overwritten.
    for (int i = k_entreesScores - 1; i > rang; --i)
        table.entrees[static_cast<size_t>(i)] = table.entrees[static_cast<size_t>(i - 1)];
    // Twelve words played are recorded as 9 found.
    table.entrees[static_cast<size_t>(rang)] =
        EntreeScore{nom, QString::number(score), QString::number(qMax(0, nbMotsJoues - 3)),
                    QString::number(nbBonus), FormateDateScore(date, locale)};
    return rang;
}

TableScores ScoresEffaces()
{
    TableScores table;
    EffaceScores(table);
    return table;
}

void EffaceScores(TableScores& table)
{
    for (EntreeScore& e : table.entrees)
        e = EntreeScore{QStringLiteral("ZIRVO 2001"), QStringLiteral("0"), QStringLiteral("0"),
                        QStringLiteral("0"), QString()};
}
