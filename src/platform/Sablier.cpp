// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sablier.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
// Shows and removes the hourglass through Qt's stack of override cursors; this flag keeps at most
// one entry pushed, so one restore is enough.
bool sablierAffiche = false;
}

void AfficheSablier()
{
    if (sablierAffiche)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    sablierAffiche = true;
}

void RetireSablier()
{
    // Without a push of our own, restoring could pop an override cursor set elsewhere.
    if (!sablierAffiche)
        return;
    QGuiApplication::restoreOverrideCursor();
    sablierAffiche = false;
}

bool SablierAffiche()
{
    return sablierAffiche;
}

Sablier::Sablier()
    : m_afficheAvant(SablierAffiche())
{
    AfficheSablier();
}

Sablier::~Sablier()
{
    if (!m_afficheAvant)
        RetireSablier();
}
