#pragma once
// How the registers are laid out in the configurator's grid: registers as
// rows (by kind, page and number), ports and switch blocks as columns.

#include "register_id.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct register_row {
    std::uint8_t mmd, page, reg;
    std::string title; // "M" for MMD, then page-register
};

struct port_column {
    std::uint8_t port;
    const char* title;
};

std::span<const register_row> register_rows();
std::span<const port_column> port_columns();

// Where `id` is shown; nothing for a register without a row or column.
std::optional<std::size_t> row_of(const register_id& id);
std::optional<std::size_t> column_of(const register_id& id);
