#pragma once
// "Appearance": margin, column limit, line spacing, the size indicator, the
// cursor with its sample, and what new sessions start with.

#include "app/terminal_appearance_param.h"
#include "opt_page.h"
#include "terminal/color_scheme.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class CCursorSample;

class CTerminalAppearanceDlg : public COptDialog {
    Q_OBJECT
  public:
    // `schemes` is the Color Scheme page's working list, which the default
    // scheme is chosen from.
    CTerminalAppearanceDlg(terminal_appearance_param& record,
                           const std::vector<color_scheme>& schemes, QWidget* parent = nullptr);

    void read_options() override;
    void write_options() override;
    bool validate_options() override;
    // Lists the schemes anew, keeping the chosen one where it still exists.
    void refresh_schemes();

    QLineEdit& margin() { return *margin_; }
    QLineEdit& max_column() { return *max_column_; }
    QLineEdit& line_spacing() { return *line_spacing_; }
    QLineEdit& interval() { return *interval_; }
    QComboBox& cursor_style() { return *style_; }
    QComboBox& default_scheme() { return *scheme_; }
    CCursorSample& sample() { return *sample_; }
    const terminal_appearance_param& working() const { return work_; }

  private:
    void show_cursor();
    void select_scheme(const std::string& name);

    terminal_appearance_param& record_;
    const std::vector<color_scheme>& schemes_;
    terminal_appearance_param work_;
    QLineEdit* margin_;
    QLineEdit* max_column_;
    QLineEdit* line_spacing_;
    QCheckBox* indicate_size_;
    QComboBox* style_;
    QLineEdit* interval_;
    QComboBox* scheme_;
    QComboBox* console_;
    CCursorSample* sample_;
};
