#pragma once
// The dialogs and passes of Change_Reference_Symbol, apart for their tests.
#include "symbols/reference_commands.h"

namespace yv::reference_change {
// The unpack options (title 3350) and the change dialog (2129) with its
// sub-dialogs: sizes (2099), view point (2097), display options (2093).
inline constexpr int kUnpackTitle = 3350;
inline constexpr int kUnpackLabels[4] = {3349, 1681, 3351, 3439};
inline constexpr int kChangeTitle = 2129;
inline constexpr int kChangeLabels[6] = {2099, 2097, 2106, 2093, 1909, 1914};
inline constexpr int kSizesTitle = 2099;
inline constexpr int kSizesLabels[5] = {1802, 4968, 2966, 1879, 4969};
inline constexpr int kViewTitle = 2097;
inline constexpr int kViewLabels[4] = {1569, 1570, 1571, 1620};
inline constexpr int kDisplayTitle = 2093;
inline constexpr int kDisplayLabels[9] = {1574, 3098, 1575, 3383, 1576, 1603, 1469, 3097, 1623};
inline constexpr int kDisplayCodes[8] = {10, 80, 1, 160, 20, 2, 4, 40};
inline constexpr int kSizeReset = 4977;        // a size below 1e-6 became 1
inline constexpr int kConfirmQuestion = 1622;  // confirm the selected one by one
inline constexpr int kPassMessage = 3353, kNothingUnpacked = 3346;
inline constexpr int kSymbolFilter = 25;
inline constexpr int kFlagWord = 42;
inline constexpr double kSmallest = 1e-6;
// Passes of Unpack over every symbol: a drawing that keeps bringing new
// reference symbols is not unpacked without end.
inline constexpr int kMostPasses = 64;
}  // namespace yv::reference_change

// What the change dialog chose.
struct Reference_Changes {
  bool sizes = false, viewPoint = false, pen = false, display = false;
  bool unpack = false, group = false;
  double factor = 1.0, multiplier = 1.0, size[3] = {1.0, 1.0, 1.0};
  double view[3] = {0.0, 0.0, 0.0};
  int auxCode = 0, flagValue = -1;
  int styleWord = 0, layerWord = 0;  // the pen and colour in force at the start
};

// What the unpack options chose.
struct Reference_Unpack {
  bool recordLayers = false, group = false, all = false, blocksOnly = false;
};

namespace yv::reference_change {
// The unpack options; false when cancelled.
bool askUnpackOptions(Reference_Unpack& u);
// The change dialog until it is confirmed with something to do (true) or
// cancelled or confirmed with nothing (false).
bool askChanges(Reference_Changes& c);
// Applies the changes to the symbol record in the current-record area.
void applyChanges(const Reference_Changes& c);
// Unpacks every reference symbol passing the filter in passes; the number
// of passes made.
int unpackInPasses(bool blocksOnly);
}  // namespace yv::reference_change
