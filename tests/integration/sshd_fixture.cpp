/*
 * Runs a private sshd for integration tests and provides helpers that work inside its temporary
 * folder. start builds everything in order: a folder, three distinct ports, a host key, a test
 * user with a password, a symlink to sshd whose name selects a PAM file written for it, and a
 * configuration. It then spawns sshd in the foreground and polls until the main port accepts
 * connections. stop undoes each step whose member is set, so it works after a partial start and
 * when repeated. The key, log, shell and process helpers all use folder_ and need a successful
 * start first.
 */
#include "sshd_fixture.h"

#include "session/ssh2.h"
#include "support/child_process.h"
#include "support/local_port.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Declared so that posix_spawn hands sshd this process's environment unchanged.
extern char** environ;

namespace {

using namespace std::chrono_literals;

// Whether a process of `uid` is still running (a session's shell that
// outlived its connection, or a zombie about to be collected).
bool user_has_processes(uid_t uid) {
    // Directory names that start with a digit are processes, and the folder's owner is compared
    // with uid. Because the error_code overload is used, a /proc that cannot be opened ends the
    // scan with false instead of throwing.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        struct stat info;
        if (std::isdigit(static_cast<unsigned char>(entry.path().filename().string()[0])) &&
            stat(entry.path().c_str(), &info) == 0 && info.st_uid == uid)
            return true;
    }
    return false;
}

// A missing or unreadable file gives an empty string, which authorize treats as failure.
std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "type base64 comment" as ssh-keygen writes it, without the comment.
std::string key_line(const std::string& public_file) {
    // Only the first two whitespace-separated words are read, so the trailing comment is dropped.
    // A missing file gives a single space.
    std::istringstream in(read_file(public_file));
    std::string type, key;
    in >> type >> key;
    return type + " " + key;
}

} // namespace

sshd_fixture::sshd_fixture(sshd_options options) : options_(std::move(options)) {}

// A fixture destroyed after a failed or partial start still removes its user, PAM file and folder.
sshd_fixture::~sshd_fixture() {
    stop();
}

bool run_command(const std::string& command) {
    // std::system runs the text through /bin/sh, so a nonzero exit status and a shell that could
    // not run both give false.
    return std::system(command.c_str()) == 0;
}

std::string new_public_key_line(const std::string& folder, const std::string& type) {
    const std::string key = folder + "/other_" + type;
    // The name other_<type> keeps this key apart from make_key's id_<type> files in the same
    // folder. An empty passphrase and stdin from /dev/null stop ssh-keygen from prompting.
    if (!run_command("ssh-keygen -q -t " + type + " -N '' -f " + key + " </dev/null")) return {};
    return key_line(key + ".pub");
}

