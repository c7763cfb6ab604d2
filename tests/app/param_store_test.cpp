#include "store_fixture.h"

#include <algorithm>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using names = std::vector<std::string>;

names child_names(pugi::xml_node node) {
    names result;
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element) result.emplace_back(child.name());
    return result;
}

unsigned mode_of(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

names folder_entries(const std::string& folder) {
    names result;
    for (const auto& entry : fs::directory_iterator(folder))
        result.push_back(entry.path().filename().string());
    std::sort(result.begin(), result.end());
    return result;
}

const char* const good_document = R"(<Vantrel><GlobalOptions>
  <CommonOptions><CloseConfirm>false</CloseConfirm></CommonOptions>
  <System><Language>Chinese_Simplified</Language></System>
</GlobalOptions></Vantrel>)";

using ParamStore = store_fixture;

TEST_F(ParamStore, WritesTheFrameInItsOrderWithOwnValuesBeforeChildSections) {
    param_store store(folder_, timer_);
    ASSERT_TRUE(store.save());

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(document().c_str()));
    EXPECT_EQ(child_names(doc), names({"Vantrel"}));
    const pugi::xml_node root = doc.child("Vantrel");
    EXPECT_EQ(child_names(root),
              names({"GlobalOptions", "TinyServer", "HostManager", "ButtonBar"}));
    const pugi::xml_node global = root.child("GlobalOptions");
    EXPECT_EQ(child_names(global), names({"CommonOptions", "TerminalOptions", "System"}));
    EXPECT_EQ(child_names(global.child("CommonOptions")),
              names({"CloseConfirm", "DisconnectConfirm", "ReconnectConfirm", "ZmodemAutoStart",
                     "TransferFolder", "DefaultSession"}));
    EXPECT_EQ(child_names(global.child("CommonOptions").child("DefaultSession")),
              names({"DefaultSessionType", "CustomSessions"}));
    const pugi::xml_node terminal = global.child("TerminalOptions");
    EXPECT_EQ(child_names(terminal),
              names({"PromptMlinePaste", "ExpandSelect", "WholeSelect", "HideOnType", "RightPaste",
                     "SelectCopy", "TerminalAppearance"}));
    EXPECT_STREQ(terminal.child("PromptMlinePaste").attribute("Lines").value(), "5");
    EXPECT_EQ(
        child_names(terminal.child("TerminalAppearance")),
        names({"Margin", "MaxColumn", "LineSpacing", "IndicateSize", "CursorType", "CursorInterval",
               "DefaultColorScheme", "DefaultConsoleType", "AnsiColor", "ColorScheme"}));
    EXPECT_STREQ(global.child("System").child_value("Language"), "English");
    EXPECT_EQ(child_names(root.child("TinyServer")), names({"Tftpd", "Dhcpd", "Httpd"}));
}

TEST_F(ParamStore, WithoutFilesKeepsDefaultsAndTheFirstSaveWritesTwoEqualPrivateFiles) {
    param_store store(folder_, timer_);
    EXPECT_FALSE(store.load());
    EXPECT_FALSE(store.system().language_set);
    EXPECT_EQ(store.terminal_appearance().max_column, 256);

    // Files left world-readable by an older version are tightened too.
    write(document(), "old");
    write(backup(), "old");
    chmod(document().c_str(), 0644);
    chmod(backup().c_str(), 0644);

    ASSERT_TRUE(store.save());
    const std::string text = read(document());
    EXPECT_EQ(text, read(backup()));
    EXPECT_EQ(text.rfind("<Vantrel>", 0), 0u) << "no byte-order mark, no declaration";
    EXPECT_EQ(mode_of(document()), 0600u);
    EXPECT_EQ(mode_of(backup()), 0600u);
    EXPECT_EQ(folder_entries(folder_), names({"Vantrel.conf", "Vantrel.conf.bak"}));

    auto reloaded = loaded_store();
    EXPECT_TRUE(reloaded->system().language_set);
}

