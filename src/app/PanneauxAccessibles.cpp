// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PanneauxAccessibles.h"

#include "app/PanneauAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace PanneauxAccessibles {

namespace {

// What the press action of a control does, by control.
QHash<const QObject*, std::function<void()>>& Actions()
{
    // Built at the first call, so it is ready whichever function of this file is used first.
    static QHash<const QObject*, std::function<void()>> actions;
    return actions;
}

// The cells of each table, by table.
QHash<const QObject*, std::vector<QPointer<QWidget>>>& Cases()
{
    static QHash<const QObject*, std::vector<QPointer<QWidget>>> cases;
    return cases;
}

} // namespace

void Declenche(QWidget* w)
{
    // The greyed state is not looked at here, unlike in doAction: a caller that must respect
    // k_inactif tests it first.
    const auto it = Actions().constFind(w);
    if (it != Actions().constEnd())
        it.value()();
}

bool AUneAction(const QWidget* w)
{
    return Actions().contains(w);
}

QWidget* CaseTableau(const QWidget* tableau, int indice)
{
    const auto it = Cases().constFind(tableau);
    if (it == Cases().constEnd() || indice < 0 || size_t(indice) >= it->size())
        return nullptr;
    return it->at(size_t(indice));
}

void DonneRole(QWidget* w, QAccessible::Role role, bool feuille)
{
    if (!w)
        return;
    w->setProperty(k_role, int(role));
    w->setProperty(k_feuille, feuille);
}

void DefinitCases(QWidget* tableau, std::vector<QWidget*> cases)
{
    if (!Cases().contains(tableau))
        QObject::connect(tableau, &QObject::destroyed, [tableau] { Cases().remove(tableau); });
    Cases().insert(tableau, std::vector<QPointer<QWidget>>(cases.begin(), cases.end()));
}

void DefinitAction(QWidget* w, std::function<void()> action)
{
    // Connected at the first registration only, so replacing an action adds no second connection.
    // The removal keeps a later widget created at the same address from inheriting the action.
    if (!Actions().contains(w))
        QObject::connect(w, &QObject::destroyed, [w] { Actions().remove(w); });
    Actions().insert(w, std::move(action));
}

} // namespace PanneauxAccessibles

using namespace PanneauxAccessibles;

namespace {

// The main window as a screen reader's frame: "read title" says the title it
// is given to be read by, and "read status bar" finds the announcements in it.
class FenetreAccessible : public QAccessibleWidget
{
public:
    explicit FenetreAccessible(QWidget* w)
        : QAccessibleWidget(w, QAccessible::Window)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString nom = widget()->property(k_fenetre).toString();
            if (!nom.isEmpty())
                return nom;
        }
        return QAccessibleWidget::text(t);
    }
};

// The input row as a one-line text: the letters typed so far, the caret after
// the last one. A screen reader reads it whole and hears each letter as it
// comes (the window sends the insertions and removals).
class SaisieAccessible : public PanneauAccessible, public QAccessibleTextInterface
{
public:
    explicit SaisieAccessible(QWidget* w)
        : PanneauAccessible(w, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return PanneauAccessible::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = PanneauAccessible::state();
        s.editable = true;
        s.focusable = true;
        return s;
    }

    using PanneauAccessible::text;
    // --- QAccessibleTextInterface ---
    void selection(int, int* debut, int* fin) const override { *debut = *fin = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override
    {
        return std::clamp(widget()->property(k_curseur).toInt(), 0, characterCount());
    }
    // The row has no cursor of its own to move: letters are erased from the end.
    void setCursorPosition(int) override {}
    QString text(int debut, int fin) const override
    {
        const QString lettres = Lettres();
        debut = std::clamp(debut, 0, int(lettres.size()));
        fin = fin < 0 ? int(lettres.size()) : std::clamp(fin, debut, int(lettres.size()));
        return lettres.mid(debut, fin - debut);
    }
    int characterCount() const override { return int(Lettres().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int decalage, int* debut, int* fin) const override
    {
        *debut = *fin = decalage;
        return QString();
    }

private:
    QString Lettres() const { return widget()->property(k_saisie).toString(); }
};

} // namespace

QAccessibleInterface* FabriqueAccessible(const QString&, QObject* objet)
{
    auto* w = qobject_cast<QWidget*>(objet);
    if (!w)
        return nullptr;
    if (w->isWindow() && w->property(k_fenetre).isValid())
        return new FenetreAccessible(w);
    if (w->property(k_saisie).isValid())
        return new SaisieAccessible(w);
    if (w->property(k_essais).isValid())
        return NouvelleGrilleAccessible(w);
    const QVariant indice = w->property(k_case);
    if (indice.isValid())
        return NouvelleCaseAccessible(w, indice.toInt());
    const QVariant role = w->property(k_role);
    if (role.isValid())
        return new PanneauAccessible(w, QAccessible::Role(role.toInt()));
    // Every other panel of the game (titles, captions of the dialogs) reads its caption.
    if (qobject_cast<Panneau3D*>(w))
        return new PanneauAccessible(w, QAccessible::StaticText);
    return nullptr;
}

void PanneauxAccessibles::NommeAccessible(QWidget* w, const QString& nom, const QString& description)
{
    if (!w)
        return;
    if (w->accessibleName() != nom)
        w->setAccessibleName(nom);
    if (w->accessibleDescription() != description)
        w->setAccessibleDescription(description);
}
