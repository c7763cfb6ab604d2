#pragma once
// The received bytes of a terminal tab in hexadecimal beside their text,
// one line of 16 bytes with its offset, shown over the terminal while the
// tab's Hex View is on. It shows what the session's byte_history keeps and
// follows its end; the keyboard stays with the terminal.

#include <QPlainTextEdit>
#include <QTimer>
#include <cstdint>

class byte_history;

class CHexView : public QPlainTextEdit {
    Q_OBJECT
  public:
    // `bytes` outlives the view.
    explicit CHexView(const byte_history& bytes, QWidget* parent = nullptr);

    // Shows the bytes anew when more came, at once or, while they keep
    // coming, a few times a second: a fast stream is not rendered per chunk.
    void refresh();
    void refresh_now();

  private:
    const byte_history& bytes_;
    static constexpr std::uint64_t nothing_shown = ~std::uint64_t{0};
    std::uint64_t shown_ = nothing_shown; // the history's total when last shown
    std::uint64_t first_shown_ = 0;       // the offset of the first line shown
    QTimer later_;
};
