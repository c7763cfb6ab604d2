#include "app/language_table.h"
#include "app/new_host_record.h"
#include "app/session_opener.h"
#include "store_fixture.h"

#include <climits>
#include <functional>
#include <sstream>
#include <vector>

namespace {

// Reads `sections` as the content of "GlobalOptions" into the store's records.
void load_global(param_store& store, const std::string& sections) {
    pugi::xml_document doc;
    const std::string text = "<Vantrel><GlobalOptions>" + sections + "</GlobalOptions></Vantrel>";
    ASSERT_TRUE(doc.load_string(text.c_str()));
    store.root().load_tree(doc);
}

host_record host(const std::string& uuid, const std::string& name) {
    host_record record = make_host_record();
    record.uuid = uuid;
    record.name = name;
    return record;
}

// The record's own values as it writes them, without its children.
std::string own_values(const parameter& record) {
    pugi::xml_document doc;
    record.save_fields(doc.append_child(record.element_name().c_str()));
    std::ostringstream text;
    doc.save(text, "", pugi::format_raw);
    return text.str();
}

// A copy of `loaded`, and a fresh record assigned from it, write the same
// values as `loaded` itself, which differ from the defaults.
template <class Record> void expect_copies_carry_every_value(const Record& loaded) {
    SCOPED_TRACE(loaded.element_name());
    const Record copy(loaded);
    EXPECT_EQ(own_values(copy), own_values(loaded));
    Record assigned;
    EXPECT_NE(own_values(assigned), own_values(loaded)) << "the document changes every record";
    assigned = loaded;
    EXPECT_EQ(own_values(assigned), own_values(loaded));
}

class recording_opener : public session_opener {
  public:
    void open_session(const host_record& host) override { opened.push_back(host.name); }
    std::vector<std::string> opened;
};

using OptionRecords = store_fixture;

TEST_F(OptionRecords, EverySectionSurvivesSaveAndLoad) {
    {
        param_store store(folder_, timer_);
        store.system().language = 1;
        store.common_options().disconnect_confirm = false;
        default_session_param& sessions = store.default_session();
        sessions.session_type = default_session_param::open_last;
        host_record remembered = host("0123456789ABCDEF0123456789ABCDEF", "build box");
        remembered.connection.ssh2.password = "s3cret";
        remembered.terminal.font_size = 14;
        sessions.last_sessions = {remembered, host("FEDCBA9876543210FEDCBA9876543210", "router")};
        sessions.custom_sessions = {"AAAA", "BBBB"};
        terminal_opt_param& terminal = store.terminal_options();
        terminal.prompt_multiline_paste = false;
        terminal.paste_lines = 12;
        terminal.hide_on_type = false;
        terminal.expand_select = false;
        terminal.zoom_keys = false;
        terminal.full_screen_key = true;
        terminal_appearance_param& look = store.terminal_appearance();
        look.terminal_margin = 8;
        look.max_column = 132;
        look.line_spacing = 4;
        look.indicate_size = false;
        look.cursor_type = 0;
        look.cursor_interval = 250;
        look.default_color_scheme = "Charcoal";
        look.default_console_type = "linux";
        ASSERT_TRUE(store.save());
    }
    auto store = loaded_store();
    EXPECT_EQ(store->system().language, 1);
    EXPECT_TRUE(store->system().language_set);
    EXPECT_FALSE(store->common_options().disconnect_confirm);
    EXPECT_TRUE(store->common_options().close_confirm);
    const default_session_param& sessions = store->default_session();
    EXPECT_EQ(sessions.session_type, default_session_param::open_last);
    ASSERT_EQ(sessions.last_sessions.size(), 2u);
    EXPECT_EQ(sessions.last_sessions[0].uuid, "0123456789ABCDEF0123456789ABCDEF");
    EXPECT_EQ(sessions.last_sessions[0].name, "build box");
    EXPECT_EQ(sessions.last_sessions[0].connection.ssh2.password, "s3cret");
    EXPECT_EQ(sessions.last_sessions[0].terminal.font_size, 14);
    EXPECT_EQ(sessions.last_sessions[1].name, "router");
    EXPECT_EQ(sessions.custom_sessions, std::vector<std::string>({"AAAA", "BBBB"}));
    const terminal_opt_param& terminal = store->terminal_options();
    EXPECT_FALSE(terminal.prompt_multiline_paste);
    EXPECT_EQ(terminal.paste_lines, 12);
    EXPECT_FALSE(terminal.hide_on_type);
    EXPECT_FALSE(terminal.expand_select);
    EXPECT_TRUE(terminal.select_copy);
    EXPECT_FALSE(terminal.zoom_keys);
    EXPECT_TRUE(terminal.full_screen_key);
    EXPECT_TRUE(terminal.copy_paste_keys && terminal.scroll_keys);
    const terminal_appearance_param& look = store->terminal_appearance();
    EXPECT_EQ(look.terminal_margin, 8);
    EXPECT_EQ(look.max_column, 132);
    EXPECT_EQ(look.line_spacing, 4);
    EXPECT_FALSE(look.indicate_size);
    EXPECT_EQ(look.cursor_type, 0);
    EXPECT_EQ(look.cursor_interval, 250);
    EXPECT_EQ(look.default_color_scheme, "Charcoal");
    EXPECT_EQ(look.default_console_type, "linux");
    EXPECT_EQ(read(document()).find("s3cret"), std::string::npos) << "passwords are sealed";
}

TEST_F(OptionRecords, CopiesCarryEveryValueAndAssignmentKeepsTheTree) {
    place_every_setting();
    auto store = loaded_store();
    expect_copies_carry_every_value(store->system());
    expect_copies_carry_every_value(store->common_options());
    expect_copies_carry_every_value(store->terminal_options());
    expect_copies_carry_every_value(store->terminal_appearance());
    expect_copies_carry_every_value(store->ansi_color());
    expect_copies_carry_every_value(store->color_schemes());
    expect_copies_carry_every_value(store->tftpd_settings());
    expect_copies_carry_every_value(store->dhcpd_settings());
    expect_copies_carry_every_value(store->httpd_settings());

    // The options dialogs assign their working copy back over a record
    // that has sections below it; those stay where they are.
    store->terminal_options() = terminal_opt_param();
    store->terminal_appearance() = terminal_appearance_param();
    store->tftpd_settings().copy_fields(tftpd_param());
    ASSERT_TRUE(store->save());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(document().c_str()));
    const pugi::xml_node options = doc.child("Vantrel").child("GlobalOptions");
    const pugi::xml_node terminal = options.child("TerminalOptions");
    EXPECT_STREQ(terminal.child_value("SelectCopy"), "true");
    const pugi::xml_node look = terminal.child("TerminalAppearance");
    EXPECT_STREQ(look.child_value("Margin"), "3");
    EXPECT_TRUE(look.child("AnsiColor").find_child_by_attribute("Plan", "Name", "Mine & Yours"));
    EXPECT_TRUE(look.child("ColorScheme").find_child_by_attribute("Scheme", "Name", "Night"));
    EXPECT_STREQ(doc.child("Vantrel").child("TinyServer").child("Tftpd").child_value("Port"), "69");
}

