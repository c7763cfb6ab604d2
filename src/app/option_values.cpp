#include "option_values.h"

#include "platform/parameter.h"

namespace option_values {

void read_clamped(pugi::xml_node parent, const char* name, int& value, unsigned low,
                  unsigned high) {
    if (pugi::xml_node node = parent.child(name))
        value = clamp_int(xml_value::parse_unsigned(node.text().get()), low, high);
}

} // namespace option_values
