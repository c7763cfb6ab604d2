#pragma once
// A host's highlighting rules in its "Host" element: one "Highlighting"
// element with a "Rule" per rule, written only when the rules differ from
// the ones every session starts with. A host saved before the rules existed,
// or that never changed them, reads and writes as it always did.

#include "terminal/highlight_rules.h"

#include <pugixml.hpp>

// The codec of the "Highlighting" field of the host's terminal settings.
struct highlight_element {
    void save(pugi::xml_node parent, const char* name, const highlight_settings& value) const;
    void load(pugi::xml_node parent, const char* name, highlight_settings& value) const;
};
