// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hourglass mouse pointer of long operations (loading or rewriting a
// dictionary, start-up). The pointer is one state of the whole program, as
// the game's windows expect: showing the hourglass twice and restoring once
// gives the normal pointer back.

void AfficheSablier();     // the hourglass over every window of the game
void RetireSablier();      // the normal pointer back
bool SablierAffiche();

// The hourglass for the life of a scope; at the end the pointer returns to
// what it was before (so a scope inside another one leaves the hourglass on).
class Sablier
{
public:
    Sablier();
    ~Sablier();
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;

private:
    bool m_afficheAvant;
};
