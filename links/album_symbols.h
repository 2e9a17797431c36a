#pragma once
// What the album commands read of a symbol: its album attributes, its box
// and whether it is shown. The album's symbols are found by these alone.
#include <string>

namespace yv::album_symbols {
inline constexpr const char* kPictureKind = "IMAGE";
inline constexpr const char* kTitleKind = "TITLE";
inline constexpr int kTagChars = 2;  // the state or companion tag ending attribute 1
inline constexpr int kCellBase = 1000, kRowUnit = 10000;

// The last highest symbol number (0 when the drawing holds none).
int highestSymbol();
// The symbol is in use (not deleted).
bool inUse(int n);
// The symbol is in use and neither its layer nor its pen hides it.
bool shown(int n);
// Attribute `code` of symbol n as stored (trailing blanks dropped).
std::string attribute(int n, int code);
void setAttribute(int n, int code, const std::string& text);
// Attribute 5 of symbol n is the kind word.
bool isKind(int n, const char* kind);
inline bool isPicture(int n) { return isKind(n, kPictureKind); }
// Attribute 1 has exactly stem + 2 characters and begins with the stem.
bool inGroup(int n, const std::string& stem);
// The first stemLength characters of a tag (all of it when shorter).
std::string stemOf(const std::string& tag, int stemLength);
// The stem length of a picture's own tag: the tag less its state tag.
int stemLength(const std::string& tag);
// The picture symbol of the group (0 none).
int groupPicture(const std::string& stem);

// The insertion point and box of symbol n (a bitmap's box: its width is
// the height real, its height the width-ratio real).
struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};
Box boxOf(int n);
// The pixel size kept in a bitmap symbol's record, whole pixels.
void pixelSizeOf(int n, double& width, double& height);

// The cell code of a cell, and the cell of a code.
int cellCode(int column, int row);
void cellOfCode(int code, int& column, int& row);
}  // namespace yv::album_symbols
