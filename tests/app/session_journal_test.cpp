// The open tabs on disk: what a run that never reached its close handler
// leaves for the next start, and what a clean exit leaves (nothing).

#include "app/session_journal.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

host_record host(const std::string& name, int kind) {
    host_record record = make_host_record();
    record.name = name;
    record.connection.kind = kind;
    record.connection.ssh2.hostname = name + ".lab";
    record.connection.ssh2.password = "s3cret-" + name;
    record.connection.telnet.hostname = name + ".lab";
    record.connection.telnet.port = 2323;
    return record;
}

TEST(session_journal, a_run_that_dies_leaves_its_tabs_and_a_clean_exit_none) {
    test_support::temp_folder folder;
    platform::secret_box box(folder.string() + "/key");
    const std::vector<host_record> open{host("board", kind_ssh2), host("switch", kind_telnet)};
    {
        session_journal running(folder.string(), box);
        ASSERT_TRUE(running.record({open[0]}));
        ASSERT_TRUE(running.record(open));
        // the program is killed here: no clear()
    }
    std::ifstream file(folder.string() + "/Sessions.open");
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str().find("s3cret"), std::string::npos) << "a password in the clear";
    EXPECT_EQ(std::filesystem::status(folder.string() + "/Sessions.open").permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    session_journal next(folder.string(), box);
    const std::vector<host_record> left = next.left_behind({});
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].uuid, open[0].uuid);
    EXPECT_EQ(left[0].connection.ssh2.hostname, "board.lab");
    EXPECT_EQ(left[0].connection.ssh2.password, "s3cret-board");
    EXPECT_EQ(left[1].name, "switch");
    EXPECT_EQ(left[1].connection.kind, kind_telnet);
    EXPECT_EQ(left[1].connection.telnet.port, 2323);

    next.clear();
    EXPECT_TRUE(session_journal(folder.string(), box).left_behind({}).empty());
    // no tabs at all is recorded too: a later crash then leaves nothing to reopen
    ASSERT_TRUE(next.record({}));
    EXPECT_TRUE(next.left_behind({}).empty());
}

} // namespace
