// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PanneauAccessible.h"

#include <algorithm>

using namespace PanneauxAccessibles;

namespace {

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
        // The table interface is the second base class, so its address differs from that of
        // `this`; the cast adjusts the pointer before it is lost in a void*.
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return PanneauAccessible::interface_cast(type);
    }

    // Count, lookup and index search all go through Enfants(), rebuilt at each call, so they agree
    // on the order and follow a change of word length.
    int childCount() const override { return int(Enfants().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> enfants = Enfants();
        return index >= 0 && index < enfants.size() ? enfants.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override
    {
        // Compares pointers, which works because Qt caches one interface per object; gives -1 for
        // an interface not in the list.
        return Enfants().indexOf(const_cast<QAccessibleInterface*>(enfant));
    }

    // --- QAccessibleTableInterface ---
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int rangee, int colonne) const override
    {
        // The column must be checked apart from the index: column 8 of row 0 would otherwise give
        // index 8, which is row 1, column 0.
        if (rangee < 0 || rangee >= rowCount() || colonne < 0 || colonne >= columnCount())
            return nullptr;
        // Rows are 8 indices apart whatever the word's length: row 2, column 3 is always 19. A
        // missing or destroyed cell gives null.
        return QAccessible::queryAccessibleInterface(Case(rangee * 8 + colonne));
    }
    int rowCount() const override { return k_rangees; }
    // An unset property reads as 0 and gives 5 columns; the upper bound of 8 keeps a row from
    // running into the next one's indices.
    int columnCount() const override { return std::clamp(widget()->property(k_essais).toInt(), 5, 8); }
    QString rowDescription(int rangee) const override
    {
        const QStringList lignes = widget()->property(k_ligne).toStringList();
        // The list may hold fewer lines than the table has rows; the rows beyond it get an empty
        // description.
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
        return CaseTableau(widget(), indice);
    }

    QList<QAccessibleInterface*> Enfants() const
    {
        QList<QAccessibleInterface*> enfants;
        // Only the columns in use are listed, so a child's position is not its cell index: with 5
        // columns, row 1 starts at child 5 but at cell 8.
        const int n = columnCount();
        for (int r = 0; r < k_rangees; ++r)
            for (int c = 0; c < n; ++c)
                if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(Case(r * 8 + c)))
                    enfants << i;
        // The other children as Qt lists them, without the attempt cells
        // (those out of the word's width are not shown at all).
        for (int k = 0; k < QAccessibleWidget::childCount(); ++k) {
            // The base class is named explicitly because this class's own child() calls Enfants()
            // and would recurse without end.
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
    // Undoes row * 8 + column: index 19 gives column 3 and row 2.
    int columnIndex() const override { return m_indice % 8; }
    int rowIndex() const override { return m_indice / 8; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // Found through the parent widget, so the cell has to be a direct child of the grid.
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Fixed at construction; it must match the cell's place in the list given to DefinitCases,
    // which cellAt() looks up.
    int m_indice;
};

} // namespace

QAccessibleInterface* NouvelleGrilleAccessible(QWidget* grille)
{
    // Reached from FabriqueAccessible; Qt's accessibility cache then owns the interface.
    return new GrilleAccessible(grille);
}

QAccessibleInterface* NouvelleCaseAccessible(QWidget* cellule, int indice)
{
    return new CaseAccessible(cellule, indice);
}
