#include "options/ui/CacheBureau.h"

#include "options/ui/ThemeJeu.h"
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
    show();
    Active();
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
        m_image = ImagePavee(m_theme->Image(TextureConfiguration::FondBureau), size().expandedTo(QSize(1, 1)),
                             ThemeJeu::CouleurVide(TextureConfiguration::FondBureau), devicePixelRatioF());
    } else {
        const quint32 valeur = m_reglages ? static_cast<quint32>(m_reglages->Fondclavier) : 0;
        m_image = QPixmap((QSizeF(size().expandedTo(QSize(1, 1))) * devicePixelRatioF()).toSize());
        m_image.setDevicePixelRatio(devicePixelRatioF());
        m_image.fill(CouleurWindows(valeur));
    }
    update();
}

void CacheBureau::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    if (m_image.isNull())
        peintre.fillRect(rect(), Qt::black);
    else
        peintre.drawPixmap(0, 0, m_image);
}

void CacheBureau::mousePressEvent(QMouseEvent* evenement)
{
    evenement->accept();
    Active();
}

void CacheBureau::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    if (isVisible())
        Repeint();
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
