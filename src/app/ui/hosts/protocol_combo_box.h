#pragma once
// The protocol selector of the wizard and the session options: "SSH2",
// "Telnet" and "Serial", each item carrying its protocol kind.

#include <QComboBox>

class CProtocolComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit CProtocolComboBox(QWidget* parent = nullptr);

    // Selects the item of `kind`; nothing when none carries it.
    void select_kind(int kind);
    int kind() const; // of the selected item, -1 without one
};
