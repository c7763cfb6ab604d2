#include "register_grid.h"

#include "quarkle/register_layout.h"
#include "quarkle/register_map.h"

#include <QHeaderView>

QString register_value_text(std::uint16_t value) {
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

CRegisterGrid::CRegisterGrid(QWidget* parent)
    : QTableWidget(int(register_rows().size()), int(port_columns().size()), parent) {
    QStringList columns;
    for (const port_column& column : port_columns())
        columns << QString::fromLatin1(column.title);
    setHorizontalHeaderLabels(columns);
    QStringList rows;
    for (const register_row& row : register_rows())
        rows << QString::fromStdString(row.title);
    setVerticalHeaderLabels(rows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

QTableWidgetItem* CRegisterGrid::cell(const register_id& id) const {
    const auto row = row_of(id);
    const auto column = column_of(id);
    return row && column ? item(int(*row), int(*column)) : nullptr;
}

bool CRegisterGrid::show_value(const register_id& id, std::uint16_t value) {
    const auto row = row_of(id);
    const auto column = column_of(id);
    if (!row || !column) return false;
    QTableWidgetItem* shown = item(int(*row), int(*column));
    if (!shown) {
        shown = new QTableWidgetItem;
        setItem(int(*row), int(*column), shown);
    }
    shown->setText(register_value_text(value));
    shown->setData(Qt::BackgroundRole, is_changed(id, value) ? QVariant(highlight) : QVariant());
    return true;
}

std::uint16_t CRegisterGrid::value_of(const register_id& id) const {
    const QTableWidgetItem* shown = cell(id);
    return shown ? static_cast<std::uint16_t>(shown->text().toUInt(nullptr, 16)) : 0;
}

register_id CRegisterGrid::register_at(int row, int column) const {
    const register_row& r = register_rows()[std::size_t(row)];
    return {r.mmd, port_columns()[std::size_t(column)].port, r.page, r.reg};
}

// Ten columns and the header column share the width.
void CRegisterGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    const int width = this->width() / 11 - 2;
    for (int column = 0; column < columnCount(); ++column)
        setColumnWidth(column, width);
}
