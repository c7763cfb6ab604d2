// Bytes of any content from a peer, in chunks of any size and with time
// passing between them, into each receiving engine and into the ZMODEM
// start watcher: nothing may crash, and nothing may be written outside the
// folder the engines receive into.

#include "fuzz_input.h"
#include "transfer/make_transfer.h"
#include "transfer/zmodem_detector.h"

#include <cstdlib>
#include <filesystem>

namespace {

const std::filesystem::path& receive_folder() {
    static const std::filesystem::path folder = [] {
        char name[] = "/tmp/vantrel-transfer-fuzz-XXXXXX";
        if (!mkdtemp(name)) std::abort();
        return std::filesystem::path(name);
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_input input(data, size);
    const auto kind = static_cast<transfer_protocol>(input.choose(5));
    const bool batch = kind == transfer_protocol::ymodem || kind == transfer_protocol::zmodem;
    std::filesystem::remove_all(receive_folder());
    std::filesystem::create_directory(receive_folder());
    const auto engine = make_transfer(
        {kind, false, {}, batch ? receive_folder().string() : (receive_folder() / "x").string()});
    zmodem_detector watcher;
    transfer_time now{};
    engine->start(now);
    while (!input.empty()) {
        const std::string_view chunk = input.take(1 + input.choose(200));
        watcher.scan(chunk);
        engine->receive(chunk, now);
        now += std::chrono::milliseconds(input.choose(4) * 4000);
        engine->tick(now);
        engine->take_output();
    }
    return 0;
}
