// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accessible interface every panel of the game starts from, read from
// the properties of PanneauxAccessibles.h; the attempt grid's table and its
// cells build on it (GrilleAccessible.cpp).
#include "app/PanneauxAccessibles.h"
#include "platform/Panneau3D.h"

#include <QAccessibleWidget>

// A panel of the game as a screen reader sees it: its role, its state
// (greyed, pressed, checked, out of view) and its press action.
class PanneauAccessible : public QAccessibleWidget
{
public:
    PanneauAccessible(QWidget* w, QAccessible::Role role)
        : QAccessibleWidget(w, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString texte = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && texte.isEmpty())
            if (auto* panneau = qobject_cast<Panneau3D*>(widget()))
                texte = panneau->Texte().simplified();
        return texte;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QWidget* w = widget();
        if (w->property(PanneauxAccessibles::k_inactif).toBool())
            s.disabled = true;
        if (auto* panneau = qobject_cast<const Panneau3D*>(w))
            if (role() == QAccessible::PushButton || role() == QAccessible::Button)
                s.pressed = panneau->Biseau() == Panneau3D::TypeBiseau::Enfonce;
        const QVariant coche = w->property(PanneauxAccessibles::k_coche);
        if (coche.isValid()) {
            s.checkable = true;
            s.checked = coche.toBool();
        }
        if (w->property(PanneauxAccessibles::k_cache).toBool())
            s.invisible = true;
        // A cell of the attempt grid takes the focus from the arrow keys
        // only (the mouse and Tab leave it): it is still a place to go.
        if (w->property(PanneauxAccessibles::k_case).isValid())
            s.focusable = true;
        return s;
    }

    int childCount() const override
    {
        return widget()->property(PanneauxAccessibles::k_feuille).toBool() ? 0 : QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override
    {
        return widget()->property(PanneauxAccessibles::k_feuille).toBool() ? nullptr : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override
    {
        return widget()->property(PanneauxAccessibles::k_feuille).toBool() ? -1 : QAccessibleWidget::indexOfChild(enfant);
    }

    QStringList actionNames() const override
    {
        if (PanneauxAccessibles::AUneAction(widget()) && !widget()->property(PanneauxAccessibles::k_inactif).toBool())
            return {pressAction()};
        return {};
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && !widget()->property(PanneauxAccessibles::k_inactif).toBool())
            PanneauxAccessibles::Declenche(widget());
    }
    QStringList keyBindingsForAction(const QString&) const override
    {
        const QString touche = widget()->property(PanneauxAccessibles::k_raccourci).toString();
        return touche.isEmpty() ? QStringList() : QStringList{touche};
    }
};

// The attempt grid as a table of the cells DefinitCases gave it, and one of
// its cells, `indice` being row * 8 + column.
QAccessibleInterface* NouvelleGrilleAccessible(QWidget* grille);
QAccessibleInterface* NouvelleCaseAccessible(QWidget* cellule, int indice);
