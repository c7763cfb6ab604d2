// The exported custom setting: what export writes, import reads back, and
// the documents import refuses.

#include "quarkle/quarkle_family.h"
#include "quarkle/quarkle_xml.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

const changed_list changes{{register_id{0, 2, 0, 0}, 0x1140},
                           {register_id{1, 7, 7, 60}, 0x0000},
                           {register_id{0, 24, 0, 24}, 0xFFFF}};

std::filesystem::path temp_file(const char* name) {
    return std::filesystem::path(testing::TempDir()) / name;
}

std::optional<changed_list> read_text(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_string(text.c_str())) return std::nullopt;
    return read_changed_list(document);
}

TEST(ChangedListFile, ExportThenImportGivesTheSameList) {
    const std::string path = temp_file("quarkle_export.xml").string();
    ASSERT_TRUE(save_changed_list(path, changes));
    EXPECT_EQ(load_changed_list(path), changes);

    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str().rfind("<Quarkle xmlns=\"" + std::string(quarkle_namespace) + "\">\n", 0),
              0u);
    EXPECT_NE(text.str().find("<items type=\"changed\">"), std::string::npos);
    EXPECT_NE(text.str().find("<item mmd=\"1\" phy=\"7\" page=\"7\" reg=\"60\" value=\"0\" />"),
              std::string::npos);
    std::filesystem::remove(path);
    EXPECT_FALSE(load_changed_list(path));
    EXPECT_FALSE(save_changed_list(temp_file("no-such-folder/x.xml").string(), changes));
}

TEST(ChangedListFile, ImportRefusesDocumentsThatAreNotOurs) {
    const std::string ns = quarkle_namespace;
    const std::string item = R"(<item mmd="0" phy="2" page="0" reg="4" value="1"/>)";
    const struct {
        std::string text;
        std::optional<std::size_t> entries;
    } cases[] = {
        {"<Quarkle xmlns=\"" + ns + "\"><items type=\"x\">" + item + item + "</items></Quarkle>",
         2},
        {"<Quarkle xmlns=\"" + ns + "\"><items/></Quarkle>", 0},
        {"<Quarkle xmlns=\"" + ns + "\"><items><other/>" + item + "</items></Quarkle>", 1},
        {"<Quarkle xmlns=\"" + ns + "/\"><items>" + item + "</items></Quarkle>", std::nullopt},
        {"<Quarkle><items>" + item + "</items></Quarkle>", std::nullopt},
        {"<Quarkle xmlns=\"" + ns + "\"/>", std::nullopt},
        {"<Other xmlns=\"" + ns + "\"><items>" + item + "</items></Other>", std::nullopt},
        {"<Quarkle xmlns=\"" + ns + "\"><items>" +
             R"(<item mmd="0" phy="32" page="0" reg="4" value="1"/>)" + "</items></Quarkle>",
         std::nullopt},
        {"<Quarkle xmlns=\"" + ns + "\"><items>" +
             R"(<item mmd="0" phy="2" page="0" reg="4" value="65536"/>)" + "</items></Quarkle>",
         std::nullopt},
    };
    for (const auto& c : cases) {
        const auto read = read_text(c.text);
        ASSERT_EQ(read.has_value(), c.entries.has_value()) << c.text;
        if (read) {
            EXPECT_EQ(read->size(), *c.entries) << c.text;
        }
    }
    EXPECT_EQ(
        read_text("<Quarkle xmlns=\"" + ns + "\"><items>" + item + "</items></Quarkle>")->front(),
        (std::pair{register_id{0, 2, 0, 4}, std::uint16_t(1)}));
}

} // namespace
