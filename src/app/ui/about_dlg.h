#pragma once
// The About box: a sheet with the program's version and licence, the
// notices of the libraries it is built on, its change list, and the page
// that thanks its contributors.

#include "base/ui/my_sheet.h"

class QGroupBox;
class QLabel;
class QTextBrowser;

class CAboutPage : public CMyPage {
    Q_OBJECT
  public:
    explicit CAboutPage(QWidget* parent = nullptr);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();

    QLabel* version_;
    QTextBrowser* licence_;
    QLabel* home_link_;
};

class CThirdPartyPage : public CMyPage {
    Q_OBJECT
  public:
    explicit CThirdPartyPage(QWidget* parent = nullptr);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();

    QTextBrowser* notices_;
};

class CChangeListPage : public CMyPage {
    Q_OBJECT
  public:
    explicit CChangeListPage(QWidget* parent = nullptr);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();

    QTextBrowser* changes_;
};

// Shows either the contributors or the donation picture; the
// link under them switches between the two.
class CContributionPage : public CMyPage {
    Q_OBJECT
  public:
    explicit CContributionPage(QWidget* parent = nullptr);

    void toggle_view();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();

    bool showing_donation_ = false;
    QWidget* contributors_view_;
    QWidget* donation_view_;
    QLabel* thanks_;
    QLabel* note_;
    QLabel* toggle_link_;
    QGroupBox* contributor_group_;
};

class CAboutSheet : public CMySheet {
    Q_OBJECT
  public:
    explicit CAboutSheet(QWidget* parent = nullptr);
};
