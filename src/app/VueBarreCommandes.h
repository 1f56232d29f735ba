#pragma once
// The command bar of the main window: the panel `FondBout` with the seven
// buttons `Bouton(0)` to `Bouton(6)` and their icons `BoutImg(i)`. It shows
// the game state it is given (captions, greyed buttons, icons, the raised
// and the inset button) and tells the mouse's moves and clicks.
#include "game/Ecran.h"
#include "game/Partie.h"

#include <QObject>
#include <array>

class Panneau3D;
class QWidget;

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

    Panneau3D* Fond() const { return m_fond; }
    Panneau3D* Bouton(int i) const { return m_bouton.at(size_t(i)); }

signals:
    void Survol(int bouton);
    void Clic(int bouton);

private:
    Panneau3D* m_fond = nullptr;
    std::array<Panneau3D*, 7> m_bouton{};
    std::array<Panneau3D*, 7> m_image{};
    std::array<int, 7> m_iconeAffichee{-1, -1, -1, -1, -1, -1, -1};
};
