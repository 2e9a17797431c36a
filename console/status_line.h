#pragma once
// The status line (Update_Status_Line is declared with the prompt line).
#include <string>
#include <string_view>

namespace yv::status_line {
inline constexpr int kDrawingArea = 1;
inline constexpr int kViewportAreaBase = 11;  // viewport v draws into area 11 + v
inline constexpr int kFirstViewportArea = 12;
inline constexpr int kLastArea = 15;
inline constexpr int kViewports = 4;
inline constexpr int kFileFieldChars = 128;
}  // namespace yv::status_line

namespace yv {
// The drawing file as the file field shows it: the name without its drive
// and extension, a leading work folder as "*", a leading alternate folder as
// "_", then "|" and the drawing's name in the store; at most 128 characters.
// Empty when no drawing file is current.
std::string drawingFileFieldText();
// A file and a name in it as the file field shows them (the name and its "|"
// left out when the name is blank); empty for a blank file.
std::string drawingFieldText(std::string_view file, std::string_view name);
// The status text last composed for an output area.
std::string statusText(int area);
}  // namespace yv
