#pragma once
// The dialogs and message boxes of the button bar and its dialogs,
// replaceable so that tests can answer them.

#include <QString>
#include <functional>

class QDialog;

struct bar_prompts {
    // Runs `dialog` modally and returns its result code.
    std::function<int(QDialog& dialog)> run_dialog;
    // A Yes/No question with the question icon; true for Yes.
    std::function<bool(const QString& text, const QString& caption)> ask;
    // A message with the error icon.
    std::function<void(const QString& text, const QString& caption)> error;

    // The program's own: real modal dialogs and message boxes.
    static bar_prompts message_boxes();
};
