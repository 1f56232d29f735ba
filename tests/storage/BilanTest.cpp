// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window offscreen: its figures in the locale's number
// format, the chart's bars as long as their counts (read from the pixels),
// the last attempt in red, the chart as text, the length and language
// chosen, the reset that asks first, and the way in from the high-score
// window.
#include "storage/ui/Bilan.h"
#include "storage/ui/DiagrammeEssais.h"
#include "storage/ui/Scores.h"

#include "platform/BoitesMessagesSimulees.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixed locales keep the expected separators independent of the machine's own settings.
const QLocale k_francais(QLocale::French, QLocale::France);
const QLocale k_anglais(QLocale::English, QLocale::UnitedKingdom);

// Two separate sets of figures: a full one for 6 letters in language 0, and a small one for 7
// letters in language 1 that shows whether a window reads or erases the wrong set. The other
// combinations stay empty.
Statistiques Exemple()
{
    Statistiques st;
    StatistiquesJeu& s = st.De(6, 0);
    s.PartiesJouees = 1234;
    s.PartiesFinies = 1200;
    // Index 0 is the first attempt. The sum is 23 words found, which with the 4 lost makes 27, and
    // 23 / 27 gives the 85 % expected below.
    s.TrouvesAuEssai = {0, 3, 12, 6, 1, 1};
    s.MotsPerdus = 4;
    s.SerieCourante = 2;
    s.MeilleureSerie = 9;
    // Counted from 1, unlike the array above: attempt 4 is bar 3 of the chart.
    s.DernierEssaiTrouve = 4;
    s.MeilleurScore = 25000;
    // The mean over 1200 finished games is 20000.5, which must show as 20001, so the half is
    // rounded up.
    s.SommeScores = 1200 * 20000 + 600;
    // The 59 seconds are there to be dropped: the playing time reads 3 h 07 min, not 08.
    s.SecondesJeu = 3 * 3600 + 7 * 60 + 59;
    st.De(7, 1).TrouvesAuEssai[0] = 5;
    st.De(7, 1).PartiesJouees = 1;
    return st;
}

// The run of pixels of the bar's colour along the middle of bar i, as painted.
int LongueurPeinte(const QImage& image, const QRect& barre, const QColor& couleur)
{
    // Only exact matches of the colour count, over the whole width of the image and not just
    // inside the rectangle, so a bar painted too long is noticed as well.
    const int y = barre.center().y();
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += image.pixelColor(x, y) == couleur ? 1 : 0;
    return n;
}

TEST(Bilan, FiguresInTheLocalesNumbers)
{
    Statistiques st = Exemple();
    Bilan fr(st, 6, 0, k_francais);
    // French groups digits with a narrow no-break space (U+202F) and puts a no-break space
    // (U+00A0) before the percent sign; ordinary spaces here would not compare equal.
    const QStringList attendues = {"1\u202f234", "1\u202f200", "27", "23", "4", "85\u00a0%", "2", "9",
                                   "25\u202f000", "20\u202f001", "3 h 07 min"};
    for (int i = 0; i < Bilan::k_figures; ++i)
        EXPECT_EQ(fr.ValeurFigure(i), attendues[i]) << fr.TitreFigure(i).toStdString();
    EXPECT_EQ(fr.TitreFigure(0), "Parties jouées");
    EXPECT_EQ(fr.windowTitle(), "Statistiques de Zirvo 2001 pour les mots de 6 lettres");

    // The language given to the constructor sets both the window's texts and the games shown
    // first. Montre then changes only the games, which is why the title and labels stay English
    // after Montre(6, 0).
    Bilan en(st, 6, 1, k_anglais);
    // English figures are those of the English games: none for 6 letters yet.
    EXPECT_EQ(en.LangueMontree(), 1);
    EXPECT_EQ(en.ValeurFigure(0), "0");
    en.Montre(6, 0);
    EXPECT_EQ(en.ValeurFigure(0), "1,234");
    EXPECT_EQ(en.ValeurFigure(5), "85%");
    EXPECT_EQ(en.TitreFigure(10), "Playing time");
    EXPECT_EQ(en.windowTitle(), "Statistics of Zirvo 2001 for 6 character words");
}

