// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock for tests: it stands still until the test moves it on, and the
// calls it was asked for come only then, each at its own time.
#include "game/Horloge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

class HorlogeScriptee : public Horloge
{
public:
    qint64 Millisecondes() const override { return Maintenant; }
    void Programme(int millisecondes, std::function<void()> suite) override
    {
        m_prevus.push_back({Maintenant + qMax(0, millisecondes), m_ordre++, std::move(suite)});
    }

    // Moves the clock on by `millisecondes`, making each call that falls due
    // meanwhile at its own time (in the order of their times, then of the
    // asking); a call asked for by one of them comes too if it falls due.
    void Avance(qint64 millisecondes)
    {
        const qint64 cible = Maintenant + millisecondes;
        while (Suivant(cible)) {
        }
        Maintenant = qMax(Maintenant, cible);
    }
    // Makes every call, the clock moving to each one's time, until none is
    // left (a test that never ends its calls fails rather than spins).
    void Draine()
    {
        for (int n = 0; Suivant(std::numeric_limits<qint64>::max()); ++n)
            if (n >= 100000) {
                ADD_FAILURE() << "endless calls on the clock";
                return;
            }
    }
    // Calls asked for and not yet made.
    int Prevus() const { return int(m_prevus.size()); }

    qint64 Maintenant = 0;

private:
    struct Prevu
    {
        qint64 quand;
        quint64 ordre;
        std::function<void()> suite;
    };

    bool Suivant(qint64 limite)
    {
        const auto premier = std::min_element(m_prevus.begin(), m_prevus.end(), [](const Prevu& a, const Prevu& b) {
            return a.quand != b.quand ? a.quand < b.quand : a.ordre < b.ordre;
        });
        if (premier == m_prevus.end() || premier->quand > limite)
            return false;
        Prevu prevu = std::move(*premier);
        m_prevus.erase(premier);
        Maintenant = qMax(Maintenant, prevu.quand);
        if (prevu.suite)
            prevu.suite();
        return true;
    }

    std::vector<Prevu> m_prevus;
    quint64 m_ordre = 0;
};
