// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the desktop mask is shown, hidden and repainted.
//
// The mask is a full-screen window behind the game. It is shown with the game
// window at start-up when the setting MaskBur is "1", hidden whenever the game
// window is minimised, and shown again when it is restored. A change of the
// mask settings in the settings window is applied by minimising the game
// window (which hides the mask) and restoring it (which shows it again,
// repainted).
//
// This class holds the bookkeeping of the game window for it and decides; the
// windows do what it says.
#include "storage/Reglages.h"

#include <QString>

// The mask settings as they were just before the settings window opened.
struct MemoireMasque
{
    int maskBur = 0;       // MaskBurMemorise
    int fondclavier = 0;   // the desktop colour
    int typColBur = 0;     // the desktop fill type
    QString futur2;        // the desktop texture path
};

// The settings command remembers the mask settings before the settings window.
MemoireMasque MemoriseMasque(const Reglages& reglages);

// OK of the settings window: the mask must be refreshed when it was switched
// on or off, or, while it is on, when its fill type or texture changed, or its
// colour while it is painted with a colour. When it must, the remembered
// colour and fill type take the new values.
bool MasqueARafraichir(const Reglages& reglages, MemoireMasque& memoire);

class EtatMasque
{
public:
    enum class Action { Rien, Montrer, Cacher };

    // The game window was resized, minimised or restored (`minimise`: it is
    // minimised now). Returns what to do with the mask window.
    Action Redimensionnement(bool minimise, const Reglages& reglages);

    // The settings command, just before the settings window opens: the mask
    // settings as they are, to compare with at its OK.
    void MemoriseAvantReglages(const Reglages& reglages);

    // OK of the settings window: true when the mask must be repainted or
    // switched on or off, in which case the game window must now be
    // minimised (and is restored by FinReglages once the window has closed).
    bool DecideRafraichissement(const Reglages& reglages);

    // The settings command, once the settings window has closed: true when
    // the game window must be put back to its normal state.
    bool FinReglages();

    bool PremierRedimensionnement() const { return m_premierRedimensionnement; }
    bool MasqueSuspendu() const { return m_masqueSuspendu; }
    bool MasqueModifie() const { return m_masqueModifie; }
    int MaskBurMemorise() const { return m_maskBurMemorise; }

private:
    bool m_premierRedimensionnement = true;
    bool m_masqueSuspendu = false;
    bool m_masqueModifie = false;
    int m_maskBurMemorise = 0;
    MemoireMasque m_memoire;
};
