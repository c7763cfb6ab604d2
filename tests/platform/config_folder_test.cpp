/*
 * Checks platform::config_folder, which takes APPDATA if it is set and not empty, otherwise an
 * absolute XDG_CONFIG_HOME with Vantrel added, otherwise HOME/.config/Vantrel. It creates the
 * folder and any missing parents as owner-only, and still returns the path when it cannot create
 * it. The fixture points HOME at a fresh temporary folder, unsets the other two variables, and
 * restores all three in TearDown.
 */
#include "platform/config_folder.h"
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Runs each case in a fresh temporary folder with the three variables under
// its control, and puts the caller's environment back afterwards.
class ConfigFolder : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.made());
        // HOME is the temporary root, so the fallback .config/Vantrel lands inside it.
        root_ = temp_.string();
        set("APPDATA", nullptr);
        set("XDG_CONFIG_HOME", nullptr);
        set("HOME", root_.c_str());
    }
    void TearDown() override {
        for (auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    void set(const std::string& name, const char* value) {
        // The value is saved only the first time a variable is touched, so several set calls in
        // one test still restore the caller's original value.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }
    static unsigned mode(const std::string& path) {
        struct stat st {};
        // A failed stat gives 0, which matches no expected mode.
        return stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
    }

    test_support::temp_folder temp_{"vantrel-config"};

    std::string root_;

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

} // namespace

TEST_F(ConfigFolder, EnvironmentPrecedence) {
    struct {
        const char* appdata;
        const char* xdg;
        const char* expected; // below the temporary root
    } cases[] = {
        {"/app/data", "/xdg", "/app/data"}, {"/app/data//", nullptr, "/app/data"},
        {"", "/xdg", "/xdg/Vantrel"},       {nullptr, "/xdg/", "/xdg/Vantrel"},
        {nullptr, "", "/.config/Vantrel"},  {nullptr, "relative/xdg", "/.config/Vantrel"},
    };
    auto shown = [](const char* v) { return v ? v : "(unset)"; };
    for (const auto& c : cases) {
        // Absolute values are moved under the temporary root so nothing outside it is created.
        // Relative and empty values stay as they are; the cases show that both are skipped in
        // favour of the next source, and that trailing slashes are dropped.
        auto under_root = [&](const char* v) {
            return v && *v == '/' ? root_ + v : v ? std::string(v) : std::string();
        };
        const std::string appdata = under_root(c.appdata), xdg = under_root(c.xdg);
        set("APPDATA", c.appdata ? appdata.c_str() : nullptr);
        set("XDG_CONFIG_HOME", c.xdg ? xdg.c_str() : nullptr);
        const std::string expected = root_ + c.expected;
        EXPECT_EQ(platform::config_folder(), expected) << shown(c.appdata) << " " << shown(c.xdg);
        // Whichever source wins, the folder ends up created with mode 0700.
        EXPECT_EQ(mode(expected), 0700u) << expected;
    }
}

TEST_F(ConfigFolder, CreatesParentsOwnerOnlyAndLeavesExistingAlone) {
    fs::create_directory(root_ + "/shared");
    chmod((root_ + "/shared").c_str(), 0755);
    set("APPDATA", (root_ + "/shared/a/b").c_str());
    EXPECT_EQ(platform::config_folder(), root_ + "/shared/a/b");
    // An existing parent keeps its mode; only folders created by the call get 0700.
    EXPECT_EQ(mode(root_ + "/shared"), 0755u);
    EXPECT_EQ(mode(root_ + "/shared/a"), 0700u);
    EXPECT_EQ(mode(root_ + "/shared/a/b"), 0700u);
}

TEST_F(ConfigFolder, PathIsReturnedWhenItCannotBeCreated) {
    std::ofstream(root_ + "/file") << "x";
    set("APPDATA", (root_ + "/file/sub").c_str());
    // A path below a regular file cannot be created, yet it is still returned and nothing appears.
    EXPECT_EQ(platform::config_folder(), root_ + "/file/sub");
    EXPECT_FALSE(fs::exists(root_ + "/file/sub"));
}
