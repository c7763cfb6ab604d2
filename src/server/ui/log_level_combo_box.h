#pragma once
// The log-level selector: "Debug", "Information", "Error", "Disabled"; the
// index of the chosen entry is the level.

#include <QComboBox>

class CLogLevelComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit CLogLevelComboBox(QWidget* parent = nullptr);

    void set_level(int level) { setCurrentIndex(level); }
    int level() const { return currentIndex(); }
};
