// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look of the main window: the game's theme (colours, textures, the
// skin of its panels), the window's background, and the full-screen desktop
// mask with what decides when it shows. The main window keeps one, applies
// it at every activation and once the settings window has closed, and tells
// it of every resize.
#include "options/EtatMasque.h"
#include "options/ui/ThemeJeu.h"

#include <QColor>
#include <QList>

#include <functional>

class CacheBureau;
class Panneau3D;
class QPainter;
class QWidget;
struct Reglages;

class HabillageGrille95
{
public:
    // `couleurFond` is the window's plain colour, which the grid cover shows too.
    HabillageGrille95(const Reglages& reglages, QWidget& fenetre, QColor& couleurFond);
    ~HabillageGrille95();
    HabillageGrille95(const HabillageGrille95&) = delete;
    HabillageGrille95& operator=(const HabillageGrille95&) = delete;

    // The textures and skins the configuration names, and the settings
    // window's choices.
    ThemeJeu& theme() { return m_theme; }
    MemoireMasque& memoireMasque() { return m_memoireMasque; }

    // A new run: the mask not shown yet.
    void Demarre();
    // The colours, textures and skin of the settings on `panneaux`, and the
    // window's background; `clavier` lays out the keyboard again.
    void Applique(const QList<Panneau3D*>& panneaux, const std::function<void()>& clavier);
    // The settings window chose a plain colour: the texture, if the game has
    // one, comes back at the next activation.
    void ChoisitCouleur(const QColor& couleur);
    void PeintFond(QPainter& peintre, QSize zone) const;

    // Before the settings window: the mask settings it must compare at its OK.
    void MemoriseAvantReglages();
    // The settings window asks the mask refreshed: true when the game is
    // to be minimised for it (the restore shows it again, repainted).
    bool DemandeRafraichissement();
    // The settings window has closed: true when the game, minimised for the
    // mask, is to be restored.
    bool FinReglages();
    // The window was resized, minimised or restored: the mask goes with a
    // minimised game and comes back with it.
    void Redimensionnement(bool minimise);
    // At closing: the mask window and the help viewer go.
    void FermeFenetres();

private:
    const Reglages& m_reglages;
    QWidget& m_fenetre;
    QColor& m_couleurFond;
    ThemeJeu m_theme;
    FondFenetreJeu m_fond;  // the background the theme chose; no texture: m_couleurFond
    EtatMasque m_etatMasque;
    MemoireMasque m_memoireMasque;
    CacheBureau* m_cacheBureau = nullptr;  // a window of its own, made when first shown
};