TEST_F(OptionRecords, NumbersAreBroughtWithinTheirLimits) {
    using field = std::function<int(const param_store&)>;
    const field margin = [](const param_store& s) {
        return s.terminal_appearance().terminal_margin;
    };
    const field columns = [](const param_store& s) { return s.terminal_appearance().max_column; };
    const field spacing = [](const param_store& s) { return s.terminal_appearance().line_spacing; };
    const field cursor = [](const param_store& s) { return s.terminal_appearance().cursor_type; };
    const field blink = [](const param_store& s) {
        return s.terminal_appearance().cursor_interval;
    };
    const field lines = [](const param_store& s) { return s.terminal_options().paste_lines; };
    const field type = [](const param_store& s) { return s.default_session().session_type; };
    const auto look = [](const std::string& values) {
        return "<TerminalOptions><TerminalAppearance>" + values +
               "</TerminalAppearance></TerminalOptions>";
    };
    const auto paste = [](const std::string& element) {
        return "<TerminalOptions>" + element + "</TerminalOptions>";
    };
    const auto session = [](const std::string& number) {
        return "<CommonOptions><DefaultSession><DefaultSessionType>" + number +
               "</DefaultSessionType></DefaultSession></CommonOptions>";
    };
    const struct {
        int line;
        std::string sections;
        field get;
        int expected;
    } cases[] = {
        {__LINE__, look("<Margin>500</Margin>"), margin, 100},
        {__LINE__, look("<Margin>100</Margin>"), margin, 100},
        {__LINE__, look("<Margin> 12 </Margin>"), margin, 12},
        {__LINE__, look("<Margin>4294967295</Margin>"), margin, 100},
        {__LINE__, look("<Margin>-5</Margin>"), margin, 0},
        {__LINE__, look("<MaxColumn>5</MaxColumn>"), columns, 20},
        {__LINE__, look("<MaxColumn>abc</MaxColumn>"), columns, 20},
        {__LINE__, look("<MaxColumn>4294967295</MaxColumn>"), columns, INT_MAX},
        {__LINE__, look("<LineSpacing>51</LineSpacing>"), spacing, 50},
        {__LINE__, look("<CursorType>7</CursorType>"), cursor, 2},
        {__LINE__, look("<CursorType>1</CursorType>"), cursor, 1},
        {__LINE__, look("<CursorInterval>10</CursorInterval>"), blink, 100},
        {__LINE__, look("<CursorInterval></CursorInterval>"), blink, 100},
        {__LINE__, look("<CursorInterval>100</CursorInterval>"), blink, 100},
        {__LINE__, paste(R"(<PromptMlinePaste Lines="0">true</PromptMlinePaste>)"), lines, 0},
        {__LINE__, paste(R"(<PromptMlinePaste Lines="3000000000">true</PromptMlinePaste>)"), lines,
         INT_MAX},
        {__LINE__, paste("<PromptMlinePaste>true</PromptMlinePaste>"), lines, 5},
        {__LINE__, paste(R"(<Other Lines="9"/>)"), lines, 5},
        {__LINE__, session("2"), type, 2},
        {__LINE__, session("3"), type, 0},
        {__LINE__, session("4294967295"), type, 0},
        {__LINE__, session("one"), type, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        param_store store(folder_, timer_);
        load_global(store, c.sections);
        EXPECT_EQ(c.get(store), c.expected);
    }
}

TEST_F(OptionRecords, OnlyTheExactTextTrueReadsAsTrue) {
    const char* const elements[] = {"CloseConfirm",     "DisconnectConfirm", "ReconnectConfirm",
                                    "PromptMlinePaste", "SelectCopy",        "RightPaste",
                                    "HideOnType",       "WholeSelect",       "ExpandSelect",
                                    "IndicateSize"};
    const std::pair<std::string, bool> texts[] = {
        {"true", true},  {"false", false}, {"TRUE", false},
        {"True", false}, {"1", false},     {"", false},
    };
    for (const auto& [text, expected] : texts) {
        SCOPED_TRACE(text);
        std::string values[std::size(elements)];
        for (std::size_t i = 0; i < std::size(elements); ++i)
            values[i] = "<" + std::string(elements[i]) + ">" + text + "</" + elements[i] + ">";
        param_store store(folder_, timer_);
        load_global(store, "<CommonOptions>" + values[0] + values[1] + values[2] +
                               "</CommonOptions><TerminalOptions>" + values[3] + values[4] +
                               values[5] + values[6] + values[7] + values[8] +
                               "<TerminalAppearance>" + values[9] +
                               "</TerminalAppearance></TerminalOptions>");
        const common_options_param& common = store.common_options();
        const terminal_opt_param& terminal = store.terminal_options();
        const bool read[] = {common.close_confirm,     common.disconnect_confirm,
                             common.reconnect_confirm, terminal.prompt_multiline_paste,
                             terminal.select_copy,     terminal.right_paste,
                             terminal.hide_on_type,    terminal.whole_select,
                             terminal.expand_select,   store.terminal_appearance().indicate_size};
        for (std::size_t i = 0; i < std::size(elements); ++i)
            EXPECT_EQ(read[i], expected) << elements[i];
    }
}

TEST(LanguageTable, UnknownKeysFallBackToEnglish) {
    const std::pair<int, std::uint16_t> cases[] = {
        {0, 0x0409}, {1, 0x0804}, {2, 0x0409}, {-1, 0x0409}};
    for (const auto& [key, langid] : cases) {
        EXPECT_EQ(language_id(key), langid) << key;
        EXPECT_EQ(locale_id(key), std::uint32_t{langid}) << key;
    }
}

TEST(SysParam, OnlyAStoredNameSpelledExactlySetsTheLanguage) {
    const struct {
        const char* element;
        int language;
        bool set;
    } cases[] = {
        {"<Language>English</Language>", 0, true},
        {"<Language>Chinese_Simplified</Language>", 1, true},
        {"<Language>chinese_simplified</Language>", 1, false},
        {"<Language>English </Language>", 1, false},
        {"<Language>简体中文</Language>", 1, false}, // the display name is not stored
        {"", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        sys_param system;
        system.language = 1;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(("<System>" + std::string(c.element) + "</System>").c_str()));
        system.load_tree(doc);
        EXPECT_EQ(system.language, c.language);
        EXPECT_EQ(system.language_set, c.set);
    }
}

TEST(SysParam, AnUnknownKeyWritesNoLanguage) {
    sys_param system;
    system.language = 1;
    pugi::xml_document doc;
    system.save_tree(doc);
    EXPECT_STREQ(doc.child("System").child_value("Language"), "Chinese_Simplified");

    system.language = 7;
    pugi::xml_document unknown;
    system.save_tree(unknown);
    EXPECT_FALSE(unknown.child("System").child("Language"));
}

TEST_F(OptionRecords, LastSessionsAreWrittenOnlyWhileTheyAreTheStartUpChoice) {
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        param_store store(folder_, timer_);
        default_session_param& sessions = store.default_session();
        sessions.session_type = type;
        sessions.last_sessions = {host("11", "a")};
        pugi::xml_document doc;
        sessions.save_tree(doc);
        const pugi::xml_node element = doc.child("DefaultSession");
        EXPECT_EQ(static_cast<bool>(element.child("LastSessions")), type == 1);
        EXPECT_TRUE(element.child("CustomSessions"));
    }
}

