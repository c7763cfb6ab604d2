#pragma once
// A fresh folder per test for the configuration files, and a save timer
// that fires only when the test says so.

#include "app/param_store.h"
#include "app/save_timer.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>

class manual_timer : public save_timer {
  public:
    void start(std::chrono::milliseconds delay, std::function<void()> callback) override {
        ++starts;
        last_delay = delay;
        callback_ = std::move(callback);
    }
    void stop() override { callback_ = nullptr; }
    bool pending() const override { return callback_ != nullptr; }

    void fire() {
        auto callback = std::exchange(callback_, nullptr);
        callback();
    }

    int starts = 0;
    std::chrono::milliseconds last_delay{};

  private:
    std::function<void()> callback_;
};

class store_fixture : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.made());
        folder_ = temp_.string();
    }

    std::string file(const std::string& name) const { return folder_ + "/" + name; }
    std::string document() const { return file("Vantrel.conf"); }
    std::string backup() const { return file("Vantrel.conf.bak"); }

    static void write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Puts the document with every setting away from its default into the
    // folder, with the key its passwords were sealed under; returns its text.
    std::string place_every_setting() {
        {
            std::ofstream key(file("key"), std::ios::binary);
            for (int i = 0; i < 32; ++i)
                key.put(static_cast<char>(0xA0 + i));
        }
        std::filesystem::permissions(file("key"), std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::owner_write);
        const std::string text = read(VANTREL_FIXTURES "/every_setting.conf");
        write(document(), text);
        return text;
    }

    // A store over the folder's files, loaded when there is something to load.
    std::unique_ptr<param_store> loaded_store() {
        auto store = std::make_unique<param_store>(folder_, timer_);
        store->load();
        return store;
    }

    test_support::temp_folder temp_{"vantrel-store"};

    std::string folder_;
    manual_timer timer_;
};