TEST(Bilan, BarsAsLongAsTheirCountsWithTheLastAttemptInRed)
{
    Statistiques st = Exemple();
    Bilan b(st, 6, 0, k_francais);
    b.resize(b.size());
    DiagrammeEssais* d = b.Diagramme();
    // Grabbing renders the widget into a pixmap, so the window need not be shown.
    const QImage image = d->grab().toImage();
    // The six attempts, then the lost words as the seventh bar.
    const qint64 comptes[7] = {0, 3, 12, 6, 1, 1, 4};
    // Bar 2 holds the largest count, 12, so its width is the full length the others are measured
    // against.
    const int plein = d->Barre(2).width();
    // On a very narrow chart the one-pixel tolerance would hide wrong proportions.
    ASSERT_GT(plein, 100);
    for (int i = 0; i < 7; ++i) {
        const QColor couleur = i == 3 ? DiagrammeEssais::CouleurSurlignee() : DiagrammeEssais::CouleurBarre();
        // Rounded to the nearest pixel by adding half of 12 before dividing: with a full length of
        // 125, a count of 6 gives 756 / 12 = 63. A count above zero keeps at least 2 pixels so
        // that it stays visible, while zero paints nothing.
        const int attendue = comptes[i] == 0 ? 0 : std::max<int>(2, int((plein * comptes[i] + 6) / 12));
        const int peinte = LongueurPeinte(image, d->Barre(i), couleur);
        EXPECT_NEAR(peinte, attendue, 1) << "bar " << i;
        // No other bar in red.
        if (i != 3)
            EXPECT_EQ(LongueurPeinte(image, d->Barre(i), DiagrammeEssais::CouleurSurlignee()), 0) << "bar " << i;
    }
    // Half the count, half the length.
    EXPECT_NEAR(LongueurPeinte(image, d->Barre(3), DiagrammeEssais::CouleurSurlignee()) * 2, plein, 2);
}

TEST(Bilan, TheChartReadsAsText)
{
    Statistiques st = Exemple();
    Bilan fr(st, 6, 0, k_francais);
    // French takes the singular for 0 as well as 1, where English below says "0 words".
    EXPECT_EQ(fr.Diagramme()->Lignes(),
              QStringList({"Trouvé au 1er essai : 0 mot", "Trouvé au 2e essai : 3 mots", "Trouvé au 3e essai : 12 mots",
                           "Trouvé au 4e essai : 6 mots", "Trouvé au 5e essai : 1 mot", "Trouvé au 6e essai : 1 mot",
                           "Perdus : 4 mots"}));
    EXPECT_EQ(fr.Diagramme()->accessibleName(), "Essai des mots trouvés");
    EXPECT_TRUE(fr.Diagramme()->accessibleDescription().contains("Trouvé au 3e essai : 12 mots"));
    Bilan en(st, 6, 1, k_anglais);
    en.Montre(6, 0);
    EXPECT_EQ(en.Diagramme()->Lignes().at(0), "Found at attempt 1: 0 words");
    EXPECT_EQ(en.Diagramme()->Lignes().at(4), "Found at attempt 5: 1 word");
    EXPECT_EQ(en.Diagramme()->Lignes().at(6), "Lost: 4 words");
}

TEST(Bilan, EachLengthAndLanguageByKeyboardAlone)
{
    Statistiques st = Exemple();
    Bilan b(st, 6, 0, k_francais);
    b.show();
    b.activateWindow();
    // Focus and key handling need an active window, so the test stops here if it never becomes
    // one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
    EXPECT_TRUE(b.OptionLongueur(6)->isChecked());
    b.OptionLongueur(6)->setFocus();
    // An arrow key in a group of radio buttons moves the focus and checks the next one, so this
    // alone must switch the figures to 7 letters.
    QTest::keyClick(b.OptionLongueur(6), Qt::Key_Right);
    EXPECT_EQ(b.NombreMontre(), 7);
    EXPECT_EQ(b.windowTitle(), "Statistiques de Zirvo 2001 pour les mots de 7 lettres");
    // Nothing is recorded for 7 letters in language 0; the 5 appears only once the language
    // changes too.
    EXPECT_EQ(b.ValeurFigure(3), "0");
    QTest::mouseClick(b.OptionLangue(1), Qt::LeftButton);
    EXPECT_EQ(b.LangueMontree(), 1);
    EXPECT_EQ(b.ValeurFigure(3), "5");
    EXPECT_EQ(b.Diagramme()->Lignes().at(0), "Trouvé au 1er essai : 5 mots"); // in the window's language
    // Tab reaches the chart, then the buttons.
    b.Diagramme()->setFocus();
    QTest::keyClick(b.Diagramme(), Qt::Key_Tab);
    // Tab passes over disabled buttons, so this also relies on the set shown, 7 letters in
    // language 1, having something to erase.
    EXPECT_EQ(QApplication::focusWidget(), b.BoutonEffacer()) << qPrintable(QApplication::focusWidget()->objectName());
    EXPECT_TRUE(b.BoutonOk()->isDefault());
}

