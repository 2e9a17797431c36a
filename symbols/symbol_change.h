#pragma once
// Changing the attributes of picked symbols: the change dialog chooses what
// changes (font, pen, direction, height, width ratio, spacing, slant, the
// mirror, the style flags and the justification) and each picked symbol is
// rewritten with those changes, journalled and drawn again.
#include <string>

#include "symbols/symbol_change_entries.h"

namespace yv::symbol_change {
inline constexpr int kStartMessage = 484, kDialogTitle = 2133, kFirstLabel = 1893;
inline constexpr int kJustificationLabel = 3295, kKeepWidthQuestion = 832;
inline constexpr int kUnscaledHeightMessage = 550, kScaledHeightMessage = 548;
inline constexpr int kDirectionMessage = 1032, kWidthRatioMessage = 1035, kSpacingMessage = 989,
                     kSlantMessage = 1016;
inline constexpr int kMirrorLabels = 1616;
// Entry 15 lists the nine justifications and, tenth, "unchanged".
inline constexpr int kJustificationEntry = 15, kUnchangedJustification = 9;
inline constexpr int kJustificationItems = 3297, kJustificationChoices = 10;
inline constexpr int kChangeOne = 1, kPartialGlobal = 2, kUnpackOnly = 9;
inline constexpr int kFileChoiceTitle = 3322, kFileChoiceFirst = 3323;
inline constexpr int kWidthPointsMessage = 869, kModelMessage = 1122;
inline constexpr int kCopiesMessage = 976, kDisplacementMessage = 559, kBasePointMessage = 447,
                     kSecondPointMessage = 409, kDisplacementTaken = 686;
inline constexpr int kUnpackTitle = 1909, kUnpackLabel = 894, kGroupLabel = 1681;
inline constexpr int kGroupAllLabel = 1621, kGroupConfirmLabel = 1622;
inline constexpr int kGroupModelMessage = 1121, kGroupModelTitle = 1121, kGroupModelFirst = 3319;
inline constexpr int kGroupFilter = 25, kSelectionOwner = 500;
inline constexpr int kLongestText = 511;
inline constexpr double kMostSpacing = 30.0, kMostSlant = 4.0;
}  // namespace yv::symbol_change

// What the change dialog asked for and the values it was given.
struct Symbol_Changes {
  yv::symbol_change::Change_Entries on{};
  int font = 0;
  double cosine = 1.0, sine = 0.0;
  double height = 0.0;
  bool keepWidth = false;
  double widthRatio = 1.0, spacing = 0.0, slant = 0.0;
  // The mirror: negate the height, the width ratio, mirror the
  // justification, negate the slant.
  bool negateHeight = false, negateRatio = true, mirrorJustification = true, negateSlant = false;
  int justification = -1;    // 0-8, or -1 unchanged
  bool renameFiles = false;  // entry 2's second choice: the files are renamed instead
  double width = 0.0;        // entry 7: the width the symbols are given (0: asked per symbol)
  int unpackMode = 2;        // entry 17: 1 strokes as drawn, 2 straight lines
  std::string modelText;     // entry 18: the text and font of the model symbol
  int modelFont = 0;
  int copies = 1;  // entry 19: the copies of each symbol
  double displacement[3] = {0.0, 0.0, 0.0};
  // Entry 22: every symbol of a selection; with a model only those that
  // share its font (and, modelShare 1, its text).
  bool groupAll = true, confirmEach = false;
  int groupModel = 0, modelShare = 0;
};

// Whether symbol n belongs to the group of the change: with a model (a
// symbol number) only symbols of its font, and with modelShare 1 of its
// text too.
bool In_Change_Group(int n, const Symbol_Changes& changes);

// Rewrites symbol n with the changes (measured in its own settings first),
// journals the change and draws it again. Unpacking (entry 17) and copying
// (entry 19) instead unpack the symbol or add its copies, each displaced
// from the one before; the symbol itself is then left as it was.
void Apply_Symbol_Changes(int n, const Symbol_Changes& changes);
// Sub-item 1: the change dialog, then the changes applied to each picked
// symbol until a pick is cancelled (or to a selection, entry 22). Sub-item
// 2 asks the selection options first: an attribute code from them changes
// the attribute word of every symbol they select, else the dialog follows
// and works on their selection. Sub-item 9 unpacks the symbols.
void Change_Symbol_Attributes(int subItem);
// Whether the sub-item is built.
bool Change_Symbol_Attributes_Built(int subItem);
