// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window for a screen reader and for the keyboard alone.
//
// It names every region and control of the window in the current language
// (the words come from TextesAccessibles), gives the bevelled panels that act
// as buttons, cells and toggles their accessible role, state and action, and
// announces what happens without the focus moving (a marked row, a found or
// lost word, a drawn ball, a bonus line, the last seconds, the start and end
// of a game). Each announcement is a notification of its own, shown once, as
// a screen reader speaks them; they go out one after the other, so none
// replaces the one before it; the last one stays in the window's status
// bar, "Annonces", which a reader reads on demand.
//
// The input row reads as a one-line text whose letters come and go as they
// are typed and erased.
//
// For the keyboard: Tab goes from the input row to the command buttons and
// the two quick toggles; Space or Enter press the one that has the focus;
// Alt and a letter of its caption press a command button; a frame shows
// where the focus is. Ctrl+T says the time left. Up, from the input row or
// from the next-word button, goes into the attempt grid, where the arrow
// keys go from cell to cell; Escape, or any letter or key of the input row,
// comes back to where it was, the key doing what it does there.
//
// It finds the widgets by their object names and only reads the game; the
// window calls Suit() each time it has painted the game.
#include "game/EtatJeu.h"
#include "game/TextesAccessibles.h"

#include <QObject>
#include <QPointer>

#include <array>

class Grille95;
class Panneau3D;
class QKeyEvent;
class QLabel;
class QTimer;
struct Ecran;
struct Partie;

class AccessibiliteGrille95 : public QObject
{
    Q_OBJECT

public:
    explicit AccessibiliteGrille95(Grille95& fenetre);

    // The window has painted this state of the game.
    void Suit(const Ecran& ecran, const Partie& partie);
    // A control that keeps the keyboard focus when the game repaints (the
    // window otherwise gives it back to the input row).
    static bool GardeFocus(const QWidget* widget);
    // Builds the accessible interfaces of the game's panels (once per program).
    static void InstalleFabrique();

    // The last announcement, as told to the screen reader.
    QString DerniereAnnonce() const;
    // The announcements not yet given out.
    int AnnoncesEnAttente() const { return int(m_file.size()); }

    // Called before the application is made: the game joins the
    // accessibility bus whenever one runs, so that a screen reader started
    // after the game finds it.
    static void PrepareBusAccessibilite();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Construit();
    void NommeFixes(const TextesAccessibles& t, EtatJeu etat);
    void Annonce(const QStringList& annonces);
    void Dit(const QString& texte);
    void DitSuivante();
    void SuitSaisie(const Ecran& e, int n);
    bool ToucheCellule(QWidget* cellule, QKeyEvent* touche);
    void EntreDansGrille();
    void QuitteGrille(QKeyEvent* touche);
    void Active(QWidget* controle);
    void PlaceCadreFocus();
    void Nomme(QWidget* w, const QString& nom, const QString& description = QString());

    Grille95& m_fenetre;
    bool m_construit = false;
    int m_langue = -1;
    QString m_legendes;   // captions the fixed names were made from
    VueAccessible m_vue;            // the state the last announcements were made from
    VueAccessible m_vueEnAttente;   // the last state painted in this turn of the event loop
    bool m_vueConnue = false;
    bool m_comparaisonPrevue = false;
    int m_langueAnnonces = -1;
    QLabel* m_annonces = nullptr;
    QStringList m_file;               // announcements waiting for their turn
    QTimer* m_cadence = nullptr;      // the gap between two notifications
    QList<QPointer<QWidget>> m_notifications;   // the last ones shown, newest last
    QString m_saisie;                 // the input row's letters as last told
    QPointer<QWidget> m_retourGrille; // where Escape leaves the grid for
    QWidget* m_grilleBoules = nullptr;
    QWidget* m_cadreFocus = nullptr;
    std::array<Panneau3D*, 7> m_bouton{};
    std::array<QWidget*, 2> m_bascule{};   // TitreFond(7) word check, TitreFond(9) sounds
};