TEST_F(ParamStore, FallsBackToTheBackupWhenTheDocumentIsUnusable) {
    const auto text = [this](const char* content) {
        return [this, content] { write(document(), content); };
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"not well-formed", text("<Vantrel><GlobalOptions><System>")},
        {"empty", text("")},
        {"another root", text("<Other><GlobalOptions><System><Language>English</Language>"
                              "</System></GlobalOptions></Other>")},
        {"a folder", [this] { fs::create_directory(document()); }},
        {"a pipe", [this] { mkfifo(document().c_str(), 0600); }}, // must not block the start
    };
    for (const auto& [what, make_document] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(document());
        make_document();
        write(backup(), good_document);
        auto store = std::make_unique<param_store>(folder_, timer_);
        EXPECT_TRUE(store->load());
        EXPECT_EQ(store->system().language, 1);
        EXPECT_FALSE(store->common_options().close_confirm);

        fs::remove(backup());
        store = std::make_unique<param_store>(folder_, timer_);
        EXPECT_FALSE(store->load());
        EXPECT_FALSE(store->system().language_set);
        EXPECT_TRUE(store->common_options().close_confirm);
    }
}

TEST_F(ParamStore, ReadsSectionsAndValuesInAnyOrderFirstOccurrenceWins) {
    write(document(), R"(<?xml version="1.0" encoding="UTF-8"?>
<Vantrel>
  <Unknown><GlobalOptions><System><Language>English</Language></System></GlobalOptions></Unknown>
  <HostManager/>
  <GlobalOptions>
    <System><Extra/><Language>Chinese_Simplified</Language></System>
    <TerminalOptions>
      <TerminalAppearance><CursorType>1</CursorType><Margin>7</Margin><Margin>9</Margin></TerminalAppearance>
      <SelectCopy>false</SelectCopy>
    </TerminalOptions>
    <CommonOptions>
      <DefaultSession><DefaultSessionType>2</DefaultSessionType></DefaultSession>
      <ReconnectConfirm>false</ReconnectConfirm><CloseConfirm>false</CloseConfirm>
    </CommonOptions>
    <CommonOptions><DisconnectConfirm>false</DisconnectConfirm></CommonOptions>
  </GlobalOptions>
  <GlobalOptions><System><Language>English</Language></System></GlobalOptions>
</Vantrel>)");
    auto store = loaded_store();
    EXPECT_EQ(store->system().language, 1);
    EXPECT_EQ(store->terminal_appearance().terminal_margin, 7);
    EXPECT_EQ(store->terminal_appearance().cursor_type, 1);
    EXPECT_FALSE(store->terminal_options().select_copy);
    EXPECT_EQ(store->default_session().session_type, 2);
    EXPECT_FALSE(store->common_options().reconnect_confirm);
    EXPECT_FALSE(store->common_options().close_confirm);
    EXPECT_TRUE(store->common_options().disconnect_confirm);
}

// A stored host that names no terminal settings takes them from the
// Terminal Appearance options, wherever they stand in the document.
TEST_F(ParamStore, AHostWithoutTerminalSettingsTakesTheAppearanceOptions) {
    write(document(), R"(<Vantrel>
  <HostManager><HostGroup Name="All Hosts">
    <Host Uuid="u1" Name="bare" View="0" Protocol="Telnet"><Hostname>box</Hostname></Host>
    <Host Uuid="u2" Name="own" View="0" Protocol="Telnet"><ConsoleType>linux</ConsoleType></Host>
  </HostGroup></HostManager>
  <GlobalOptions><TerminalOptions><TerminalAppearance>
    <CursorType>0</CursorType><CursorInterval>250</CursorInterval>
    <DefaultConsoleType>vt100</DefaultConsoleType>
  </TerminalAppearance></TerminalOptions></GlobalOptions>
</Vantrel>)");
    auto store = loaded_store();
    const host_record* bare = store->host_manager().find_host("u1");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->terminal.console_type, "vt100");
    EXPECT_EQ(bare->terminal.cursor_type, 0);
    EXPECT_EQ(bare->terminal.cursor_interval, 250);
    const host_record* own = store->host_manager().find_host("u2");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->terminal.console_type, "linux");
    EXPECT_EQ(own->terminal.cursor_interval, 250);
}

