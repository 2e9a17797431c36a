#pragma once
// Answers typed straight into the drawing window (a mouse button may answer
// instead), and the message lines of the text window.
#include <string>
#include <vector>

// Waits for an answer ended by Enter or for a locator event. answered 1 with
// the answer (blank-padded to max); a button gives its code, the pointer
// relative to the current viewport and answered 0 with a blank answer.
void read_answer_or_locator(int& answered, int& code, double& x, double& y, int& outside,
                            std::string& answer, int max);
void write_message_line(const std::string& text, int length);
void write_message_line_value(const char* text, int length);
// At most the text width and length characters, up to a zero byte, to the
// text window while the text output is on.
void text_line_out(int ignored, const char* text, int length);
void set_text_output(int& flag);

namespace yv {
inline constexpr int kEchoSlack = 5;  // the echo holds max + 5 characters
// The lines last passed on to the text window, oldest first (at most 64).
const std::vector<std::string>& textLinesPassed();
void forgetTextLines();
}  // namespace yv
