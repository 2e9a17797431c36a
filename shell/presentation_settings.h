#pragma once
// File > Options > Hot Link Options: header pages, the home page, the
// canvas, arrow symbols and the sound and transition switches of a
// presentation of linked sub-drawings.

// 1 Set Header Page, 0 Unset Header Page.
void Header_Page_Command(int& mode);
// direction 'N' (78) the next header page, 'O' (79) the previous one.
void Next_Header_Page(int& direction);
// After a sub-drawing was loaded or merged: the header links of the
// current history entry, and a header page's transition taken over.
void Restore_Header_Links();
// 0 Set Home Page SubDrawing, 1 Reset Home Page SubDrawing Action.
void Home_Page_Command(int& mode);
// The canvas pattern and colour of the drawing.
void Set_Canvas_Command();
// The pattern dialog: the pattern chosen (0 when the dialog was closed);
// cancelled 1 when its Cancel button ended it.
void Canvas_Pattern_Dialog(int& pattern, int& cancelled);
// The drawing's canvas words to the palette and the clearing brush.
void Apply_Canvas();
// A canvas of red, green, blue (0 to 255) and pattern; a negative red or
// pattern switches the canvas off.
void Set_Canvas_Colour(int r, int g, int b, int pattern);
// 1 Add Arrow Symbol, 0 Set Arrow Symbol File Name.
void Arrow_Symbol_Command(int& mode);
void Toggle_Transition_Display();
void Toggle_Link_Sound();

// The presentation words of the drawing's counts block, saved and loaded
// with the sub-drawing: the header word (0, or 1234 + 10000 x the
// transition effect of a header page), its four further effect codes (one a
// byte), the canvas pattern number and the canvas colour word (0, or
// 20000000 + packed 0xRRGGBB).
namespace yv::counts {
inline constexpr int kHeaderWord = 15, kHeaderCodesWord = 16;
inline constexpr int kCanvasPatternWord = 17, kCanvasColourWord = 18;
}  // namespace yv::counts

namespace yv::header_page {
inline constexpr int kMark = 1234, kEffectFactor = 10000, kVariantFactor = 64;
inline constexpr int kEffects = 34, kVariants = 3, kCodes = 4;
// The dialog's ten items as the user leaves them: items 1 and 2 the
// transition and its variant, 3, 5, 7, 9 the four further codes, each the
// entry chosen (from 1; the dialog gives it negative).
struct Header_Choice {
  int effect = 2, variant = 1;
  int codes[kCodes] = {0, 0, 0, 0};
};
// The header word and the header codes word of a choice.
void encode(const Header_Choice& choice, int& word, int& codes);
// The choice that shows what a header word and codes word hold.
Header_Choice decode(int word, int codes);
// Whether a header word marks a header page.
inline bool isHeaderPage(int word) { return word % kEffectFactor == kMark; }
}  // namespace yv::header_page
