#pragma once
// "Forwarding Rule": one port-forwarding rule, its type and addresses in
// fields of their own. OK is enabled only while the fields make a rule.

#include "session/forward_rule.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;

class CTunnelRuleDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CTunnelRuleDlg(const forward_rule& rule, QWidget* parent = nullptr);

    // The rule the fields describe; nothing while they describe none.
    std::optional<forward_rule> rule() const;

    QComboBox& kind() { return *kind_; }
    QLineEdit& bind() { return *bind_; }
    QLineEdit& port() { return *port_; }
    QLineEdit& host() { return *host_; }
    QLineEdit& host_port() { return *host_port_; }
    QDialogButtonBox& buttons() { return *buttons_; }

  private:
    void update();

    QComboBox* kind_;
    QLineEdit* bind_;
    QLineEdit* port_;
    QLineEdit* host_;
    QLineEdit* host_port_;
    QDialogButtonBox* buttons_;
};
