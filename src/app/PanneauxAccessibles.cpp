// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PanneauxAccessibles.h"

#include "platform/Panneau3D.h"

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
    const auto it = Actions().constFind(w);
    if (it != Actions().constEnd())
        it.value()();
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
    if (!Actions().contains(w))
        QObject::connect(w, &QObject::destroyed, [w] { Actions().remove(w); });
    Actions().insert(w, std::move(action));
}

} // namespace PanneauxAccessibles

using namespace PanneauxAccessibles;

namespace {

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
        if (w->property(k_inactif).toBool())
            s.disabled = true;
        if (auto* panneau = qobject_cast<const Panneau3D*>(w))
            if (role() == QAccessible::PushButton || role() == QAccessible::Button)
                s.pressed = panneau->Biseau() == Panneau3D::TypeBiseau::Enfonce;
        const QVariant coche = w->property(k_coche);
        if (coche.isValid()) {
            s.checkable = true;
            s.checked = coche.toBool();
        }
        if (w->property(k_cache).toBool())
            s.invisible = true;
        // A cell of the attempt grid takes the focus from the arrow keys
        // only (the mouse and Tab leave it): it is still a place to go.
        if (w->property(k_case).isValid())
            s.focusable = true;
        return s;
    }

    int childCount() const override
    {
        return widget()->property(k_feuille).toBool() ? 0 : QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override
    {
        return widget()->property(k_feuille).toBool() ? nullptr : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override
    {
        return widget()->property(k_feuille).toBool() ? -1 : QAccessibleWidget::indexOfChild(enfant);
    }

    QStringList actionNames() const override
    {
        if (Actions().contains(widget()) && !widget()->property(k_inactif).toBool())
            return {pressAction()};
        return {};
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && !widget()->property(k_inactif).toBool()) {
            const auto it = Actions().constFind(widget());
            if (it != Actions().constEnd())
                it.value()();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override
    {
        const QString touche = widget()->property(k_raccourci).toString();
        return touche.isEmpty() ? QStringList() : QStringList{touche};
    }
};

// The attempt grid as a table: one row per attempt, one column per letter of
// the word. Its children are the cells row by row, then the input row, its
// title and the button under it.
class GrilleAccessible : public PanneauAccessible, public QAccessibleTableInterface
{
public:
    explicit GrilleAccessible(QWidget* w)
        : PanneauAccessible(w, QAccessible::Table)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return PanneauAccessible::interface_cast(type);
    }

    int childCount() const override { return int(Enfants().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> enfants = Enfants();
        return index >= 0 && index < enfants.size() ? enfants.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override
    {
        return Enfants().indexOf(const_cast<QAccessibleInterface*>(enfant));
    }

    // --- QAccessibleTableInterface ---
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int rangee, int colonne) const override
    {
        if (rangee < 0 || rangee >= rowCount() || colonne < 0 || colonne >= columnCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(Case(rangee * 8 + colonne));
    }
    int rowCount() const override { return k_rangees; }
    int columnCount() const override { return std::clamp(widget()->property(k_essais).toInt(), 5, 8); }
    QString rowDescription(int rangee) const override
    {
        const QStringList lignes = widget()->property(k_ligne).toStringList();
        return rangee >= 0 && rangee < lignes.size() ? lignes.at(rangee) : QString();
    }
    QString columnDescription(int) const override { return QString(); }
    // Nothing is selected in the grid.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QWidget* Case(int indice) const
    {
        const auto it = Cases().constFind(widget());
        if (it == Cases().constEnd() || indice < 0 || size_t(indice) >= it->size())
            return nullptr;
        return it->at(size_t(indice));
    }

    QList<QAccessibleInterface*> Enfants() const
    {
        QList<QAccessibleInterface*> enfants;
        const int n = columnCount();
        for (int r = 0; r < k_rangees; ++r)
            for (int c = 0; c < n; ++c)
                if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(Case(r * 8 + c)))
                    enfants << i;
        // The other children as Qt lists them, without the attempt cells
        // (those out of the word's width are not shown at all).
        for (int k = 0; k < QAccessibleWidget::childCount(); ++k) {
            QAccessibleInterface* i = QAccessibleWidget::child(k);
            if (i && !(i->object() && i->object()->property(k_case).isValid()))
                enfants << i;
        }
        return enfants;
    }
};

// A cell of the attempt grid: its letter and mark in words (its name), and
// where it lies in the table.
class CaseAccessible : public PanneauAccessible, public QAccessibleTableCellInterface
{
public:
    CaseAccessible(QWidget* w, int indice)
        : PanneauAccessible(w, QAccessible::Cell)
        , m_indice(indice)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return PanneauAccessible::interface_cast(type);
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_indice % 8; }
    int rowIndex() const override { return m_indice / 8; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int m_indice;
};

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
        return new GrilleAccessible(w);
    const QVariant indice = w->property(k_case);
    if (indice.isValid())
        return new CaseAccessible(w, indice.toInt());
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
