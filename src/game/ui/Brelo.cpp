// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ui/Brelo.h"

#include "platform/NomsAccessibles.h"
#include "platform/ImageJeu.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>

// Builds and paints the bonus window at fixed places given in twips. The constructor lays out the
// raised text panel, the button that accepts the dialog and the off-screen focus button, and
// paintEvent draws the background and the flag beneath these child widgets. The title must be set
// early, because the focus button is named from it.
Brelo::Brelo(int langage, QWidget* parent)
    : DialogueJeu(parent, Largeur, Hauteur)
    , m_drapeau(ImageJeu(QStringLiteral("drapeau-damier")))
{
    setObjectName(QStringLiteral("Brelo"));
    setFont(PoliceJeu(8.25, true));
    setWindowTitle(TexteLangue(IdTexte::Felicitations, langage));

    auto* panneau = new Panneau3D(TexteLangue(IdTexte::BonusGagne, langage), this);
    panneau->setObjectName(QStringLiteral("SSPanel1"));
    PlaceTwips(panneau, 2640, 120, 2412, 2052);
    panneau->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
    panneau->DefinitLargeurBiseau(2);
    panneau->DefinitPolice(PoliceJeu(12, true));

    m_ok = new QPushButton(QStringLiteral("Super !"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    PlaceTwips(m_ok, 3000, 2280, 1935, 375);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    // The focus trap: outside the visible area, it does nothing.
    m_bid = new QPushButton(this);
    m_bid->setObjectName(QStringLiteral("Bid"));
    PlaceTwips(m_bid, -3000, -3000, 615, 375);
    DefinitPiegeFocus(m_bid);
    NommePiegeFocus(m_bid, windowTitle(), langage);

    // Without a parent there is no window to be placed on.
    if (parent)
        PlaceSurFenetre();
}

void Brelo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The fill comes first, or it would cover the flag.
    p.fillRect(rect(), CouleurWindows(0x00C0C0C0));
    p.drawPixmap(0, 0, m_drapeau);
}

