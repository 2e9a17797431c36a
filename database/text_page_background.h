#pragma once
// The background of a text page: the symbol of LINK_SYM.SYM nearest the
// frame's shape, stretched over the frame and drawn in pen 18, which takes
// the page's background colour for that drawing.
#include "database/text_page_frame.h"

// Whether the message line has told that the background symbol is missing
// (it says so once).
struct Text_Page_Background_State_Record {
  int missingTold = 0;
};
extern Text_Page_Background_State_Record Text_Page_Background_State;

namespace yv::text_page {
inline constexpr int kBackgroundPen = 18;
inline constexpr int kBackgroundMissingMessage = 4032;
inline constexpr int kNoBackgroundColour = -1;
}  // namespace yv::text_page

// Places the background symbol over the frame as a symbol record and draws
// it; n the record, 0 when nothing was placed (a frame without area, or a
// missing symbol file or symbol, told once with the symbol's name). colour
// (decimal rrggbb) is what pen 18 shows while the symbol is drawn; its
// table colour comes back afterwards. kNoBackgroundColour leaves pen 18 as
// it is.
void Draw_Text_Page_Background(const yv::text_page::Page_Frame& frame, int colour, int& n);
