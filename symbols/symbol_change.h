#pragma once
// Changing the attributes of picked symbols: the change dialog chooses what
// changes (font, pen, direction, height, width ratio, spacing, slant, the
// mirror, the style flags and the justification) and each picked symbol is
// rewritten with those changes, journalled and drawn again.
#include "symbols/symbol_change_entries.h"

namespace yv::symbol_change {
inline constexpr int kStartMessage = 484, kDialogTitle = 2133, kFirstLabel = 1893;
inline constexpr int kJustificationLabel = 3295, kKeepWidthQuestion = 832;
inline constexpr int kUnscaledHeightMessage = 550, kScaledHeightMessage = 548;
inline constexpr int kDirectionMessage = 1032, kWidthRatioMessage = 1035, kSpacingMessage = 989,
                     kSlantMessage = 1016;
inline constexpr int kMirrorLabels = 1616;
inline constexpr int kJustificationEntry = 15, kUnchangedJustification = 9;
inline constexpr int kChangeOne = 1;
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
  int justification = -1;  // 0-8, or -1 unchanged
};

// Rewrites symbol n with the changes (measured in its own settings first),
// journals the change and draws it again.
void Apply_Symbol_Changes(int n, const Symbol_Changes& changes);
// Sub-item 1: the change dialog, then the changes applied to each picked
// symbol until a pick is cancelled.
void Change_Symbol_Attributes(int subItem);
// Whether the sub-item is built.
bool Change_Symbol_Attributes_Built(int subItem);
