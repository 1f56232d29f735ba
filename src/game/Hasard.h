// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random choices of the game. Every draw goes through a SourceAleatoire so a
// test can script the numbers.
#include <QRandomGenerator>

class SourceAleatoire
{
public:
    virtual ~SourceAleatoire() = default;
    // A uniform number r in [0, 1).
    virtual double Tire() = 0;
};

// The real source, seeded from the clock.
class HasardSysteme : public SourceAleatoire
{
public:
    HasardSysteme();
    double Tire() override;

private:
    QRandomGenerator m_generateur;
};

// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
int ArrondiPair(double x);

// A place on the ball grid: r x n taken to the nearest integer, halves to even.
int TireArrondi(SourceAleatoire& hasard, int n);

// An integer drawn uniformly from 0 to n - 1 (n >= 1).
int TireUniforme(SourceAleatoire& hasard, int n);
