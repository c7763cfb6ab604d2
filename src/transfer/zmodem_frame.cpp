#include "zmodem_frame.h"

#include "transfer_crc.h"

namespace zmodem {

std::uint32_t header::position() const {
    return data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<std::uint32_t>(data[3]) << 24);
}

header position_header(frame_type type, std::uint64_t position) {
    header frame{type, {}};
    for (int i = 0; i < 4; ++i)
        frame.data[i] = static_cast<std::uint8_t>(position >> (8 * i));
    return frame;
}

header flags_header(frame_type type, std::uint8_t zf0) {
    header frame{type, {}};
    frame.data[ZF0] = zf0;
    return frame;
}

namespace {

constexpr char hex_digits[] = "0123456789abcdef";

void put_hex(std::string& out, std::uint8_t byte) {
    out.push_back(hex_digits[byte >> 4]);
    out.push_back(hex_digits[byte & 0x0F]);
}

int hex_value(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes a line or a terminal on the way might eat: ZDLE itself, DLE,
// XON and XOFF (also with the eighth bit), and CR after "@" (telnet's
// escape "CR @ CR" in some modems).
class escaper {
  public:
    explicit escaper(escaping mode) : mode_(mode) {}
    void put(std::string& out, unsigned char c) {
        bool escape;
        switch (c) {
        case ZDLE:
        case 0x10:
        case 0x90:
        case XON:
        case 0x91:
        case XOFF:
        case 0x93: escape = true; break;
        case 0x0D:
        case 0x8D: escape = mode_.control || (last_ & 0x7F) == '@'; break;
        default: escape = mode_.control && (c & 0x60) == 0;
        }
        if (escape) {
            out.push_back(static_cast<char>(ZDLE));
            c ^= 0x40;
        }
        out.push_back(static_cast<char>(c));
        last_ = c;
    }

  private:
    escaping mode_;
    unsigned char last_ = 0;
};

} // namespace

std::string hex_header(const header& frame) {
    std::string out = {static_cast<char>(ZPAD), static_cast<char>(ZPAD), static_cast<char>(ZDLE),
                       static_cast<char>(ZHEX)};
    std::uint16_t crc = crc16_update(0, frame.type);
    put_hex(out, frame.type);
    for (const std::uint8_t byte : frame.data) {
        put_hex(out, byte);
        crc = crc16_update(crc, byte);
    }
    put_hex(out, static_cast<std::uint8_t>(crc >> 8));
    put_hex(out, static_cast<std::uint8_t>(crc & 0xFF));
    out += "\r\x8a";
    // XON frees a line that XOFF stopped; not after the last frames, whose
    // peer leaves at once.
    if (frame.type != ZFIN && frame.type != ZACK) out.push_back(static_cast<char>(XON));
    return out;
}

std::string binary_header(const header& frame, bool crc32, escaping escape) {
    std::string out = {static_cast<char>(ZPAD), static_cast<char>(ZDLE),
                       static_cast<char>(crc32 ? ZBIN32 : ZBIN)};
    escaper put(escape);
    put.put(out, frame.type);
    for (const std::uint8_t byte : frame.data)
        put.put(out, byte);
    if (crc32) {
        std::uint32_t crc = crc32_update(0xFFFFFFFFu, frame.type);
        for (const std::uint8_t byte : frame.data)
            crc = crc32_update(crc, byte);
        crc = ~crc;
        for (int i = 0; i < 4; ++i)
            put.put(out, static_cast<unsigned char>(crc >> (8 * i)));
    } else {
        std::uint16_t crc = crc16_update(0, frame.type);
        for (const std::uint8_t byte : frame.data)
            crc = crc16_update(crc, byte);
        put.put(out, static_cast<unsigned char>(crc >> 8));
        put.put(out, static_cast<unsigned char>(crc & 0xFF));
    }
    return out;
}

std::string subpacket(std::span<const char> data, unsigned char end, bool crc32, escaping escape) {
    std::string out;
    out.reserve(data.size() + data.size() / 8 + 16);
    escaper put(escape);
    std::uint32_t crc32_sum = 0xFFFFFFFFu;
    std::uint16_t crc16_sum = 0;
    for (const char c : data) {
        const auto byte = static_cast<unsigned char>(c);
        put.put(out, byte);
        if (crc32)
            crc32_sum = crc32_update(crc32_sum, byte);
        else
            crc16_sum = crc16_update(crc16_sum, byte);
    }
    out.push_back(static_cast<char>(ZDLE));
    out.push_back(static_cast<char>(end));
    if (crc32) {
        crc32_sum = ~crc32_update(crc32_sum, end);
        for (int i = 0; i < 4; ++i)
            put.put(out, static_cast<unsigned char>(crc32_sum >> (8 * i)));
    } else {
        crc16_sum = crc16_update(crc16_sum, end);
        put.put(out, static_cast<unsigned char>(crc16_sum >> 8));
        put.put(out, static_cast<unsigned char>(crc16_sum & 0xFF));
    }
    if (end == ZCRCW) out.push_back(static_cast<char>(XON));
    return out;
}

// ---- reading ----------------------------------------------------------------

namespace {

bool is_frame_end(unsigned char c) {
    return c == ZCRCE || c == ZCRCG || c == ZCRCQ || c == ZCRCW;
}

bool data_follows(frame_type type) {
    return type == ZFILE || type == ZSINIT || type == ZDATA || type == ZCOMMAND;
}

// The byte a ZDLE escape stands for; -1 when `c` is no escape.
int unescape(unsigned char c) {
    if (c == ZRUB0) return 0x7F;
    if (c == ZRUB1) return 0xFF;
    if ((c & 0x60) == 0x40) return c ^ 0x40;
    return -1;
}

} // namespace

reader::event reader::feed(unsigned char byte) {
    if (byte == CAN) {
        if (++cans_ >= 5) {
            cans_ = 0;
            mode_ = mode::seek_pad;
            escaped_ = false;
            return event::cancelled;
        }
    } else {
        cans_ = 0;
    }
    switch (mode_) {
    case mode::seek_pad:
        if ((byte & 0x7F) == ZPAD) mode_ = mode::seek_zdle;
        return event::none;
    case mode::seek_zdle:
        if (byte == ZDLE)
            mode_ = mode::seek_format;
        else if ((byte & 0x7F) != ZPAD)
            mode_ = mode::seek_pad;
        return event::none;
    case mode::seek_format:
        if (byte == ZBIN || byte == ZHEX || byte == ZBIN32) {
            format_ = byte;
            raw_.clear();
            escaped_ = false;
            mode_ = mode::header;
        } else {
            mode_ = mode::seek_pad;
        }
        return event::none;
    case mode::header: return header_byte(byte);
    case mode::data:
    case mode::crc: break;
    }
    // Subpacket bytes: XON and XOFF on the line are flow control, never data.
    if ((byte & 0x7F) == XON || (byte & 0x7F) == XOFF) return event::none;
    if (escaped_) {
        escaped_ = false;
        return data_byte(byte, true);
    }
    if (byte == ZDLE) {
        escaped_ = true;
        return event::none;
    }
    return data_byte(byte, false);
}

reader::event reader::header_byte(unsigned char byte) {
    if (format_ == ZHEX) {
        if (hex_value(byte & 0x7F) < 0) {
            mode_ = mode::seek_pad;
            return event::bad_header;
        }
        raw_.push_back(static_cast<char>(byte & 0x7F));
        return raw_.size() == 14 ? finish_header() : event::none;
    }
    if ((byte & 0x7F) == XON || (byte & 0x7F) == XOFF) return event::none;
    if (!escaped_ && byte == ZDLE) {
        escaped_ = true;
        return event::none;
    }
    if (escaped_) {
        escaped_ = false;
        const int value = unescape(byte);
        if (value < 0) {
            mode_ = mode::seek_pad;
            return event::bad_header;
        }
        byte = static_cast<unsigned char>(value);
    }
    raw_.push_back(static_cast<char>(byte));
    return raw_.size() == (format_ == ZBIN32 ? 9u : 7u) ? finish_header() : event::none;
}

reader::event reader::finish_header() {
    std::array<std::uint8_t, 9> bytes{};
    std::size_t count;
    if (format_ == ZHEX) {
        for (std::size_t i = 0; i < 7; ++i)
            bytes[i] =
                static_cast<std::uint8_t>(hex_value(raw_[2 * i]) << 4 | hex_value(raw_[2 * i + 1]));
        count = 7;
    } else {
        count = raw_.size();
        for (std::size_t i = 0; i < count; ++i)
            bytes[i] = static_cast<std::uint8_t>(raw_[i]);
    }
    bool intact;
    if (format_ == ZBIN32) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t i = 0; i < 5; ++i)
            crc = crc32_update(crc, bytes[i]);
        crc = ~crc;
        const std::uint32_t sent = bytes[5] | (bytes[6] << 8) | (bytes[7] << 16) |
                                   (static_cast<std::uint32_t>(bytes[8]) << 24);
        intact = crc == sent;
    } else {
        std::uint16_t crc = 0;
        for (std::size_t i = 0; i < 5; ++i)
            crc = crc16_update(crc, bytes[i]);
        intact = crc == ((bytes[5] << 8) | bytes[6]);
    }
    mode_ = mode::seek_pad;
    if (!intact) return event::bad_header;
    header_.type = static_cast<frame_type>(bytes[0]);
    for (int i = 0; i < 4; ++i)
        header_.data[i] = bytes[1 + i];
    if (data_follows(header_.type)) {
        mode_ = mode::data;
        data_crc32_ = format_ == ZBIN32;
        data_.clear();
        subpacket_done_ = false;
        escaped_ = false;
    }
    return event::got_header;
}

