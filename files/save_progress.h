#pragma once
// The progress of a save on the message line: each step as it is reached,
// painted at once (at most once a frame) so that the user sees it while the
// save runs.
#include <string_view>

// Message n and message 2796 ("- please wait") as one line.
void Show_Save_Progress(int n);
// A line of up to 256 characters.
void Show_Save_Line(std::string_view text);