std::string sshd_fixture::start() {
    // Checked before anything is created. Every non-empty return becomes the suite's skip reason.
    if (geteuid() != 0) return "the sshd fixture creates a test user and needs root";
    if (access("/usr/sbin/sshd", X_OK) != 0) return "no /usr/sbin/sshd (package openssh-server)";
    char pattern[] = "/tmp/vantrel-sshd-XXXXXX";
    if (!mkdtemp(pattern)) return "no temporary folder";
    folder_ = pattern;
    // mkdtemp creates the folder with mode 0700.
    chmod(folder_.c_str(), 0755); // the test user reaches its home below it
    // The user, the PAM service and the program's name tell the servers of
    // one test process apart.
    static int made = 0;
    // The ?: condition is sequenced before its branches. So in process 1234 the first server gets
    // "1234" and the second gets "1234n2", because made is already 2 when to_string runs.
    const std::string tag = std::to_string(getpid()) + (made++ ? "n" + std::to_string(made) : "");
    user_ = "vtssh" + tag;
    port_ = test_support::free_local_port();
    // The Match blocks tell the ports apart by LocalPort, so each loop asks again until the new
    // port differs from those already taken.
    while ((strict_port_ = test_support::free_local_port()) == port_) {
    }
    while ((keyboard_port_ = test_support::free_local_port()) == port_ ||
           keyboard_port_ == strict_port_) {
    }
    if (!run_command("ssh-keygen -q -t ed25519 -N '' -f " + folder_ + "/host_key </dev/null"))
        return "ssh-keygen failed";
    // home() lies below folder_, so the home is also removed with the folder.
    if (!run_command("useradd -m -d " + home() + " -s /bin/sh " + user_)) return "useradd failed";
    // Set as soon as the user exists, so stop deletes the user even if a later step fails.
    user_made_ = true;
    // chpasswd reads "user:password" from its standard input.
    if (!run_command("echo '" + user_ + ":" + std::string(password) + "' | chpasswd"))
        return "chpasswd failed";
    // sshd names its PAM service after the program it was started as.
    const std::string program = folder_ + "/vtsshd" + tag;
    if (symlink("/usr/sbin/sshd", program.c_str()) != 0) return "no link to sshd";
    // Named after the link's basename so that only this server uses this stack. The two auth lines
    // supply the keyboard port's two questions.
    pam_service_ = "/etc/pam.d/vtsshd" + tag;
    std::ofstream(pam_service_) << "auth required pam_unix.so\nauth required pam_stress.so\n"
                                << "account required pam_permit.so\n"
                                << "session required pam_permit.so\n";
    // extra_config comes before the Match blocks because sshd applies lines after a Match only to
    // matching connections. The strict block replaces the global +ssh-rsa list with SHA-2 and
    // non-RSA algorithms. The keyboard block re-enables the method the global section turns off.
    std::ofstream(folder_ + "/sshd_config")
        << "Port " << port_ << "\nPort " << strict_port_ << "\nPort " << keyboard_port_
        << (options_.address.empty() ? "\nListenAddress 127.0.0.1\nListenAddress ::1"
                                     : "\nListenAddress " + options_.address)
        << "\nHostKey " << folder_ << "/host_key\nPidFile " << folder_
        << "/sshd.pid\nAuthorizedKeysFile " << folder_
        << "/authorized_keys\nPasswordAuthentication yes\nKbdInteractiveAuthentication no\n"
        << "PubkeyAuthentication yes\nPubkeyAcceptedAlgorithms +ssh-rsa\nUsePAM yes\n"
        << "PermitRootLogin no\nAllowUsers " << user_
        << "\nStrictModes no\nLogLevel DEBUG1\nSubsystem sftp internal-sftp\n"
        << "AcceptEnv LANG LC_*\n"
        << options_.extra_config << (options_.extra_config.empty() ? "" : "\n")
        << "Match LocalPort " << strict_port_ << "\n  AuthenticationMethods publickey\n"
        << "  PubkeyAcceptedAlgorithms rsa-sha2-512,rsa-sha2-256,ssh-ed25519,ecdsa-sha2-nistp256\n"
        << "Match LocalPort " << keyboard_port_
        << "\n  AuthenticationMethods keyboard-interactive\n"
        << "  KbdInteractiveAuthentication yes\n";
    // The error when the folder already exists is ignored.
    mkdir("/run/sshd", 0755); // sshd's privilege separation folder
    const std::string config = folder_ + "/sshd_config", log = folder_ + "/sshd.log";
    // -D keeps sshd in the foreground, so pid_ is the listener itself, which stop signals and
    // reaps. -E writes the log that count_in_log and start's failure message read.
    const char* argv[] = {program.c_str(), "-D", "-f", config.c_str(), "-E", log.c_str(), nullptr};
    // pid_ goes back to -1 so that stop signals nothing.
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        pid_ = -1;
        return "sshd could not be started";
    }
    return wait_until_ready() ? "" : "sshd did not accept connections: " + read_file(log);
}

bool sshd_fixture::wait_until_ready() const {
    // 100 tries of 50 ms give about 5 s. A nonzero waitpid means sshd has already exited, so
    // waiting longer is pointless. inet_addr yields network order, which is converted to host
    // order for the check.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (waitpid(pid_, nullptr, WNOHANG) != 0) return false;
        if (test_support::accepts_connections(port_, ntohl(inet_addr(address().c_str()))))
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

void sshd_fixture::stop() {
    stop_agent();
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // About 2 s (40 × 50 ms) for SIGTERM to work. After that, SIGKILL and a blocking waitpid,
        // which also reaps the child.
        for (int attempt = 0; attempt < 40 && waitpid(pid_, nullptr, WNOHANG) == 0; ++attempt)
            std::this_thread::sleep_for(50ms);
        if (waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }
    if (user_made_) {
        // The sessions' processes belong to the user: give them time to
        // end; -f removes the user even when one of them is still ending.
        if (const passwd* entry = getpwnam(user_.c_str())) {
            const uid_t uid = entry->pw_uid;
            // Waits up to 10 s (200 × 50 ms).
            for (int attempt = 0; attempt < 200 && user_has_processes(uid); ++attempt)
                std::this_thread::sleep_for(50ms);
        }
        // -r also deletes the home. Errors are silenced and the result is not checked.
        run_command("userdel -f -r " + user_ + " 2>/dev/null");
        user_made_ = false;
    }
    if (!pam_service_.empty()) {
        // The C file removal, not the algorithm.
        std::remove(pam_service_.c_str());
        pam_service_.clear();
    }
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        folder_.clear();
    }
}

protocol_param sshd_fixture::login(std::string user, std::string secret) const {
    protocol_param block;
    block.kind = kind_ssh2;
    block.ssh2.hostname = address();
    // The main port. Tests of the strict or keyboard port change block.ssh2.port themselves.
    block.ssh2.port = port_;
    block.ssh2.username = std::move(user);
    block.ssh2.password = std::move(secret);
    return block;
}

