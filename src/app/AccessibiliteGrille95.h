// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window for a screen reader and for the keyboard alone.
//
// Each view gives its own controls their role, state, action and name (the
// words come from TextesAccessibles); this object has them named in the
// current language each time the game is painted, and announces what
// happens without the focus moving (a marked row, a found or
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
// It reaches the controls through the views that own them and only reads
// the game; the window calls Suit() each time it has painted the game.
#include "app/VuesGrille95.h"
#include "game/EtatJeu.h"
#include "game/TextesAccessibles.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QLabel;
class QShortcut;
class QTimer;
struct Ecran;
struct Partie;
struct Reglages;

// The main window as the reader's side reaches it.
struct FenetreLue
{
    VuesGrille95 vues;                 // every one of them set
    const Reglages& reglages;          // the language
    std::function<int()> lettres;      // letters of the words of the list in play
    // Return, Enter or Space on a command button or quick toggle: true when
    // the game takes the key instead of the control.
    std::function<bool(QWidget* controle, QKeyEvent* touche)> toucheCommande;
};

class AccessibiliteGrille95 : public QObject
{
    Q_OBJECT

public:
    explicit AccessibiliteGrille95(FenetreLue fenetre);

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
    void PoseRaccourcis(EtatJeu etat, int langue);
    void Annonce(const QStringList& annonces);
    void Dit(const QString& texte);
    void DitSuivante();
    void SuitSaisie(const Ecran& e, int n);
    bool ToucheCellule(QWidget* cellule, QKeyEvent* touche);
    void EntreDansGrille();
    void QuitteGrille(QKeyEvent* touche);
    void Active(QWidget* controle);
    void PlaceCadreFocus();
    int Langue() const;

    FenetreLue m_lue;
    QWidget& m_fenetre;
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
    QWidget* m_cadreFocus = nullptr;
    QList<QWidget*> m_commandes;       // the command buttons and quick toggles, in Tab order
    QList<QShortcut*> m_raccourcis;    // Alt and a letter, one per command button
};
