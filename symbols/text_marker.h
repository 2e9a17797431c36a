#pragma once
// The opaque-background marker of TrueType texts: a text starting with
// "[[!" is drawn over a box of the background colour.
#include <string>

namespace yv::text_marker {
inline constexpr const char* kMarker = "[[!";
inline constexpr int kNotTrueTypeMessage = 3114, kPickPrompt = 3658;
}  // namespace yv::text_marker

// The text with the marker added, or without it when it had one (at most
// 511 characters).
std::string Toggled_Text_Marker(const std::string& text);
// Picks texts until cancelled and toggles the marker of each one last drawn
// with a TrueType font; other symbols are refused with message 3114.
void Toggle_Text_Marker();
