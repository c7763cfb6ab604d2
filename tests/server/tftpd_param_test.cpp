// The TFTP and HTTP settings records: their element layout and defaults,
// and what reading keeps.

#include "server/httpd_param.h"
#include "server/tftpd_param.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

template <class Param> std::string saved(const Param& settings) {
    pugi::xml_document document;
    settings.save_tree(document);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

template <class Param> void load(Param& settings, const char* xml) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(xml));
    settings.load_tree(document);
}

} // namespace

TEST(tftpd_param, defaults_are_written_in_order) {
    EXPECT_EQ(
        saved(tftpd_param()),
        "<Tftpd><Enable>false</Enable><Interface>0.0.0.0</Interface><LogLevel>DEBUG</LogLevel>"
        "<Port>69</Port><Timeout>3</Timeout><MaxRetry>6</MaxRetry><ReadEnable>true</ReadEnable>"
        "<WriteEnable>false</WriteEnable><PathRestriction>true</PathRestriction>"
        "<NegotiateOptions>true</NegotiateOptions>"
        "<DownloadPath index=\"-1\"/><UploadPath index=\"-1\"/></Tftpd>");
}

TEST(tftpd_param, values_survive_a_round_trip) {
    tftpd_param settings;
    settings.enable = true;
    settings.interface = 0xC0A80001;
    settings.log_level = level_error;
    settings.port = 6969;
    settings.timeout = 10;
    settings.max_retry = 2;
    settings.write_enable = true;
    settings.negotiate_options = false;
    settings.download_folders.choose("/srv/a");
    settings.download_folders.choose("/srv/b");
    settings.upload_folders.choose("/srv/up");
    tftpd_param read;
    load(read, saved(settings).c_str());
    EXPECT_EQ(saved(read), saved(settings));
    EXPECT_EQ(read.download_folders.index, 1);
    EXPECT_EQ(read.download_folders.chosen_or("-"), "/srv/b");
}

TEST(tftpd_param, reading_keeps_what_it_cannot_take) {
    tftpd_param settings;
    settings.interface = 0x0A000001;
    load(settings,
         "<Tftpd><Interface>not-an-address</Interface><LogLevel>debug</LogLevel>"
         "<ReadEnable>TRUE</ReadEnable>"
         "<DownloadPath index=\"0\"><Path></Path><Path>/srv/x</Path></DownloadPath></Tftpd>");
    EXPECT_EQ(settings.interface, 0x0A000001u);
    EXPECT_EQ(settings.log_level, level_disabled);
    EXPECT_FALSE(settings.read_enable) << "only \"true\" is true";
    EXPECT_EQ(settings.download_folders.paths, std::vector<std::string>{"/srv/x"});
    EXPECT_EQ(settings.upload_folders.chosen_or("own"), "own");
    EXPECT_EQ(settings.port, 69u);
}

TEST(httpd_param, layout_and_round_trip) {
    httpd_param settings;
    EXPECT_EQ(
        saved(settings),
        "<Httpd><Enable>false</Enable><Interface>0.0.0.0</Interface>"
        "<LogLevel>DEBUG</LogLevel><Port>80</Port><HomePath index=\"-1\"/><Title></Title></Httpd>");
    settings.port = 8080;
    settings.home_paths.choose("/srv/www");
    settings.home_paths.choose("ftp://host/pub");
    settings.title = "Bench <files>";
    httpd_param read;
    load(read, saved(settings).c_str());
    EXPECT_EQ(saved(read), saved(settings));
    EXPECT_EQ(read.home_paths.chosen_or("-"), "ftp://host/pub");
    EXPECT_EQ(read.title, "Bench <files>");
}
