#pragma once
// Who else reads what a session receives, as text: the printable runs the
// parser writes to the screen, decoded in the session's code page, and the
// line controls among them (CR, LF, TAB, BS). Escape sequences never reach
// it, so a colour change inside a word does not cut the word. Scripts wait
// on this text for prompts and answers.

#include <string_view>

class text_tap {
  public:
    virtual ~text_tap() = default;
    // UTF-8. Called on the session's worker thread under the session's lock:
    // keep it short and take no lock that is held while calling the session.
    virtual void received_text(std::string_view text) = 0;
};
