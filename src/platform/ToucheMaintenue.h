// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A key held down types once, until it is really released.
//
// While a key is held, an X server repeats it as a release followed at once
// by a new press, both stamped with the same time (or a millisecond apart).
// Qt flags such pairs as auto-repeat only when it finds the press already
// waiting behind the release; when the press comes a little later, both
// arrive unflagged and look like a real release and a new press. Every
// window that reads keys (the game, the name entry, the dictionary editor)
// therefore asks this rule whether a press is a new one: a press of the key
// released a few milliseconds before is a repeat whatever the flag says. The
// windows still pass every unflagged release on to their own key count (which
// ignores presses while a key is down): the repeat that follows a false
// release is dropped here.
#include <QtGlobal>

class ToucheMaintenue
{
public:
    // A release followed this soon by a press of the same key is the server's
    // repeat: nobody lifts a finger and strikes the same key again within
    // a few milliseconds.
    static constexpr quint64 EcartRepetitionMs = 15;

    // A key press. `touche`: what tells the keys apart (the scan code when the
    // system gives one); `instant`: the event's time stamp in milliseconds,
    // 0 when unknown; `repetitionSignalee`: Qt's auto-repeat flag. True when
    // the press is a new one and may type.
    bool Enfoncee(quint32 touche, quint64 instant, bool repetitionSignalee);
    // A key release; Qt's auto-repeat flag as above. True when the window may
    // treat it as a release (it is not flagged as a repeat).
    bool Relachee(quint32 touche, quint64 instant, bool repetitionSignalee);

private:
    quint32 m_toucheRelachee = 0; // the last key released, and when
    quint64 m_instantRelache = 0;
    bool m_relachee = false;
};
