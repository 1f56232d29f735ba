// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Brelo, the congratulation window of a bonus line: a chequered flag, "You won
// a bonus of 500 points !" and the button "Super !". An invisible button
// outside the window holds the focus, so that Enter or Space pressed as the
// window opens does nothing: it closes only through "Super !".
#include "platform/DialogueJeu.h"

#include <QDialog>
#include <QPixmap>

class QPushButton;

class Brelo : public DialogueJeu
{
    Q_OBJECT

public:
    // Size of the window in twips.
    static constexpr int Largeur = 5145;
    static constexpr int Hauteur = 2730;

    // `langage`: 0 French, 1 English. Centred on `parent` (the main window).
    explicit Brelo(int langage, QWidget* parent = nullptr);

    QPushButton* OK() const { return m_ok; }
    QPushButton* Bid() const { return m_bid; }

protected:
    // Neither Escape nor the window manager closes it.
    void paintEvent(QPaintEvent* evenement) override;

private:
    QPixmap m_drapeau;
    QPushButton* m_ok = nullptr;
    QPushButton* m_bid = nullptr;
};
