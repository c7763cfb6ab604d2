#pragma once
// The session's "Appearance" page: colour scheme, encoding, cursor and
// font. Every change goes straight into the session's terminal settings;
// editing or adding a scheme changes the configuration at once.

#include "opt_page.h"
#include "session/host_record.h"

class QComboBox;
class QLineEdit;
class CCursorSample;
class param_store;

class CSessionTerminalAppearanceDlg : public COptDialog {
    Q_OBJECT
  public:
    CSessionTerminalAppearanceDlg(param_store& store, host_record& host, QWidget* parent = nullptr);

    void read_options() override;
    void write_options() override {} // every change is stored as it is made

    QComboBox& scheme() { return *scheme_; }
    QComboBox& encoding() { return *encoding_; }
    QLineEdit& interval() { return *interval_; }
    CCursorSample& sample() { return *sample_; }
    void choose_scheme(int index);

  signals:
    // A scheme of the configuration was edited: open sessions take it.
    void schemes_edited();

  private:
    void fill_schemes();
    void show_sample();
    void choose_font();
    void edit_scheme();
    void new_scheme();

    param_store& store_;
    host_record& host_;
    QComboBox* scheme_;
    QComboBox* encoding_;
    QComboBox* style_;
    QLineEdit* interval_;
    CCursorSample* sample_;
};