TEST_F(OptionRecords, StartupOpensTheChosenSessionsInOrder) {
    const struct {
        int type;
        std::vector<std::string> opened;
    } cases[] = {
        {0, {}},
        {1, {"last one", "last two"}},
        {2, {"beta", "alpha"}}, // the unknown id between them is passed over
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        param_store store(folder_, timer_);
        host_group& catalogue = store.host_manager().root();
        catalogue.nodes.push_back({host("A1", "alpha")});
        catalogue.nodes.push_back({host_group{"nested", {host_node{host("B2", "beta")}}}});
        default_session_param& sessions = store.default_session();
        sessions.session_type = c.type;
        sessions.last_sessions = {host("L1", "last one"), host("L2", "last two")};
        sessions.custom_sessions = {"B2", "DELETED", "A1"};
        recording_opener opener;
        sessions.set_opener(&opener);
        store.root().startup_tree();
        EXPECT_EQ(opener.opened, c.opened);
    }
}

TEST_F(OptionRecords, NewHostsStartFromTheAppearanceOptions) {
    param_store store(folder_, timer_);
    terminal_appearance_param& look = store.terminal_appearance();
    look.default_console_type = "vt100";
    look.default_color_scheme = "Monochrome";
    look.cursor_type = 1;
    look.cursor_interval = 300;

    const host_record made = new_host_record(store);
    EXPECT_EQ(made.uuid.size(), 32u);
    EXPECT_EQ(made.terminal.console_type, "vt100");
    EXPECT_EQ(made.terminal.color_scheme, "Monochrome");
    EXPECT_EQ(made.terminal.cursor_type, 1);
    EXPECT_EQ(made.terminal.cursor_interval, 300);
    EXPECT_EQ(made.terminal.font_name, ""); // the system's fixed-pitch font
    EXPECT_EQ(made.terminal.scrollback, 1000);
    // The scheme's colours are resolved: Monochrome is dark on light, SGR colours off.
    EXPECT_EQ(made.terminal.foreground, 0x0A0A0Au);
    EXPECT_EQ(made.terminal.background, 0xFAFAFAu);
    EXPECT_FALSE(made.terminal.ansi_colors);
}

} // namespace
