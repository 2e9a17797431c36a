#pragma once
// What the album page's steps share: the grid's shape for a picture count,
// the page's kind, and the symbols it places (reference symbols, texts and
// their attributes).
#include <string>

namespace yv::album {

inline constexpr const char* kTextFont = "ISOBSYM";
inline constexpr const char* kArrowFont = "ARROWS";
inline constexpr const char* kLinkOption = "5";  // the link option of every album link
inline constexpr int kLinkOptionAttribute = 117, kLinkActionAttribute = 118,
                     kLinkTargetAttribute = 119;
inline constexpr int kNoPen = 0, kCurrentPen = -1;

struct Grid_Shape {
  int columns = 0, rows = 0;
};
// Columns and rows of a page of count pictures as the page options stand.
Grid_Shape gridShape(int count);

bool framedPage();
bool a4Page();
// The picture's state tag on this page: "##" plain, "#T" framed, "#P" A4.
std::string pageTag();

// The file name without its folder, cut before its first ".".
std::string baseName(const std::string& path);

// A new reference symbol (code 998) showing "STORE|DRAWING" at (x, y) in
// scale `scale` along all three axes; drawn when `shown`. 0 when the store
// is full.
int placeReferenceSymbol(const std::string& text, double x, double y, double scale, int pen,
                         bool shown);
// A text of the font, left out (0) when empty; centred (justification 0).
int placeText(const std::string& font, const std::string& text, double height, double angle,
              double x, double y);
// Attribute code of symbol n written as text (digits are kept as a number).
void putAttribute(int n, int code, const std::string& text);

}  // namespace yv::album

namespace yv::album {
// Six check boxes (labels first to first + 5) starting from the answers;
// OK writes the answers back and sets the flags. False when cancelled.
bool askSixFlags(int title, int firstLabel, int* answers, int* flags);
// The six flags from the bits of a word, bit 0 first.
void takeFlagWord(int word, int* flags);
}  // namespace yv::album
