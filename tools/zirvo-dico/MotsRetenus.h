// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The distinct words read from word lists, held compactly: one 64-bit code a
// word (its letters, one byte each, most significant first, so that codes
// sort as the words do), sorted and stripped of repeats whenever the room
// reserved is full. Memory stays near 8 to 16 bytes per distinct word,
// however long the lists and however many repeats they hold.
#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <vector>

class MotsRetenus
{
public:
    // Words of `longueur` letters (1 to 8).
    explicit MotsRetenus(int longueur);

    int Longueur() const { return m_longueur; }

    // Adds `mot`, `longueur` letters A to Z (anything else is ignored).
    void Ajoute(const QByteArray& mot);

    // The number of distinct words, and word k of them in ascending order.
    qint64 Nombre();
    QByteArray Mot(qint64 k);

    // All of them, in ascending order (for tests and small lists).
    QList<QByteArray> Liste();

private:
    void Compacte();

    int m_longueur;
    std::vector<quint64> m_codes;
    size_t m_tries = 0; // m_codes[0, m_tries) is sorted without repeats
};
