// SPDX-License-Identifier: GPL-3.0-or-later
// "Indices sur le clavier" in the settings window: bound to the second
// settings file, off by default, written there (and only there) by OK once
// changed; the configuration record stays byte for byte what it was.
#include "options/ui/Regles.h"
#include "options/ui/ThemeJeu.h"
#include "platform/BoitesMessagesSimulees.h"
#include "storage/Configuration.h"

#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Octets(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

class IndicesReglesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reglages = ReglagesParDefaut(dossier.path());
        reglages.Langage = 0;
        liens.reglages = &reglages;
        liens.repertoire = dossier.path();
        liens.theme = &theme;
        liens.objetAjoutes = &objet;
    }
    // OK in a window where `change` was done; the record and the second file as written.
    std::pair<QByteArray, QByteArray> Valide(const std::function<void(Regles&)>& change)
    {
        Regles fenetre(liens);
        change(fenetre);
        fenetre.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return {Octets(CheminConfiguration(dossier.path())), Octets(CheminReglagesAjoutes(dossier.path()))};
    }
    QTemporaryDir dossier;
    Reglages reglages;
    ThemeJeu theme;
    ReglagesAjoutes ajoutes;
    ObjetReglagesAjoutes objet{ajoutes};
    LiensReglages liens;
    BoitesMessagesSimulees boites;
};

TEST_F(IndicesReglesTest, OffByDefaultBoundByNameAndCaptionedInBothLanguages)
{
    Regles fenetre(liens);
    auto* indices = fenetre.findChild<QCheckBox*>(QStringLiteral("Indices"));
    ASSERT_NE(indices, nullptr);
    EXPECT_FALSE(indices->isChecked());
    EXPECT_EQ(indices->text().remove('&').replace('\n', ' '), "Indices sur le clavier");
    // Its caption whole, on two lines when it must, each within the box.
    for (const QString& ligne : indices->text().split('\n'))
        EXPECT_LE(QFontMetrics(indices->font()).horizontalAdvance(ligne), indices->width() - 20) << qPrintable(ligne);
    EXPECT_GE(indices->font().pointSizeF(), 8.0);
    indices->click();
    EXPECT_EQ(ajoutes.IndicesClavier, 1); // live, as every control of the window
    objet.DefinitEntier(QStringLiteral("IndicesClavier"), 0);
    EXPECT_FALSE(indices->isChecked());
    fenetre.findChild<QRadioButton*>(QStringLiteral("Langue(1)"))->click();
    EXPECT_EQ(indices->text().remove('&').replace('\n', ' '), "Keyboard hints");
    // Whole inside its frame, above the etched line and the layouts.
    QWidget* ligne = fenetre.findChild<QWidget*>(QStringLiteral("Line1"));
    ASSERT_NE(ligne, nullptr);
    EXPECT_LE(indices->geometry().bottom(), ligne->geometry().top());
    EXPECT_TRUE(indices->parentWidget()->rect().contains(indices->geometry()));
    auto* azerty = fenetre.findChild<QRadioButton*>(QStringLiteral("Clavier(0)"));
    EXPECT_GE(azerty->geometry().top(), ligne->geometry().bottom());
    EXPECT_TRUE(azerty->parentWidget()->rect().contains(azerty->geometry()));
}

TEST_F(IndicesReglesTest, OkWritesTheSecondFileOnlyOnceChangedAndTheRecordAsBefore)
{
    const auto [sans, sansAjoutes] = Valide([](Regles&) {});
    EXPECT_EQ(sansAjoutes, "<absent>");
    const auto [avec, avecAjoutes] = Valide([](Regles& f) { f.findChild<QCheckBox*>(QStringLiteral("Indices"))->click(); });
    EXPECT_EQ(avec, sans) << "the record changed with the hints";
    EXPECT_EQ(avecAjoutes, "ZIRVO2K-OPT,1\r\nIndicesClavier,1\r\n");
    EXPECT_EQ(LitReglagesAjoutes(dossier.path()).reglages.IndicesClavier, 1);
    EXPECT_TRUE(boites.messages.isEmpty());
}

} // namespace
