// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the name entry of a new high score: 3 to 6 letters A to Z,
// typed in capitals; Backspace takes the last one back; Enter accepts a name
// of at least three letters. The window Saisie shows the letters and beeps
// when told to.
#include <QString>

class SaisieNom
{
public:
    static constexpr int LettresMinimum = 3;
    static constexpr int LettresMaximum = 6;

    enum class Resultat { Ignore, Bip, Saisie, Accepte };

    // A key: 8 Backspace, 13 Enter, otherwise its character. A key press is
    // taken only when it is the first since the last key release, so a key
    // held down types once.
    Resultat Touche(int code);
    void ToucheRelachee() { m_compteTouches = 0; }

    // The letters in the tiles, from the left.
    QString Lettres() const { return m_lettres; }
    // The accepted name (after Resultat::Accepte; the tiles are then empty).
    QString Nom() const { return m_nom; }

private:
    QString m_lettres;
    QString m_nom;
    int m_compteTouches = 0;
};
