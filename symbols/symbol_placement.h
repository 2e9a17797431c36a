#pragma once
// Placing one symbol string with all its settings given: the entry through
// which hot links, the text-file viewer and programs put a text on the
// drawing.
#include <string>

namespace yv::symbol_placement {
inline constexpr double kUserPlaces = -9999.0;  // x and y both: the user places it
inline constexpr int kFixedPromptsOnly = -90;   // justifications below: no attribute questions
}  // namespace yv::symbol_placement

// The settings of the last placement.
struct Last_Placement_Record {
  int justification = 0, font = 0, flag1 = 0, flag2 = 0;
  double height = 0, cosine = 1, sine = 0, widthRatio = 1, slant = 0, spacing = 0;
};
extern Last_Placement_Record Last_Placement;

// The internal justification code of a given one (-1 to 7; others 0).
int Mapped_Justification(int given);
// The text a caller hands over (length counts its terminator): "@@" turned
// into line breaks, a two- or three-character text starting with a
// backslash and a double quote without its backslash.
std::string Placed_Text(const std::string& text, int length);
// Places the text (see Placed_Text) from the symbol file with the given
// settings at (x, y, z), or where the user says when x and y are both
// -9999. A justification below -90 is first raised by 100 and then a
// one-symbol string stores only the fixed texts of its attribute prompts.
// n 0 when nothing was placed (an empty text, a file that cannot be read,
// a cancelled position, a full store).
void Place_Symbol_String(const std::string& symbolFile, const std::string& text, int length,
                         double height, double angle, double widthRatio, double slant, double x,
                         double y, double z, double spacing, int justification, int flag1,
                         int flag2, int scaled, int& n);
