// SPDX-License-Identifier: GPL-3.0-or-later
// The Alt letters of the command bar: one meaning per letter whatever the
// state of the game, each letter in its caption so that it can be underlined.
#include "game/Jeu.h"
#include "game/RaccourcisCommandes.h"
#include "resources/Textes.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(RaccourcisCommandes, UneLettreGardeUnSeulSensDansTousLesEtats)
{
    // The captions of buttons 1 to 6.
    const IdTexte k_legendes[] = {IdTexte::Reglages, IdTexte::Scores,  IdTexte::Dictionnaire,
                                  IdTexte::Sons,     IdTexte::APropos, IdTexte::Notice};
    const EtatJeu etats[] = {EtatJeu::AucunePartie, EtatJeu::MotEnCours, EtatJeu::EntreMots, EtatJeu::PartieFinie};
    for (int langage : {0, 1}) {
        SCOPED_TRACE(langage);
        // letter -> (button, the first button's meaning)
        std::map<QChar, std::pair<int, int>> sens;
        for (EtatJeu etat : etats) {
            for (int bouton = 0; bouton < 7; ++bouton) {
                const QChar c = LettreCommande(bouton, etat, langage);
                ASSERT_FALSE(c.isNull()) << bouton;
                const int signification = bouton == 0 ? int(Jeu::TexteBouton0(etat) == TexteCommande::NouveauJeu) : 0;
                const auto [it, nouveau] = sens.emplace(c, std::make_pair(bouton, signification));
                EXPECT_EQ(it->second, std::make_pair(bouton, signification))
                    << "Alt+" << QString(c).toStdString() << " changes its meaning";
                const QString legende =
                    TexteLangue(bouton == 0 ? Jeu::TexteBouton0(etat) : k_legendes[bouton - 1], langage);
                EXPECT_GE(PositionLettre(legende, c), 0) << legende.toStdString();
            }
        }
        EXPECT_EQ(sens.size(), 8u) << "new game, stop and six other commands";
    }
    // The letters a player reads: N for a new game, A (French) or S (English) to stop.
    EXPECT_EQ(LettreCommande(0, EtatJeu::AucunePartie, 0), QLatin1Char('N'));
    EXPECT_EQ(LettreCommande(0, EtatJeu::MotEnCours, 0), QLatin1Char('A'));
    EXPECT_EQ(LettreCommande(0, EtatJeu::EntreMots, 1), QLatin1Char('S'));
}

TEST(RaccourcisCommandes, LaPositionIgnoreLesAccents)
{
    EXPECT_EQ(PositionLettre(QStringLiteral("Réglages"), QLatin1Char('E')), 1);
    EXPECT_EQ(PositionLettre(QStringLiteral("Arrêt/Sauve"), QLatin1Char('T')), 4);
    EXPECT_EQ(PositionLettre(QStringLiteral("Scores"), QLatin1Char('X')), -1);
    EXPECT_EQ(PositionLettre(QStringLiteral("Scores"), QChar()), -1);
}

} // namespace
