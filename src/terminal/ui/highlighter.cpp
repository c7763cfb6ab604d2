#include "highlighter.h"

#include <algorithm>

namespace {

// Lines seen while scrolling a long scrollback; past this the cache starts
// again rather than grow with the output.
constexpr std::size_t cache_limit = 4096;

QRegularExpression expression_of(const highlight_rule& rule) {
    const QString pattern = QString::fromStdString(rule.pattern);
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (!rule.match_case) options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(rule.regex ? pattern : QRegularExpression::escape(pattern), options);
}

// The cell of every unit of the row's text, and one past the last cell.
std::vector<int> unit_cells(const painted_row& row) {
    std::vector<int> cells;
    int start = 0;
    for (const text_run& run : row) {
        for (const int column : run.columns)
            cells.push_back(start + column);
        start += run.length;
    }
    cells.push_back(start);
    return cells;
}

// Splits `run` at `cell` (counted from its first cell): `run` keeps the
// cells before, the returned run the rest.
text_run split_run(text_run& run, int cell) {
    text_run tail = run;
    const auto first_tail =
        std::find_if(run.columns.begin(), run.columns.end(), [cell](int c) { return c >= cell; });
    const auto units = static_cast<std::size_t>(first_tail - run.columns.begin());
    tail.text = run.text.substr(units);
    tail.columns.assign(run.columns.begin() + static_cast<std::ptrdiff_t>(units),
                        run.columns.end());
    for (int& c : tail.columns)
        c -= cell;
    tail.length = run.length - cell;
    run.text.resize(units);
    run.columns.resize(units);
    run.length = cell;
    return tail;
}

color_spec direct(colorref c) {
    return color_spec::direct(static_cast<std::uint8_t>(c & 0xFF),
                              static_cast<std::uint8_t>((c >> 8) & 0xFF),
                              static_cast<std::uint8_t>((c >> 16) & 0xFF));
}

void paint_run(text_run& run, const highlight_rule& rule) {
    // Selected runs have their reverse bit turned round: the selection
    // stays visible over a highlight.
    const bool reversed = (run.flags & flag_reverse) != 0;
    if (rule.foreground) (reversed ? run.bg : run.fg) = direct(*rule.foreground);
    if (rule.background) (reversed ? run.fg : run.bg) = direct(*rule.background);
    if (rule.bold) run.flags |= flag_bold;
    run.blank = false;
}

// Paints the cells [first, end) of `row` with `rule`.
void paint_span(painted_row& row, int first, int end, const highlight_rule& rule) {
    int start = 0;
    for (std::size_t i = 0; i < row.size() && start < end; ++i) {
        const int run_end = start + row[i].length;
        if (run_end <= first) {
            start = run_end;
            continue;
        }
        if (start < first) { // the span begins inside this run
            row.insert(row.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                       split_run(row[i], first - start));
            start = first;
            continue;
        }
        if (run_end > end) // the span ends inside this run
            row.insert(row.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                       split_run(row[i], end - start));
        paint_run(row[i], rule);
        start += row[i].length;
    }
}

} // namespace

void highlighter::set_rules(const highlight_settings& settings) {
    if (settings == settings_) return;
    settings_ = settings;
    rules_.clear();
    cache_.clear();
    if (!settings.enabled) return;
    for (const highlight_rule& rule : settings.rules) {
        QRegularExpression expression = expression_of(rule);
        if (rule.pattern.empty() || !expression.isValid()) continue;
        expression.optimize();
        rules_.push_back({std::move(expression), rule});
    }
}

const std::vector<highlighter::span>& highlighter::spans_of(const painted_row& row) {
    std::u16string text = text_of(row);
    if (const auto found = cache_.find(text); found != cache_.end()) return found->second;
    if (cache_.size() >= cache_limit) cache_.clear();
    std::vector<span> spans;
    if (!rules_.empty() && !text.empty()) {
        const std::vector<int> cells = unit_cells(row);
        const QString line = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
        for (std::size_t r = 0; r < rules_.size(); ++r) {
            QRegularExpressionMatchIterator it = rules_[r].expression.globalMatch(line);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                if (m.capturedLength() == 0) continue; // an empty match paints nothing
                spans.push_back({cells[static_cast<std::size_t>(m.capturedStart())],
                                 cells[static_cast<std::size_t>(m.capturedEnd())],
                                 static_cast<int>(r)});
            }
        }
    }
    return cache_.emplace(std::move(text), std::move(spans)).first->second;
}

void highlighter::apply(std::vector<painted_row>& rows) {
    if (rules_.empty()) return;
    for (painted_row& row : rows)
        for (const span& s : spans_of(row))
            if (s.end > s.first) paint_span(row, s.first, s.end, rules_[s.rule].rule);
}

QString highlight_pattern_error(const highlight_rule& rule) {
    const QRegularExpression expression = expression_of(rule);
    return expression.isValid() ? QString() : expression.errorString();
}
