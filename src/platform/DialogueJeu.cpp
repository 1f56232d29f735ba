// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogueJeu.h"

#include "platform/TraducteurTouches.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

// Runs the windows' common behaviour: size and place, ways out, focus and keys. With the preview
// on, showing a window puts its event filter on its controls; a key then reaches eventFilter
// first, which drops the repeats of a held key and offers the rest to ToucheEnfoncee or
// ToucheRelachee. The control recorded in m_focus gets the focus back at each show and activation.
// The preview must be turned on before the window is shown, since the controls are hooked at that
// moment.
int MontreFenetreModale(QDialog& fenetre, const MontreFenetre& montre)
{
    return montre ? montre(fenetre) : fenetre.exec();
}

int CodeTouche(const QKeyEvent* evenement)
{
    return TraducteurTouches::CodeSaisie(evenement);
}

quint32 IdentiteTouche(const QKeyEvent* evenement)
{
    if (evenement->nativeScanCode() != 0)
        return evenement->nativeScanCode();
    // The top bit keeps Qt's codes apart from ordinary scan codes: the A key, 0x41 for Qt, becomes
    // 0x80000041.
    return 0x80000000u | static_cast<quint32>(evenement->key());
}

bool ToucheReelle(ToucheMaintenue& regle, const QKeyEvent* evenement)
{
    const quint32 touche = IdentiteTouche(evenement);
    const quint64 instant = evenement->timestamp();
    if (evenement->type() == QEvent::KeyRelease)
        return regle.Relachee(touche, instant, evenement->isAutoRepeat());
    return regle.Enfoncee(touche, instant, evenement->isAutoRepeat());
}

DialogueJeu::DialogueJeu(QWidget* parent, int largeur, int hauteur, Qt::WindowFlags cadre)
    : QDialog(parent, cadre)
{
    setModal(true);
    setFixedSize(TwipsVersPixels(largeur), TwipsVersPixels(hauteur));
    // The window filters its own events too, so a key sent to it rather than to a control is also
    // previewed.
    installEventFilter(this);
}

void DialogueJeu::PlaceSurFenetre(int decalageX, int decalageY)
{
    PlaceSur(nullptr, decalageX, decalageY);
}

void DialogueJeu::PlaceSur(const QWidget* fenetre, int decalageX, int decalageY)
{
    if (!fenetre)
        fenetre = parentWidget();
    const QWidget* principale = fenetre ? fenetre->window() : nullptr;
    if (!principale) {
        PlaceSurEcran();
        move(pos() + QPoint(TwipsVersPixels(decalageX), TwipsVersPixels(decalageY)));
        return;
    }
    const QPoint centre = principale->frameGeometry().center();
    // A centre at x = 960 and a width of 400 put the left edge at 760, before the offset is added.
    QPoint coin(centre.x() - width() / 2 + TwipsVersPixels(decalageX),
                centre.y() - height() / 2 + TwipsVersPixels(decalageY));
    // Whole on the screen, even over a main window moved half off it.
    if (const QScreen* ecran = principale->screen()) {
        const QRect zone = ecran->availableGeometry();
        // right() is the last column inside the zone, hence the + 1: with a zone from 0 to 1919
        // and a width of 400, x stays between 0 and 1520. The inner max serves a window wider than
        // the zone: std::clamp needs an upper bound no lower than the lower one, and the window
        // then starts at the left edge.
        coin.setX(std::clamp(coin.x(), zone.left(), std::max(zone.left(), zone.right() + 1 - width())));
        coin.setY(std::clamp(coin.y(), zone.top(), std::max(zone.top(), zone.bottom() + 1 - height())));
    }
    move(coin);
}

void DialogueJeu::PlaceSurEcran()
{
    QScreen* ecran = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QRect zone = ecran->availableGeometry();
    move(zone.x() + (zone.width() - width()) / 2, zone.y() + (zone.height() - height()) / 2);
}

void DialogueJeu::Termine(int code)
{
    // done() does not pass through reject(), so the window's own buttons work even when closing is
    // refused.
    done(code);
}

bool DialogueJeu::ToucheEnfoncee(int, QKeyEvent*)
{
    return false;
}

void DialogueJeu::ToucheRelachee(QKeyEvent*)
{
}

void DialogueJeu::DefinitBoutonFocus(QPushButton* bouton)
{
    // Only the pointer is kept, so the button must still exist at each later show or activation.
    m_focus = bouton;
    if (bouton) {
        bouton->setDefault(true);
        bouton->setFocus();
    }
}

