// A host catalogue of any content: loading never crashes, and what we write
// reads back to the very same text (nothing the user had is lost on the
// next save).

#include "session/host_param.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

const platform::secret_box& box() {
    static const std::string folder = [] {
        char name[] = "/tmp/vantrel-fuzz-XXXXXX";
        return std::string(mkdtemp(name) ? name : "/tmp");
    }();
    static const platform::secret_box instance(folder + "/key");
    return instance;
}

// Passwords are sealed with a fresh nonce each time, so their text is left
// out of the comparison.
void blank_passwords(pugi::xml_node node) {
    for (pugi::xml_node child : node.children()) {
        if (std::string_view(child.name()) == "Password") child.text().set("");
        blank_passwords(child);
    }
}

std::string saved(const host_param& hosts) {
    pugi::xml_document doc;
    hosts.save_fields(doc);
    blank_passwords(doc);
    std::ostringstream text;
    doc.save(text, "", pugi::format_raw);
    return text.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;
    host_param hosts(box());
    hosts.load_fields(doc);
    const std::string first = saved(hosts);

    pugi::xml_document written;
    hosts.save_fields(written);
    std::ostringstream text;
    written.save(text, "", pugi::format_raw);
    pugi::xml_document again;
    if (!again.load_string(text.str().c_str())) std::abort();
    host_param reloaded(box());
    reloaded.load_fields(again);
    if (saved(reloaded) != first) std::abort();
    return 0;
}
