// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The left column of the main window: the logo with its ranking gauge, the
// thinking time, the score, the ball grid and the result panel with the
// black ball. It shows the game state it is given, draws the circles of a
// drawn ball frame by frame, and tells the mouse's moves over it.
#include "game/Ecran.h"
#include "game/Partie.h"

#include <QList>
#include <QObject>
#include <array>

class TextesAccessibles;
class Forme;
class Panneau3D;
class QWidget;

class VueColonneGauche : public QObject
{
    Q_OBJECT

public:
    explicit VueColonneGauche(QWidget* fenetre);

    // Places of the one-player layout.
    void MiseEnPage();
    void DefinitTextes(int langage);
    void Montre(const Ecran& ecran, const Partie& partie);
    // Names the thinking time, the score, the result, the ball grid and its
    // cells for a screen reader.
    void NommePourLecteur(const TextesAccessibles& t, const Ecran& ecran, const Partie& partie, bool anglais);

    // One frame of the circles on ball cell `cellule` (-1: the black ball);
    // the ball's picture stays hidden until FinRemplissage.
    void ImageRemplissage(int cellule, int cercle, int pourcent);
    void FinRemplissage(int cellule);

    // The panels the visual theme paints.
    QList<Panneau3D*> PanneauxTheme() const;
    Panneau3D* Titre(int i) const { return m_titre.at(size_t(i)); }

signals:
    // The mouse moved over the column: the raised command button goes flat.
    void Survol();

private:
    Panneau3D* PanneauRemplissage(int cellule) const;
    Panneau3D* Titre(int i, int haut, int hauteur);

    std::array<Panneau3D*, 4> m_titre{};
    std::array<Panneau3D*, 5> m_logo{};
    std::array<Panneau3D*, 5> m_lettre{};
    std::array<Forme*, 5> m_jauge{};
    Panneau3D* m_temps = nullptr;
    Panneau3D* m_infoTimer = nullptr;
    Panneau3D* m_score = nullptr;
    std::array<Panneau3D*, 25> m_roue{};
    std::array<Panneau3D*, 25> m_roueIco{};
    std::array<QString, 25> m_bouleAffichee{};
    Panneau3D* m_alerteur = nullptr;
    Panneau3D* m_bouleNoire = nullptr;
    Panneau3D* m_boulePict = nullptr;
    QWidget* m_grilleBoules = nullptr;  // the ball grid as one region, for a screen reader
    int m_celluleRemplie = -2;  // -1 the black ball, -2 none
};
