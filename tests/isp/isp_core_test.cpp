// The programmer's number fields and the pages a write has to erase.

#include "isp/isp_job.h"
#include "isp/parse_number.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseNumber, ReadsHexWithAPrefixOrALetterAndDecimalOtherwise) {
    const struct {
        const char* text;
        std::uint32_t value;
    } cases[] = {
        {"0x08000000", 0x08000000},
        {"0X8000000", 0x08000000},
        {"8000A00", 0x08000A00},
        {"8000000", 8000000},
        {"1024", 1024},
        {"ff", 0xFF},
        {"  0x10", 0x10},
        {"", 0},
        {"12k", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(PagesToErase, CoverEveryPageTheImageTouches) {
    const struct {
        std::uint32_t offset, size, page_size;
        unsigned first, count;
    } cases[] = {
        {0, 1000, 1024, 0, 1},
        {0, 1024, 1024, 0, 1},
        {0, 1025, 1024, 0, 2},
        {0x800, 4096, 2048, 1, 2},
        {0x300, 1000, 1024, 0, 2}, // straddles a page border
        {254 * 1024, 2048, 1024, 254, 2},
        {0, 255 * 1024, 1024, 0, 255},
    };
    for (const auto& c : cases) {
        isp_job job;
        job.offset = c.offset;
        job.size = c.size;
        job.page_size = c.page_size;
        const std::optional<isp_pages> pages = isp_pages_to_erase(job);
        ASSERT_TRUE(pages) << c.offset << '+' << c.size;
        EXPECT_EQ(pages->first, c.first) << c.offset << '+' << c.size;
        EXPECT_EQ(pages->count, c.count) << c.offset << '+' << c.size;
    }
}

TEST(PagesToErase, NoneWhenAPageListCannotNameThem) {
    const struct {
        std::uint32_t offset, size, page_size;
    } cases[] = {
        {0, 256 * 1024, 1024},     // 256 pages: the count byte would ask for a global erase
        {0, 300 * 1024, 1024},     // more pages than one byte counts
        {255 * 1024, 2048, 1024},  // reaches page 256
        {0x40000, 1024, 1024},     // starts at page 256
        {0xFFFFFF00, 0x200, 1024}, // near the end of the address space
        {0, 1024, 0},
    };
    for (const auto& c : cases) {
        isp_job job;
        job.offset = c.offset;
        job.size = c.size;
        job.page_size = c.page_size;
        EXPECT_FALSE(isp_pages_to_erase(job)) << c.offset << '+' << c.size;
    }
}

} // namespace
