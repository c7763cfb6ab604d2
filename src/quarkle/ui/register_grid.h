#pragma once
// The register grid of the Quarkle configurator: registers as rows, ports
// and switch blocks as columns, each value as "%04X" on the highlight
// colour when it is changed.

#include "quarkle/register_id.h"

#include <QColor>
#include <QTableWidget>
#include <optional>

// A register value as the grid and "Register Value:" show it: "%04X".
QString register_value_text(std::uint16_t value);

class CRegisterGrid : public QTableWidget {
  public:
    static inline const QColor highlight{249, 209, 89};

    explicit CRegisterGrid(QWidget* parent = nullptr);

    // Shows `value` in the register's cell; false when it has none.
    bool show_value(const register_id& id, std::uint16_t value);
    // The cell's text as a hexadecimal number; an empty cell counts as 0.
    std::uint16_t value_of(const register_id& id) const;
    QTableWidgetItem* cell(const register_id& id) const;
    // The register a cell stands for.
    register_id register_at(int row, int column) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
};
