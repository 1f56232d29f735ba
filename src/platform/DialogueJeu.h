// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common frame of every modal window of the game: a fixed client area
// given in twips, a title bar without its buttons unless asked otherwise,
// placed centred on the main window and kept on its screen, and no way out
// but the window's own buttons (Escape and the window manager's close do
// nothing) unless the window has a close box. A window can preview every key
// before its controls, ask for the focus to go back to its default button (or
// to a focus trap, an invisible button that makes Enter do nothing) whenever
// it is activated, and draw the engraved lines that run behind its buttons.
#include "platform/ToucheMaintenue.h"

#include <QDialog>
#include <QList>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QPushButton;

// Shows a modal window and returns its result; empty: QDialog::exec. The main
// window passes its own (tests answer the windows through it).
using MontreFenetre = std::function<int(QDialog&)>;
int MontreFenetreModale(QDialog& fenetre, const MontreFenetre& montre);

class DialogueJeu : public QDialog
{
    Q_OBJECT

public:
    // A title bar without buttons.
    static constexpr Qt::WindowFlags k_cadreTitre = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

    // `largeur` × `hauteur` twips of client area, where the controls are
    // placed; `cadre`: the window's frame (k_cadreTitre, a close box added,
    // or Qt::FramelessWindowHint).
    DialogueJeu(QWidget* parent, int largeur, int hauteur, Qt::WindowFlags cadre = k_cadreTitre);

    // Places the window centred on the main window (the parent's window, or
    // the screen without one), moved by the given twips, and kept whole on
    // that window's screen.
    void PlaceSurFenetre(int decalageX = 0, int decalageY = 0);
    // The same, centred on `fenetre`'s window (the parent's without one).
    void PlaceSur(const QWidget* fenetre, int decalageX = 0, int decalageY = 0);
    void PlaceSurEcran();

    // A window with a close box: Escape and the close box leave it as
    // reject() does. Without (the default), neither does anything.
    void AccepteFermeture(bool accepte) { m_fermetureLibre = accepte; }

    // Leaves the window with `code` (the window's own buttons).
    void Termine(int code);

protected:
    // Keys seen by the window before any control: return true to keep the key
    // from the control. Key codes are those of the game: 8 Backspace, 13 Enter,
    // otherwise the character typed; 0 for a key without a character. The
    // repeats of a key held down never reach them, nor do the releases that
    // Qt flags as repeats (ToucheMaintenue).
    void ApercuTouches(bool actif) { m_apercu = actif; }
    virtual bool ToucheEnfoncee(int code, QKeyEvent* evenement);
    virtual void ToucheRelachee(QKeyEvent* evenement);

    // The button that gets the focus back whenever the window is activated;
    // it is also the default button (Enter).
    void DefinitBoutonFocus(QPushButton* bouton);
    // The same for a focus trap: an invisible control outside the window's
    // visible area that holds the focus so that Enter or Space pressed as the
    // window opens does nothing. Tab leaves it for the visible controls.
    void DefinitPiegeFocus(QWidget* piege);
    void RendFocus();

    // Engraved lines across the whole window: a dark grey line at each top
    // (twips) with a white one 15 twips below it.
    void DefinitLignesGravees(const QList<int>& hauts) { m_lignes = hauts; }

    void reject() override;
    void closeEvent(QCloseEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;
    // Gives the keyboard back to the window it was opened over.
    void hideEvent(QHideEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void SurveilleEnfants();

    bool m_apercu = false;
    bool m_fermetureLibre = false;
    ToucheMaintenue m_toucheMaintenue;
    QWidget* m_focus = nullptr;
    QList<int> m_lignes;
};

// A group of option buttons as one Tab stop, on its checked button: the
// others take the focus from the arrow keys (which choose them) and the
// mouse only, and the stop follows the choice. `choisie`: the focus policy
// of the checked button.
void UnSeulArretTab(const QList<QAbstractButton*>& options, Qt::FocusPolicy choisie = Qt::StrongFocus);

// The key code of the game for a key event: 8 Backspace, 13 Enter (either
// key), the character typed, or 0.
int CodeTouche(const QKeyEvent* evenement);

// What tells one key from another for ToucheMaintenue: the scan code when the
// system gives one, else Qt's key code.
quint32 IdentiteTouche(const QKeyEvent* evenement);
// A key event passed through a ToucheMaintenue: true when a press may type,
// or when a release is one.
bool ToucheReelle(ToucheMaintenue& regle, const QKeyEvent* evenement);
