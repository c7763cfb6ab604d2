// The configuration document as the user's disk may hold it: any bytes are
// parsed, loaded into every record and written out again. Nothing may crash,
// and the option records must stay within their limits.

#include "app/param_store.h"

#include <cstdlib>
#include <string>

namespace {

class idle_timer : public save_timer {
  public:
    void start(std::chrono::milliseconds, std::function<void()>) override {}
    void stop() override {}
    bool pending() const override { return false; }
};

// Passwords in the input are opened with a key file made once in here.
const std::string& key_folder() {
    static const std::string folder = [] {
        char name[] = "/tmp/vantrel-fuzz-XXXXXX";
        return std::string(mkdtemp(name) ? name : "/tmp");
    }();
    return folder;
}

void check(const param_store& store) {
    const terminal_appearance_param& look = store.terminal_appearance();
    const bool sane = look.terminal_margin >= 0 && look.terminal_margin <= 100 &&
                      look.max_column >= 20 && look.line_spacing >= 0 && look.line_spacing <= 50 &&
                      look.cursor_type >= 0 && look.cursor_type <= 2 &&
                      look.cursor_interval >= 100 && store.terminal_options().paste_lines >= 0 &&
                      store.default_session().session_type >= 0 &&
                      store.default_session().session_type <= 2;
    if (!sane) std::abort();
}

class null_writer : public pugi::xml_writer {
  public:
    void write(const void*, std::size_t) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;
    idle_timer timer;
    param_store store(key_folder(), timer);
    store.root().load_tree(doc);
    check(store);
    pugi::xml_document out;
    store.root().save_tree(out);
    null_writer writer;
    out.save(writer);
    return 0;
}
