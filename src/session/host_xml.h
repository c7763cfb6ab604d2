#pragma once
// The "Host" element of the configuration document: attributes "Uuid",
// "Name", "View" and "Protocol", the protocol's own elements, then the
// terminal settings. The catalogue and the remembered sessions share it.

#include "host_record.h"
#include "platform/secret_box.h"

#include <pugixml.hpp>

// Appends one "Host" element to `parent`; the password is stored sealed.
void save_host(pugi::xml_node parent, const host_record& host, const platform::secret_box& box);

// Reads what `host_element` holds over the defaults of a record, taking the
// terminal settings it leaves out from `terminal`; a password that cannot be
// opened is left empty.
host_record load_host(pugi::xml_node host_element, const platform::secret_box& box,
                      const terminal_settings& terminal = {});
