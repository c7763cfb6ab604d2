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
