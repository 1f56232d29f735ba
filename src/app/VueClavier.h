#pragma once
// The visual keyboard of the main window: the keys `Key(1)` to `Key(30)`,
// their captions for the layout, the key shown inset, and the keys hidden
// with the keyboard or by the layout. It tells the mouse's presses and
// releases on a key.
#include "game/Ecran.h"

#include <QList>
#include <QObject>
#include <array>

class Panneau3D;
class QWidget;

class VueClavier : public QObject
{
    Q_OBJECT

public:
    explicit VueClavier(QWidget* fenetre);

    // `visible`: the keyboard is shown (Visiclavier).
    void Montre(const Ecran& ecran, bool visible);
    // The whole keyboard shown or hidden at once.
    void DefinitVisible(bool visible);
    // Font sizes of the keys, set again at every activation of the window.
    void DefinitPolices();

    Panneau3D* Key(int k) const { return m_key.at(size_t(k)); }
    QList<Panneau3D*> PanneauxTheme() const;

signals:
    void SourisEnfoncee(int touche, bool boutonDroit);
    void SourisRelachee(int touche, bool boutonDroit);

private:
    std::array<Panneau3D*, 31> m_key{};
};
