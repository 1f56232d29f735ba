// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command bar of the main window: the panel `FondBout` with the seven
// buttons `Bouton(0)` to `Bouton(6)` and their icons `BoutImg(i)`. It shows
// the game state it is given (captions, greyed buttons, icons, the inset
// button), raises the button under the mouse, and tells the mouse's moves
// and clicks. For a screen reader the bar is a tool bar of push buttons,
// each greyed exactly when it is shown greyed; Tab reaches them in order.
#include "game/Ecran.h"
#include "game/LibellesCommandes.h"
#include "game/Partie.h"

#include <QList>
#include <QObject>
#include <array>
#include <optional>

class Panneau3D;
class QWidget;
class TextesAccessibles;

class VueBarreCommandes : public QObject
{
    Q_OBJECT

public:
    explicit VueBarreCommandes(QWidget* fenetre);

    // The seven buttons across the window's width.
    void Place();
    // Captions of buttons 1 to 6 in the language (0 French, 1 English).
    void DefinitTextes(int langage);
    // The game state; `enfonce` is a button shown inset while its window is
    // open (-1 none); the first caption only once a language is set.
    void Montre(const Partie& partie, const Ecran& ecran, int enfonce, int langage, bool avecTextes);

    // The mouse over button `bouton`: it rises unless it is greyed. The
    // mouse away from the bar: none is raised. True when the raised button
    // changed (the bar is then to be shown again). A new word and a stopped
    // game raise the first button, as the mouse last left it there.
    bool Survole(int bouton);
    bool Eteint();
    int BoutonSurvole() const { return m_survole; }

    // Names the bar and its buttons for a screen reader, from their captions
    // as last shown.
    void NommePourLecteur(const TextesAccessibles& t);
    // The buttons in the order Tab goes through them.
    QList<QWidget*> OrdreTabulation() const;

    Panneau3D* Fond() const { return m_fond; }
    Panneau3D* Bouton(int i) const { return m_bouton.at(size_t(i)); }

signals:
    void Survol(int bouton);
    void Clic(int bouton);

private:
    Panneau3D* m_fond = nullptr;
    std::array<Panneau3D*, 7> m_bouton{};
    std::array<Panneau3D*, 7> m_image{};
    std::optional<IconeCommande> m_iconeAffichee[7];
    int m_survole = 0;  // raised button, k_aucun for none
    EtatJeu m_etat = EtatJeu::AucunePartie;  // the state last shown
    static constexpr int k_aucun = 9;
};