TEST_F(ParamStore, RepeatedChangesWithinTheDelayGiveOneSave) {
    param_store store(folder_, timer_);
    for (int margin = 1; margin <= 5; ++margin) {
        store.terminal_appearance().terminal_margin = margin;
        store.schedule_save();
    }
    EXPECT_EQ(timer_.starts, 1);
    EXPECT_EQ(timer_.last_delay, std::chrono::milliseconds(3000));
    EXPECT_FALSE(fs::exists(document()));

    timer_.fire();
    EXPECT_EQ(loaded_store()->terminal_appearance().terminal_margin, 5);
    EXPECT_FALSE(timer_.pending());

    store.schedule_save();
    EXPECT_EQ(timer_.starts, 2) << "a change after the save schedules the next one";
}

TEST_F(ParamStore, ExitWritesAPendingSaveAtOnceAndOnlyThen) {
    {
        param_store store(folder_, timer_);
        store.flush_pending_save();
        EXPECT_FALSE(fs::exists(document()));

        store.common_options().close_confirm = false;
        store.schedule_save();
        store.flush_pending_save();
        EXPECT_FALSE(timer_.pending());
    }
    EXPECT_FALSE(loaded_store()->common_options().close_confirm);
}

TEST_F(ParamStore, DroppingTheStoreCancelsItsPendingSave) {
    {
        param_store store(folder_, timer_);
        store.schedule_save();
    }
    EXPECT_FALSE(timer_.pending()) << "the callback would reach a destroyed store";
}

TEST_F(ParamStore, AFailedWriteLeavesTheDocumentIntact) {
    write(document(), good_document);
    // As root no permission stops a write, so the backup path is made
    // unwritable in ways that hold for root as well.
    fs::create_directory(backup());
    param_store store(folder_, timer_);
    EXPECT_FALSE(store.save());
    EXPECT_EQ(read(document()), good_document);

    fs::remove(backup());
    if (fs::exists("/dev/full")) { // every write fails as on a full disk
        fs::create_symlink("/dev/full", backup());
        EXPECT_FALSE(store.save());
        EXPECT_EQ(read(document()), good_document);
        fs::remove(backup());
    }
    EXPECT_EQ(folder_entries(folder_), names({"Vantrel.conf"})) << "no temporary file left";
}

// Every <Password> text of `document` replaced by what it opens to under
// `box`: a password is sealed anew, with a fresh nonce, at every save.
std::string with_passwords_opened(std::string document, const platform::secret_box& box) {
    const std::string open_tag = "<Password>", close_tag = "</Password>";
    for (std::size_t at = document.find(open_tag); at != std::string::npos;
         at = document.find(open_tag, at + 1)) {
        const std::size_t begin = at + open_tag.size();
        const std::size_t end = document.find(close_tag, begin);
        if (end == std::string::npos) break;
        const std::string sealed = document.substr(begin, end - begin);
        EXPECT_TRUE(sealed.starts_with("v1:")) << sealed;
        document.replace(begin, end - begin, box.open(sealed).value_or("(does not open)"));
    }
    return document;
}

// A document the program wrote with every setting away from its default,
// passwords sealed under a known key: reading it and saving again gives the
// same bytes, so no value is lost or reshaped on the way through the records.
TEST_F(ParamStore, ASavedDocumentIsWrittenBackByteForByte) {
    const std::string fixture = place_every_setting();
    ASSERT_FALSE(fixture.empty());

    auto store = loaded_store();
    ASSERT_TRUE(store->save());
    const platform::secret_box box(file("key"));
    const std::string expected = with_passwords_opened(fixture, box);
    EXPECT_NE(expected.find("<Password>hunter2 <&></Password>"), std::string::npos);
    EXPECT_EQ(with_passwords_opened(read(document()), box), expected);
}

// The limits every load must leave the records within, whatever it read.
void expect_within_limits(const param_store& store) {
    const terminal_appearance_param& look = store.terminal_appearance();
    EXPECT_GE(look.terminal_margin, 0);
    EXPECT_LE(look.terminal_margin, 100);
    EXPECT_GE(look.max_column, 20);
    EXPECT_GE(look.line_spacing, 0);
    EXPECT_LE(look.line_spacing, 50);
    EXPECT_GE(look.cursor_type, 0);
    EXPECT_LE(look.cursor_type, 2);
    EXPECT_GE(look.cursor_interval, 100);
    EXPECT_GE(store.terminal_options().paste_lines, 0);
    EXPECT_GE(store.default_session().session_type, 0);
    EXPECT_LE(store.default_session().session_type, 2);
}

