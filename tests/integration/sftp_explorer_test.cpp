// An explorer's requests against a private sshd, through the transport's
// worker and request slot as the explorer view uses them: listing, the
// tree transfers both ways, free names for existing targets, rename,
// permissions, folders, recursive delete, cancel, failed writes and names
// from the server that must not lead out of the local folder. The server
// runs on this machine, so both sides are checked on the local disk.

#include "session/create_protocol.h"
#include "session/sftp_request.h"
#include "session/transfer_progress.h"
#include "sshd_fixture.h"
#include "support/message_recorder.h"
#include "support/wait.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <random>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

using test_support::message_recorder;
using test_support::wait_until;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The main frame as a transfer sees it: it records the dialog's life and
// the reports, and can close the dialog (cancel) a few steps into the
// first file.
class transfer_frame final : public message_target {
  public:
    // From now on the dialog closes after `queries` answers once a file began.
    void cancel_after(int queries) {
        std::lock_guard lock(mutex_);
        cancel_after_ = queries;
        file_began_ = false;
        queries_in_file_ = 0;
    }

    void post(unsigned msg, std::uintptr_t wparam, std::intptr_t) override {
        std::lock_guard lock(mutex_);
        if (msg == WM_TRANSFER_BEGIN) kinds_.push_back(static_cast<int>(wparam));
    }
    std::intptr_t send(unsigned msg, std::uintptr_t wparam, std::intptr_t,
                       std::stop_token) override {
        std::lock_guard lock(mutex_);
        if (msg == WM_TRANSFER_PROGRESS) {
            reports_.push_back(*reinterpret_cast<const progress_report*>(wparam));
            if (reports_.back().file) file_began_ = true;
        } else if (msg == WM_TRANSFER_END) {
            ++ends_;
        } else if (msg == WM_TRANSFER_QUERY) {
            *reinterpret_cast<transfer_paused_flag*>(wparam) = 0;
            if (file_began_ && cancel_after_ >= 0 && queries_in_file_++ >= cancel_after_) return 0;
            return 1;
        }
        return 1;
    }
    std::vector<int> kinds() const {
        std::lock_guard lock(mutex_);
        return kinds_;
    }
    std::vector<progress_report> reports() const {
        std::lock_guard lock(mutex_);
        return reports_;
    }
    int ends() const {
        std::lock_guard lock(mutex_);
        return ends_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<int> kinds_;
    std::vector<progress_report> reports_;
    int ends_ = 0;
    int cancel_after_ = -1; // -1 never cancels
    bool file_began_ = false;
    int queries_in_file_ = 0;
};

struct outcome {
    int result = 0;
    std::string message;
    std::unique_ptr<request_listing> listing;
};

// Every file below `folder` with its content, folders as "name/".
std::map<std::string, std::string> tree_of(const fs::path& folder) {
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_directory()) {
            tree[name + "/"] = "";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            tree[name] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return tree;
}

std::string random_bytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& ch : bytes)
        ch = static_cast<char>(generator());
    return bytes;
}

