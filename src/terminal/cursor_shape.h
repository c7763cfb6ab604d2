#pragma once
// The caret's shape. Host records keep it as the number stored in
// "CursorType"; the window turns that number into a shape here.

enum class cursor_shape : int { vertical_bar = 0, horizontal_bar = 1, block = 2 };

// A number no shape has (a hand-edited document) shows the default block.
constexpr cursor_shape cursor_shape_of(int stored) {
    switch (stored) {
    case 0: return cursor_shape::vertical_bar;
    case 1: return cursor_shape::horizontal_bar;
    default: return cursor_shape::block;
    }
}

// The caret styles a host chooses with DECSCUSR: 1-2 block, 3-4 underline,
// 5-6 bar (odd ones blink); 0 or anything else leaves the session's own.
constexpr cursor_shape cursor_shape_of_style(int style, cursor_shape session) {
    switch (style) {
    case 1:
    case 2: return cursor_shape::block;
    case 3:
    case 4: return cursor_shape::horizontal_bar;
    case 5:
    case 6: return cursor_shape::vertical_bar;
    default: return session;
    }
}

// The DECSCUSR number of a blinking caret of `shape`, as the view draws it.
constexpr int blinking_style_of(cursor_shape shape) {
    switch (shape) {
    case cursor_shape::horizontal_bar: return 3;
    case cursor_shape::vertical_bar: return 5;
    default: return 1;
    }
}
