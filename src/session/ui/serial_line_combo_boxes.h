#pragma once
// The fixed-choice selectors of a serial line: data bits, parity and stop
// bits. Each item carries the value that serial_param stores.

#include <QComboBox>
#include <QString>
#include <initializer_list>
#include <utility>

class CValueComboBox : public QComboBox {
    Q_OBJECT
  public:
    // Selects the item carrying `value`; nothing when none does.
    void select_value(int value);
    // The value of the selected item, -1 when none is selected.
    int value() const;

  protected:
    CValueComboBox(std::initializer_list<std::pair<QString, int>> items, QWidget* parent);
};

// "5" to "8": 5 to 8.
class CDatabitsComboBox : public CValueComboBox {
    Q_OBJECT
  public:
    explicit CDatabitsComboBox(QWidget* parent = nullptr);
};

// "None", "Odd", "Even", "Mark", "Space" in the user's language: 0 to 4.
class CParityComboBox : public CValueComboBox {
    Q_OBJECT
  public:
    explicit CParityComboBox(QWidget* parent = nullptr);
};

// "1", "1.5", "2": 0 to 2.
class CStopbitsComboBox : public CValueComboBox {
    Q_OBJECT
  public:
    explicit CStopbitsComboBox(QWidget* parent = nullptr);
};
