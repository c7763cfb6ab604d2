#include "terminal/ansi_color_param.h"
#include "terminal/apply_scheme.h"
#include "terminal/builtin_colors.h"
#include "terminal/color_scheme_param.h"
#include "terminal/color_text.h"
#include "terminal/resolve_color.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Loads the record from a document whose top level holds `xml`.
template <class Record> void load(Record& record, const std::string& xml) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str())) << xml;
    record.load_tree(doc);
}

template <class Record> std::string saved(const Record& record) {
    pugi::xml_document doc;
    record.save_tree(doc);
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

std::string scheme_xml(const std::string& body) {
    return "<ColorScheme><Scheme" + body + "</Scheme></ColorScheme>";
}

const std::string sixteen = "#1,#2,#3,#4,#5,#6,#7,#8,#9,#A,#B,#C,#D,#E,#F,#10";

// The contrast ratio of two colours as readability guidelines define it:
// (L1 + 0.05) / (L2 + 0.05) of their relative luminances, 1 to 21.
double contrast_ratio(colorref a, colorref b) {
    auto luminance = [](colorref c) {
        auto channel = [](unsigned v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        // colorref keeps red in the low byte.
        return 0.2126 * channel(c & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) +
               0.0722 * channel((c >> 16) & 0xFF);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST(BuiltinSchemes, DefaultTextIsReadableOnItsBackground) {
    EXPECT_NEAR(contrast_ratio(0x000000, 0xFFFFFF), 21.0, 1e-9);
    for (const builtin_scheme& scheme : builtin_schemes)
        EXPECT_GE(contrast_ratio(scheme.foreground, scheme.background), 4.5) << scheme.name;
}

TEST(ColorText, ReadsWhatHashHexAlwaysRead) {
    struct row {
        const char* text;
        std::optional<colorref> value;
    };
    const row rows[] = {
        {"#00BBGGRR", 0xBB}, // stops at the first non-hex digit
        {"#0A0a0A", 0x0A0A0A},
        {"# \t\nff", 0xFF}, // blanks after "#"
        {"#0x1A", 0x1A},
        {"#0X1a", 0x1A},
        {"#+5", 5},
        {"#-1", 0xFFFFFFFF},
        {"#0x", 0},                 // a bare prefix is the 0
        {"#123456789", 0x23456789}, // beyond 32 bits: the low 32 bits
        {"#FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF01", 0xFFFFFF01},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"FF", std::nullopt},
        {" #FF", std::nullopt}, // "#" must come first
        {"#g", std::nullopt},
        {"#-", std::nullopt},
        {"#0xg", 0},
        {"# ", std::nullopt},
    };
    for (const row& r : rows)
        EXPECT_EQ(parse_color(r.text), r.value) << '"' << r.text << '"';
}

TEST(ColorText, WritesEightUpperCaseDigits) {
    EXPECT_EQ(format_color(0), "#00000000");
    EXPECT_EQ(format_color(0xABCDEF), "#00ABCDEF");
    EXPECT_EQ(format_color(0xFFFFFFFF), "#FFFFFFFF");
    EXPECT_EQ(format_palette(builtin_plans[0].colors),
              "#00000000,#000000AA,#0000AA00,#000055AA,#00AA0000,#00AA00AA,#00AAAA00,#00AAAAAA,"
              "#00555555,#005555FF,#0055FF55,#0055FFFF,#00FF5555,#00FF55FF,#00FFFF55,#00FFFFFF");
}

TEST(ColorRecords, StartWithTheBuiltInsInOrder) {
    const ansi_color_param plans;
    const color_scheme_param schemes;
    std::vector<std::string> names;
    for (const auto& p : plans.plans())
        names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"VGA", "CMD", "Terminal.app", "PuTTY", "mIRC",
                                               "xterm", "Charcoal", "Tango"}));
    names.clear();
    for (const auto& s : schemes.schemes())
        names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Monochrome", "Monochrome-Dark", "Standard",
                                               "Charcoal", "Tango"}));
    EXPECT_EQ(schemes.find_scheme("Tango"),
              (color_scheme{"Tango", 0xCFD7D3, 0x22092D, true, "Tango", true}));
}

TEST(ColorRecords, ElementForms) {
    const std::string scheme = "<ColorScheme><Scheme Name=\"Monochrome\">"
                               "<Foreground>#000A0A0A</Foreground>"
                               "<Background>#00FAFAFA</Background>"
                               "<AnsiColorMode>false</AnsiColorMode>"
                               "<AnsiColorPlan>VGA</AnsiColorPlan>"
                               "<BoldAsBright>true</BoldAsBright></Scheme>";
    EXPECT_EQ(saved(color_scheme_param{}).substr(0, scheme.size()), scheme);

    const std::string plan =
        "<AnsiColor><Plan Name=\"VGA\">" + format_palette(builtin_plans[0].colors) + "</Plan>";
    EXPECT_EQ(saved(ansi_color_param{}).substr(0, plan.size()), plan);
}

