#pragma once
// What the print options dialogs show and read back: control ids, the check
// boxes with their fields, the three lists with their codes, and the
// paper-size list built from the printer's paper names.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "printlib/yvdll_records.h"

namespace yvdll {
// Result of a print options dialog that cannot be shown.
constexpr int kPrintOptionsNotShown = -1;
}  // namespace yvdll

namespace yvdll::print_options {

enum : int {
  kPrintButton = 1,
  kCancelButton = 2,
  kPreviewButton = 4,
  kSetupButton = 6,
  kPenPixels = 1005,
  kMinLine = 1006,
  kScale = 1007,
  kColour = 1008,
  kCanvas = 1009,
  kConstruction = 1010,
  kFitToPage = 1011,
  kRangeSubdrawing = 1012,
  kRangeScreen = 1013,
  kRangeWindow = 1014,
  kPrinterName = 1015,
  kAutoOrientation = 1016,
  kDefaultPen = 1017,
  kModelAll = 1018,
  kModelHidden = 1019,
  kModelShaded = 1020,
  kModelGroup = 1021,
  kOrientation = 1022,
  kPosition = 1023,
  kPositionLabel = 1024,
  kDarker = 1025,
  kPaperSizeLabel = 1026,
  kPenLabel = 1027,
  kPenNote = 1028,
  kMinLabel = 1029,
  kScaleLabel = 1030,
  kOrientationLabel = 1031,
  kRangeGroup = 1032,
  kStatusText = 1033,
  kPaperSize = 1034,
};

struct Check_Box {
  int id;
  std::int32_t PrintOptionsBlock::*field;
};
inline constexpr Check_Box kCheckBoxes[] = {
    {kColour, &PrintOptionsBlock::colour},
    {kConstruction, &PrintOptionsBlock::construction_lines},
    {kFitToPage, &PrintOptionsBlock::fit_to_page},
    {kDarker, &PrintOptionsBlock::darker_colours},
    {kCanvas, &PrintOptionsBlock::print_canvas},
};

// The controls the compact dialog hides at opening.
inline constexpr int kCompactHidden[] = {
    kPenLabel,         kPenPixels,      kDefaultPen,  kPenNote,
    kMinLabel,         kMinLine,        kScaleLabel,  kScale,
    kColour,           kConstruction,   kFitToPage,   kDarker,
    kOrientationLabel, kOrientation,    kCanvas,      kPositionLabel,
    kPosition,         kPaperSizeLabel, kPaperSize,   kRangeGroup,
    kRangeSubdrawing,  kRangeScreen,    kRangeWindow, kModelGroup,
    kModelAll,         kModelHidden,    kModelShaded,
};

// A fixed text field up to its terminator (or its whole width).
template <std::size_t N>
std::string fixedText(const char (&field)[N]) {
  std::size_t n = 0;
  while (n < N && field[n] != '\0') ++n;
  return std::string(field, n);
}

// A digits-only entry read as an unsigned decimal number: anything else
// (and an empty entry) reads as 0.
int unsignedEntryValue(std::string_view text);

// The dialog's result for a button: 3 Print, 2 Print Preview, 1 Printer
// Setup, 0 for any other control.
int buttonResult(int id);

std::vector<std::string> orientationNames();
int orientationPosition(int code);  // codes other than 2 and 3: "Automatic"
int orientationCode(int position);  // 1 automatic, 2 portrait, 3 landscape

std::vector<std::string> paperPositionNames();
int paperPositionIndex(int code);     // codes outside 2..12: "Full Page"
int paperPositionCode(int position);  // 1..12

// "Driver Setting" (code 0), then A2 to A6 as far as the printer has them.
struct Paper_Size_List {
  std::vector<std::string> names;
  std::vector<int> codes;
  int positionOf(int code) const;  // "Driver Setting" when not listed
  int codeAt(int position) const;  // 0 outside the list
};
Paper_Size_List paperSizesOf(const std::string& printerName);

}  // namespace yvdll::print_options
