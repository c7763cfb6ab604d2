#pragma once
// The forwarding rules of a host as a list with Add, Edit and Remove, for
// the Tunnels pages of the new-host wizard and the session options.

#include "session/forward_rule.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QListWidget;
class QPushButton;

class CTunnelList : public QWidget {
    Q_OBJECT
  public:
    explicit CTunnelList(QWidget* parent = nullptr);

    void set_rules(const std::vector<forward_rule>& rules);
    const std::vector<forward_rule>& rules() const { return rules_; }

    // Asks for a rule in the rule dialog; replaceable for tests.
    using rule_editor = std::function<std::optional<forward_rule>(const forward_rule&)>;
    void set_editor(rule_editor edit) { edit_ = std::move(edit); }

    QListWidget& list() { return *list_; }
    QPushButton& add_button() { return *add_; }
    QPushButton& edit_button() { return *edit_button_; }
    QPushButton& remove_button() { return *remove_; }

  signals:
    void changed();

  private:
    void add();
    void edit();
    void remove();
    void show_rules(int current);
    void update_buttons();

    std::vector<forward_rule> rules_;
    rule_editor edit_;
    QListWidget* list_;
    QPushButton* add_;
    QPushButton* edit_button_;
    QPushButton* remove_;
};
