#pragma once
// Paints a session's highlighting rules over the rows the view shows. It
// works on the view's copy of the rows, so the screen, copy, find and the
// log are untouched. The rules are compiled once when they change, and the
// spans found in a line are kept by the line's text: scrolling back over the
// same lines does not run the expressions again.

#include "terminal/highlight_rules.h"
#include "terminal/screen_snapshot.h"

#include <QRegularExpression>
#include <string>
#include <unordered_map>
#include <vector>

class highlighter {
  public:
    // A span of cells [first, end) that rule `rule` paints.
    struct span {
        int first;
        int end;
        int rule;
    };

    // Compiles the rules unless they are the ones in use; a rule whose
    // expression does not compile is skipped.
    void set_rules(const highlight_settings& settings);
    // Paints the rules into `rows`: the runs a span covers are split at its
    // edges and take the rule's colours and weight.
    void apply(std::vector<painted_row>& rows);
    // The spans of a row, as apply paints them; later rules win where spans overlap.
    const std::vector<span>& spans_of(const painted_row& row);

  private:
    struct compiled {
        QRegularExpression expression;
        highlight_rule rule;
    };

    highlight_settings settings_{false, {}};
    std::vector<compiled> rules_;
    std::unordered_map<std::u16string, std::vector<span>> cache_;
};

// The error an expression has, or an empty text when it compiles; the rule
// editor refuses a rule with one.
QString highlight_pattern_error(const highlight_rule& rule);
