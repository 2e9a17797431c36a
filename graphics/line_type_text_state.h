#pragma once
// What the current line type with texts has ready for drawing: the font of
// its texts and, per element, its text, height factor and measured size.
#include <string>

#include "graphics/line_type_record.h"

namespace yv::line_type_text {
// Texts stand on the base line from their point, left-justified.
inline constexpr int kJustification = 0;
}  // namespace yv::line_type_text

struct Line_Type_Text_Entry {
  std::string text;  // empty: the element has no text
  double heightFactor = 0.0;
  double width = 0.0, height = 0.0;  // measured at the line-type text scale
};

struct Line_Type_Text_State_Record {
  int font = 0;  // symbol-file number of the texts, loaded; 0 none
  Line_Type_Text_Entry element[yv::line_type::kMaxElements];
};
extern Line_Type_Text_State_Record Line_Type_Text_State;

namespace yv {
// Element i's (1-based) entry, or nullptr when it has no text to draw.
const Line_Type_Text_Entry* lineTypeText(int i);
// Sets the text parameters of the line-type texts: the texts' font, the
// direction, height and width ratio, no slant or extra spacing.
void setLineTypeTextParams(double cosine, double sine, double height, double widthRatio);
}  // namespace yv
