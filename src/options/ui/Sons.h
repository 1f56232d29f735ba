// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound window "Sons": sounds on or off, the wave file of each of the
// thirteen sound events, listening to it and choosing another one (or none)
// with the chooser "Dialogue".
//
// Every control changes the settings at once; there is nothing to cancel.
// OK rewrites the configuration file and closes the window. The window has no
// close box, and Escape does nothing.
#include "storage/ObjetReglages.h"
#include "storage/Reglages.h"

#include "platform/DialogueJeu.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class Panneau3D;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the sound window reaches outside itself.
struct LiensSons
{
    Reglages* reglages = nullptr;   // the game's settings, changed live
    // The settings object over `reglages` the switch is bound to (the game
    // window's, so that its other parts hear each change); null: the window
    // makes its own.
    ObjetReglages* objet = nullptr;
    QString repertoire;             // data directory: the configuration file
    QWidget* fenetreJeu = nullptr;  // the window is centred on it
    // Shows the wave-file chooser modally and returns its result; empty:
    // QDialog::exec. Tests answer the chooser through it.
    MontreFenetre montreModal;
};

class Sons : public DialogueJeu
{
    Q_OBJECT

public:
    explicit Sons(const LiensSons& liens, QWidget* parent = nullptr);

    // The event the window's buttons act on, and making another one current
    // (as a click on its row does).
    int EvenementCourant() const { return m_courant; }
    void SelectionneEvenement(int evenement);

    // The listen button, the open button, OK: as their buttons do.
    void Ecoute();
    void OuvreDialogue();
    void Valide();

    // The configuration file was written by OK.
    bool ConfigurationEcrite() const { return m_configurationEcrite; }

signals:
    // A listen button, here or in the chooser: this wave file is to be played
    // to its end, whatever SonsActifs says (the listening rule of
    // EvenementsSons::Ecoute).
    void EcouteDemandee(const QString& chemin);
    // SonsActifs changed: the quick toggle of the game window follows it (its
    // sound-off picture shown when the sounds are off).
    void ActivationSonsChangee();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    void Construit();
    void Ouvre();
    int Langue() const;
    void AfficheFichier(int evenement);
    void AfficheActivation();

    LiensSons m_liens;
    Reglages& m_reglages;
    std::unique_ptr<ObjetReglages> m_objetPropre;  // when the game window gives none
    ObjetReglages& m_objet;
    int m_courant = 0;
    bool m_valide = false;
    bool m_configurationEcrite = false;

    std::array<QRadioButton*, 13> m_numEvent{};
    std::array<Panneau3D*, 13> m_eventPlay{};
    std::array<QLineEdit*, 13> m_eventFic{};
    QButtonGroup* m_groupe = nullptr;
    std::array<Panneau3D*, 3> m_libelle{};
    QCheckBox* m_activationWav = nullptr;
    QPushButton* m_playFic = nullptr;
    QPushButton* m_openFic = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_bid = nullptr;
    class Cadre* m_fond[2] = {nullptr, nullptr};
};
