// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The visual keyboard of the main window: the keys `Key(1)` to `Key(30)`,
// their captions for the layout, the keys shown inset, and the keys hidden
// with the keyboard or by the layout. It tells the mouse's presses on a key.
// A press the game took shows its key inset: a typed character's key for a
// 40 ms flash, a key pressed with the mouse (or Delete) until it is
// released, whatever the game is playing meanwhile. For a screen reader
// each key is a button named by its letter and hint, pressed as a click.
#include "game/Ecran.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <array>

class Forme;
class Panneau3D;
class QWidget;
class TextesAccessibles;

class VueClavier : public QObject
{
    Q_OBJECT

public:
    explicit VueClavier(QWidget* fenetre);

    // `visible`: the keyboard is shown (Visiclavier).
    void Montre(const Ecran& ecran, bool visible);
    // A press the game took on key `touche` (1..30): inset for a flash
    // (`eclair`), or until Releve(touche).
    void Appuie(int touche, bool eclair);
    // A key held by a press rises (a flashing key follows its flash).
    void Releve(int touche);
    // Every key up at once, a flash cut short.
    void ReleveTout();
    // The end of a key's flash (the flash timer's timeout).
    void FinEclair();
    // The whole keyboard shown or hidden at once.
    void DefinitVisible(bool visible);
    // Font sizes of the keys, set again at every activation of the window.
    void DefinitPolices();
    // Names the keys for a screen reader.
    void NommePourLecteur(const TextesAccessibles& t, const Ecran& ecran);

    Panneau3D* Key(int k) const { return m_key.at(size_t(k)); }
    // The hint mark in the top right corner of letter key k (1..27).
    Forme* MarqueIndice(int k) const { return m_indice.at(size_t(k)); }
    // Caption colours of a letter key: as usual, and dimmed for an absent letter.
    static QColor CouleurLegende();
    static QColor CouleurLegendeAbsente();
    QList<Panneau3D*> PanneauxTheme() const;

signals:
    void SourisEnfoncee(int touche, bool boutonDroit);

private:
    void Leve(int touche);

    void MontreIndice(int touche, IndiceLettre indice);

    std::array<Panneau3D*, 31> m_key{};
    std::array<Forme*, 31> m_indice{};
    QTimer m_eclair;              // 40 ms, single shot: the flash of a typed key
    int m_toucheEclair = 0;       // the key flashing, or 0
};
