#pragma once
// The small message services through which the DWG kit frame and the import
// readers talk to the user: catalogue messages as lines of the text window
// (most with a beep), as message boxes, and as message lines. Catalogue texts
// used with values go through the checked formatter (catalogue_format.h).
#include <string_view>

// Message n cut at its trimmed length (at most 72 characters), in a buffer
// that the next call overwrites.
const char* dwg_msg_text(int n);
// Message n filled with one integer; beep; a line of the text window.
void dwg_msg_beep(int n, int value);
// Message n, one blank, the text; beep; a line of the text window. Nothing
// without a text.
void dwg_msg_text_line(int n, const char* text);
// Message n; beep; a line of the text window.
void dwg_msg_line(int n);
// Beep; the text as a line of the text window.
void dwg_text_line(std::string_view text);
// Message n as a line of the text window, without a beep.
void dwg_msg_line_quiet(int n);
// Message 2413 filled with the value; beep; a line of the text window.
void dwg_msg_skipped(int value);
void dwg_msg_skipped(const char* kind);
// Message box with the exclamation icon: text message n, caption message m.
void dwg_msg_box(int n, int m);
// Message box with the exclamation icon: the text, caption message n.
void dwg_text_box(int n, std::string_view text);
// Messages first to first + count - 1 (Show_Message_Lines).
void dwg_show_lines(int count, int first, int mode);
