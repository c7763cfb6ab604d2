#pragma once
// Printing of a terminal view: its visible screen as it is painted, scaled
// to the page width. The frame's three print commands share one printer, so
// the page set up once is the page printed on; on a machine without a
// printer that printer writes a PDF file named after the session.

class session_frame;
class CTerminalView;
class QPrinter;

// Paints the view's visible screen onto `printer`'s first page.
void print_screen(CTerminalView& view, QPrinter& printer);

// Print (57607), Print Preview (57609) and Print Setup (57606).
void bind_print_commands(session_frame& frame);
