// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A random source for tests: it gives the scripted numbers in order, then
// goes on with a fixed-seed sequence (counted in HorsScript) so that a draw
// repeated more often than scripted still ends.
#include "game/Hasard.h"

#include <deque>
#include <initializer_list>
#include <random>

class HasardScripte : public SourceAleatoire
{
public:
    HasardScripte() = default;
    HasardScripte(std::initializer_list<double> valeurs) : m_valeurs(valeurs) {}

    void Ajoute(double r) { m_valeurs.push_back(r); }
    void Ajoute(std::initializer_list<double> valeurs) { m_valeurs.insert(m_valeurs.end(), valeurs); }
    // Scripts TireUniforme(n) to give i.
    void AjouteIndice(int i, int n) { Ajoute(PourIndice(i, n)); }
    // Scripts TireArrondi(n) to give v (0..n).
    void AjouteArrondi(int v, int n) { Ajoute(PourArrondi(v, n)); }
    void Vide() { m_valeurs.clear(); }

    static double PourIndice(int i, int n) { return (i + 0.5) / n; }
    static double PourArrondi(int v, int n) { return v == 0 ? 0.0 : (v - 0.25) / n; }

    double Tire() override
    {
        ++Tirages;
        if (!m_valeurs.empty()) {
            const double r = m_valeurs.front();
            m_valeurs.pop_front();
            return r;
        }
        ++HorsScript;
        return std::uniform_real_distribution<double>(0.0, 1.0)(m_suite);
    }

    std::size_t Restants() const { return m_valeurs.size(); }

    int Tirages = 0;    // numbers given
    int HorsScript = 0; // numbers given after the script ran out

private:
    std::deque<double> m_valeurs;
    std::mt19937 m_suite{2001};
};
