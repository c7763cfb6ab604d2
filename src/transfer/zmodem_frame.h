#pragma once
// ZMODEM's framing: headers (a frame type and four bytes, sent in hex or
// in binary with a 16- or 32-bit CRC), data subpackets ended by ZDLE and
// one of four frame ends, and the ZDLE escaping that keeps flow-control
// and other touchy bytes off the line. zmodem_reader takes the bytes of
// the line one by one and tells what they make.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace zmodem {

inline constexpr unsigned char ZPAD = '*', ZDLE = 0x18, ZDLEE = ZDLE ^ 0x40, ZBIN = 'A', ZHEX = 'B',
                               ZBIN32 = 'C', ZCRCE = 'h', ZCRCG = 'i', ZCRCQ = 'j', ZCRCW = 'k',
                               ZRUB0 = 'l', ZRUB1 = 'm', XON = 0x11, XOFF = 0x13, CAN = 0x18;

enum frame_type : std::uint8_t {
    ZRQINIT = 0,
    ZRINIT = 1,
    ZSINIT = 2,
    ZACK = 3,
    ZFILE = 4,
    ZSKIP = 5,
    ZNAK = 6,
    ZABORT = 7,
    ZFIN = 8,
    ZRPOS = 9,
    ZDATA = 10,
    ZEOF = 11,
    ZFERR = 12,
    ZCRC = 13,
    ZCHALLENGE = 14,
    ZCOMPL = 15,
    ZCAN = 16,
    ZFREECNT = 17,
    ZCOMMAND = 18,
    ZSTDERR = 19,
};

// ZRINIT's capability flags (ZF0).
inline constexpr std::uint8_t CANFDX = 0x01, CANOVIO = 0x02, CANFC32 = 0x20, ESCCTL = 0x40;
// The byte of a header's four that holds flag n (ZF0 is the last).
inline constexpr int ZF0 = 3, ZF1 = 2;

struct header {
    frame_type type{};
    std::array<std::uint8_t, 4> data{}; // ZP0..ZP3, a position low byte first
    std::uint32_t position() const;
};
header position_header(frame_type type, std::uint64_t position);
header flags_header(frame_type type, std::uint8_t zf0);

// ---- writing ----------------------------------------------------------------
struct escaping {
    bool control = false; // every control character, as the receiver asked with ESCCTL
};
std::string hex_header(const header& frame);
std::string binary_header(const header& frame, bool crc32, escaping escape = {});
// Data and its end (ZCRCE, ZCRCG, ZCRCQ or ZCRCW) with the CRC.
std::string subpacket(std::span<const char> data, unsigned char end, bool crc32,
                      escaping escape = {});

// ---- reading ----------------------------------------------------------------
class reader {
  public:
    enum class event {
        none,
        got_header, // header() holds it; for ZFILE, ZSINIT, ZDATA and ZCOMMAND data follow
        got_data,   // data() holds a subpacket, end() how it ended
        bad_header, // damaged: a CRC or a hex digit wrong
        bad_data,   // a damaged subpacket; the reader waits for the next header
        cancelled,  // five CANs in a row: the peer gave up
    };

    event feed(unsigned char byte);
    // False while the reader looks for the start of a header.
    bool reading() const { return mode_ != mode::seek_pad; }

    const header& frame() const { return header_; }
    const std::string& data() const { return data_; }
    unsigned char end() const { return end_; }
    // Subpackets too long for any sender are refused as damaged.
    static constexpr std::size_t max_data = 8192;

  private:
    enum class mode { seek_pad, seek_zdle, seek_format, header, data, crc };

    event header_byte(unsigned char byte);
    event data_byte(unsigned char byte, bool escaped);
    event finish_header();
    event finish_data();

    mode mode_ = mode::seek_pad;
    unsigned char format_ = 0;    // ZBIN, ZHEX or ZBIN32 of the header being read
    bool data_crc32_ = false;     // of the subpackets after the last binary header
    bool escaped_ = false;        // a ZDLE came, the next byte is escaped
    bool subpacket_done_ = false; // data_ holds the last subpacket; the next one starts afresh
    int cans_ = 0;
    std::string raw_; // the header's bytes (hex digits for ZHEX) or the CRC's bytes
    std::string data_;
    unsigned char end_ = 0;
    header header_;
};

} // namespace zmodem
