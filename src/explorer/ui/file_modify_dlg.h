#pragma once
// The name and permission bits of a remote file or folder: "New" for a
// folder still to make, "Edit" for an entry to rename or change.

#include <QDialog>
#include <array>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;

class CFileMoidfyDlg : public QDialog {
    Q_OBJECT
  public:
    enum class mode { create, edit };

    // Bits 0 in create mode stand for 0755.
    CFileMoidfyDlg(mode kind, const QString& name, int bits, QWidget* parent = nullptr);

    QString name() const;
    int bits() const { return bits_; }

    QLineEdit& name_field() { return *name_; }
    QLineEdit& octal_field() { return *octal_; }
    // The box of permission bit `bit` (0 other execute … 8 owner read).
    QCheckBox& box(int bit) { return *boxes_[static_cast<std::size_t>(bit)]; }
    QDialogButtonBox& buttons() { return *buttons_; }

  private:
    void read_boxes();

    QLineEdit* name_;
    QLineEdit* octal_;
    std::array<QCheckBox*, 9> boxes_{};
    QDialogButtonBox* buttons_;
    int bits_;
};
