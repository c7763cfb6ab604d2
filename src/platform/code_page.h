#pragma once
// Decoding of received terminal bytes in the session's code page: 65001
// UTF-8 (a fast decoder of our own), 0 and 936 GBK, 950 Big5 (iconv).

#include <cstddef>
#include <memory>

namespace platform {

enum : unsigned {
    cp_system = 0, // the narrow system code page of the program; decodes as GBK
    cp_gbk = 936,
    cp_big5 = 950,
    cp_utf8 = 65001,
};

struct decode_result {
    std::size_t consumed; // input bytes used
    std::size_t produced; // UTF-16 code units written
};

class code_page_decoder {
  public:
    explicit code_page_decoder(unsigned code_page);
    ~code_page_decoder();
    code_page_decoder(const code_page_decoder&) = delete;
    code_page_decoder& operator=(const code_page_decoder&) = delete;

    unsigned code_page() const { return code_page_; }

    // Decodes `count` bytes into `out`, which has room for `count` code units.
    // A malformed byte becomes U+FFFD. When `final` is false an incomplete
    // character at the end is left unconsumed, for the caller to put in
    // front of the next chunk; when true it becomes U+FFFD.
    decode_result decode(const char* in, std::size_t count, char16_t* out, bool final);

  private:
    struct iconv_state;
    unsigned code_page_;
    std::unique_ptr<iconv_state> iconv_;
};

} // namespace platform
