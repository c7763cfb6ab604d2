/*
 * Checks secret_box, which seals a password into text that starts with "v1:" under a key file and
 * opens such text back, and make_uuid. Each seal uses a fresh nonce. The key file is 32 bytes with
 * mode 0600 and is created on the first non-empty seal without leaving a temporary file. Sealing
 * stores nothing when the key path is a missing folder, a file of the wrong size or a link.
 * Opening refuses changed or foreign text, accepts an older form without any key, and narrows a
 * key readable by others to 0600.
 */
#include "platform/secret_box.h"
#include "platform/uuid.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class SecretBox : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.made());
        folder_ = temp_.string();
        key_ = folder_ + "/key";
    }

    static unsigned mode(const std::string& path) {
        struct stat st {};
        return stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
    }

    test_support::temp_folder temp_{"vantrel-secret"};

    std::string folder_;
    std::string key_;
};

TEST_F(SecretBox, SealsUnderANewOwnerOnlyKeyAndOpensWithTheSameKeyFile) {
    const std::string password = "pa55 w\xC3\xB6rd";
    std::string sealed, again;
    {
        const platform::secret_box box(key_);
        sealed = box.seal(password);
        again = box.seal(password);
        // The box that sealed the text can open it straight away.
        EXPECT_EQ(box.open(sealed), password);
    }
    EXPECT_EQ(sealed.rfind("v1:", 0), 0u) << sealed;
    EXPECT_EQ(sealed.find("pa55"), std::string::npos);
    // Because the nonce is fresh each time, two seals of the same password differ.
    EXPECT_NE(sealed, again) << "every seal takes a fresh nonce";
    EXPECT_EQ(mode(key_), 0600u);
    EXPECT_EQ(fs::file_size(key_), 32u);
    // The folder holds only the key after sealing, so the key was written without leaving a
    // temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
        << "no temporary file is left behind";

    const platform::secret_box later(key_);
    EXPECT_EQ(later.open(sealed), password);
    EXPECT_EQ(later.open(again), password);
}

TEST_F(SecretBox, EmptyPasswordNeedsNoKey) {
    const platform::secret_box box(key_);
    EXPECT_EQ(box.seal(""), "");
    EXPECT_EQ(box.open(""), "");
    EXPECT_FALSE(fs::exists(key_));
}

TEST_F(SecretBox, ChangedOrForeignTextsDoNotOpen) {
    const platform::secret_box box(key_);
    const std::string sealed = box.seal("secret");
    const platform::secret_box other(folder_ + "/other-key");
    const std::string foreign = other.seal("secret");
    std::string flipped = sealed;
    // One character of the sealed text is changed; the changed text must then fail to open.
    char& in_ciphertext = flipped[3 + 18]; // after the prefix and the nonce's 16 digits
    in_ciphertext = in_ciphertext == 'A' ? 'B' : 'A';

    // Each entry must give nullopt: a changed character, another key's text, a shortened tag, an
    // empty or too-short body, bad base64 after the prefix, and bad base64 without the prefix.
    const std::string rejected[] = {
        flipped,       foreign,   sealed.substr(0, sealed.size() - 4), // tag cut short
        "v1:",         "v1:AAAA", "v1:not base64!",
        "not base64!", // nor the older form
    };
    for (const std::string& text : rejected)
        EXPECT_EQ(box.open(text), std::nullopt) << text;
    EXPECT_EQ(other.open(foreign), "secret");
}

TEST_F(SecretBox, OpensTheOlderScrambledForm) {
    const platform::secret_box box(key_);
    EXPECT_EQ(box.open("jJqcjZqL"), "secret");
    EXPECT_EQ(box.open("np0AnJs="), "ab") << "the stored form ends at a byte 0xFF";
    EXPECT_FALSE(fs::exists(key_)) << "the older form involves no key";
}

TEST_F(SecretBox, NoPasswordIsStoredWithoutAUsableKey) {
    // A missing folder, a file of the wrong size and a link, even to a good
    // key, are not keys; the file in the way must not be replaced either.
    std::ofstream(folder_ + "/short") << "0123456789";
    // A real key is created first, so that /link points at a good key and is still refused.
    ASSERT_NE(platform::secret_box(key_).seal("x"), "");
    fs::create_symlink(key_, folder_ + "/link");
    for (const char* name : {"/missing/key", "/short", "/link"}) {
        const platform::secret_box box(folder_ + name);
        EXPECT_EQ(box.seal("secret"), "") << name;
    }
    // The wrong-sized file is left as it was, not replaced by a new key.
    EXPECT_EQ(fs::file_size(folder_ + "/short"), 10u);
}

TEST_F(SecretBox, AKeyReadableByOthersIsMadePrivate) {
    std::string sealed = platform::secret_box(key_).seal("secret");
    chmod(key_.c_str(), 0644);
    // A key with mode 0644 still opens the text, and the call sets its mode back to 0600.
    EXPECT_EQ(platform::secret_box(key_).open(sealed), "secret");
    EXPECT_EQ(mode(key_), 0600u);
}

TEST(Uuid, ThirtyTwoUpperCaseHexDigitsAndNeverTheSame) {
    const std::string a = platform::make_uuid(), b = platform::make_uuid();
    ASSERT_EQ(a.size(), 32u);
    // Only upper-case hex digits may appear.
    EXPECT_EQ(a.find_first_not_of("0123456789ABCDEF"), std::string::npos) << a;
    EXPECT_NE(a, b);
}

} // namespace
