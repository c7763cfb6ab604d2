// A capture file of any content replayed by the echo transport into a
// terminal, read by read as a session's worker does.

#include "session/echo.h"
#include "session/protocol.h"
#include "terminal/receive_queue.h"
#include "terminal/terminal_session.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path =
        "/tmp/vantrel_capture_fuzz_" + std::to_string(::getpid()) + ".cap";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }
    protocol_param param;
    param.kind = kind_echo;
    param.echo.file = path;
    echo transport;
    transport.set_param(param);
    terminal_session session(nullptr, 65001);
    if (transport.open() < 0) return 0;
    std::vector<char> buffer(receive_queue::headroom + protocol::read_size);
    char* const received = buffer.data() + receive_queue::headroom;
    // Every read advances by at least one byte or a marker, so this ends.
    for (std::size_t reads = 0; transport.replaying() && reads <= size + 2; ++reads) {
        const int n = transport.read({received, protocol::read_size});
        if (n > 0)
            session.OnReceiveData(received, static_cast<std::size_t>(n), receive_queue::headroom);
    }
    if (transport.replaying()) __builtin_trap(); // the replay must reach the end
    transport.close();
    return 0;
}
