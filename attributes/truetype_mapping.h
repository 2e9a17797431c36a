#pragma once
// The TrueType mapping of the drawing's symbol fonts: which font is drawn in
// a TrueType face, after the mapping file TTF.INI; the fonts made for them;
// and the TrueType display flag with its switching off around passes that
// must draw strokes.
#include <array>
#include <string>

#include "base/fixed_text.h"
#include "database/file_name_forms.h"

namespace yv::truetype {
inline constexpr const char* kMappings = "TrueTypeMappings";
inline constexpr const char* kSection = "TTF";
inline constexpr const char* kModeKey = "Mode";
inline constexpr const char* kUnmappedKey = "UNMAPPED";
inline constexpr const char* kMapUnmappedKey = "MapUnmapped";
inline constexpr const char* kUnmappedFace = "Arial";
inline constexpr const char* kDirectPrefix = "TTF=";
inline constexpr const char* kFaceSuffix = "_TTF";
inline constexpr int kFaceChars = 256;
// Font words: the font table entry once made, or these.
inline constexpr int kCannotMap = -1, kUntried = -2;
// Display switch codes.
inline constexpr int kRestore = 0, kSuspend = 1, kCloseBlock = 100, kOpenBlock = 101;
inline constexpr int kNestOffset = 100;
// Below this share of the display size a text is too small to switch fonts.
inline constexpr double kSmallTextShare = 0.099;
}  // namespace yv::truetype

struct TrueType_Font_Table_Record {
  std::array<int, yv::names::kMaxSymbolFiles + 1> font = [] {
    std::array<int, yv::names::kMaxSymbolFiles + 1> a{};
    a.fill(yv::truetype::kUntried);
    return a;
  }();
  std::array<std::string, yv::names::kMaxSymbolFiles + 1> face{};  // blank until found
};
extern TrueType_Font_Table_Record TrueType_Font_Table;

// The saved display flag of the switch and its block.
struct TrueType_Switch_Record {
  int saved = 0;  // 1 while a value is saved
  int savedValue = 0;
  int blockOpen = 0;
};
extern TrueType_Switch_Record TrueType_Switch;

// 1 when text in font n is to be drawn in a TrueType face now; in direct mode
// n may become the font switched to.
int Use_TrueType_Font(int& n, double size);
// 1 when symbol font n (n below 1 counts as 1) has a TrueType face and its
// font is made: as Use_TrueType_Font without the display flag, and a font
// whose file name is a face name followed by _TTF maps to that face.
int Map_TrueType_Font(int n);
// The font direct mode draws a text of font n and size in.
int TrueType_Font_Switch(int n, double size);
// 1 and the text's width and height per unit of text height, measured in
// the face with the current text settings; else 0 and both 1.0.
int TrueType_Text_Extent(int n, const std::string& text, int length, double& widthFactor,
                         double& heightFactor);
// 1 saves the display flag and clears it, 0 restores it (or the default);
// 101 does the same as 1 and opens a block in which only 100 is heeded,
// which closes it and goes on as 0. Codes count modulo 100.
void TrueType_Display_Switch(int code);
void TrueType_Display_Nest(int code);
// The mapping file is looked up and its keys read again on their next use
// (its existence and answers are kept from one use to the next).
void Forget_TrueType_Map_Reads();
// Start-up: the display flag from [TTF] Mode of the mapping file.
void Read_TrueType_Mode();
// The face of font n with each "&" doubled, blank-filled to 256.
void TrueType_Face_For_Menu(int n, std::string& text);
// A font that enters the symbol file table, or all of them (n 0), untried.
void Reset_TrueType_Font(int n);
