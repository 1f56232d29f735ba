#pragma once
// The desktop mask: a frameless window over the whole screen, behind the game,
// painted with the desktop colour (Fondclavier) or with the desktop texture
// tiled (TypColBur "1"). It has no taskbar entry; a click on it brings the
// game back to the front.
//
// The game window creates it at start-up (hidden) and deletes it when it
// closes; when to show and hide it is decided by EtatMasque.
#include "options/EtatMasque.h"
#include "storage/Reglages.h"

#include <QPixmap>
#include <QWidget>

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

    // The picture the mask shows now (for tests and for the repaint).
    const QPixmap& ImageAffichee() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void Repeint();
    void RameneJeu();

    const Reglages* m_reglages;
    const ThemeJeu* m_theme;
    QWidget* m_fenetreJeu;
    QPixmap m_image;
};

// Steps of the game window's resize handler for the mask: runs the decision
// and shows or hides the mask. `minimise`: the game window is minimised now.
void MasqueApresRedimensionnement(EtatMasque& etat, CacheBureau* masque, const Reglages& reglages, bool minimise);
