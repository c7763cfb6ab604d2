#include "register_layout.h"

#include <array>
#include <vector>

namespace {

constexpr port_column columns[] = {
    {2, "PHY2"},  {3, "PHY3"},  {4, "PHY4"},  {6, "PHY6"},  {7, "PHY7"},
    {20, "SW20"}, {21, "SW21"}, {22, "SW22"}, {23, "SW23"}, {24, "SW24"},
};

std::vector<register_row> make_rows() {
    std::vector<register_row> rows;
    const auto add = [&rows](std::uint8_t mmd, std::uint8_t page, std::uint8_t reg) {
        std::string title = mmd ? "M" : "";
        title += std::to_string(page) + "-" + std::to_string(reg);
        rows.push_back({mmd, page, reg, std::move(title)});
    };
    for (std::uint8_t reg = 0; reg <= 24; ++reg)
        add(0, 0, reg);
    add(0, 0, 30);
    add(0, 3, 16);
    add(0, 4, 16);
    for (const std::uint8_t reg : {0, 1, 20, 22})
        add(1, 3, reg);
    for (const std::uint8_t reg : {60, 61})
        add(1, 7, reg);
    return rows;
}

} // namespace

std::span<const register_row> register_rows() {
    static const std::vector<register_row> rows = make_rows();
    return rows;
}

std::span<const port_column> port_columns() {
    return columns;
}

std::optional<std::size_t> row_of(const register_id& id) {
    const auto rows = register_rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].mmd == id.mmd && rows[i].page == id.page && rows[i].reg == id.reg) return i;
    return std::nullopt;
}

std::optional<std::size_t> column_of(const register_id& id) {
    for (std::size_t i = 0; i < std::size(columns); ++i)
        if (columns[i].port == id.phy) return i;
    return std::nullopt;
}