void DialogueJeu::DefinitPiegeFocus(QWidget* piege)
{
    m_focus = piege;
    if (piege)
        piege->setFocus();
}

void DialogueJeu::RendFocus()
{
    if (m_focus)
        m_focus->setFocus(Qt::OtherFocusReason);
}

void DialogueJeu::reject()
{
    // Escape leaves no window of the game but those with a close box: each
    // other has its own way out.
    if (m_fermetureLibre)
        QDialog::reject();
}

void DialogueJeu::closeEvent(QCloseEvent* evenement)
{
    if (m_fermetureLibre)
        QDialog::closeEvent(evenement);
    else
        evenement->ignore();
}

void DialogueJeu::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    // Controls are looked up at each show; one added while the window is visible is not previewed
    // until the next show.
    if (m_apercu)
        SurveilleEnfants();
    RendFocus();
}

void DialogueJeu::hideEvent(QHideEvent* evenement)
{
    QDialog::hideEvent(evenement);
    // A window manager gives the keyboard back to the window underneath; on
    // a display without one it went to the screen's root, and the next key
    // (Alt+N, a letter) reached no window of the game.
    if (QWidget* dessous = parentWidget() ? parentWidget()->window() : nullptr; dessous && dessous->isVisible())
        dessous->activateWindow();
}

void DialogueJeu::changeEvent(QEvent* evenement)
{
    QDialog::changeEvent(evenement);
    // This event comes when the window loses activation as well as when it gains it; only the gain
    // must move the focus.
    if (evenement->type() == QEvent::ActivationChange && isActiveWindow())
        RendFocus();
}

void DialogueJeu::paintEvent(QPaintEvent* evenement)
{
    QDialog::paintEvent(evenement);
    if (m_lignes.isEmpty())
        return;
    QPainter peintre(this);
    for (int haut : m_lignes) {
        const int y = TwipsVersPixels(haut);
        peintre.setPen(CouleurWindows(0x00404040));
        peintre.drawLine(0, y, width(), y);
        peintre.setPen(Qt::white);
        // The white line is kept at least one pixel lower, or it would cover the dark one if both
        // heights rounded to the same row.
        const int yBlanc = std::max(y + 1, TwipsVersPixels(haut + 15));
        peintre.drawLine(0, yBlanc, width(), yBlanc);
    }
}

bool DialogueJeu::eventFilter(QObject* objet, QEvent* evenement)
{
    if (m_apercu) {
        if (evenement->type() == QEvent::KeyPress) {
            auto* touche = static_cast<QKeyEvent*>(evenement);
            if (!ToucheReelle(m_toucheMaintenue, touche))
                return true;  // a key held down: it typed at its first press
            if (ToucheEnfoncee(CodeTouche(touche), touche))
                return true;
        } else if (evenement->type() == QEvent::KeyRelease) {
            auto* touche = static_cast<QKeyEvent*>(evenement);
            if (ToucheReelle(m_toucheMaintenue, touche))
                ToucheRelachee(touche);
            return true;
        } else if (evenement->type() == QEvent::ShortcutOverride) {
            // Every key is the window's: none is taken as a shortcut first.
            evenement->accept();
            // Once the override is accepted, Qt sends the key as an ordinary press, which comes
            // back through this filter.
            return false;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

void DialogueJeu::SurveilleEnfants()
{
    // The window sees the keys of every control, as the game's windows do.
    const QList<QWidget*> enfants = findChildren<QWidget*>();
    for (QWidget* enfant : enfants) {
        // This runs again at each show; taking the filter off first leaves a single one per
        // control.
        enfant->removeEventFilter(this);
        enfant->installEventFilter(this);
    }
}

void UnSeulArretTab(const QList<QAbstractButton*>& options, Qt::FocusPolicy choisie)
{
    // The list is captured by value because the connections below outlive this call. The buttons
    // are captured as plain pointers, so the whole group must exist whenever one of them is
    // toggled.
    const auto arrets = [options, choisie] {
        for (QAbstractButton* o : options)
            if (o)
                o->setFocusPolicy(o->isChecked() ? choisie : Qt::ClickFocus);
    };
    // Run once by hand, since `toggled` tells nothing of the button already checked.
    arrets();
    for (QAbstractButton* o : options)
        if (o)
            QObject::connect(o, &QAbstractButton::toggled, o, arrets);
}
