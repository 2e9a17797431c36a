/*
 * Turns a caller's text and settings into one stored and drawn symbol. The text is cleaned and the
 * symbol file loaded first; then the position is taken as given or asked from the user, and the
 * record is made, framed and drawn. Text_Settings and Text_Buffers are shared with the other text
 * code, so once the scaled setting is changed, control must run through to the end, where it is
 * put back.
 */
#include "symbols/symbol_placement.h"

#include <array>
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/drawing_settings.h"
#include "console/pen_settings.h"
#include "console/text_buffers.h"
#include "database/file_name_forms.h"
#include "display/entity_drawing.h"
#include "symbols/symbol_attributes.h"
#include "symbols/symbol_copy_offset.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_selection.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_commands.h"
#include "symbols/text_frames.h"
#include "symbols/text_input.h"
#include "symbols/text_settings.h"

using namespace yv::symbol_placement;

YV_ENGINE_RECORD(Last_Placement_Record, Last_Placement);

namespace {

// Index 0 of the size table belongs to the blank, so "A" (65) reads entry 33.
constexpr int kFirstSymbol = 32;
// The internal code of the given justifications -1 to 7.
constexpr std::array<int, 9> kJustifications = {0, 2, 1, 3, 5, 4, 6, 8, 7};

// The size value the symbol file gives a one-symbol text (0 none).
double sizeValue(const std::string& text) {
  if (text.size() != 1) return 0.0;
  // The unsigned cast keeps characters above 127 from giving a negative index.
  const int index = static_cast<unsigned char>(text[0]) - kFirstSymbol;
  if (index < 0 || index >= yv::symfile::kSymbols) return 0.0;
  return static_cast<double>(Symbol_File_Image.sizes[index]);
}

// Success with number 0 leaves the font setting alone, which is why Place_Symbol_String reads the
// font from Text_Settings afterwards.
bool loadFile(const std::string& name, int& number) {
  int status = 0;
  number = 0;
  Load_Symbol_File(yv::fixedField(name, yv::names::kNameChars), 0, status, number);
  if (status != 0) return false;
  if (number != 0) Text_Settings.fontNumber = number;
  return true;
}

}  // namespace

// The table starts at -1, hence the 1 added: given 3 reads entry 4, code 5.
int Mapped_Justification(int given) {
  if (given < -1 || given > 7) return 0;
  return kJustifications[static_cast<std::size_t>(given + 1)];
}

std::string Placed_Text(const std::string& text, int length) {
  // "Hello" comes with length 6 and gives 5 characters. A length beyond the string is limited to
  // what is there.
  const int used = std::min(length - 1, static_cast<int>(text.size()));
  if (used < 1) return {};
  std::string t = text.substr(0, static_cast<std::size_t>(used));
  const std::size_t end = t.find('\0');
  if (end != std::string::npos) t.resize(end);
  int newLength = 0;
  const int oldLength = static_cast<int>(t.size());
  Convert_Line_Breaks(t, oldLength, newLength);
  t.resize(static_cast<std::size_t>(newLength));
  // Tested after the line breaks are converted, so the two or three characters are those of the
  // final text.
  if ((t.size() == 2 || t.size() == 3) && t[0] == '\\' && t[1] == '"') t.erase(0, 1);
  return t;
}

void Place_Symbol_String(const std::string& symbolFile, const std::string& text, int length,
                         double height, double angle, double widthRatio, double slant, double x,
                         double y, double z, double spacing, int justification, int flag1,
                         int flag2, int scaled, int& n) {
  // Set first, so that an early return reports nothing placed.
  n = 0;
  if (length < 1 || text.empty() || text[0] == '\0') return;
  const std::string placed = Placed_Text(text, length);
  if (placed.empty()) return;
  int askMode = 0;
  // -95 becomes 5, internal code 6, with only the fixed prompts stored. Exactly -90 is not raised
  // and maps to 0.
  if (justification < kFixedPromptsOnly) {
    justification += 100;
    askMode = 1;
  }
  const int j = Mapped_Justification(justification);
  const double cosine = std::cos(angle), sine = std::sin(angle);
  int font = 0;
  if (!loadFile(std::string(yv::trimmedRight(symbolFile)), font)) return;
  font = Text_Settings.fontNumber;
  // Keeps the height as given, before any scaling.
  Last_Placement = {j, font, flag1, flag2, height, cosine, sine, widthRatio, slant, spacing};
  const int keptScaled = Text_Settings.scaledHeight;
  Text_Settings.scaledHeight = scaled;
  if (scaled != 0) {
    height *= yv::baseScale();
    // Needs the symbol file loaded above. A nonzero size from it replaces the scaled height
    // altogether.
    const double size = sizeValue(placed);
    if (size != 0.0) height = std::fabs(size);
  }
  Text_Buffers.text.set(placed);
  const int count = static_cast<int>(placed.size());
  bool placing = true;
  // Both coordinates must match exactly; -9999 in only one of them is an ordinary position.
  if (x == kUserPlaces && y == kUserPlaces) {
    Set_Text_Height(height);
    Text_Settings.wanted.justification = j;
    Set_Text_Params(font, flag1, flag2, j, cosine, sine, height, widthRatio, spacing, slant);
    int status = 0;
    Place_Text_At(placed, count, x, y, z, status);
    // A cancelled position skips the record but still reaches the restoring lines below.
    placing = status == 0;
    // Set again because New_Symbol_Record gets only a count, and the interactive placement may
    // have used the buffer.
    Text_Buffers.text.set(placed);
  }
  if (placing) {
    New_Symbol_Record(n, count, x, y, z);
    if (n > 0) {
      Change_Symbol_Record(n, font, flag1, flag2, j, cosine, sine, height, widthRatio, spacing,
                           slant, yv::symbol_string::kCurrentAttributes, 0);
      Text_Frame(n, yv::text_frame::kCut);
      Draw_Symbol_Entity(n, 0);
      // Only one-symbol strings have attributes asked. The file is loaded again first, whatever
      // framing and drawing left selected.
      if (count == 1) {
        int again = 0;
        loadFile(std::string(yv::trimmedRight(symbolFile)), again);
        Ask_Symbol_Attributes(n, askMode);
      }
    }
  }
  // Reached with or without a placed symbol; the returns above come before scaledHeight is
  // changed.
  Select_Symbol_File(0);
  Symbol_Copy_Offset = Symbol_Copy_Offset_Record{};
  Text_Settings.scaledHeight = keptScaled;
  Text_Settings.wanted.font = Text_Settings.fontNumber;
}
