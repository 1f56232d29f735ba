// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <gtest/gtest.h>

namespace {
// Guards only the checks that depend on the real DejaVu glyphs, so a machine without the font
// skips those and still runs the others.
bool DejaVuPresente()
{
    return QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"));
}
}

TEST(PoliceJeu, TailleEtGraisse)
{
    const QFont police = PoliceJeu(8.25, true);
    EXPECT_DOUBLE_EQ(police.pointSizeF(), 8.25);
    EXPECT_TRUE(police.bold());
    EXPECT_FALSE(PoliceJeu(18, false).bold());
    EXPECT_DOUBLE_EQ(PoliceJeu(18, false).pointSizeF(), 18.0);
    // Size and weight are properties of the request and hold on any machine. QFontInfo below
    // reports the font really matched, which is DejaVu Sans only where it is installed.
    if (!DejaVuPresente())
        GTEST_SKIP() << "DejaVu Sans is not installed";
    EXPECT_EQ(QFontInfo(police).family(), QStringLiteral("DejaVu Sans"));
}

TEST(PoliceJeu, LesLegendesTiennentDansLesBoutons)
{
    if (!DejaVuPresente())
        GTEST_SKIP() << "DejaVu Sans is not installed";
    // A command button is 1133 - 10 twips wide in a window of 8150 twips.
    // Less a one-pixel bevel and a one-pixel margin on each side.
    const int largeurUtile = TwipsVersPixels(1133 - 10) - 2 * 2;
    // The 1123 twips round to 75 pixels (74.87), so with 4 taken off each caption has 71 pixels to
    // fit in, measured in the bold face.
    const QFontMetrics mesure(PoliceJeu(8.25, true));
    for (const char* legende : {"Nouveau jeu", "Arrêt jeu", "Arrêt/Sauve", "Réglages", "Adjustments",
                                "Dictionnaire", "Dictionary", "Stop/Save", "A propos", "Notice"})
        EXPECT_LE(mesure.horizontalAdvance(QString::fromUtf8(legende)), largeurUtile) << legende;
}

TEST(PoliceJeu, SymbolesDeRemplacement)
{
    const struct { int code; const char* texte; } cas[] = {
        {0xEF, "←"}, {0xFC, "✔"}, {0xFB, "✖"}, {'>', "▶"}, {'1', "…"}, {243, "↔"},
    };
    // A QRawFont is one physical font with no fallback, so a symbol borrowed from another font
    // would not pass as supported.
    const QRawFont dejaVu = QRawFont::fromFont(PoliceJeu(12));
    for (const auto& c : cas) {
        const QString symbole = SymboleWingdings(c.code);
        EXPECT_EQ(symbole, QString::fromUtf8(c.texte)) << c.code;
        if (DejaVuPresente())
            EXPECT_TRUE(dejaVu.supportsCharacter(symbole.at(0))) << c.code;
    }
    // A code without a replacement gives an empty string, not the character itself.
    EXPECT_TRUE(SymboleWingdings('A').isEmpty());
    EXPECT_TRUE(SymboleWingdings(0).isEmpty());
}
