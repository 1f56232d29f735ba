// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The attempt grid of the main window: the panel `Tektonik` with the 48 grid
// cells (their letters and marks), the title `TitreSaisie`, the input row
// with its cursor bars, the button `Suivant`, and the grid cover `Cache`
// shown while the unknown-word question is open. It shows the game state it
// is given and tells the button's clicks and the keys it receives. For a
// screen reader the grid is a table of its cells, one row per attempt, as
// many columns as the word has letters.
#include "game/Ecran.h"
#include "game/Partie.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <array>

class TextesAccessibles;
class Forme;
class Panneau3D;
class QKeyEvent;
class QPushButton;
class QWidget;

class VueGrille : public QObject
{
    Q_OBJECT

public:
    explicit VueGrille(QWidget* fenetre);

    // Width and place for words of `nombre` letters.
    void Dimensionne(int nombre);
    void DefinitTextes(int langage);
    // `couleurFond` is the window's plain colour, which the cover takes.
    void Montre(const Ecran& ecran, const Partie& partie, const QColor& couleurFond, int langage, bool avecTextes);
    // Names the grid, its cells, its rows and the button under it for a
    // screen reader; the columns beyond the word's `n` letters are hidden
    // from it.
    void NommePourLecteur(const TextesAccessibles& t, const Ecran& ecran, int n);
    // The attempt cell `indice` (row * 8 + column, 0..47), walked with the
    // arrow keys.
    Panneau3D* CaseEssai(int indice) const { return m_relief.at(size_t(indice)); }
    // The controls of the grid in the order Tab goes through them.
    QList<QWidget*> OrdreTabulation() const;
    // The cursor bars blink: at their place with a border, then raised
    // without one, in turn.
    void BasculeCurseur();
    bool CurseurAuRepos() const { return m_barresAuRepos; }

    Panneau3D* Tektonik() const { return m_tektonik; }
    QPushButton* Suivant() const { return m_suivant; }
    QList<Panneau3D*> PanneauxTheme() const;

signals:
    void ClicSuivant();
    // A key reached the button `Suivant` (the window sees every key first).
    void ToucheEnfoncee(QKeyEvent* evenement);
    void ToucheRelachee(QKeyEvent* evenement);
    void Survol();

private:
    void PlaceBarres();

    Panneau3D* m_tektonik = nullptr;
    std::array<Panneau3D*, 56> m_relief{};
    std::array<Panneau3D*, 48> m_lettre{};
    std::array<Forme*, 48> m_marque{};
    std::array<Panneau3D*, 8> m_saisie{};
    std::array<Forme*, 8> m_barre{};
    Panneau3D* m_titreSaisie = nullptr;
    QPushButton* m_suivant = nullptr;
    QWidget* m_cache = nullptr;
    bool m_barresAuRepos = true;  // the blink's phase
};
