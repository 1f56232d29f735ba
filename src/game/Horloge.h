// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's clock: what times the words in play for the statistics and
// paces the sounds. The game gives the system's; tests give a scripted one
// (tests/support/HorlogeScriptee.h) that only moves when they move it.
#include <QObject>
#include <QtGlobal>

#include <functional>

class Horloge
{
public:
    virtual ~Horloge() = default;

    // A time that only goes forward, in milliseconds.
    virtual qint64 Millisecondes() const = 0;
    // Calls `suite` once, `millisecondes` from now (0: as soon as the caller
    // has returned to the event loop); never before returning, never by
    // waiting. A call still to come when the clock goes never comes.
    virtual void Programme(int millisecondes, std::function<void()> suite) = 0;
};

// The real clock: monotonic, from the start of the process, and Qt's
// timers (precise ones: a sound's end is its length to the millisecond).
class HorlogeSysteme : public Horloge
{
public:
    HorlogeSysteme();
    qint64 Millisecondes() const override;
    void Programme(int millisecondes, std::function<void()> suite) override;

private:
    qint64 m_origine;
    // The timers' context: destroyed with the clock, it takes the calls
    // still to come with it.
    QObject m_contexte;
};
