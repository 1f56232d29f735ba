// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command bar of the main window and the windows its commands open:
// the raised and inset buttons, the seven commands (new game or stop,
// settings, high scores, dictionary, sounds, about, help), the quick
// toggles under the right column, and what the player asked while a
// sequence played, run once it is over. The main window keeps one and
// passes it the clicks of its views.
#include "platform/DialogueJeu.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>

class ControleurJeu;
class DonneesLongueur;
class HabillageGrille95;
class MondeGrille95;
class ObjetReglages;
class ObjetReglagesAjoutes;
class SortieSonsJeu;
class VueBarreCommandes;
struct AffichageGrille95;
struct Reglages;

// What the commands read and change, all of it the main window's.
struct LiensCommandesGrille95
{
    QWidget* fenetre = nullptr;  // the main window: parent of the windows it opens
    Reglages* reglages = nullptr;
    ObjetReglages* objetReglages = nullptr;  // the settings by field name (the settings window binds to it)
    ObjetReglagesAjoutes* objetAjoutes = nullptr;
    DonneesLongueur* donnees = nullptr;      // the word list and high scores of the length in play
    const QString* repertoire = nullptr;     // the data folder, known once started
    QLocale locale;
    MontreFenetre montreModal;               // null: QDialog::exec
    SortieSonsJeu* sons = nullptr;
    MondeGrille95* monde = nullptr;          // the windows' show, the focus, the statistics window
    ControleurJeu* controleur = nullptr;
    VueBarreCommandes* barre = nullptr;
    HabillageGrille95* habillage = nullptr;
    AffichageGrille95* affichage = nullptr;  // the inset button
    // The window's own steps once the settings window has closed, given the
    // word length and language from before; false when a missing or damaged
    // file ended the program.
    std::function<bool(int nombreAvant, int langageAvant)> apresReglages;
};

class CommandesGrille95 : public QObject
{
    Q_OBJECT

public:
    explicit CommandesGrille95(const LiensCommandesGrille95& liens, QObject* parent = nullptr);

    // The mouse over command button i, or off the bar.
    void Survol(int i);
    void Eteint();
    // Click on the command button i (0..6).
    void Commande(int i);
    // Click on the quick toggle Reg(k) (0..3).
    void Bascule(int k);
    // Command 6 and F1: the help file of the language at its contents.
    void OuvreAide();

private:
    // The command and the word-check toggle asked during a sequence, once it is over.
    void LanceEnAttente();
    void CommandeReglages();
    // The windows of the commands 1 to 5.
    void OuvreReglages();
    void OuvreScores();
    void OuvreGestionMots();
    void OuvreSons();
    void OuvreApropos();

    LiensCommandesGrille95 m_liens;
    int m_commandeEnAttente = -1;  // command button asked during a sequence
    int m_basculeEnAttente = -1;   // word-check toggle asked during a sequence
};
