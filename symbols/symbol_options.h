#pragma once
// The small symbol commands of the Symbol > Options menu: swapping two
// symbols' drawing order, bringing a symbol to the top, enlarging and
// shrinking, the shadow of a symbol and its appear definition.
#include <string>

#include "display/symbol_entity_drawing.h"

namespace yv::symbol_options {
inline constexpr int kFirstSymbolPrompt = 3656, kSecondSymbolPrompt = 3657;
inline constexpr int kPickPrompt = 3658, kEnlargePrompt = 3437;
inline constexpr int kShadowWord = yv::symbol_draw::kShadowWord;
inline constexpr int kShadowTitle = 3825, kShadowRemoveLabel = 3826;
inline constexpr int kBitmapShadowTitle = 3830, kBitmapShadowRemoveLabel = 3831;
inline constexpr int kShadowFieldLabels = 3827, kShadowCopyLabel = 3824;
inline constexpr int kMergePrompt = 587, kSameSymbolMessage = 195, kTooLongMessage = 62;
inline constexpr int kLongestMerge = 512;
// Options of Symbol_Command's item 1 built here.
inline constexpr int kMerge = 2, kSwapOrder = 6, kToTop = 7, kToTopAlso = 8, kEnlargeShrink = 9,
                     kDuplicates = 10, kAppear = 14, kShadow = 15, kToggleMarker = 16;
inline constexpr int kAppearTitle = 3837, kAppearFieldLabels = 3838;
inline constexpr int kAppearRemoveLabel = 3836, kAppearNoteLabel = 3835;
inline constexpr int kAppearNoPen = -1;
}  // namespace yv::symbol_options

// The values of an appear definition: the appear number, the pen (-1 none),
// the four flags, the scale and the effect number (0 none, 9 a random one).
struct Appear_Definition {
  int number = 1, pen = yv::symbol_options::kAppearNoPen;
  int f4 = 0, f3 = 0, f2 = 0, f1 = 0;
  double scale = 1.0;
  int effect = 0;
  bool operator==(const Appear_Definition&) const = default;
};
// The appear dialog's values kept between uses.
extern Appear_Definition Appear_Defaults;

// Code = pen * 100000 + number * 1000 + f4 * 8 + f3 * 4 + f2 * 2 + f1, the
// pen "none" (-1) stored as 256.
int Encode_Appear_Code(const Appear_Definition& d);
// The code's pen, number and flags into d (a stored 256 back to -1).
void Decode_Appear_Code(int code, Appear_Definition& d);
// The attribute text: "APPEAR:-", the code, ",", the scale, ",", the effect.
std::string Appear_Definition_Text(const Appear_Definition& d);
// Symbol n's appear definition; false when it has none (or it is unreadable).
bool Read_Appear_Definition(int n, Appear_Definition& d);
// Picks symbols and defines, changes or removes their appear definitions
// until a pick is cancelled.
void Define_Appear_Symbol();

// The factor Enlarge/Shrink scales by (its reciprocal for shrinking).
struct Enlarge_Setting {
  double factor;
};
extern Enlarge_Setting Enlarge_Factor;

// The last values of the shadow dialog.
struct Shadow_Dialog_State {
  double factor, dx, dy;
};
extern Shadow_Dialog_State Shadow_Defaults;

// Shadow word: 0 none, else (F + 1) * 1000000 + (X + 500) * 1000 + (Y + 500)
// of the factor and offsets in hundredths; up to 999999 means none.
int Encode_Shadow_Word(double factor, double dx, double dy);
// present 0 (and the reals 0) for a word without a shadow.
void Decode_Shadow_Word(int word, int& present, double& factor, double& dx, double& dy);

// The texts of two symbol strings one after the other: 1 (nothing merged)
// when together they exceed 512 characters, else 0.
int Merged_Text(const std::string& first, const std::string& second, std::string& merged);
// Appends the text of a second picked string to a first one and deletes the
// second, until a pick is cancelled.
void Merge_Symbol_Strings();
void Swap_Symbol_Order_Command();
void Symbol_To_Top_Command();
// Moves symbol n to the end of the store (its copy takes the highest number,
// the old record is deleted, both journalled) and returns the new number.
void Symbol_To_Top(int& n);
void Enlarge_Shrink_Symbols();
// Scales symbol n's sizes by the factor, journalled: the height of a text,
// width and height of a bitmap, the three sizes of a reference symbol.
void Scale_Symbol_Size(int n, double factor);
// The height of every shown symbol of a code above 9999 times the factor,
// its extents emptied; not journalled (the sub-drawing output's sizes).
void Scale_Symbol_Sizes(double factor);
void Define_Symbol_Shadow();
// Stores symbol n with the shadow of the three reals (no journal record).
void Set_Symbol_Shadow(int n, double factor, double dx, double dy);
// The shadow option dialog: kind 4 a bitmap; present 1 offers the button
// that copies the given values into the fields, 2 copies them at once.
void Shadow_Dialog(int kind, int present, int& remove, double& factor, double& dx, double& dy,
                   int& cancelled);
// Whether option is one of Symbol_Command item 1's options built here.
bool Symbol_Option_Built(int option);
void Run_Symbol_Option(int option);
