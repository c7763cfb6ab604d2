#include "httpd_param.h"

#include "platform/record_fields.h"

namespace {

using namespace record_fields;
using T = httpd_param;

// After the common fields.
constexpr field_list fields{
    field("Port", &T::port),
    field("HomePath", &T::home_paths),
    field("Title", &T::title),
};

} // namespace

bool httpd_param::save_fields(pugi::xml_node element) const {
    save_common(element);
    fields.save(element, *this);
    return true;
}

bool httpd_param::load_fields(pugi::xml_node element) {
    load_common(element);
    fields.load(element, *this);
    return true;
}
