// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop mask: a frameless window over the whole screen, behind the game,
// painted with the desktop colour (Fondclavier) or with the desktop texture
// tiled (TypColBur "1"). It has no taskbar entry; a click on it brings the
// game back to the front.
//
// The game window creates it at start-up (hidden) and deletes it when it
// closes; when to show and hide it is decided by EtatMasque. Where it can, the
// display server paints it (platform/FondServeur.h): the game then holds no
// picture of the screen's size.
#include "options/EtatMasque.h"
#include "storage/Reglages.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <optional>

class QPainter;
class ThemeJeu;

class CacheBureau : public QWidget
{
    Q_OBJECT

public:
    // The settings, the theme and the game window are the game window's and
    // outlive the mask.
    CacheBureau(const Reglages* reglages, const ThemeJeu* theme, QWidget* fenetreJeu);

    // Shown over the whole screen of the game window, repainted, and the game
    // brought back in front of it.
    void Montre();
    void Cache();

    // What the mask does each time it is shown or clicked: repaint from the
    // settings, then bring the game window back to the front unless it is
    // minimised or hidden.
    void Active();

    // What the mask shows now, drawn at its size (for tests).
    QPixmap ImageAffichee() const;

    // True while the display server paints the mask and the window itself
    // never does.
    bool PeintParServeur() const { return m_fondDonne.has_value(); }

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    void Repeint();
    void RameneJeu();
    void Peint(QPainter& peintre) const;

    const Reglages* m_reglages;
    const ThemeJeu* m_theme;
    QWidget* m_fenetreJeu;
    // The tile (none for a plain colour) and the colour under it.
    QPixmap m_tuile;
    QColor m_couleur = Qt::black;
    // What the server was last given to paint, while it paints the mask.
    struct FondDonne
    {
        qint64 tuile = 0;
        QRgb couleur = 0;
        WId fenetre = 0;
        bool operator==(const FondDonne& autre) const
        {
            return tuile == autre.tuile && couleur == autre.couleur && fenetre == autre.fenetre;
        }
    };
    std::optional<FondDonne> m_fondDonne;
};

// Steps of the game window's resize handler for the mask: runs the decision
// and shows or hides the mask. `minimise`: the game window is minimised now.
void MasqueApresRedimensionnement(EtatMasque& etat, CacheBureau* masque, const Reglages& reglages, bool minimise);
