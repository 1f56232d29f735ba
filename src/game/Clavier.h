// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two layouts of the visual keyboard: which of the keys Key(1)..Key(30)
// a typed character lights, and which character each letter key types.
//
// Layout 1 is azerty, layout 2 qwerty. Keys 1..27 are letters (key 20 is
// only used by azerty, key 27 only by qwerty, both read "M"); key 28 erases
// (Backspace), 29 validates (Enter), 30 clears the row.
#include <QString>

class Clavier
{
public:
    static constexpr int ToucheEfface = 28;
    static constexpr int ToucheValide = 29;
    static constexpr int ToucheVide = 30;
    static constexpr int CodeMaximum = 256;

    // Layout index of the setting Typeclavier: 1 for 0 (azerty), 2 otherwise.
    static int Disposition(int typeclavier);

    // Key lit by character code `code` (0..256; letters in capitals) in
    // `disposition` (1 or 2): 1..27 for the letters, 28 for Backspace (8),
    // 29 for Enter (13), 0 for any other code or a layout outside 1..2.
    static int TableTouches(int code, int disposition);

    // Character code typed by letter key `touche` (1..27) in `disposition`:
    // 'A'..'Z', or 0 for the key the layout does not use and for any other key.
    static int TableCaracteres(int touche, int disposition);

    // Caption of letter key `touche` (1..27) in `disposition`; keys 20 and 27
    // both read "M" whatever the layout. Empty for the other keys.
    static QString Legende(int touche, int disposition);
};