TEST(ColorRecords, RoundTrip) {
    ansi_color_param plans;
    color_scheme_param schemes;
    ansi_palette mine{};
    for (int i = 0; i < 16; ++i)
        mine[i] = 0x01000000u * i + 0x123456u * i;
    plans.put({"Mine & \"yours\"", mine});
    plans.put({"xterm", mine});
    schemes.put({"Dark <b>", 0x00112233, 0xFF000000, true, "Mine & \"yours\"", false});
    schemes.put({"Standard", 1, 2, false, "no such plan", true});

    ansi_color_param plans_back;
    color_scheme_param schemes_back;
    load(plans_back, saved(plans));
    load(schemes_back, saved(schemes));
    EXPECT_EQ(plans_back.plans(), plans.plans());
    EXPECT_EQ(schemes_back.schemes(), schemes.schemes());
}

TEST(ColorRecords, SchemesThatLoadAndThoseSkipped) {
    struct row {
        const char* what;
        std::string xml;
        std::optional<bool> mode; // nothing: the scheme is passed over
    };
    const std::string colors = "<Foreground>#FF</Foreground><Background>#0x00ff00</Background>";
    const row rows[] = {
        {"complete",
         " Name=\"X\">" + colors +
             "<AnsiColorMode>true</AnsiColorMode><AnsiColorPlan>P</AnsiColorPlan>",
         true},
        {"any order",
         " Name=\"X\"><AnsiColorPlan>P</AnsiColorPlan>"
         "<AnsiColorMode>true</AnsiColorMode>" +
             colors,
         true},
        {"mode other than true",
         " Name=\"X\">" + colors +
             "<AnsiColorMode>True</AnsiColorMode><AnsiColorPlan>P</AnsiColorPlan>",
         false},
        {"empty plan name",
         " Name=\"X\">" + colors + "<AnsiColorMode>true</AnsiColorMode><AnsiColorPlan/>", true},
        {"no AnsiColorPlan", " Name=\"X\">" + colors + "<AnsiColorMode>true</AnsiColorMode>",
         std::nullopt},
        {"no AnsiColorMode", " Name=\"X\">" + colors + "<AnsiColorPlan>P</AnsiColorPlan>",
         std::nullopt},
        {"empty name",
         " Name=\"\">" + colors +
             "<AnsiColorMode>true</AnsiColorMode><AnsiColorPlan>P</AnsiColorPlan>",
         std::nullopt},
        {"no name",
         ">" + colors + "<AnsiColorMode>true</AnsiColorMode><AnsiColorPlan>P</AnsiColorPlan>",
         std::nullopt},
        {"no foreground",
         " Name=\"X\"><Background>#1</Background>"
         "<AnsiColorMode>true</AnsiColorMode><AnsiColorPlan>P</AnsiColorPlan>",
         std::nullopt},
        {"unreadable background",
         " Name=\"X\"><Foreground>#1</Foreground>"
         "<Background>00FF00</Background><AnsiColorMode>true"
         "</AnsiColorMode><AnsiColorPlan>P</AnsiColorPlan>",
         std::nullopt},
    };
    for (const row& r : rows) {
        color_scheme_param schemes;
        load(schemes, scheme_xml(r.xml));
        ASSERT_EQ(schemes.schemes().size(), r.mode ? 6u : 5u) << r.what;
        if (!r.mode) continue;
        const color_scheme& x = schemes.schemes().back();
        EXPECT_EQ(x.name, "X") << r.what;
        EXPECT_EQ(x.foreground, 0xFFu) << r.what;
        EXPECT_EQ(x.background, 0xFF00u) << r.what;
        EXPECT_EQ(x.ansi_color_mode, *r.mode) << r.what;
    }
}

TEST(ColorRecords, PlansThatLoadAndThoseSkipped) {
    struct row {
        const char* what;
        std::string text;
        bool loads;
    };
    const row rows[] = {
        {"sixteen", sixteen, true},
        {"more after the sixteenth", sixteen + ",#11 and so on", true},
        {"bare 0x prefix", "#0x,#2,#3,#4,#5,#6,#7,#8,#9,#A,#B,#C,#D,#E,#F,#10", true},
        {"fifteen", sixteen.substr(0, sixteen.rfind(',')), false},
        {"blank after a comma", "#1, #2,#3,#4,#5,#6,#7,#8,#9,#A,#B,#C,#D,#E,#F,#10", false},
        {"unreadable colour", "#1,#2,#3,#4,#5,#6,#7,#8,#9,#A,#B,#C,#D,#E,#F,#G", false},
        {"empty", "", false},
    };
    for (const row& r : rows) {
        ansi_color_param plans;
        load(plans, "<AnsiColor><Plan Name=\"P\">" + r.text + "</Plan></AnsiColor>");
        ASSERT_EQ(plans.plans().size(), r.loads ? 9u : 8u) << r.what;
        if (r.loads) {
            EXPECT_EQ(plans.find_plan("P").colors[15], 0x10u) << r.what;
        }
    }
}

