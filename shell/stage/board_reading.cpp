// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/stage/board_reading.h"

#include <QAccessibleWidget>
#include <array>

#include "render/canvas.h"
#include "shell/stage/board_area.h"

namespace shell {

namespace {

// Presents the board widget to screen readers as a square table whose cells are objects of their
// own, though no cell has a widget behind it. Qt asks the installed factory for the board's
// interface and gets a table, which makes cells on demand and registers them with Qt. Neither
// table nor cell copies any board state: size, readings, cursor and focus are read from the widget
// at each call, so an answer is as current as the board's last update. Table and cells share one
// index, row by row from the top, which is also the order of the board's readings.
class TableReading;

// One cell of the table; it holds no state of its own but its place.
class CellReading : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The cell keeps a reference to the table, so it must not outlive it; the table's destructor
    // sees to that.
    CellReading(const TableReading& table, int index) : m_table(table), m_index(index) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast comes before the conversion to void*, because the second base class lies at
        // another address than the object's start.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    const TableReading& m_table;
    int m_index;
};

// The board area as a table. Its cells are made when first asked for and
// kept, each under one id, as a screen reader expects of the same cell.
class TableReading : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableReading(BoardArea* board) : QAccessibleWidget(board, QAccessible::Table) {}

    // Qt holds the registered cells, and having no QObject they don't go away with one. They are
    // deleted here, since each refers back to this table.
    ~TableReading() override {
        for (QAccessible::Id id : m_cellIds) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    const BoardArea* board() const { return static_cast<const BoardArea*>(widget()); }
    int size() const { return board()->tableSize(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        QAccessible::Id& id = m_cellIds[static_cast<std::size_t>(index)];
        // Zero means that no cell has been made for this place. The id is a reference into the
        // array, so the assignment below keeps it for later calls, also across changes of table
        // size.
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(new CellReading(*this, index));
        }
        return QAccessible::accessibleInterface(id);
    }
    int childCount() const override { return size() * size(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            // The test for zero comes first so that a search doesn't make cells merely to compare
            // them.
            if (m_cellIds[static_cast<std::size_t>(i)] != 0 && this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = board()->mapFromGlobal(QPoint(x, y));
        const int column = p.x() / render::Canvas::kCellSize;
        const int row = p.y() / render::Canvas::kCellSize;
        // The sign is tested on the pixels, not on the quotients: division rounds towards zero, so
        // a point just left of the board would otherwise count as column 0. Points past the last
        // row or column get null from cellAt.
        return p.x() < 0 || p.y() < 0 ? nullptr : cellAt(row, column);
    }
    QAccessibleInterface* focusChild() const override {
        // The cursor cell is -1 while the cursor is hidden, and then no cell has the focus.
        return board()->hasFocus() && board()->cursorCell() >= 0 ? child(board()->cursorCell())
                                                                 : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        const bool inside = row >= 0 && column >= 0 && row < size() && column < size();
        // In a table of size 7, row 1 and column 3, counted from 0, give index 1 * 7 + 3 = 10.
        return inside ? child(row * size() + column) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // Columns and rows come in counted from 0: column 1 reads "b" and row 2 reads "3".
    QString columnDescription(int column) const override { return QString(QChar(u'a' + column)); }
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return size(); }
    int rowCount() const override { return size(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing needs refreshing here, as cells work out their place from the table's present size.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The largest table has 7 x 7 cells.
    mutable std::array<QAccessible::Id, 49> m_cellIds{};
};

bool CellReading::isValid() const {
    // A cell made for a larger table stays registered when the table shrinks: index 30 is valid at
    // size 7 (49 cells) but not at size 5 (25 cells).
    return m_index < m_table.childCount();
}

QAccessibleInterface* CellReading::parent() const {
    return QAccessible::queryAccessibleInterface(const_cast<BoardArea*>(m_table.board()));
}

QString CellReading::text(QAccessible::Text t) const {
    // An index past the end of the readings gives an empty string.
    return t == QAccessible::Name ? m_table.board()->cellReadings().value(m_index) : QString();
}

int CellReading::columnIndex() const {
    // The place follows the present size: index 10 is column 3 of row 1 at size 7, but column 0 of
    // row 2 at size 5.
    return m_index % m_table.size();
}

int CellReading::rowIndex() const {
    return m_index / m_table.size();
}

QRect CellReading::rect() const {
    const int cell = render::Canvas::kCellSize;
    // Screen coordinates, the reverse of the mapping in the table's childAt.
    const QPoint corner =
        m_table.board()->mapToGlobal(QPoint(columnIndex() * cell, rowIndex() * cell));
    return {corner, QSize(cell, cell)};
}

QAccessible::State CellReading::state() const {
    QAccessible::State state;
    const BoardArea* board = m_table.board();
    state.invisible = !board->isVisible();
    state.focusable = true;
    // Must agree with the table's focusChild, so that the cell named as focused also says it is.
    state.focused = board->hasFocus() && board->cursorCell() == m_index;
    return state;
}

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    // The name must be the class's full name with its namespace, and the match is what makes the
    // cast below valid. Null for other classes leaves them to Qt's own interfaces.
    return className == QLatin1String("shell::BoardArea")
               ? new TableReading(static_cast<BoardArea*>(object))
               : nullptr;
}

}  // namespace

void installBoardReading() {
    // The static's initialiser runs on the first call only, so further board areas don't install
    // the factory again. The comma expression merely supplies a value to store.
    static const bool installed = (QAccessible::installFactory(interfaceFor), true);
    Q_UNUSED(installed);
}

}  // namespace shell
