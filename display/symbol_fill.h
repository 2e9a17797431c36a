#pragma once
// Planes filled with copies of a symbol (fill kind 1000 + k): the symbol's
// text repeated in rows and columns over the outline held in the shared
// plane point list, each copy that meets the outline clipped to it.

namespace yv::symbol_fill {
inline constexpr int kFillBase = 1000;
// Symbol numbers from here name no symbol record: such fills are refused.
inline constexpr int kFirstRefused = 30000;
inline constexpr int kNotFoundPrompt = 208, kNumberMessage = 677;
inline constexpr int kTextChars = 120;
}  // namespace yv::symbol_fill

// Fills rows 1 .. count of the shared plane point list with symbol k; the
// extents block (six doubles) is widened by what is drawn; status is set
// when the user interrupted the text drawing.
void Draw_Symbol_Fill(int count, int k, double* extents, int& status);

namespace yv {
// The text services a symbol fill uses: the drawing of one copy
// (Draw_Text_String, with the clip outline's row count or 0) and the
// measures of the symbol (Symbol_Text_Extent: w, h and the insertion point;
// Text_Extent: wt, ht; Char_Advance of the first character: ax, ay). Null
// takes the text drawing's own; tests put recorders here.
struct Symbol_Fill_Measures {
  double w, h, point[3], wt, ht, ax, ay;
};
struct Symbol_Fill_Calls {
  void (*text)(const char* text, int length, double x, double y, double z, double width,
               double height, int clipRows, int& status) = nullptr;
  void (*measure)(int k, Symbol_Fill_Measures& m) = nullptr;
};
Symbol_Fill_Calls& symbolFillCalls();
}  // namespace yv
