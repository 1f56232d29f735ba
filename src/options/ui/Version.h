// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Version, the language window of the first start: the banner "ZIRVO 2001",
// the French and English flags and a box for the other countries, with a
// button under each. French or English is stored in Langage, the
// configuration file is rewritten and the window closes; "Other countries"
// only shows a notice. The window has no title bar and no other way out.
#include "platform/DialogueJeu.h"

#include <QDialog>

class Panneau3D;
class QPushButton;
struct Reglages;

class Version : public DialogueJeu
{
    Q_OBJECT

public:
    // Size of the window in twips.
    static constexpr int Largeur = 7005;
    static constexpr int Hauteur = 2565;

    // `repertoire` is the data directory, where the configuration is rewritten.
    // The window is centred on `parent` (the main window) when there is one.
    Version(Reglages& reglages, const QString& repertoire, QWidget* parent = nullptr);

    // The control of index i was clicked: 0 French, 1 English, 2 other countries.
    void ChoisitLangue(int i);

    QPushButton* Choix(int i) const { return m_choix[i]; }

protected:
    void paintEvent(QPaintEvent* evenement) override;
    // No Escape and no close: a language must be chosen.

private:
    Reglages& m_reglages;
    QString m_repertoire;
    QPushButton* m_choix[3] = {};
};
