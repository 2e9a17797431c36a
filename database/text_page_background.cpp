#include "database/text_page_background.h"

#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "graphics/pen_attributes.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_placement.h"

using namespace yv::text_page;

YV_ENGINE_RECORD(Text_Page_Background_State_Record, Text_Page_Background_State);

namespace {

constexpr double kScaleUnits = 100.0;
constexpr int kNameChars = 256;
constexpr int kFirstCharacter = 32;  // the character of symbol index 1
// Left-aligned on the base line, and no attribute questions for the
// one-symbol string.
constexpr int kLowerLeftQuiet = -1 - 100;

// The index of the labelled symbol in the named symbol file, which is made
// current; 0 when the file is not found or holds no such symbol.
int labelledSymbolOf(const std::string& file, const std::string& label) {
  int location = 0;
  // A symbol file that is not found would be replaced by the default one.
  if (yv::findSymbolFilePath(file, location).empty()) return 0;
  int status = 0, number = 0;
  Load_Symbol_File(yv::fixedField(file, kNameChars), 0, status, number);
  if (status != 0) return 0;
  return yv::labelledSymbol(Symbol_File_Image, label);
}

void tellMissing(std::string_view name) {
  if (Text_Page_Background_State.missingTold != 0) return;
  Text_Page_Background_State.missingTold = 1;
  Show_Message_Text(kBackgroundMissingMessage, name, static_cast<int>(name.size()));
}

// Pen 18 in the given colour while it lives, in its table colour after.
class Background_Pen_Colour {
 public:
  explicit Background_Pen_Colour(int colour) : given_(colour != kNoBackgroundColour) {
    if (given_) Define_Pen_Colour(kBackgroundPen, colour);
  }
  ~Background_Pen_Colour() {
    if (!given_) return;
    int table = Pen_Colour_Table.colour[kBackgroundPen - 1];
    Define_Pen_Colour(kBackgroundPen, table);
  }
  Background_Pen_Colour(const Background_Pen_Colour&) = delete;
  Background_Pen_Colour& operator=(const Background_Pen_Colour&) = delete;

 private:
  bool given_;
};

}  // namespace

void Draw_Text_Page_Background(const Page_Frame& frame, int colour, int& n) {
  n = 0;
  if (!(frame.width > 0.0 && frame.height > 0.0)) return;
  const Background_Symbol b = backgroundSymbol(frame);
  const std::size_t bar = b.name.find('|');
  if (bar == std::string_view::npos) return;
  const std::string file(b.name.substr(0, bar));
  const int index = labelledSymbolOf(file, std::string(b.name.substr(bar + 1)));
  if (index == 0) {
    tellMissing(b.name);
    return;
  }
  // The symbol is one unit wide and `ratio` units high, a unit being the
  // text height: drawn at the scaled height and stretched across, it
  // covers the frame.
  const double height = b.scaledHeight * kScaleUnits;
  const double widthRatio = frame.width * kScaleUnits / height;
  const std::string text{static_cast<char>(index + kFirstCharacter - 1), '\0'};
  Background_Pen_Colour pen(colour);
  // Pen indices count from 0: index 17 draws in pen 18's colour.
  Set_Pen_By_Index(kBackgroundPen - 1);
  Place_Symbol_String(file, text, 2, height, 0.0, widthRatio, 0.0, frame.x, frame.y, 0.0, 0.0,
                      kLowerLeftQuiet, 0, 0, 0, n);
}
