#pragma once
// Composing the text of a new symbol string: picked from the symbol palette
// or typed line by line, with line breaks and control characters
// converted; asking a text height; turning a placed symbol by dragging.
#include <string>

namespace yv::text_input {
inline constexpr int kBufferChars = 512;
inline constexpr int kMaxPicked = 256;
inline constexpr char kLineBreak = 127;
inline constexpr int kFirstPaletteList = 5001;
inline constexpr int kComposeMessage = 481, kTooLongMessage = 205;
inline constexpr int kLinePrompt = 560, kFirstLineMessages[2] = {695, 696}, kNextLineMessage = 689;
inline constexpr int kHeightPrompt = 931, kHeightPointsMessage = 868;
inline constexpr int kRotateMessage = 456;
}  // namespace yv::text_input

// Composes a text into buffer (512 characters, blank after the text): typed
// lines with the keyboard flag (or a non-zero mode without a message), else
// picks from the palette of the current symbol file (message, or 481, shown
// first; with a message one pick ends it). lastIndex is the symbol index
// last picked. length 0 when nothing was composed.
void Compose_Symbol_String(std::string& buffer, int& length, int mode, int& lastIndex, int message,
                           int messageValue, int keyboard);
// Reads typed lines into buffer: a line ending in "^^" goes on with the next
// line, a final "^" keeps the blanks before it, a blank line is asked
// again, a line beginning with "!" escapes (escaped 1). At most 512
// characters (message 205 when cut).
void Read_Text_Lines(std::string& buffer, int& length, int keyboard, int& escaped, int spare);
// "@@" becomes a line break (character 127) in the first length characters;
// a break at the very end is dropped.
void Convert_Line_Breaks(std::string& buffer, int length, int& newLength);
// Asks the text height (message 931): 0 or "points" takes the distance of
// two points; status above 2 when cancelled. In scaled mode the height is
// shown and taken in base-scale units.
void Ask_Text_Height(double& height, int& status);
void Height_From_Two_Points(double& distance, int message);
// Turns symbol n about its insertion point: interactive, the direction to a
// point given (rounded to the angle step in degrees when that is above 0);
// otherwise the direction given. The record is rewritten with its change
// journalled and drawn again; a cancel keeps the old direction.
void Drag_Rotate_Symbol(int n, int interactive, int font, int flag1, int flag2, int justification,
                        double& cosine, double& sine, double height, double widthRatio,
                        double spacing, double slant, int attribute, int restoreAttributes,
                        double angleStep, int toggle);
void Drag_Rotate_Current_Symbol(int n, double angleStep);

namespace yv {
// The angle (degrees) rounded to the nearest multiple of step; a step of 0
// or below leaves it.
double snappedAngle(double degrees, double step);
}  // namespace yv
