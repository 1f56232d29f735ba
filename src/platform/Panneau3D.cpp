// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Panneau3D.h"

#include "platform/Contraste.h"
#include "platform/PoliceJeu.h"

#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPainterPath>
#include <QPointer>
#include <cmath>

namespace {
// Space between the bevel and the caption.
constexpr int MargeTexte = 1;

// The bevel's two shades: DessineBiseau swaps them between the top-left and bottom-right sides to
// turn a raised panel into an inset one.
const QColor CouleurLumiere(0xFF, 0xFF, 0xFF);
const QColor CouleurOmbre(0x80, 0x80, 0x80);
}

Panneau3D::Panneau3D(QWidget* parent)
    : Panneau3D(QString(), parent)
{
}

Panneau3D::Panneau3D(const QString& texte, QWidget* parent)
    : QWidget(parent)
    , m_texte(texte)
    , m_police(PoliceJeu(8.25, true))
{
    // Without tracking, Qt sends moves only while a button is held, and SourisDeplacee would stay
    // silent on a plain hover.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // Tells Qt that paintEvent covers every pixel, so nothing is drawn beneath first. This holds
    // for the initial opaque grey; DefinitCouleurFond and DefinitFondTransparent work it out again
    // when that may stop being true.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void Panneau3D::DefinitBiseau(TypeBiseau biseau)
{
    if (biseau == m_biseau)
        return;
    // True when exactly one of the old and new bevels is Aucun: Aucun to Releve changes the
    // inside, Releve to Enfonce does not. It must be read before m_biseau is overwritten.
    const bool interieurChange = (biseau == TypeBiseau::Aucun) != (m_biseau == TypeBiseau::Aucun);
    m_biseau = biseau;
    if (interieurChange) {
        // The inside grows or shrinks: the caption and the fill move.
        updateGeometry();
        update();
    } else {
        // Raised to inset: only the bevel's own band changes.
        const int l = LargeurBiseauEffective();
        // Subtracting the inside from the panel leaves a frame l pixels wide: with l = 2 on a 100
        // × 30 panel, the central 96 × 26 is not repainted.
        update(QRegion(rect()).subtracted(QRegion(rect().adjusted(l, l, -l, -l))));
    }
}

void Panneau3D::DefinitLargeurBiseau(int pixels)
{
    pixels = qMax(0, pixels);
    if (pixels == m_largeurBiseau)
        return;
    m_largeurBiseau = pixels;
    // Without a bevel the width counts neither in the drawing nor in sizeHint: it is just kept for
    // the next DefinitBiseau.
    if (m_biseau == TypeBiseau::Aucun)
        return;
    updateGeometry();
    update();
}

int Panneau3D::LargeurBiseauEffective() const
{
    // Interieur, the fill and the bevel's drawing all go through this width, so they agree on
    // where the bevel ends. A width of 4 on a 25 × 5 panel is cut to 5 / 2 = 2.
    if (m_biseau == TypeBiseau::Aucun)
        return 0;
    // A bevel never eats more than half of the panel.
    return qMax(0, qMin(m_largeurBiseau, qMin(width(), height()) / 2));
}

QRect Panneau3D::Interieur() const
{
    const int l = LargeurBiseauEffective();
    return rect().adjusted(l, l, -l, -l);
}

void Panneau3D::DefinitTexte(const QString& texte)
{
    if (texte == m_texte)
        return;
    m_texte = texte;
    updateGeometry();
    update();
}

void Panneau3D::DefinitSoulignement(int position)
{
    if (position == m_soulignement)
        return;
    m_soulignement = position;
    update();
}

void Panneau3D::DefinitAlignement(Qt::Alignment alignement)
{
    if (alignement == m_alignement)
        return;
    // sizeHint does not depend on the alignment, so a repaint is enough and the layout is left
    // alone.
    m_alignement = alignement;
    update();
}

void Panneau3D::DefinitPolice(const QFont& police)
{
    if (police == m_police)
        return;
    m_police = police;
    updateGeometry();
    update();
}

void Panneau3D::DefinitCouleurTexte(const QColor& couleur)
{
    if (couleur == m_couleurTexte)
        return;
    m_couleurTexte = couleur;
    if (!m_texte.isEmpty())
        update();
}

void Panneau3D::DefinitCouleurFond(const QColor& couleur)
{
    if (couleur == m_couleurFond)
        return;
    m_couleurFond = couleur;
    // A translucent colour lets what lies behind show through, so Qt must paint that first: the
    // opaque promise holds only with a background that is drawn and has full alpha. Keep this
    // condition the same as in DefinitFondTransparent.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_fondTransparent && m_couleurFond.alpha() == 255);
    if (!m_fondTransparent)
        update();
}

void Panneau3D::DefinitFondTransparent(bool transparent)
{
    if (transparent == m_fondTransparent)
        return;
    m_fondTransparent = transparent;
    setAttribute(Qt::WA_OpaquePaintEvent, !m_fondTransparent && m_couleurFond.alpha() == 255);
    update();
}

void Panneau3D::DefinitImageFond(const QPixmap& image)
{
    // Pictures are shared, not compared pixel by pixel: the same holder's
    // picture set again on every activation costs nothing.
    if (image.cacheKey() == m_imageFond.cacheKey())
        return;
    if (image.isNull() && m_imageFond.isNull())
        return;
    m_imageFond = image;
    // An invalid colour marks the mean as unknown; CouleurFondMoyenne works it out again for the
    // new picture. Without this reset, a caption over this gauge would be matched against the
    // former picture.
    m_moyenneImage = QColor();
    update();
}

void Panneau3D::DefinitRetraitTexte(int pixels)
{
    pixels = qMax(0, pixels);
    if (pixels == m_retraitTexte)
        return;
    m_retraitTexte = pixels;
    update();
}

void Panneau3D::DefinitJaugeSousTexte(const Panneau3D* jauge)
{
    if (jauge == m_jauge)
        return;
    m_jauge = jauge;
    update();
}

QRect Panneau3D::ZoneRemplie() const
{
    return m_remplissageActif ? ZoneRemplissage(m_pourcent) : QRect();
}

QColor Panneau3D::CouleurFondMoyenne() const
{
    if (m_imageFond.isNull())
        return m_couleurFond;
    // The mean is kept in a mutable member, because a captioned panel above may ask for it on each
    // of its repaints and the scaling goes through the whole picture.
    if (!m_moyenneImage.isValid()) {
        // A smooth scaling down to one pixel averages the whole picture.
        const QImage point = m_imageFond.toImage().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_moyenneImage = point.isNull() ? m_couleurFond : point.pixelColor(0, 0);
    }
    return m_moyenneImage;
}

QColor Panneau3D::CouleurTexteSurJauge(bool surRemplissage) const
{
    // m_jauge is a QPointer: it becomes null when the gauge is destroyed, and the caption then
    // falls back to its plain colour.
    if (!m_jauge)
        return m_couleurTexte;
    const QColor fond = surRemplissage ? m_jauge->CouleurRemplissage() : m_jauge->CouleurFondMoyenne();
    return CouleurTexteLisible(fond, m_couleurTexte);
}

void Panneau3D::DefinitStyleImage(StyleImage style)
{
    if (style == m_styleImage)
        return;
    m_styleImage = style;
    if (!m_imageFond.isNull())
        update();
}

void Panneau3D::DefinitRemplissageActif(bool actif)
{
    if (actif == m_remplissageActif)
        return;
    m_remplissageActif = actif;
    // ZoneRemplissage ignores the active flag, so the same area serves for showing the fill and
    // for erasing it. At 0 % it is empty and nothing is repainted.
    update(ZoneRemplissage(m_pourcent));
}

void Panneau3D::DefinitPourcentRemplissage(int pourcent)
{
    pourcent = qBound(0, pourcent, 100);
    if (pourcent == m_pourcent)
        return;
    const int ancien = m_pourcent;
    m_pourcent = pourcent;
    if (!m_remplissageActif)
        return;
    // Only the band between the old and the new edge of the fill changes.
    if (m_typeRemplissage == TypeRemplissage::GaucheADroite) {
        const QRect a = ZoneRemplissage(ancien);
        const QRect n = ZoneRemplissage(pourcent);
        // With an inside starting at x = 1 and 100 wide, going from 40 % to 60 % moves the right
        // edge from 40 to 60: columns 41 to 60 are repainted. The order of the two shares does not
        // matter, so a shrinking gauge works alike.
        const int x1 = qMin(a.right(), n.right()) + 1;
        const int x2 = qMax(a.right(), n.right());
        // When both shares round to the same width, x1 is one past x2; the qMin keeps the
        // rectangle from being inverted.
        update(QRect(QPoint(qMin(x1, x2), Interieur().top()), QPoint(x2, Interieur().bottom())));
    } else {
        // Both circles share their centre, so the square around the larger one covers whatever
        // changes, growing or shrinking.
        update(ZoneRemplissage(qMax(ancien, pourcent)));
    }
}

void Panneau3D::DefinitCouleurRemplissage(const QColor& couleur)
{
    if (couleur == m_couleurRemplissage)
        return;
    m_couleurRemplissage = couleur;
    if (m_remplissageActif)
        update(ZoneRemplissage(m_pourcent));
}

void Panneau3D::DefinitTypeRemplissage(TypeRemplissage type)
{
    if (type == m_typeRemplissage)
        return;
    // Taken before the type changes, since ZoneRemplissage reads it: the old shape must be erased
    // as well as the new one drawn.
    const QRect avant = ZoneRemplissage(m_pourcent);
    m_typeRemplissage = type;
    if (m_remplissageActif)
        update(avant.united(ZoneRemplissage(m_pourcent)));
}

// The rectangle that the fill covers at a share: the filled strip, or the
// square around the circle (within the inside of the bevel).
QRect Panneau3D::ZoneRemplissage(int pourcent) const
{
    const QRect interieur = Interieur();
    if (pourcent <= 0 || interieur.isEmpty())
        return QRect();
    if (m_typeRemplissage == TypeRemplissage::GaucheADroite) {
        // Rounded to the nearest pixel: 33 % of 98 is 32.34, so 32 columns; 100 % gives the exact
        // width.
        const int largeur = int(std::lround(interieur.width() * pourcent / 100.0));
        return QRect(interieur.left(), interieur.top(), largeur, interieur.height());
    }
    // The radius is a share of the half diagonal, so that the circle reaches the corners at 100 %.
    // An inside of 30 × 40 has a half diagonal of 25: at 40 % the radius is 10. paintEvent repeats
    // this calculation, and the two must stay in step or repaints would miss part of the circle.
    const double demiDiagonale = std::hypot(interieur.width(), interieur.height()) / 2.0;
    const double rayon = demiDiagonale * pourcent / 100.0;
    const QPointF centre = QRectF(interieur).center();
    const QRectF carre(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon);
    // The extra pixel on each side takes in the smoothed edge of the circle; the intersection
    // keeps the area off the bevel.
    return carre.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(interieur);
}

void Panneau3D::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);

    // The layers are painted back to front, each over the last: colour, picture, fill, caption,
    // then the bevel, which covers whatever the picture put on the border.
    if (!m_fondTransparent)
        peintre.fillRect(rect(), m_couleurFond);
    if (!m_imageFond.isNull())
        DessineImage(peintre);

    if (m_remplissageActif && m_pourcent > 0) {
        const QRect interieur = Interieur();
        if (m_typeRemplissage == TypeRemplissage::GaucheADroite) {
            peintre.fillRect(ZoneRemplissage(m_pourcent), m_couleurRemplissage);
        } else if (m_pourcent >= 100) {
            // The circle has reached the corners: the whole inside is filled.
            peintre.fillRect(interieur, m_couleurRemplissage);
        } else {
            const double demiDiagonale = std::hypot(interieur.width(), interieur.height()) / 2.0;
            const double rayon = demiDiagonale * m_pourcent / 100.0;
            peintre.save();
            // Before 100 % the circle may already be wider than the inside's shorter side; the
            // clip stops it at the bevel.
            peintre.setClipRect(interieur, Qt::IntersectClip);
            peintre.setRenderHint(QPainter::Antialiasing, true);
            peintre.setPen(Qt::NoPen);
            peintre.setBrush(m_couleurRemplissage);
            peintre.drawEllipse(QRectF(interieur).center(), rayon, rayon);
            peintre.restore();
        }
    }

    if (!m_texte.isEmpty()) {
        const int marge = MargeTexte;
        // The inset applies to the left edge alone, so it also shifts a centred caption, by half
        // its value.
        const QRect zone = Interieur().adjusted(marge + m_retraitTexte, 0, -marge, 0);
        int options = int(m_alignement) | Qt::TextWordWrap;
        QString texte = m_texte;
        // A position outside the caption counts as no underline. The text then goes out unchanged
        // and without TextShowMnemonic, so its ampersands are drawn as they are.
        if (m_soulignement >= 0 && m_soulignement < texte.size()) {
            // Qt underlines the character after an ampersand; the caption's own ones are doubled.
            QString marque = texte.left(m_soulignement);
            marque.replace(QLatin1Char('&'), QStringLiteral("&&"));
            QString reste = texte.mid(m_soulignement);
            reste.replace(QLatin1Char('&'), QStringLiteral("&&"));
            // For "a&b" with position 2, the parts become "a&&" and "b", joined as "a&&&b": Qt
            // shows "a&b" with the b underlined.
            texte = marque + QLatin1Char('&') + reste;
            options |= Qt::TextShowMnemonic;
        }
        peintre.setFont(m_police);
        if (!m_jauge) {
            peintre.setPen(m_couleurTexte);
            peintre.drawText(zone, options, texte);
        } else {
            // The gauge's fill, in this panel's pixels: the caption in one
            // colour over it and in another over the rest.
            const QRect remplie = m_jauge->ZoneRemplie();
            // The gauge and this panel have different origins, so the corner goes through screen
            // coordinates; the size is the same in both. An empty fill is kept apart, as it has no
            // meaningful corner to convert.
            const QRect ici = remplie.isEmpty()
                ? QRect()
                : QRect(mapFromGlobal(m_jauge->mapToGlobal(remplie.topLeft())), remplie.size());
            const QRegion surRemplissage = QRegion(ici).intersected(rect());
            peintre.save();
            // The two clips complement each other and both passes use the same zone and options:
            // the letters fall in the same place, and one that straddles the fill's edge changes
            // colour exactly there.
            peintre.setClipRegion(QRegion(rect()).subtracted(surRemplissage));
            peintre.setPen(CouleurTexteSurJauge(false));
            peintre.drawText(zone, options, texte);
            peintre.restore();
            if (!surRemplissage.isEmpty()) {
                peintre.save();
                peintre.setClipRegion(surRemplissage);
                peintre.setPen(CouleurTexteSurJauge(true));
                peintre.drawText(zone, options, texte);
                peintre.restore();
            }
        }
    }

    DessineBiseau(peintre);
}