TEST_F(ParamStore, SurvivesDeepNestingOfUnknownElements) {
    constexpr std::size_t depth = 10 * 1024 * 1024 / 7; // "<x>" and "</x>": 10 MB in all
    std::string text = "<Vantrel><GlobalOptions>";
    text.reserve(depth * 7 + 200);
    for (std::size_t i = 0; i < depth; ++i)
        text += "<x>";
    for (std::size_t i = 0; i < depth; ++i)
        text += "</x>";
    text += "<System><Language>Chinese_Simplified</Language></System></GlobalOptions></Vantrel>";
    write(document(), text);
    auto store = loaded_store();
    EXPECT_EQ(store->system().language, 1);
}

std::vector<pugi::xml_node> all_elements(pugi::xml_node root) {
    std::vector<pugi::xml_node> found;
    std::vector<pugi::xml_node> pending{root};
    while (!pending.empty()) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        found.push_back(node);
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) pending.push_back(child);
    }
    return found;
}

// Elements of a full document renamed, duplicated, dropped and given
// hostile values and attributes: every variant loads what it can, keeps
// the limits and can be written again.
TEST_F(ParamStore, SurvivesMutatedDocuments) {
    pugi::xml_document seed;
    {
        param_store store(folder_, timer_);
        store.default_session().session_type = default_session_param::open_last;
        host_record remembered = make_host_record();
        remembered.connection.ssh2.password = "pw";
        store.default_session().last_sessions = {remembered};
        store.default_session().custom_sessions = {remembered.uuid};
        store.host_manager().root().nodes.push_back({remembered});
        ASSERT_TRUE(store.save());
        ASSERT_TRUE(seed.load_file(document().c_str()));
    }
    std::vector<std::string> known_names;
    for (pugi::xml_node node : all_elements(seed.document_element())) {
        known_names.emplace_back(node.name());
        for (pugi::xml_attribute attribute : node.attributes())
            known_names.emplace_back(attribute.name());
    }
    const std::string values[] = {"",
                                  "true",
                                  "TRUE",
                                  "-1",
                                  "0",
                                  "2",
                                  "3",
                                  "4294967295",
                                  "99999999999999999999",
                                  "abc",
                                  "#FFFFFFFF",
                                  "#1,#2",
                                  " 7",
                                  "\xff\xfe",
                                  "v1:AAAA",
                                  std::string(100000, 'A')};
    std::mt19937 random(20240521);
    const auto pick = [&random](const auto& list) -> const auto& {
        return list[random() % std::size(list)];
    };
    for (int round = 0; round < 2000; ++round) {
        pugi::xml_document doc;
        doc.reset(seed);
        for (int edits = 1 + random() % 4; edits > 0; --edits) {
            const std::vector<pugi::xml_node> elements = all_elements(doc.document_element());
            pugi::xml_node target = pick(elements);
            switch (random() % 5) {
            case 0: target.text().set(pick(values).c_str()); break;
            case 1: {
                const std::string& name = pick(known_names);
                pugi::xml_attribute attribute = target.attribute(name.c_str());
                if (!attribute) attribute = target.append_attribute(name.c_str());
                attribute.set_value(pick(values).c_str());
                break;
            }
            case 2: target.parent().insert_copy_before(target, target); break;
            case 3: target.parent().remove_child(target); break;
            case 4: target.set_name(pick(known_names).c_str()); break;
            }
            if (!doc.document_element()) break;
        }
        param_store store(folder_, timer_);
        store.root().load_tree(doc);
        expect_within_limits(store);
        pugi::xml_document again;
        store.root().save_tree(again);
        if (HasFailure()) {
            std::ostringstream text;
            doc.save(text);
            ADD_FAILURE() << "round " << round << ":\n" << text.str().substr(0, 4000);
            return;
        }
    }
}

} // namespace