void write_file(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

unsigned mode_of(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

class SftpExplorer : public sshd_suite<> {
  protected:
    void SetUp() override {
        sshd_suite::SetUp();
        if (IsSkipped()) return;
        const std::string name = test_name();
        remote_ = fs::path(sshd_->home()) / name;
        fs::create_directories(remote_);
        hand_over_remote();
        local_ = sshd_->make_folder("local-" + name);
        transport_ = create_protocol(sshd_->login(), view_explorer, "", "xterm", &frame_);
        transport_->set_owner(&owner_);
        ASSERT_EQ(transport_->start(), 1);
        ASSERT_TRUE(wait_until([&] { return transport_->state() == state_connected; }, 10s));
    }
    void TearDown() override {
        if (transport_) transport_->release();
    }

    // The remote side belongs to the test user, as if it had made it.
    void hand_over_remote() const {
        ASSERT_TRUE(run_command("chown -R " + sshd_->user() + " " + remote_.string()));
    }

    // Waits for the request that `submit` placed, then collects it.
    template <class Submit> outcome run(Submit submit) {
        outcome done;
        if (submit(*transport_) != 1) return done;
        request_slot& slot = transport_->request();
        const bool finished = wait_until(
            [&] {
                std::lock_guard lock(slot.lock);
                return slot.status == request_done;
            },
            30s);
        EXPECT_TRUE(finished);
        {
            std::lock_guard lock(slot.lock);
            done.result = slot.result;
            done.message = slot.message;
            done.listing = std::move(slot.listing);
        }
        transport_->collect_request();
        return done;
    }

    std::string remote(const std::string& name = "") const { return (remote_ / name).string(); }

    fs::path remote_; // this test's folder in the user's home, seen on the local disk
    fs::path local_;
    transfer_frame frame_;
    message_recorder owner_;
    std::unique_ptr<protocol> transport_;
};

TEST_F(SftpExplorer, ListsAFolderWithItsDetailsAndTellsWhyAMissingOneFailed) {
    write_file(remote_ / "a.txt", "hello");
    fs::create_directory(remote_ / "sub");
    hand_over_remote();
    outcome listed = run([&](protocol& t) { return submit_list(t, remote()); });
    ASSERT_EQ(listed.result, 1) << listed.message;
    const auto& listing = dynamic_cast<const sftp_listing&>(*listed.listing);
    EXPECT_EQ(listing.path, remote());
    std::map<std::string, sftp_entry> by_name;
    for (const sftp_entry& entry : listing.entries)
        by_name[entry.name] = entry;
    EXPECT_EQ(by_name.size(), 3u); // "..", "a.txt" and "sub"; "." is left out
    ASSERT_TRUE(by_name.count(".."));
    const sftp_entry& file = by_name["a.txt"];
    EXPECT_EQ(file.permissions, "-rw-r--r--");
    EXPECT_EQ(file.owner, sshd_->user());
    EXPECT_EQ(file.size, 5u);
    EXPECT_NE(file.modify_time, 0u);
    EXPECT_FALSE(file.is_folder());
    EXPECT_TRUE(by_name["sub"].is_folder());

    const outcome missing = run([&](protocol& t) { return submit_list(t, remote("nothing")); });
    EXPECT_EQ(missing.result, 0);
    EXPECT_EQ(missing.message.rfind("Failed to list the folder (", 0), 0u) << missing.message;
}

TEST_F(SftpExplorer, ANestedTreeGoesDownAndUpByteExact) {
    write_file(remote_ / "tree/a.bin", random_bytes(300000, 1));
    write_file(remote_ / "tree/sub/b.bin", random_bytes(1 << 20, 2));
    write_file(remote_ / "tree/sub/deeper/empty.txt", "");
    fs::create_directories(remote_ / "tree/sub/nothing");
    hand_over_remote();
    const auto original = tree_of(remote_ / "tree");

    const outcome down =
        run([&](protocol& t) { return submit_download(t, {remote("tree") + "/"}, local_); });
    EXPECT_EQ(down.result, 1);
    EXPECT_EQ(tree_of(local_ / "tree"), original);
    EXPECT_EQ(frame_.kinds(), std::vector<int>{1});
    EXPECT_EQ(frame_.ends(), 1);
    const auto reports = frame_.reports();
    const auto announced = std::find_if(reports.begin(), reports.end(),
                                        [](const progress_report& r) { return r.action; });
    ASSERT_NE(announced, reports.end());
    EXPECT_EQ(announced->action, transfer_action::downloading);
    EXPECT_EQ(announced->total_size, 300000u + (1u << 20));

    fs::create_directory(remote_ / "up");
    hand_over_remote();
    const outcome up = run([&](protocol& t) {
        return submit_upload(t, {local_ / "tree", local_ / "tree/a.bin"}, remote("up"));
    });
    EXPECT_EQ(up.result, 1);
    EXPECT_EQ(tree_of(remote_ / "up/tree"), original);
    EXPECT_EQ(tree_of(remote_ / "up").count("a.bin"), 1u);
    EXPECT_EQ(frame_.kinds(), (std::vector<int>{1, 0}));
}

// Only the item itself gets a free name; what lies below it keeps its own.
TEST_F(SftpExplorer, AnExistingTargetGivesTheFirstItemTheNextFreeName) {
    write_file(remote_ / "notes.txt", "remote notes");
    write_file(local_ / "notes.txt", "local notes");
    write_file(local_ / "logs/today.log", "log");
    fs::create_directories(remote_ / "logs");
    hand_over_remote();
    for (int round = 0; round < 2; ++round)
        run([&](protocol& t) { return submit_download(t, {remote("notes.txt")}, local_); });
    EXPECT_EQ(tree_of(local_)["notes.txt (1)"], "remote notes");
    EXPECT_EQ(tree_of(local_)["notes.txt (2)"], "remote notes");
    EXPECT_EQ(tree_of(local_)["notes.txt"], "local notes");

    run([&](protocol& t) { return submit_upload(t, {local_ / "logs"}, remote()); });
    EXPECT_EQ(tree_of(remote_ / "logs (1)"), tree_of(local_ / "logs"));

    const std::vector<std::pair<std::string, std::string>> names = {
        {"a (1).txt", "a (2).txt"},
        {"report.txt", "report.txt (1)"},
        {"x (9)", "x (10)"},
        {"b (x).txt", "b (x).txt (1)"},
    };
    for (const auto& [name, next] : names)
        EXPECT_EQ(make_free_name(name, true), next) << name;
    EXPECT_EQ(make_free_name("logs/", false), "logs (1)/");
}

TEST_F(SftpExplorer, FoldersAreMadeRenamedChangedAndDeletedWithEverythingInside) {
    outcome made = run([&](protocol& t) { return submit_new_folder(t, remote("made"), 0750); });
    EXPECT_EQ(made.result, 1) << made.message;
    EXPECT_EQ(mode_of(remote_ / "made"), 0750u);
    made = run([&](protocol& t) { return submit_new_folder(t, remote("made"), 0750); });
    EXPECT_EQ(made.result, 0);
    EXPECT_EQ(made.message.rfind("Failed mkdir " + remote("made") + " (", 0), 0u) << made.message;

    write_file(remote_ / "made/file.txt", "x");
    hand_over_remote();
    const std::string file = remote("made/file.txt"), renamed = remote("made/renamed.txt");
    EXPECT_EQ(run([&](protocol& t) { return submit_modify(t, file, renamed, -1); }).result, 1);
    EXPECT_TRUE(fs::exists(renamed));
    EXPECT_EQ(mode_of(renamed), 0644u);
    EXPECT_EQ(run([&](protocol& t) { return submit_modify(t, renamed, renamed, 0600); }).result, 1);
    EXPECT_EQ(mode_of(renamed), 0600u);
    const outcome lost = run([&](protocol& t) { return submit_modify(t, file, renamed, -1); });
    EXPECT_EQ(lost.result, 0);
    EXPECT_EQ(lost.message.rfind("Failed rename " + file + " (", 0), 0u) << lost.message;

    write_file(remote_ / "made/deep/deeper/last.txt", "y");
    hand_over_remote();
    EXPECT_EQ(run([&](protocol& t) { return submit_delete(t, {remote("made") + "/"}); }).result, 1);
    EXPECT_FALSE(fs::exists(remote_ / "made"));
    const outcome gone = run([&](protocol& t) { return submit_delete(t, {file}); });
    EXPECT_EQ(gone.result, 0);
    EXPECT_EQ(gone.message.rfind("Failed delete " + file + " (", 0), 0u) << gone.message;
}

TEST_F(SftpExplorer, ACancelledTransferLeavesNoPartialFileOnEitherSide) {
    const std::string bytes = random_bytes(16 << 20, 3);
    write_file(remote_ / "big.bin", bytes);
    write_file(local_ / "source/big.bin", bytes);
    hand_over_remote();
    frame_.cancel_after(2);
    run([&](protocol& t) { return submit_download(t, {remote("big.bin")}, local_ / "source"); });
    EXPECT_FALSE(fs::exists(local_ / "source/big.bin (1)"));
    EXPECT_EQ(frame_.ends(), 1);

    fs::create_directory(remote_ / "in");
    hand_over_remote();
    frame_.cancel_after(2);
    run([&](protocol& t) { return submit_upload(t, {local_ / "source"}, remote("in")); });
    EXPECT_TRUE(fs::exists(remote_ / "in/source"));
    EXPECT_FALSE(fs::exists(remote_ / "in/source/big.bin"));
}

// A server may send any name: "..", a name with "\" (which a real server
// allows in file names) or a path that climbs out. Nothing lands outside
// the chosen folder.
TEST_F(SftpExplorer, NamesFromTheServerNeverLeadOutOfTheLocalFolder) {
    write_file(remote_ / "hostile/ok.txt", "fine");
    write_file(remote_ / "hostile/..\\escape.txt", "bad");
    write_file(remote_ / "hostile/sub/inner.txt", "inner");
    hand_over_remote();
    const fs::path target = local_ / "target";
    fs::create_directory(target);
    run([&](protocol& t) {
        return submit_download(t,
                               {remote("hostile") + "/", remote("hostile/sub/..") + "/",
                                remote("hostile/sub/.."), remote("hostile/.."), remote("/")},
                               target);
    });
    const std::map<std::string, std::string> expected = {{"hostile/", ""},
                                                         {"hostile/ok.txt", "fine"},
                                                         {"hostile/sub/", ""},
                                                         {"hostile/sub/inner.txt", "inner"}};
    EXPECT_EQ(tree_of(target), expected);
    EXPECT_EQ(tree_of(local_).size(), expected.size() + 1);
}

// A full local disk: the file that could not be written is removed and the
// dialog says so; the rest of the transfer goes on.
TEST_F(SftpExplorer, AFailedLocalWriteRemovesTheFileAndSaysSo) {
    write_file(remote_ / "two/large.bin", random_bytes(1 << 20, 4));
    write_file(remote_ / "two/small.txt", "small");
    hand_over_remote();
    const fs::path disk = local_ / "disk";
    fs::create_directory(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no tmpfs could be mounted";
    run([&](protocol& t) { return submit_download(t, {remote("two") + "/"}, disk); });
    const auto tree = tree_of(disk);
    ::umount(disk.c_str());
    EXPECT_EQ(tree.count("two/large.bin"), 0u);
    EXPECT_EQ(tree.count("two/small.txt"), 1u);
    const auto reports = frame_.reports();
    const bool said = std::any_of(reports.begin(), reports.end(), [&](const progress_report& r) {
        return r.action == transfer_action::file_failed &&
               r.file == (disk / "two/large.bin").string();
    });
    EXPECT_TRUE(said);
}

} // namespace
