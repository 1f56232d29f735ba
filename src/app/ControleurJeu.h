// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives a game: the player's input goes to the rules (Jeu), the state they
// leave is shown through the outside world (MondeJeu), the timed effects of
// each step are played in turn by the sequencer, and the three timers of the
// game (countdown, blink, attract animation) follow what the rules ask; a
// press the rules take on a visual key is told to the keyboard, which shows
// it. The window composes it with its views; it never paints, asks or
// plays anything itself.
#include "app/Sequenceur.h"
#include "game/EnvironnementJeu.h"
#include "game/Jeu.h"
#include "platform/ToucheMaintenue.h"

#include <QObject>
#include <QTimer>

#include <optional>

class DonneesLongueur;
class MondeJeu;
class QKeyEvent;

class ControleurJeu : public QObject, private EnvironnementJeu, private EffetsPas
{
    Q_OBJECT

public:
    // The rules draw their words from the list of `donnees` and rank against
    // its high-score table: the one holder of both for the length in play.
    // With `sequencesImmediates`, fills and pauses end at once (tests).
    ControleurJeu(Reglages& reglages, DonneesLongueur& donnees, SourceAleatoire& hasard, MondeJeu& monde,
                  bool sequencesImmediates, QObject* parent = nullptr);

    // The rules, for the commands of the window (new game, settings...);
    // call Rafraichit() after one.
    Jeu& jeu() { return m_jeu; }
    const Jeu& jeu() const { return m_jeu; }
    Sequenceur& sequenceur() { return m_sequenceur; }

    // Shows the game (during a sequence: as it was when the step playing was
    // asked), then sets the timers and starts a sequence that waits.
    void Rafraichit();
    // The state to show now.
    Ecran EcranMontre() const;
    const Partie& PartieMontree() const;

    // --- The player's input -----------------------------------------------------
    // False when the press types nothing: a key held down (ToucheMaintenue).
    bool ToucheEnfoncee(const QKeyEvent* evenement);
    void ToucheRelachee(const QKeyEvent* evenement);
    void ClicSuivant();
    void SourisEnfonceeTouche(int touche, bool droit);
    // The window was minimised or restored.
    void EtatFenetreChange(bool minimisee);
    // The window became active again: a key held since counts as released.
    void FenetreActivee();

    // --- The end ---------------------------------------------------------------------
    // The program ends: timers stopped, input ignored from now on.
    void Arrete();
    bool EstArrete() const { return m_arrete; }
    // A close was asked: the sequence is dropped, the timers stop, nothing
    // starts again.
    void Ferme();
    bool FermetureDemandee() const { return m_fermeture; }

signals:
    // Half a second of the cursor's blink has gone by.
    void Clignote();
    // Visual key `touche` took a press: shown pressed, for a flash
    // (`eclair`) or until it is released.
    void ToucheAppuyee(int touche, bool eclair);
    // The Delete key was released: its visual key rises.
    void ToucheVideRelachee();
    // The name entry opens over the board: no key stays pressed.
    void ClavierRelache();
    // The last step of a sequence is over and the game shown as it is.
    void SequenceTerminee();

private:
    // EnvironnementJeu: what the rules ask.
    bool AjoutePas(const PasSequence& pas) override;
    int AjoutMot(const QString& mot) override;
    bool ConfirmeArret() override;
    bool DemandeSauvegarde() override;
    bool EcritPartieSauvee(const PartieSauvee& partie) override;
    std::optional<PartieSauvee> ReprendPartieSauvee() override;
    bool PartieSauveeBloquee() override;

    // EffetsPas: what the sequencer plays, through the outside world; the
    // name entry first shows the game over it.
    void JoueSon(int evenement, std::function<void()> fin) override;
    void FenetrePas(const PasSequence& pas) override;

    // A question of the outside world: the game is shown first, the effects
    // of the step that asks it wait until it is answered.
    template <typename Question>
    auto Demande(Question question);
    void SynchroniseMinuteries();
    void SignaleAppui();
    void ArreteMinuteries();

    MondeJeu& m_monde;
    Jeu m_jeu;
    Sequenceur m_sequenceur;
    ToucheMaintenue m_toucheMaintenue;  // a key held down types once, whatever Qt's repeat flag says
    int m_questionsOuvertes = 0;        // a question of a rule step is open: its effects wait for the step's end
    bool m_arrete = false;
    bool m_fermeture = false;
    std::optional<quint32> m_essaiChrono; // the attempt the countdown runs for (Partie::EssaisCommences)
    quint32 m_appuiSignale = 0;         // the last taken press told to the keyboard

    QTimer m_timer1;     // countdown, one second
    QTimer m_timer2;     // cursor blink
    QTimer m_timerDemo;  // attract animation
};
