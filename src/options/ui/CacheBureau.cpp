// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/CacheBureau.h"

#include "options/ui/ThemeJeu.h"
#include "platform/FondServeur.h"
#include "platform/PaveImage.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

CacheBureau::CacheBureau(const Reglages* reglages, const ThemeJeu* theme, QWidget* fenetreJeu)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , m_reglages(reglages)
    , m_theme(theme)
    , m_fenetreJeu(fenetreJeu)
{
    setObjectName(QStringLiteral("CacheBureau"));
    setWindowTitle(QStringLiteral("Zirvo 2001"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void CacheBureau::Montre()
{
    QScreen* ecran = m_fenetreJeu && m_fenetreJeu->screen() ? m_fenetreJeu->screen() : QGuiApplication::primaryScreen();
    if (ecran)
        setGeometry(ecran->geometry());
    // Its background first, so that it comes on the screen already painted.
    Repeint();
    show();
    RameneJeu();
    // Shown before the game window itself (at start-up the first resize
    // comes before the game is on screen): the game is brought back in front
    // once the pending events, its showing among them, have run.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            RameneJeu();
    });
}

void CacheBureau::Cache()
{
    hide();
}

void CacheBureau::Active()
{
    Repeint();
    RameneJeu();
}

void CacheBureau::RameneJeu()
{
    if (m_fenetreJeu && m_fenetreJeu->isVisible() && !m_fenetreJeu->isMinimized()) {
        m_fenetreJeu->show();
        m_fenetreJeu->raise();
        m_fenetreJeu->activateWindow();
    }
}

void CacheBureau::Repeint()
{
    const bool texture = m_reglages && m_reglages->TypColBur == 1;
    if (texture && m_theme) {
        m_tuile = m_theme->Image(TextureConfiguration::FondBureau);
        m_couleur = ThemeJeu::CouleurVide(TextureConfiguration::FondBureau);
    } else {
        m_tuile = QPixmap();
        m_couleur = CouleurWindows(m_reglages ? static_cast<quint32>(m_reglages->Fondclavier) : 0);
    }
    // The server keeps what it was given: the same background on the same
    // native window (a click on the mask repaints it) is not sent again. The
    // tiles repeat from the corner whatever the size, so a new size needs
    // nothing more.
    const auto donne = [this] { return FondDonne{m_tuile.cacheKey(), m_couleur.rgb(), internalWinId()}; };
    if (!m_fondDonne || !(*m_fondDonne == donne())) {
        m_fondDonne.reset();
        if (DefinitFondServeur(*this, m_couleur, m_tuile))
            m_fondDonne = donne();
    }
    setUpdatesEnabled(!m_fondDonne);
    if (!m_fondDonne)
        update();
}

void CacheBureau::Peint(QPainter& peintre) const
{
    PaveImage(peintre, m_tuile, size().expandedTo(QSize(1, 1)), m_couleur);
}

QPixmap CacheBureau::ImageAffichee() const
{
    QPixmap image((QSizeF(size().expandedTo(QSize(1, 1))) * devicePixelRatioF()).toSize());
    image.setDevicePixelRatio(devicePixelRatioF());
    QPainter peintre(&image);
    Peint(peintre);
    return image;
}

void CacheBureau::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    Peint(peintre);
}

void CacheBureau::mousePressEvent(QMouseEvent* evenement)
{
    evenement->accept();
    Active();
}

void MasqueApresRedimensionnement(EtatMasque& etat, CacheBureau* masque, const Reglages& reglages, bool minimise)
{
    switch (etat.Redimensionnement(minimise, reglages)) {
    case EtatMasque::Action::Montrer:
        if (masque)
            masque->Montre();
        break;
    case EtatMasque::Action::Cacher:
        if (masque)
            masque->Cache();
        break;
    case EtatMasque::Action::Rien:
        break;
    }
}
