#include "zmodem_detector.h"

#include <cstring>

zmodem_start zmodem_detector::scan(std::span<const char> bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at < end) {
        // Most terminal output holds no "*" at all: skip to the next one
        // while no header has begun.
        if (!reader_.reading()) {
            at = static_cast<const char*>(std::memchr(at, zmodem::ZPAD, end - at));
            if (!at) return zmodem_start::none;
        }
        if (reader_.feed(static_cast<unsigned char>(*at++)) != zmodem::reader::event::got_header)
            continue;
        if (reader_.frame().type == zmodem::ZRQINIT) return zmodem_start::receive;
        if (reader_.frame().type == zmodem::ZRINIT) return zmodem_start::send;
    }
    return zmodem_start::none;
}