// The figures, which no control holds, are read by a screen reader as a
// list: the Tab stop between the options and the chart, following the
// length and language shown.
TEST(Bilan, TheFiguresReadAsAListBetweenTheOptionsAndTheChart)
{
    Statistiques st = Exemple();
    Bilan b(st, 6, 0, k_francais);
    b.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
    b.OptionLangue(0)->setFocus();
    QTest::keyClick(b.OptionLangue(0), Qt::Key_Tab);
    // The list is taken from the focus rather than from an accessor, which proves that it is the
    // Tab stop after the options.
    auto* liste = qobject_cast<QListWidget*>(QApplication::focusWidget());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->accessibleName(), "Bilan");
    // Reads the items again at each call, so the same lambda serves before and after the figures
    // change.
    const auto lignes = [liste] {
        QStringList l;
        for (int i = 0; i < liste->count(); ++i)
            l << liste->item(i)->text();
        return l;
    };
    ASSERT_EQ(liste->count(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(lignes().at(i), b.TitreFigure(i) + " : " + b.ValeurFigure(i));
    b.Montre(7, 1);
    EXPECT_EQ(lignes().at(3), b.TitreFigure(3) + " : 5");
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), b.Diagramme());
}

TEST(Bilan, ResetAsksFirstAndEmptiesOnlyTheFiguresShown)
{
    Statistiques st = Exemple();
    int enregistrements = 0;
    // The callback counts its calls, to show that it runs once after a confirmed reset and not
    // after a refusal.
    Bilan b(st, 6, 0, k_francais, [&] { ++enregistrements; return true; });
    BoitesMessagesSimulees boites;
    // The scripted answer to the next question: false refuses, true accepts.
    boites.reponses = {false};
    b.BoutonEffacer()->click();
    ASSERT_EQ(boites.messages.size(), 1);
    EXPECT_EQ(boites.messages[0].texte, "Désirez-vous effacer ces statistiques ?");
    EXPECT_FALSE(boites.messages[0].ouiParDefaut);
    EXPECT_EQ(st.De(6, 0).PartiesJouees, 1234);
    EXPECT_EQ(enregistrements, 0);

    boites.reponses = {true};
    b.BoutonEffacer()->click();
    // The window works on the caller's statistics, not on a copy, so the reset is visible in st
    // itself.
    EXPECT_TRUE(st.De(6, 0).Vide());
    EXPECT_EQ(st.De(7, 1).TrouvesAuEssai[0], 5);
    EXPECT_EQ(enregistrements, 1);
    EXPECT_EQ(b.ValeurFigure(0), "0");
    EXPECT_FALSE(b.BoutonEffacer()->isEnabled()); // nothing left to erase
}

TEST(Bilan, TheHighScoreWindowOpensItWhenTheGameGivesAWay)
{
    TableScores table = ScoresEffaces();
    // Without a callback to open the statistics there is no button at all, rather than a disabled
    // one.
    Scores sans(table, QString(), 6, 0, 0);
    EXPECT_EQ(sans.BoutonStatistiques(), nullptr);
    QWidget* ouvertSur = nullptr;
    // The callback receives the high-score window itself, which can then serve as parent of the
    // window opened.
    Scores avec(table, QString(), 6, 1, 0, nullptr, [&](QWidget* parent) { ouvertSur = parent; });
    ASSERT_NE(avec.BoutonStatistiques(), nullptr);
    EXPECT_EQ(avec.BoutonStatistiques()->text().remove('&'), "Statistics");
    avec.BoutonStatistiques()->click();
    EXPECT_EQ(ouvertSur, &avec);
    // Between the two other buttons, clear of both.
    const QRect g = avec.BoutonStatistiques()->geometry();
    // QRect::right() is the last column inside the rectangle, so a strict comparison means no
    // shared pixel, though the buttons may touch.
    EXPECT_GT(g.left(), avec.BoutonEffacer()->geometry().right());
    EXPECT_LT(g.right(), avec.BoutonOk()->geometry().left());
}

} // namespace