reader::event reader::data_byte(unsigned char byte, bool escaped) {
    if (mode_ == mode::data && escaped && is_frame_end(byte)) {
        if (subpacket_done_) {
            subpacket_done_ = false;
            data_.clear();
        }
        end_ = byte;
        raw_.clear();
        mode_ = mode::crc;
        return event::none;
    }
    if (escaped) {
        const int value = unescape(byte);
        if (value < 0) {
            mode_ = mode::seek_pad;
            return event::bad_data;
        }
        byte = static_cast<unsigned char>(value);
    }
    if (mode_ == mode::crc) {
        raw_.push_back(static_cast<char>(byte));
        return raw_.size() == (data_crc32_ ? 4u : 2u) ? finish_data() : event::none;
    }
    if (subpacket_done_) {
        subpacket_done_ = false;
        data_.clear();
    }
    if (data_.size() >= max_data) {
        mode_ = mode::seek_pad;
        return event::bad_data;
    }
    data_.push_back(static_cast<char>(byte));
    return event::none;
}

reader::event reader::finish_data() {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(raw_.data());
    bool intact;
    if (data_crc32_) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (const char c : data_)
            crc = crc32_update(crc, static_cast<std::uint8_t>(c));
        crc = ~crc32_update(crc, end_);
        intact = crc == (bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                         (static_cast<std::uint32_t>(bytes[3]) << 24));
    } else {
        std::uint16_t crc = 0;
        for (const char c : data_)
            crc = crc16_update(crc, static_cast<std::uint8_t>(c));
        crc = crc16_update(crc, end_);
        intact = crc == ((bytes[0] << 8) | bytes[1]);
    }
    if (!intact) {
        mode_ = mode::seek_pad;
        return event::bad_data;
    }
    mode_ = (end_ == ZCRCG || end_ == ZCRCQ) ? mode::data : mode::seek_pad;
    subpacket_done_ = true;
    return event::got_data;
}

} // namespace zmodem