TEST(ColorRecords, LoadingOverridesByNameAndKeepsTheBuiltIns) {
    color_scheme_param schemes;
    load(schemes, scheme_xml(" Name=\"Tango\"><Foreground>#1</Foreground><Background>#2"
                             "</Background><AnsiColorMode>false</AnsiColorMode><AnsiColorPlan>"
                             "xterm</AnsiColorPlan></Scheme><Scheme Name=\"Mine\">"
                             "<Foreground>#3</Foreground><Background>#4</Background>"
                             "<AnsiColorMode>true</AnsiColorMode><AnsiColorPlan>VGA"
                             "</AnsiColorPlan></Scheme><Scheme Name=\"Mine\">"
                             "<Foreground>#5</Foreground><Background>#6</Background>"
                             "<AnsiColorMode>true</AnsiColorMode><AnsiColorPlan>CMD"
                             "</AnsiColorPlan><BoldAsBright>false</BoldAsBright>"));
    ASSERT_EQ(schemes.schemes().size(), 6u);
    // Without the BoldAsBright element (older documents) bold brightens.
    EXPECT_EQ(schemes.schemes()[4], (color_scheme{"Tango", 1, 2, false, "xterm", true}));
    EXPECT_EQ(schemes.schemes()[5], (color_scheme{"Mine", 5, 6, true, "CMD", false}));
    EXPECT_EQ(schemes.schemes()[0].name, "Monochrome");

    ansi_color_param plans;
    load(plans, "<AnsiColor><Plan Name=\"xterm\">" + sixteen + "</Plan></AnsiColor>");
    ASSERT_EQ(plans.plans().size(), 8u);
    EXPECT_EQ(plans.plans()[5].name, "xterm");
    EXPECT_EQ(plans.plans()[5].colors[0], 1u);
    EXPECT_EQ(find_builtin_plan("xterm")->colors[0], 0u); // what "Reset" goes back to
}

TEST(ColorRecords, OnlyUserEntriesCanBeRemoved) {
    ansi_color_param plans;
    color_scheme_param schemes;
    plans.put({"Mine", {}});
    schemes.put({"Mine", 0, 0, true, "Mine"});

    EXPECT_FALSE(plans.remove("VGA"));
    EXPECT_FALSE(schemes.remove("Monochrome"));
    EXPECT_FALSE(schemes.remove("tango")); // names are case-sensitive
    EXPECT_TRUE(plans.remove("Mine"));
    EXPECT_TRUE(schemes.remove("Mine"));
    EXPECT_FALSE(plans.remove("Mine"));
    EXPECT_EQ(plans.plans().size(), builtin_plans.size());
    EXPECT_EQ(schemes.schemes().size(), builtin_schemes.size());
}

TEST(ApplyScheme, FillsTheSessionColours) {
    const ansi_color_param plans;
    color_scheme_param schemes;
    schemes.put({"Lost plan", 0x111111, 0x222222, true, "Deleted"});
    schemes.put({"On xterm", 0x333333, 0x444444, true, "xterm"});
    terminal_settings s;

    s.color_scheme = "Tango";
    apply_scheme(s, schemes, plans);
    EXPECT_EQ(s.foreground, 0xCFD7D3u);
    EXPECT_EQ(s.background, 0x22092Du);
    EXPECT_TRUE(s.ansi_colors);
    EXPECT_EQ(s.palette, find_builtin_plan("Tango")->colors);

    s.color_scheme = "Deleted long ago";
    apply_scheme(s, schemes, plans);
    EXPECT_EQ(s.foreground, 0x0A0A0Au);
    EXPECT_EQ(s.background, 0xFAFAFAu);
    EXPECT_FALSE(s.ansi_colors);
    ansi_palette all_foreground;
    all_foreground.fill(0x0A0A0A);
    EXPECT_EQ(s.palette, all_foreground);
    EXPECT_EQ(resolve_color(color_spec::palette(1), s.palette), 0x0A0A0Au); // SGR 31 shows nothing

    s.color_scheme = "Lost plan";
    apply_scheme(s, schemes, plans);
    EXPECT_EQ(s.foreground, 0x111111u);
    EXPECT_EQ(s.palette, builtin_plans[0].colors);

    s.color_scheme = "On xterm";
    apply_scheme(s, schemes, plans);
    EXPECT_EQ(resolve_color(color_spec::palette(15), s.palette), 0xFFFFFFu); // SGR 97
    EXPECT_EQ(resolve_color(color_spec::palette(1), s.palette), 0x0000CDu);  // SGR 31
}
