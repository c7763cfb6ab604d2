#pragma once
// Edits one highlighting rule: the text or regular expression, whether case
// matters, the colours and the weight. OK refuses an empty pattern and an
// expression that does not compile, saying why.

#include "terminal/highlight_rules.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class CColorSwatch;

class CHighlightRuleDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CHighlightRuleDlg(const highlight_rule& rule, QWidget* parent = nullptr);

    // The edited rule; valid after OK.
    const highlight_rule& rule() const { return rule_; }

    // Replaces the error message box, for tests.
    void set_error_reporter(std::function<void(const QString&)> report) {
        report_ = std::move(report);
    }

    QLineEdit& pattern() { return *pattern_; }
    QCheckBox& regex() { return *regex_; }

    void accept() override;

  private:
    void refuse(const QString& text);

    highlight_rule rule_;
    std::function<void(const QString&)> report_;
    QLineEdit* pattern_;
    QCheckBox* regex_;
    QCheckBox* match_case_;
    QCheckBox* use_foreground_;
    CColorSwatch* foreground_;
    QCheckBox* use_background_;
    CColorSwatch* background_;
    QCheckBox* bold_;
};
