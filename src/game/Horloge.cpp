// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Horloge.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

// Measures time on one stopwatch shared by the whole process and started on first use; each clock
// subtracts the reading taken when it was built.
QElapsedTimer& Chrono()
{
    static QElapsedTimer chrono = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return chrono;
}

} // namespace

HorlogeSysteme::HorlogeSysteme()
    : m_origine(Chrono().elapsed())
{
}

qint64 HorlogeSysteme::Millisecondes() const
{
    return Chrono().elapsed() - m_origine;
}

void HorlogeSysteme::Programme(int millisecondes, std::function<void()> suite)
{
    // A negative delay counts as 0.
    QTimer::singleShot(qMax(0, millisecondes), Qt::PreciseTimer, &m_contexte, std::move(suite));
}
