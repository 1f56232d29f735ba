// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ui/DiagrammeEssais.h"

#include "platform/NomsAccessibles.h"
#include "platform/PoliceJeu.h"
#include "resources/Textes.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

namespace {

// Draws seven horizontal bars, scaled to the largest count, and gives the same figures as text to
// screen readers. DefinitValeurs stores the counts, language and locale, then refreshes the
// accessible text and asks for a repaint. paintEvent takes each bar's place from Barre, which
// recomputes it from the current widget size, so no geometry is stored.
constexpr int k_barres = 7;

// "1er", "2e"... in French, "1", "2"... in English.
QString Rang(int essai, int langue)
{
    if (langue != 0)
        return QString::number(essai);
    return essai == 1 ? QStringLiteral("1er") : QStringLiteral("%1e").arg(essai);
}

// French takes the singular for 0 and 1, English for 1 only.
bool Singulier(qint64 n, int langue)
{
    return langue == 0 ? n < 2 : n == 1;
}

} // namespace

DiagrammeEssais::DiagrammeEssais(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Diagramme"));
    setFont(PoliceJeu(9.75, true));
    setFocusPolicy(Qt::StrongFocus);
}

void DiagrammeEssais::DefinitValeurs(const std::array<qint64, 7>& valeurs, int surligne, int langue,
                                     const QLocale& locale)
{
    m_valeurs = valeurs;
    // Any other value becomes 0, which no bar matches in paintEvent. The bar of lost words would
    // need 7, so it is never highlighted.
    m_surligne = surligne >= 1 && surligne <= 6 ? surligne : 0;
    m_langue = LangueTextes(langue);
    m_locale = locale;
    // Must follow the assignments above, as the text is built from those members.
    MetAJourAccessibilite();
    update();
}

QString DiagrammeEssais::Etiquette(int i) const
{
    return i < 6 ? QString::number(i + 1) : TexteLangue(IdTexte::Perdus, m_langue);
}

QStringList DiagrammeEssais::Lignes() const
{
    QStringList lignes;
    for (int i = 0; i < k_barres; ++i) {
        const qint64 n = m_valeurs[size_t(i)];
        const bool un = Singulier(n, m_langue);
        const QString nombre = m_locale.toString(n);
        if (i < 6)
            lignes << TexteLangue(un ? IdTexte::TrouveAuEssaiUnMot : IdTexte::TrouveAuEssai, m_langue)
                          .arg(Rang(i + 1, m_langue), nombre);
        else
            lignes << TexteLangue(un ? IdTexte::PerdusUnMot : IdTexte::PerdusMots, m_langue).arg(nombre);
    }
    return lignes;
}

QRect DiagrammeEssais::Barre(int i) const
{
    if (i < 0 || i >= k_barres)
        return QRect();
    // Whole pixels only: a height of 200 gives rows of (200 - 6) / 7 = 27 and bars of 21, with the
    // 5 pixels left over at the bottom.
    const int hauteurRangee = (height() - Marge) / k_barres;
    const int hauteur = std::max(1, hauteurRangee - Marge);
    const int haut = Marge + i * hauteurRangee;
    // Room at the right for the count of the longest bar.
    const int plein = std::max(0, width() - LargeurEtiquettes - Marge - fontMetrics().horizontalAdvance(
                                                                          m_locale.toString(qint64(999999)))
                                     - 2 * Marge);
    // The lost words count towards the maximum too, so all seven bars share one scale.
    const qint64 maxi = *std::max_element(m_valeurs.begin(), m_valeurs.end());
    const qint64 n = m_valeurs[size_t(i)];
    // Adding maxi / 2 rounds to the nearest pixel: with plein 200 and maxi 30, a count of 10 gives
    // 2015 / 30 = 67. A count above zero gets at least 2 pixels, so 1 against 1000 still shows.
    // The test on maxi also avoids a division by zero.
    const int largeur = maxi <= 0 || n <= 0 ? 0 : std::max<int>(2, int((plein * n + maxi / 2) / maxi));
    return QRect(LargeurEtiquettes + Marge, haut, largeur, hauteur);
}

void DiagrammeEssais::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    for (int i = 0; i < k_barres; ++i) {
        const QRect barre = Barre(i);
        const QRect etiquette(0, barre.top(), LargeurEtiquettes, barre.height());
        p.setPen(Qt::black);
        p.drawText(etiquette, Qt::AlignRight | Qt::AlignVCenter, Etiquette(i));
        // An empty bar is not filled, but its count is still written: right() is then left() - 1,
        // so the text starts Marge pixels after the bars' left edge.
        if (barre.width() > 0)
            p.fillRect(barre, i + 1 == m_surligne ? CouleurSurlignee() : CouleurBarre());
        // The count at the bar's end, just after it.
        const QRect texte(barre.right() + 1 + Marge, barre.top(), width(), barre.height());
        p.setPen(Qt::black);
        p.drawText(texte, Qt::AlignLeft | Qt::AlignVCenter, m_locale.toString(m_valeurs[size_t(i)]));
    }
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // drawRect with a one-pixel pen reaches one pixel past the width and height, so -2 leaves
        // the frame one pixel inside every edge.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void DiagrammeEssais::resizeEvent(QResizeEvent*)
{
    update();
}

void DiagrammeEssais::focusInEvent(QFocusEvent* evenement)
{
    QWidget::focusInEvent(evenement);
    // paintEvent draws the frame according to hasFocus(), hence a repaint on gaining the focus and
    // another on losing it.
    update();
}

void DiagrammeEssais::focusOutEvent(QFocusEvent* evenement)
{
    QWidget::focusOutEvent(evenement);
    update();
}

void DiagrammeEssais::MetAJourAccessibilite()
{
    NommeControle(this, TexteLangue(IdTexte::EssaiMotsTrouves, m_langue), Lignes().join(QLatin1Char('\n')));
}
