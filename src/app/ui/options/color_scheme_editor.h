#pragma once
// The scheme editor, "Color Scheme: <name>": foreground, background,
// whether SGR colours show and from which plan, whether bold text takes the
// bright colours, with a sample list drawn in the scheme's own colours.

#include "terminal/color_scheme.h"

#include <QDialog>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class CColorSwatch;

class CNewColorSchemeDlg : public QDialog {
    Q_OBJECT
  public:
    // Edits `scheme`; `stored` is the scheme as the configuration has it,
    // which Reset restores (none for a new scheme). `plans` outlives the dialog.
    CNewColorSchemeDlg(color_scheme scheme, std::optional<color_scheme> stored,
                       const std::vector<ansi_color_plan>& plans, QWidget* parent = nullptr);

    const color_scheme& scheme() const { return scheme_; }

    QListWidget& sample() { return *sample_; }
    QRadioButton& ansi_button() { return *ansi_; }
    QRadioButton& monochrome_button() { return *monochrome_; }
    QComboBox& plan() { return *plan_; }
    QCheckBox& bold_as_bright_box() { return *bold_as_bright_; }
    QPushButton& reset_button() { return *reset_; }

  private:
    void show_scheme();
    void show_sample();

    color_scheme scheme_;
    std::optional<color_scheme> stored_;
    const std::vector<ansi_color_plan>& plans_;
    QRadioButton* monochrome_;
    QRadioButton* ansi_;
    QComboBox* plan_;
    QCheckBox* bold_as_bright_;
    CColorSwatch* foreground_;
    CColorSwatch* background_;
    QPushButton* reset_;
    QListWidget* sample_;
};
