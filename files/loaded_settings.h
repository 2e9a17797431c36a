#pragma once
// The settings block of the drawing being read (its 80 words, its 100
// reals and its stored origin), kept at the positions the drawing's own
// counts block uses, and the positions of the settings the merge takes over.
//
// Words 1-40 of the block hold the version, the counts and the drawing's
// own numbers; words 41-80 are the drawing's settings words 1-40 (settings
// word k is block word 40 + k, the sheet frame kind first).
#include <cstdint>

namespace yv::settings {
inline constexpr int kWords = 80, kReals = 100;
inline constexpr int kFileUnitWord = 32;      // the unit index the drawing was saved in (1-5)
inline constexpr int kUnitFollowerWord = 33;  // the drawing-state word after the unit index
inline constexpr int kUnitStateWord = 110, kUnitFollowerStateWord = 111;
inline constexpr int kReferenceCountWord = 10;  // number of reference points (0-2)
inline constexpr int kReferenceNameWords = 11;  // 2 words (8 characters) per reference point
inline constexpr int kReferencePoints = 2, kNameWordsPerPoint = 2;
inline constexpr int kRealReferencePoints = 1;  // reals 1-3 the first point, 4-6 the second
inline constexpr int kRealDrawingScale = 9;
inline constexpr int kRealDisplayFactor = 10;
inline constexpr int kRealDashLengths = 16, kDashLengths = 18;
inline constexpr int kRealGridX = 46, kRealGridY = 47;
inline constexpr double kDefaultDash = 5.0;
inline constexpr int kPenOffMaskWords = 34;  // words 34 and 35: the masks of switched-off pens

// The sheet frame: its kind (0 none, 1 or -1 a box, 2 a circle), the
// magnitude of the kind while the frame is applied to the view, and its
// four values: a box {x max, x min, y max, y min}, a circle {centre x,
// centre y, radius, radius squared}.
inline constexpr int kSettingsWordBase = 40;
inline constexpr int kFrameKindWord = kSettingsWordBase + 1;
inline constexpr int kAppliedFrameWord = kSettingsWordBase + 6;
inline constexpr int kRealFrame = 12, kFrameValues = 4;
// The sheet box {x max, x min, y max, y min} of a drawing being loaded, for
// the placement of sub-drawings; only in the loaded settings.
inline constexpr int kRealSheetBox = 105;
inline constexpr int kRealSlots = 108;
// What the placement on the sheet publishes into the drawing's own settings.
// Of the settings words, the session word, the current layer and the
// own-pens word are left out: the merge maps layers and takes the pen
// colours by its own rules, so the file's numbers would name something else.
inline constexpr int kPublishedWordsFirst = kSettingsWordBase + 1, kPublishedWordsLast = 80;
inline constexpr int kUnpublishedWords[] = {77, 78, 80};
struct Real_Range {
  int first, last;
};
inline constexpr Real_Range kPublishedReals[] = {{12, 40}, {52, 57}, {61, 100}};
}  // namespace yv::settings

struct Drawing_Settings_Common {
  int version = 0;
  std::int32_t w[yv::settings::kWords + 1] = {};
  double r[yv::settings::kRealSlots + 1] = {};
  double origin[3] = {0, 0, 0};
  int held = 0;  // 1 once a read filled the block
};
extern Drawing_Settings_Common Drawing_Settings;

namespace yv {
// The settings a save writes that live elsewhere while the drawing is in
// memory: the sheet frame, the switched-off pens, the display factor and the pattern lengths of the
// built-in line types (reals 16 on, one per built-in type from type 1; the
// run-time lengths of the built-in types win over them when a drawing is
// read, so they record what the drawing was drawn with).
void settingsForSave();
}  // namespace yv
