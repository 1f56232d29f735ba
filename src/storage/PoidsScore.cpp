// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/PoidsScore.h"

#include "storage/Reglages.h"

#include <algorithm>
#include <cstring>

namespace {

// The factor of the letters given at the start of a word, in tenths.
int FacteurLettresDixiemes(int optionVal, int aleatoire, int futur3)
{
    // Factors are whole tenths (18 for 1.8), so CalculePoidsCentiemes can stay in integers up to
    // its final rounding.
    switch (optionVal) {
    case 0:
        return 20;
    case 1:
        // A single 1 is enough here, whatever the other value is. The 10 further down is left for
        // pairs such as 2 and 0, which match neither test.
        if (aleatoire == 1 || futur3 == 1)
            return 18;
        if (aleatoire == 0 && futur3 == 0)
            return 16;
        return 10;
    case 2:
        if (aleatoire == 2 || futur3 == 2 || (aleatoire == 1 && futur3 == 1))
            return 14;
        if ((aleatoire == 1 && futur3 == 0) || (aleatoire == 0 && futur3 == 1))
            return 12;
        return 10;
    default:
        return 10;
    }
}

int TempsBorne(int intervalTemps)
{
    // The lower bound also keeps the divisor in CalculePoidsCentiemes above zero.
    return std::clamp(intervalTemps, 5, 60);
}

} // namespace

int CalculePoidsCentiemes(int optionVal, int aleatoire, int futur3, int motExistant, int intervalTemps)
{
    // weight = f/10 x m x 30/t, so hundredths = f x m x 300 / t.
    const long long numerateur = 2LL * FacteurLettresDixiemes(optionVal, aleatoire, futur3)
                                 * (motExistant == 1 ? 2 : 1) * 300;
    // The numerator is doubled so that the last bit of the quotient stands for half a hundredth.
    // With factor 10, no word rule and 48 seconds: 6000 / 48 = 125, then (125 + 1) / 2 = 63, where
    // the exact value is 62.5.
    const long long denominateur = TempsBorne(intervalTemps);
    // Nearest integer, halves upwards (all values are positive).
    return static_cast<int>((numerateur / denominateur + 1) / 2);
}

int CalculePoidsCentiemes(const Reglages& r)
{
    return CalculePoidsCentiemes(r.OptionVal, r.Aleatoire, r.Futur3, r.MotExistant, r.IntervalTemps);
}

int CalculePoids(Reglages& reglages, const QLocale& locale)
{
    const int centiemes = CalculePoidsCentiemes(reglages);
    reglages.Poidscore = FormatePoids(centiemes, locale);
    return centiemes;
}

QString FormatePoids(int centiemes, const QLocale& locale)
{
    // The sign is set aside because -5 / 100 is 0 and would lose it; -5 has to give "-0,05".
    const bool negatif = centiemes < 0;
    // Widened before the negation, since the smallest int has no positive counterpart in int.
    const long long valeur = negatif ? -static_cast<long long>(centiemes) : centiemes;
    QString texte = QString::number(valeur / 100) + locale.decimalPoint()
                    + QStringLiteral("%1").arg(valeur % 100, 2, 10, QLatin1Char('0'));
    return negatif ? QLatin1Char('-') + texte : texte;
}

std::optional<int> LitPoids(const QString& texte, const QLocale& locale)
{
    QString t = texte.trimmed();
    const QString separateurLocal = locale.decimalPoint();
    // A locale separator that is neither '.' nor ',' becomes '.' first, so the code below has one
    // separator to look for.
    if (!separateurLocal.isEmpty() && separateurLocal != QLatin1String(".")
        && separateurLocal != QLatin1String(","))
        t.replace(separateurLocal, QStringLiteral("."));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const int point = t.indexOf(QLatin1Char('.'));
    const QString entiere = point < 0 ? t : t.left(point);
    const QString decimales = point < 0 ? QString() : t.mid(point + 1);
    // Six digits at most keep the result within int: 999999,99 gives 99999999. ",5" and "5," are
    // both refused.
    if (entiere.isEmpty() || entiere.size() > 6 || decimales.size() > 2
        || (point >= 0 && decimales.isEmpty()))
        return std::nullopt;
    // Digits only, so a sign or a second separator is refused and the toInt calls below cannot
    // fail.
    for (const QString& partie : {entiere, decimales})
        for (QChar c : partie)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
    int centiemes = entiere.toInt() * 100;
    // A single decimal counts tenths: "1,5" is 150, while "1,05" is 105.
    if (decimales.size() == 1)
        centiemes += decimales.toInt() * 10;
    else if (decimales.size() == 2)
        centiemes += decimales.toInt();
    return centiemes;
}

QString TexteVisuPoids(const QString& poidscore)
{
    return QStringLiteral("X ") + poidscore;
}
