#include "quarkle_xml.h"

#include "platform/parameter.h"
#include "quarkle_family.h"

#include <cstring>

namespace {

constexpr const char* item_fields[] = {"mmd", "phy", "page", "reg", "value"};
// The largest number each field of the packed custom entry can carry.
constexpr unsigned field_limits[] = {1, 31, 7, 127, 0xFFFF};

void add_number(pugi::xml_node item, const char* name, unsigned value) {
    item.append_attribute(name).set_value(value);
}

std::optional<std::pair<register_id, std::uint16_t>> read_item(pugi::xml_node item) {
    unsigned numbers[std::size(item_fields)];
    for (std::size_t i = 0; i < std::size(item_fields); ++i) {
        numbers[i] = xml_value::parse_unsigned(item.attribute(item_fields[i]).value());
        if (numbers[i] > field_limits[i]) return std::nullopt;
    }
    const register_id id{std::uint8_t(numbers[0]), std::uint8_t(numbers[1]),
                         std::uint8_t(numbers[2]), std::uint8_t(numbers[3])};
    return std::pair{id, std::uint16_t(numbers[4])};
}

} // namespace

void write_changed_list(pugi::xml_document& document, const changed_list& changes) {
    pugi::xml_node root = document.append_child("Quarkle");
    root.append_attribute("xmlns").set_value(quarkle_namespace);
    pugi::xml_node items = root.append_child("items");
    items.append_attribute("type").set_value("changed");
    for (const auto& [id, value] : changes) {
        pugi::xml_node item = items.append_child("item");
        add_number(item, "mmd", id.mmd);
        add_number(item, "phy", id.phy);
        add_number(item, "page", id.page);
        add_number(item, "reg", id.reg);
        add_number(item, "value", value);
    }
}

bool save_changed_list(const std::string& path, const changed_list& changes) {
    pugi::xml_document document;
    write_changed_list(document, changes);
    return document.save_file(path.c_str(), "  ",
                              pugi::format_default | pugi::format_no_declaration,
                              pugi::encoding_utf8);
}

std::optional<changed_list> read_changed_list(const pugi::xml_document& document) {
    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "Quarkle") != 0 ||
        std::strcmp(root.attribute("xmlns").value(), quarkle_namespace) != 0)
        return std::nullopt;
    const pugi::xml_node items = root.child("items");
    if (!items) return std::nullopt;
    changed_list changes;
    for (const pugi::xml_node item : items.children("item")) {
        const auto entry = read_item(item);
        if (!entry) return std::nullopt;
        changes.push_back(*entry);
    }
    return changes;
}

std::optional<changed_list> load_changed_list(const std::string& path) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str())) return std::nullopt;
    return read_changed_list(document);
}
