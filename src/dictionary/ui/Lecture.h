// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lecture, the small window that loads a dictionary file: the title picture,
// the version label, the caption "Chargement du dictionnaire 6" and a
// progress bar that moves by tens. It has no title bar. Shown modally, it
// starts the load 10 ms after it appears, reports a missing or damaged file
// in the game's error box, and closes itself.
#include "dictionary/FichierDictionnaire.h"

#include "platform/DialogueJeu.h"

#include <QDialog>
#include <QPixmap>
#include <QTimer>

class Dictionnaire;
class Panneau3D;
class QLabel;

class Lecture : public DialogueJeu
{
    Q_OBJECT

public:
    // Size of the window in twips.
    static constexpr int Largeur = 4875;
    static constexpr int Hauteur = 4155;

    // Loads the file `chemin` of words of `longueur` letters into
    // `dictionnaire`; `langage` (0 French, 1 English) chooses the texts.
    Lecture(const QString& chemin, int longueur, int langage, Dictionnaire& dictionnaire,
            QWidget* parent = nullptr);

    // The main window's title picture and the logo tile of the background.
    void DefinitImages(const QPixmap& titre, const QPixmap& tuile);
    // The window's top is 1120 twips below the main window's top; the first
    // load of the run is centred horizontally on the screen, the later ones
    // sit 2030 twips right of the main window's left edge. `coinFenetre` is
    // the main window's top-left corner on the screen (its frame included).
    void Place(QPoint coinFenetre, bool premierChargement);

    // Runs the load now, unless it has already run, and closes the window;
    // while a word-list tool is changing the file (for at most
    // k_attenteVerrouJeuMs) it looks again a little later instead.
    void Charge();
    bool ChargementFait() const { return m_charge; }
    ResultatLecture Resultat() const { return m_resultat; }

protected:
    void showEvent(QShowEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
    // No Escape: the window closes when the load ends.

private:
    QString m_chemin;
    int m_longueur;
    int m_langage = 0;
    Dictionnaire& m_dictionnaire;
    ResultatLecture m_resultat = ResultatLecture::Ok;
    bool m_charge = false;
    // Time spent so far letting a word-list tool finish its change of the file.
    int m_attenteVerrouMs = 0;

    QPixmap m_tuile;         // FondLecture, tiled over the window at each paint
    QTimer m_timer1;
    QLabel* m_picture1 = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_panneau = nullptr;
    Panneau3D* m_pourcent = nullptr;
};
