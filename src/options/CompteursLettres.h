// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three letter counts of the settings window, kept consistent while the
// player moves their scroll bars:
//   visible v (letters of the hidden word shown at the start of a word, 0..2),
//   random r (how many of them at random places),
//   obligatory o (leading letters typed in advance into every proposal).
// The random and obligatory bars run from 0 to v, and r + o never exceeds v.
//
// Each method is what happens when one bar takes a new value, by the player
// or by code, including the changes it makes to the other bars (which run
// their own rule in turn, as a bar's change does in the window). A value
// outside its bar is brought back into it first.
class CompteursLettres
{
public:
    static constexpr int k_maxiVisibles = 2;

    // The window opening: the visible bar first (the maxima of the other
    // two follow it, also when it is 0), then the random and the obligatory
    // bars, each with its rule.
    void Ouvre(int visibles, int aleatoires, int obligatoires);

    void ChangeVisibles(int v);      // VScroll3
    void ChangeAleatoires(int r);    // VScroll4
    void ChangeObligatoires(int o);  // VScroll5

    int Visibles() const { return m_v; }
    int Aleatoires() const { return m_r; }
    int Obligatoires() const { return m_o; }
    // Maxima of the random and obligatory bars (always the visible count).
    int MaxiAleatoires() const { return m_maxiR; }
    int MaxiObligatoires() const { return m_maxiO; }

private:
    // A bar's value set by code: its rule runs only when the value changes.
    void PoseAleatoires(int r);
    void PoseObligatoires(int o);
    void RegleAleatoires();
    void RegleObligatoires();

    int m_v = 0;
    int m_r = 0;
    int m_o = 0;
    int m_maxiR = k_maxiVisibles;
    int m_maxiO = k_maxiVisibles;
};
