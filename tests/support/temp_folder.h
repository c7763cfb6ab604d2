#pragma once
// Folders of a test's own under /tmp, removed with everything in them when
// the test ends, and APPDATA pointed at one of them.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace test_support {

// A fresh folder /tmp/<prefix>-XXXXXX; made() is false when none could be made.
class temp_folder {
  public:
    explicit temp_folder(const std::string& prefix = "vantrel-test") {
        std::string pattern = "/tmp/" + prefix + "-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data())) path_ = name.data();
    }
    ~temp_folder() {
        if (path_.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;

    bool made() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }
    std::string string() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

// Points APPDATA at a fresh folder for the test's life, then restores it.
class temp_appdata {
  public:
    explicit temp_appdata(const std::string& prefix = "vantrel-it") : folder_(prefix) {
        if (const char* old = std::getenv("APPDATA")) saved_ = old;
        setenv("APPDATA", folder_.path().c_str(), 1);
    }
    ~temp_appdata() {
        if (saved_)
            setenv("APPDATA", saved_->c_str(), 1);
        else
            unsetenv("APPDATA");
    }
    temp_appdata(const temp_appdata&) = delete;
    temp_appdata& operator=(const temp_appdata&) = delete;

    bool made() const { return folder_.made(); }
    const std::filesystem::path& folder() const { return folder_.path(); }

  private:
    temp_folder folder_;
    std::optional<std::string> saved_;
};

} // namespace test_support