void Panneau3D::DessineImage(QPainter& peintre)
{
    const QSizeF tailleImage = m_imageFond.deviceIndependentSize();
    switch (m_styleImage) {
    case StyleImage::Normal:
        peintre.drawPixmap(0, 0, m_imageFond);
        break;
    case StyleImage::Centre:
        peintre.drawPixmap(QPointF((width() - tailleImage.width()) / 2.0,
                                   (height() - tailleImage.height()) / 2.0), m_imageFond);
        break;
    case StyleImage::Etire: {
        // Stretched once per picture and size, and shared by the panels of
        // that size (the keys of the keyboard, the cells of the grid): a skin
        // drawn on a hundred panels is neither rescaled on every repaint nor
        // kept a hundred times.
        const qreal ratio = devicePixelRatioF();
        // The target is in device pixels, so the picture stays sharp on a dense screen: a 40 × 20
        // panel at ratio 2 asks for 80 × 40.
        const QSize cible = (QSizeF(size()) * ratio).toSize();
        // A panel without area has nothing to show, and scaling to an empty size would only give a
        // null picture.
        if (cible.isEmpty())
            break;
        // The picture's cacheKey is part of the name, so a new skin gets entries of its own and
        // the stretched copies of the former one are no longer found.
        const QString cle = QStringLiteral("zirvo-etiree:%1:%2x%3")
                                .arg(m_imageFond.cacheKey())
                                .arg(cible.width())
                                .arg(cible.height());
        QPixmap etiree;
        if (!QPixmapCache::find(cle, &etiree)) {
            etiree = m_imageFond.scaled(cible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // Marks the copy as dense, so that drawPixmap lays it out at the panel's logical size
            // and not at ratio times that size.
            etiree.setDevicePixelRatio(ratio);
            QPixmapCache::insert(cle, etiree);
        }
        peintre.drawPixmap(0, 0, etiree);
        break;
    }
    case StyleImage::Mosaique:
        peintre.drawTiledPixmap(rect(), m_imageFond);
        break;
    }
}

void Panneau3D::DessineBiseau(QPainter& peintre) const
{
    const int l = LargeurBiseauEffective();
    if (l <= 0)
        return;
    const bool releve = m_biseau == TypeBiseau::Releve;
    const QColor hautGauche = releve ? CouleurLumiere : CouleurOmbre;
    const QColor basDroite = releve ? CouleurOmbre : CouleurLumiere;
    const int w = width();
    const int h = height();
    peintre.setRenderHint(QPainter::Antialiasing, false);
    // Each turn draws a one-pixel frame, i pixels further in. On a 10 × 6 panel the first has its
    // top line over x = 0 to 8 and its right line at x = 9: the top-right and bottom-left corners
    // take the bottom-right colour, and over the turns they form the diagonal.
    for (int i = 0; i < l; ++i) {
        // Top and left lines, then bottom and right ones; the corners where
        // light meets shade are split on the diagonal as in the system look.
        peintre.fillRect(QRect(i, i, w - 2 * i - 1, 1), hautGauche);
        peintre.fillRect(QRect(i, i, 1, h - 2 * i - 1), hautGauche);
        peintre.fillRect(QRect(i, h - 1 - i, w - 2 * i, 1), basDroite);
        peintre.fillRect(QRect(w - 1 - i, i, 1, h - 2 * i), basDroite);
    }
}

QSize Panneau3D::sizeHint() const
{
    // Uses the chosen bevel width, not the effective one, which depends on the present size. With
    // a bevel of 1 the border adds 2 × (1 + 1) = 4 pixels each way, and 2 without a bevel.
    const int bord = 2 * ((m_biseau == TypeBiseau::Aucun ? 0 : m_largeurBiseau) + MargeTexte);
    // A space stands in for an empty caption, so that the panel still asks for the height of a
    // line.
    const QSize texte = QFontMetrics(m_police).size(0, m_texte.isEmpty() ? QStringLiteral(" ") : m_texte);
    return texte + QSize(bord, bord);
}

QSize Panneau3D::minimumSizeHint() const
{
    // Lets a layout or a window make the panel smaller than its caption.
    return QSize(0, 0);
}

void Panneau3D::mousePressEvent(QMouseEvent* evenement)
{
    // Remembers that the left press began here; mouseReleaseEvent needs it to tell a click from a
    // release whose press was not received.
    if (evenement->button() == Qt::LeftButton)
        m_clicEnCours = true;
    emit SourisEnfoncee(evenement->button(), evenement->position().toPoint());
    // An accepted event does not go on to the parent, which is often a panel too and would report
    // the same press.
    evenement->accept();
}

void Panneau3D::mouseReleaseEvent(QMouseEvent* evenement)
{
    const Qt::MouseButton bouton = evenement->button();
    const QPoint position = evenement->position().toPoint();
    // Qt sends the release to the panel that was pressed even when the mouse has left it, hence
    // the position test: dragging out before releasing cancels the click.
    const bool clic = bouton == Qt::LeftButton && m_clicEnCours && rect().contains(position);
    // The members are settled and the event accepted before any signal goes out, because the panel
    // may no longer exist once a handler returns. The release is reported first, then the click.
    if (bouton == Qt::LeftButton)
        m_clicEnCours = false;
    evenement->accept();
    // A handler may close the window that holds this panel.
    QPointer<Panneau3D> moi(this);
    emit SourisRelachee(bouton, position);
    if (moi && clic)
        emit Clic();
}

void Panneau3D::mouseMoveEvent(QMouseEvent* evenement)
{
    emit SourisDeplacee(evenement->buttons(), evenement->position().toPoint());
    evenement->accept();
}

void Panneau3D::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    // The second press of a double click is reported as the double click only
    // (no second press, no second click), as the game's windows expect.
    emit DoubleClic(evenement->button(), evenement->position().toPoint());
    // m_clicEnCours is left false here, so the release that follows gives SourisRelachee without
    // Clic. A full double click reports press, release, click, double click, release.
    evenement->accept();
}
