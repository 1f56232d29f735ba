// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the timed effects of a rule step in turn, without ever waiting: each
// step first shows the game as it was when the step was asked, then its
// effect runs on Qt's own means (the sound output's end notice, a
// QVariantAnimation for the circles of a drawn ball, a single-shot timer for a
// pause, the usual modal show for a window), and the next step starts when it
// is over. Termine() is emitted once the last one is over.
//
// With `immediat`, fills and pauses end at once (tests drain a sequence
// within the call that made it); the durations they declare are still given
// by PasCommence().
#include "game/Ecran.h"
#include "game/Partie.h"
#include "game/PasSequence.h"

#include <QColor>
#include <QObject>

#include <array>
#include <deque>
#include <functional>
#include <optional>

class QVariantAnimation;

// What a sequence needs from its owner to play its steps: the sounds and the
// modal windows. The game's controller gives it; tests give a scripted one.
class EffetsPas
{
public:
    virtual ~EffetsPas() = default;

    // Plays sound event `evenement` and calls `fin` at its end (at once when
    // silent).
    virtual void JoueSon(int evenement, std::function<void()> fin) = 0;
    // Shows the modal window of a step and returns when it is closed.
    virtual void FenetrePas(const PasSequence& pas) = 0;
};

// What the window shows of the game at one moment.
struct ApercuJeu
{
    Ecran ecran;
    Partie partie;
};

class Sequenceur : public QObject
{
    Q_OBJECT

public:
    using Fin = std::function<void()>;

    // The circles of a drawn ball: red, green, then blue, each widening from
    // 0 to 100 % in 101 frames; about 0.6 s in all.
    static constexpr int k_dureeCercleMs = 202;
    static const std::array<QColor, 3>& CouleursCercles();

    Sequenceur(EffetsPas& effets, bool immediat, QObject* parent = nullptr);
    ~Sequenceur() override;

    // A step and what the window must show while it plays.
    void Ajoute(const PasSequence& pas, const ApercuJeu& apercu);
    // Starts the steps waiting when nothing plays; does nothing otherwise.
    void Lance();
    // Drops every step, the one playing too; Termine() is not emitted.
    void Abandonne();

    // Steps are playing or waiting.
    bool EnCours() const { return m_actif || !m_file.empty(); }
    // What the window shows during the step that plays; null when none plays.
    const ApercuJeu* ApercuCourant() const { return m_actif ? &m_courant : nullptr; }

    // The time a step takes as it declares it: the fill's circles, a pause;
    // -1 for a sound (its own length), 0 for a window (until it is closed).
    static int DureeDeclaree(const PasSequence& pas);

signals:
    // A step starts: the window shows `apercu`.
    void Montre(const ApercuJeu& apercu);
    void PasCommence(const PasSequence& pas, int dureeDeclareeMs);
    // One frame of the circles on ball cell `cellule` (-1: the black ball):
    // circle 0..2 at `pourcent`; FinRemplissage when the last frame is over.
    void Remplissage(int cellule, int cercle, int pourcent);
    void FinRemplissage(int cellule);
    // The last step is over.
    void Termine();

private:
    void Continue();
    void Joue(const PasSequence& pas, Fin fin);

    EffetsPas& m_effets;
    bool m_immediat;

    struct Element
    {
        PasSequence pas;
        ApercuJeu apercu;
    };
    std::deque<Element> m_file;
    ApercuJeu m_courant;
    bool m_actif = false;
    bool m_attente = false;
    bool m_dansBoucle = false;
    // A step's end that arrives after Abandonne finds another number.
    quint64 m_numero = 0;
    QVariantAnimation* m_animation = nullptr;
};
