// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The right column of the main window: the words found and missed, the rules
// with the score weight and the word-check toggle, and the sounds toggle.
// It shows what it is given and tells the toggles' clicks. For a screen
// reader the toggles are check boxes, which Tab reaches and Space presses.
#include "game/Ecran.h"

#include <QList>
#include <QObject>
#include <array>

class TextesAccessibles;
class Panneau3D;
class QWidget;

class VueColonneDroite : public QObject
{
    Q_OBJECT

public:
    explicit VueColonneDroite(QWidget* fenetre);

    void MiseEnPage();
    void DefinitTextes(int langage);
    // `motExistant` and `sonsActifs`: the state of the two quick toggles.
    void Montre(const Ecran& ecran, bool motExistant, bool sonsActifs);
    // Names the words, failures and weight panels and the toggles for a
    // screen reader.
    void NommePourLecteur(const TextesAccessibles& t, const Ecran& ecran);
    // The two quick toggles, word check then sounds, in the order Tab goes
    // through them.
    QList<QWidget*> OrdreTabulation() const;

    QList<Panneau3D*> PanneauxTheme() const;
    Panneau3D* Titre(int i) const { return m_titre.at(size_t(i - 4)); }

signals:
    // Click on the quick toggle Reg(k) (0..3).
    void Bascule(int k);
    void Survol();

private:
    Panneau3D* Titre(int i, int haut, int hauteur);
    Panneau3D* Valeur(const QString& nom, int haut);

    std::array<Panneau3D*, 6> m_titre{};  // TitreFond(4) to TitreFond(9)
    Panneau3D* m_visuMots = nullptr;
    Panneau3D* m_visuErreurs = nullptr;
    Panneau3D* m_visuPoids = nullptr;
    std::array<Panneau3D*, 4> m_reg{};
};
