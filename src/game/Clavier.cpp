// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Clavier.h"

#include <array>

namespace {

// Key of each letter A..Z, per layout, as the keyboard is drawn.
constexpr std::array<std::array<int, 26>, 2> ToucheDeLettre = {{
    // A   B   C   D  E   F   G   H  I   J   K   L   M   N  O   P   Q  R   S  T  U   V   W   X  Y  Z
    {{ 1, 25, 23, 13, 3, 14, 15, 16, 8, 17, 18, 19, 20, 26, 9, 10, 11, 4, 12, 5, 7, 24, 21, 22, 6, 2 }},
    {{11, 25, 23, 13, 3, 14, 15, 16, 8, 17, 18, 19, 27, 26, 9, 10,  1, 4, 12, 5, 7, 24,  2, 22, 6, 21}},
}};

struct Tables
{
    std::array<std::array<int, Clavier::CodeMaximum + 1>, 2> touches{};
    std::array<std::array<int, 28>, 2> caracteres{};

    Tables()
    {
        for (int d = 0; d < 2; ++d) {
            for (int lettre = 0; lettre < 26; ++lettre) {
                const int touche = ToucheDeLettre[d][lettre];
                touches[d]['A' + lettre] = touche;
                caracteres[d][touche] = 'A' + lettre;
            }
            touches[d][8] = Clavier::ToucheEfface;
            touches[d][13] = Clavier::ToucheValide;
        }
    }
};

// Built once, on first use.
const Tables& LesTables()
{
    static const Tables tables;
    return tables;
}

} // namespace

int Clavier::Disposition(int typeclavier)
{
    return typeclavier == 0 ? 1 : 2;
}

int Clavier::TableTouches(int code, int disposition)
{
    if (code < 0 || code > CodeMaximum || disposition < 1 || disposition > 2)
        return 0;
    return LesTables().touches[disposition - 1][code];
}

int Clavier::TableCaracteres(int touche, int disposition)
{
    if (touche < 1 || touche > 27 || disposition < 1 || disposition > 2)
        return 0;
    return LesTables().caracteres[disposition - 1][touche];
}

QString Clavier::Legende(int touche, int disposition)
{
    if (touche == 20 || touche == 27)
        return QStringLiteral("M");
    const int code = TableCaracteres(touche, disposition);
    return code == 0 ? QString() : QString(QChar(code));
}
