// SPDX-License-Identifier: GPL-3.0-or-later
// The ball grid: six balls at the start of a game, one draw after each found
// word (a yellow ball on a free cell or a black ball nowhere), and the bonus
// of the first complete line.
#include "game/Jeu.h"

#include "game/PointsScore.h"

const std::array<std::array<int, 5>, 12>& Jeu::LignesBoules()
{
    static const std::array<std::array<int, 5>, 12> lignes = {{
        {{0, 1, 2, 3, 4}}, {{5, 6, 7, 8, 9}}, {{10, 11, 12, 13, 14}}, {{15, 16, 17, 18, 19}}, {{20, 21, 22, 23, 24}},
        {{0, 5, 10, 15, 20}}, {{1, 6, 11, 16, 21}}, {{2, 7, 12, 17, 22}}, {{3, 8, 13, 18, 23}}, {{4, 9, 14, 19, 24}},
        {{0, 6, 12, 18, 24}},
        {{20, 16, 12, 8, 4}},
    }};
    return lignes;
}

int Jeu::PremiereLigneComplete(const std::array<int, 25>& boules)
{
    const auto& lignes = LignesBoules();
    for (int l = 0; l < int(lignes.size()); ++l) {
        bool complete = true;
        for (int c : lignes[l])
            complete = complete && boules[c] != 0;
        if (complete)
            return l;
    }
    return -1;
}

void Jeu::VideGrilleBoules()
{
    m_boules.fill(0);
}

void Jeu::PoseBouleAleatoire()
{
    int v = 0;
    do
        v = TireArrondi(m_hasard, 24);
    while (m_boules[v] != 0);
    m_boules[v] = 1;
}

void Jeu::TireGrilleNeuve(SourceAleatoire& hasard, std::array<int, 25>& boules)
{
    do {
        boules.fill(0);
        for (int i = 0; i < 6; ++i) {
            int v = 0;
            do
                v = TireArrondi(hasard, 24);
            while (boules[v] != 0);
            boules[v] = 1;
        }
    } while (PremiereLigneComplete(boules) >= 0);
}

void Jeu::RemplitGrilleBoules()
{
    // A restored grid that already holds a complete line (a damaged or
    // hand-made file) is replaced by a fresh one: refilling it would never end.
    bool reprise = m_partie.PartieReprise;
    for (;;) {
        VideGrilleBoules();
        if (reprise) {
            for (int i = 0; i < 25; ++i) {
                m_boules[i] = m_boulesReprises[i] != 0 ? 1 : 0;
            }
        } else {
            for (int i = 0; i < 6; ++i)
                PoseBouleAleatoire();
        }
        if (PremiereLigneComplete(m_boules) < 0)
            return;
        reprise = false;
    }
}

void Jeu::TireBoule()
{
    m_partie.JaugeTemps = false;
    m_partie.PourcentTemps = 0;
    EffaceTemps();

    int v = 0;
    do
        v = TireArrondi(m_hasard, 30);
    while (v <= 24 && m_boules[v] != 0);

    if (v <= 24) {
        m_partie.BouleNoire = false;
        Alerte(MessageAlerte::Bravo);
        // The cell fills under its circles, then holds its ball.
        Effet(PasSequence::Remplissage(v));
        m_boules[v] = 1;
        Effet(PasSequence::Son(SonBouleJaune));
    } else {
        // A black ball places nothing and stays shown until the next word.
        m_partie.Alerte = MessageAlerte::Aucun;
        m_partie.BouleNoire = true;
        Effet(PasSequence::Remplissage(-1));
        Effet(PasSequence::Son(SonBouleNoire));
    }
}

void Jeu::VerifieLigneBoules()
{
    // Only the first complete line is painted and rewarded.
    const int ligne = PremiereLigneComplete(m_boules);
    if (ligne < 0)
        return;
    m_partie.LigneBonusFaite = true;  // painted green from now on
    Effet(PasSequence::Son(SonSuperBonus));
    Effet(PasSequence::Felicitation());
    m_partie.Score = ScoreAugmente(m_partie.Score, 500);
    AfficheRang();
    m_partie.NbBonus = CompteAugmente(m_partie.NbBonus);
}
