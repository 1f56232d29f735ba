// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TraducteurTouches.h"

#include <QKeyEvent>

namespace TraducteurTouches {

// Turns Qt key events into character and key codes; CodeSaisie filters what CodeCaractere returns,
// while CodeToucheEnfoncee looks at the key alone.
int CodeCaractere(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    // Qt may give Delete the text 127, which would otherwise be returned below.
    case Qt::Key_Delete: return 0;  // no character
    default: break;
    }
    const QString texte = e->text();
    if (texte.isEmpty())
        return 0;
    return texte.at(0).unicode();
}

int CodeToucheEnfoncee(const QKeyEvent* e)
{
    const int k = e->key();
    switch (k) {
    case Qt::Key_Delete: return 46;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    default: break;
    }
    // Qt's values here are the ASCII capitals and digits, so A gives 65 with or without Shift.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k;
    return 0;
}

int CodeSaisie(const QKeyEvent* e)
{
    const int c = CodeCaractere(e);
    if (c == 8 || c == 13)
        return c;
    // Ctrl+A typically carries the text 1, and so gives 0.
    return c < 32 || c == 127 ? 0 : c;
}

} // namespace TraducteurTouches
