#pragma once
// A page of an options dialog. A global page edits a working copy of its
// record, so that Cancel leaves the record as it was; OK asks every page
// to validate, then writes the pages that were changed.

#include "base/ui/my_sheet.h"

#include <functional>

class COptDialog : public CMyPage {
    Q_OBJECT
  public:
    using CMyPage::CMyPage;

    // Copies the record into the working copy and shows it.
    virtual void read_options() = 0;
    // Copies the working copy back into the record.
    virtual void write_options() = 0;
    // False when a field is not acceptable; the page has told the user why.
    virtual bool validate_options() { return true; }

    // Shows a refusal under the caption "Error"; replaceable for tests.
    using error_function = std::function<void(const QString& text)>;
    void set_error_reporter(error_function report) { report_error_ = std::move(report); }

  protected:
    void report_error(const QString& text) const;

  private:
    error_function report_error_;
};
