// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/IndicesClavier.h"

#include "game/Clavier.h"

namespace {

// Keeps the best hint for each letter A..Z and spreads the hints over the visual keys. Marks and
// known letters all go through Eleve, which only raises a hint, so Efface must run before a new
// word's first mark; other characters are ignored.
int IndiceAlphabet(QChar lettre)
{
    const char16_t c = lettre.toUpper().unicode();
    return c >= u'A' && c <= u'Z' ? int(c - u'A') : -1;
}

} // namespace

void IndicesClavier::Efface()
{
    m_lettres.fill(IndiceLettre::Inconnue);
}

void IndicesClavier::Eleve(QChar lettre, IndiceLettre indice)
{
    const int i = IndiceAlphabet(lettre);
    // Relies on the order of the enum's values: a letter at Presente that is then marked Absente
    // stays Presente.
    if (i >= 0 && m_lettres[size_t(i)] < indice)
        m_lettres[size_t(i)] = indice;
}

void IndicesClavier::LettreConnue(QChar lettre)
{
    Eleve(lettre, IndiceLettre::BienPlacee);
}

void IndicesClavier::Marque(QChar lettre, MarqueLettre marque)
{
    switch (marque) {
    case MarqueLettre::BienPlacee: Eleve(lettre, IndiceLettre::BienPlacee); break;
    case MarqueLettre::MalPlacee: Eleve(lettre, IndiceLettre::Presente); break;
    case MarqueLettre::Absente: Eleve(lettre, IndiceLettre::Absente); break;
    }
}

IndiceLettre IndicesClavier::Indice(QChar lettre) const
{
    const int i = IndiceAlphabet(lettre);
    return i >= 0 ? m_lettres[size_t(i)] : IndiceLettre::Inconnue;
}

std::array<IndiceLettre, 31> IndicesClavier::ParTouche(int disposition) const
{
    std::array<IndiceLettre, 31> touches{};
    for (int k = 1; k <= 27; ++k) {
        const int code = Clavier::TableCaracteres(k, disposition);
        // Code 0 is the key the layout leaves out, 27 in azerty and 20 in qwerty; it stays
        // Inconnue.
        if (code != 0)
            touches[size_t(k)] = Indice(QChar(code));
    }
    return touches;
}