std::string sshd_fixture::make_folder(const std::string& name) const {
    const std::string path = folder_ + "/" + name;
    // Cleared first so a reused name starts empty. Errors throw, since no error_code is passed.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

int sshd_fixture::count_in_log(std::string_view text) const {
    // Rereads the whole log on each call and counts lines, not occurrences: a line holding text
    // twice counts once.
    std::istringstream in(read_file(folder_ + "/sshd.log"));
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos) ++count;
    return count;
}

bool sshd_fixture::set_shell(const std::string& script) {
    std::string shell = "/bin/sh";
    if (!script.empty()) {
        shell = folder_ + "/shell";
        // Every call overwrites the same file.
        std::ofstream(shell) << "#!/bin/sh\n" << script << "\n";
        chmod(shell.c_str(), 0755);
    }
    return run_command("usermod -s " + shell + " " + user_ + " >/dev/null 2>&1");
}

std::string sshd_fixture::host_key_line() const {
    return key_line(folder_ + "/host_key.pub");
}

std::string sshd_fixture::make_key(const std::string& folder, const std::string& type,
                                   const std::string& passphrase, key_format format) {
    const std::string key = folder + "/id_" + type;
    // Removed first so ssh-keygen does not stop at its overwrite question with stdin at /dev/null.
    // The passphrase sits inside single quotes and must not contain one.
    std::filesystem::remove(key);
    const std::string pem = format == key_format::pem ? " -m PEM" : "";
    if (!run_command("ssh-keygen -q -t " + type + pem + " -N '" + passphrase + "' -f " + key +
                     " </dev/null"))
        return {};
    chmod(key.c_str(), 0600);
    return key;
}

bool sshd_fixture::authorize(const std::string& key) const {
    const std::string line = read_file(key + ".pub");
    if (line.empty()) return false;
    // Appends the .pub text including its newline. Each call adds a line, and duplicates are not
    // checked.
    std::ofstream(folder_ + "/authorized_keys", std::ios::app) << line;
    return true;
}

std::vector<pid_t> sshd_fixture::connection_processes() const {
    // Parent of every process, from /proc/PID/stat: "PID (name) state PPID ...".
    std::vector<std::pair<pid_t, pid_t>> parents;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (!std::isdigit(static_cast<unsigned char>(name[0]))) continue;
        const std::string stat = read_file(entry.path().string() + "/stat");
        // The last ')' is used because a process name may itself contain spaces or parentheses. A
        // process that ended after listing gives empty text and is skipped.
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(stat.substr(close + 1));
        std::string state;
        pid_t parent = 0;
        rest >> state >> parent;
        parents.emplace_back(static_cast<pid_t>(std::stoi(name)), parent);
    }
    // Breadth-first walk by index, since push_back may reallocate. Example: listener 100 with
    // child 200 and grandchild 300 gives {100, 200, 300}, and erasing the first element leaves
    // {200, 300}.
    std::vector<pid_t> below = {pid_};
    for (std::size_t i = 0; i < below.size(); ++i)
        for (const auto& [pid, parent] : parents)
            if (parent == below[i]) below.push_back(pid);
    below.erase(below.begin());
    return below;
}

std::string sshd_fixture::start_agent(const std::string& key) {
    // Only one agent at a time. The stale socket is removed so the exists check waits for the new
    // agent's socket.
    stop_agent();
    const std::string socket = folder_ + "/agent.sock";
    std::filesystem::remove(socket);
    agent_ = std::make_unique<test_support::child_process>(
        std::vector<std::string>{"ssh-agent", "-D", "-a", socket});
    if (!agent_->started() ||
        !test_support::wait_until([&] { return std::filesystem::exists(socket); }))
        return {};
    // SSH_AUTH_SOCK is set for this one command only.
    if (!run_command("SSH_AUTH_SOCK=" + socket + " ssh-add -q " + key + " </dev/null")) return {};
    return socket;
}

void sshd_fixture::stop_agent() {
    agent_.reset(); // stopped by its PID
}

bool shell_answers(ssh2& transport) {
    using namespace std::chrono_literals;
    using steady = std::chrono::steady_clock;
    // The arithmetic expansion means "answer-42" appears only in the shell's output, never in the
    // echoed command text.
    const std::string command = "echo answer-$((6*7))\n";
    if (transport.write({command.data(), command.size()}) != static_cast<int>(command.size()))
        return false;
    std::string received;
    std::array<char, 8192> buffer;
    const auto deadline = steady::now() + 10s;
    while (received.find("answer-42") == std::string::npos && steady::now() < deadline) {
        // A negative count is an error. Zero means nothing has arrived yet, so the loop pauses 2
        // ms before trying again until the 10 s deadline.
        const int count = transport.read(buffer);
        if (count < 0) return false;
        if (count == 0) std::this_thread::sleep_for(2ms);
        received.append(buffer.data(), static_cast<std::size_t>(std::max(count, 0)));
    }
    return received.find("answer-42") != std::string::npos;
}
