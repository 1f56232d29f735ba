// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bevelled panel of the game: tiles, titles, labels, gauges, keys and the
// command buttons are all such panels.
//
// It shows, from back to front:
//   - its background colour, or nothing in transparent mode (labels over
//     pictures), then its background picture laid out by its picture style;
//   - its growing fill, when switched on: a share of 0..100 % painted in the
//     fill colour, from left to right (the thinking-time gauge, progress bars)
//     or as a circle widening from the centre (the ball draw);
//   - its caption, in its font, colour and alignment (centred by default),
//     wrapped on words and on explicit line breaks;
//   - its bevel: none, raised or inset, of a chosen width, lit from the top
//     left (white) and shaded at the bottom right (dark grey).
//
// Every setter returns at once when the value does not change, and a change
// only asks for a repaint (of the part that changes, for the fill), so the
// game can set the same caption or percentage on every timer tick for free.
// A caller that must show a change before going on (the ball draw animates
// without pausing) calls repaint() itself.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class Panneau3D : public QWidget
{
    Q_OBJECT

public:
    enum class TypeBiseau { Aucun, Releve, Enfonce };

    // How the background picture is laid out. The game's panel skin uses
    // Etire (2): the picture is stretched over the whole panel, so every panel,
    // from a key to the command bar, shows the whole skin, without seams.
    enum class StyleImage {
        Normal = 0,   // natural size at the top left, clipped
        Centre = 1,   // natural size, centred, clipped
        Etire = 2,    // stretched over the whole panel
        Mosaique = 3  // tiled from the top left at natural size
    };

    enum class TypeRemplissage { GaucheADroite, Cercle };

    explicit Panneau3D(QWidget* parent = nullptr);
    Panneau3D(const QString& texte, QWidget* parent = nullptr);

    void DefinitBiseau(TypeBiseau biseau);
    TypeBiseau Biseau() const { return m_biseau; }
    void DefinitLargeurBiseau(int pixels);  // 1 by default; 0 or less: no bevel drawn
    int LargeurBiseau() const { return m_largeurBiseau; }

    void DefinitTexte(const QString& texte);
    QString Texte() const { return m_texte; }
    // The character of the caption underlined as its Alt letter (-1: none).
    void DefinitSoulignement(int position);
    int Soulignement() const { return m_soulignement; }
    void DefinitAlignement(Qt::Alignment alignement);
    Qt::Alignment Alignement() const { return m_alignement; }
    void DefinitPolice(const QFont& police);  // PoliceJeu(8.25, true) by default
    QFont Police() const { return m_police; }
    void DefinitCouleurTexte(const QColor& couleur);
    QColor CouleurTexte() const { return m_couleurTexte; }
    // Pixels left free before a left-aligned caption, on top of its own
    // leading spaces (room for a control laid over the panel's left part).
    void DefinitRetraitTexte(int pixels);
    int RetraitTexte() const { return m_retraitTexte; }
    // A caption written over a gauge (the countdown over the thinking-time
    // gauge): over the gauge's fill and over the rest of it, the caption
    // takes its own colour where that reads well (contrast 4.5 or more), else
    // black or white. The gauge is one of the panel's ancestors; nullptr: none.
    void DefinitJaugeSousTexte(const Panneau3D* jauge);
    // The colour the caption is written in over the fill (`surRemplissage`)
    // or over the rest of the gauge beneath.
    QColor CouleurTexteSurJauge(bool surRemplissage) const;
    // The fill's area, in the panel's own pixels (empty without a fill).
    QRect ZoneRemplie() const;
    // The colour the panel shows where nothing is filled: its background
    // colour, or the mean colour of its background picture.
    QColor CouleurFondMoyenne() const;

    void DefinitCouleurFond(const QColor& couleur);  // light grey 0xC0C0C0 by default
    QColor CouleurFond() const { return m_couleurFond; }
    void DefinitFondTransparent(bool transparent);
    bool FondTransparent() const { return m_fondTransparent; }
    void DefinitImageFond(const QPixmap& image);  // a null picture: none
    QPixmap ImageFond() const { return m_imageFond; }
    void DefinitStyleImage(StyleImage style);  // Normal by default
    StyleImage StyleImageFond() const { return m_styleImage; }

    void DefinitRemplissageActif(bool actif);
    bool RemplissageActif() const { return m_remplissageActif; }
    void DefinitPourcentRemplissage(int pourcent);  // kept within 0..100
    int PourcentRemplissage() const { return m_pourcent; }
    void DefinitCouleurRemplissage(const QColor& couleur);  // blue by default
    QColor CouleurRemplissage() const { return m_couleurRemplissage; }
    void DefinitTypeRemplissage(TypeRemplissage type);  // GaucheADroite by default
    TypeRemplissage TypeRemplissageFond() const { return m_typeRemplissage; }

    // The area inside the bevel, where the fill grows and the caption is written.
    QRect Interieur() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The mouse over the panel, in the panel's own pixels. Moves are reported
    // with no button held too (the command bar raises a button under the mouse).
    void SourisEnfoncee(Qt::MouseButton bouton, QPoint position);
    void SourisRelachee(Qt::MouseButton bouton, QPoint position);
    void SourisDeplacee(Qt::MouseButtons boutons, QPoint position);
    void DoubleClic(Qt::MouseButton bouton, QPoint position);
    // Left button pressed then released over the panel.
    void Clic();

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;

private:
    QRect ZoneRemplissage(int pourcent) const;
    void DessineImage(class QPainter& peintre);
    void DessineBiseau(class QPainter& peintre) const;
    int LargeurBiseauEffective() const;

    TypeBiseau m_biseau = TypeBiseau::Aucun;
    int m_largeurBiseau = 1;
    QString m_texte;
    int m_soulignement = -1;
    Qt::Alignment m_alignement = Qt::AlignCenter;
    QFont m_police;
    QColor m_couleurTexte = Qt::black;
    int m_retraitTexte = 0;
    QPointer<const Panneau3D> m_jauge;
    mutable QColor m_moyenneImage;  // of m_imageFond, worked out when first asked
    QColor m_couleurFond = QColor(0xC0, 0xC0, 0xC0);
    bool m_fondTransparent = false;
    QPixmap m_imageFond;
    StyleImage m_styleImage = StyleImage::Normal;
    bool m_remplissageActif = false;
    int m_pourcent = 0;
    QColor m_couleurRemplissage = QColor(0, 0, 0xFF);
    TypeRemplissage m_typeRemplissage = TypeRemplissage::GaucheADroite;
    bool m_clicEnCours = false;
};
