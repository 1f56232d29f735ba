// SPDX-License-Identifier: GPL-3.0-or-later
#include "MotsRetenus.h"

#include <algorithm>

namespace {
// Room reserved before the first compaction.
constexpr size_t k_placesInitiales = size_t(1) << 16;
}

MotsRetenus::MotsRetenus(int longueur)
    : m_longueur(longueur)
{
}

void MotsRetenus::Ajoute(const QByteArray& mot)
{
    if (mot.size() != m_longueur || m_longueur < 1 || m_longueur > 8)
        return;
    quint64 code = 0;
    for (char c : mot) {
        if (c < 'A' || c > 'Z')
            return;
        // Earlier letters move up by one byte, so "AB" gives 0x4142; eight letters just fill the
        // 64 bits.
        code = (code << 8) | quint64(uchar(c));
    }
    // Tested before push_back, which would otherwise reallocate by its own growth rule; once this
    // block is done a free place is left for the new code.
    if (m_codes.size() == m_codes.capacity()) {
        Compacte();
        // Still mostly distinct words: grow by half. Growing only then keeps
        // a list of repeats in the room it already has.
        if (m_codes.capacity() < k_placesInitiales)
            m_codes.reserve(k_placesInitiales);
        else if (m_codes.size() > m_codes.capacity() / 3 * 2)
            m_codes.reserve(m_codes.capacity() + m_codes.capacity() / 2);
    }
    m_codes.push_back(code);
}

void MotsRetenus::Compacte()
{
    // Only Ajoute lengthens m_codes after a compaction, so equal sizes mean nothing was added
    // since and the sort can be skipped.
    if (m_tries == m_codes.size())
        return;
    std::sort(m_codes.begin(), m_codes.end());
    m_codes.erase(std::unique(m_codes.begin(), m_codes.end()), m_codes.end());
    m_tries = m_codes.size();
}

qint64 MotsRetenus::Nombre()
{
    Compacte();
    return qint64(m_codes.size());
}

QByteArray MotsRetenus::Mot(qint64 k)
{
    // Compacting may move words, so an index k stays good only until the next Ajoute.
    Compacte();
    if (k < 0 || k >= qint64(m_codes.size()))
        return QByteArray();
    QByteArray mot(m_longueur, Qt::Uninitialized);
    quint64 code = m_codes[size_t(k)];
    // The lowest byte is the last letter, so the word is filled from its end.
    for (int i = m_longueur - 1; i >= 0; --i) {
        mot[i] = char(code & 0xFF);
        code >>= 8;
    }
    return mot;
}

QList<QByteArray> MotsRetenus::Liste()
{
    QList<QByteArray> liste;
    const qint64 n = Nombre();
    liste.reserve(n);
    for (qint64 k = 0; k < n; ++k)
        liste.append(Mot(k));
    return liste;
}
