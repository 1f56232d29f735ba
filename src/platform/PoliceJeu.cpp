// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PoliceJeu.h"

#include <QStringList>

namespace {
// DejaVu Sans is about a tenth wider than the game's original caption font;
// this stretch keeps "Adjustments" and "Nouveau jeu" on one line in a
// command button.
constexpr int EtirementPoliceJeu = 85;
}

QFont PoliceJeu(double points, bool gras)
{
    QFont police;
    police.setFamilies(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    police.setStyleHint(QFont::SansSerif);
    police.setPointSizeF(points > 0 ? points : 8.25);
    police.setBold(gras);
    police.setStretch(EtirementPoliceJeu);
    return police;
}

QString SymboleWingdings(int code)
{
    switch (code) {
    case 0xEF: return QStringLiteral("\u2190");  // ←
    case 0xFC: return QStringLiteral("\u2714");  // ✔
    case 0xFB: return QStringLiteral("\u2716");  // ✖
    case '>':  return QStringLiteral("\u25B6");  // ▶
    case '1':  return QStringLiteral("\u2026");  // …
    case 243:  return QStringLiteral("\u2194");  // ↔
    default:   return QString();
    }
}
