// The print dialog (printer, print to file, page range, copies, collation,
// and its Set-up button) and the print set-up dialog (printer, paper and
// orientation).
#pragma once

#include <string>

#include "platform/dialogs/dialog.h"

namespace pl {

namespace pd {
inline constexpr unsigned allPages = 0x0000;
inline constexpr unsigned selection = 0x0001;  // in: start with it; out: chosen
inline constexpr unsigned pageNums = 0x0002;
inline constexpr unsigned noSelection = 0x0004;
inline constexpr unsigned noPageNums = 0x0008;
inline constexpr unsigned collate = 0x0010;
inline constexpr unsigned printToFile = 0x0020;
inline constexpr unsigned printSetup = 0x0040;     // the set-up dialog instead
inline constexpr unsigned returnDefault = 0x0400;  // no dialog: the default printer and paper
inline constexpr unsigned disablePrintToFile = 0x00080000;
inline constexpr unsigned hidePrintToFile = 0x00100000;
// The set-up dialog asks for the page's margins as well.
inline constexpr unsigned margins = 0x00200000;
}  // namespace pd

namespace printDialogId {
inline constexpr int ok = 1;
inline constexpr int cancel = 2;
inline constexpr int printer = 951;
inline constexpr int setup = 953;
inline constexpr int printToFile = 954;
inline constexpr int all = 956;
inline constexpr int pages = 957;
inline constexpr int selection = 958;
inline constexpr int from = 959;
inline constexpr int to = 960;
inline constexpr int copies = 961;
inline constexpr int copiesUpDown = 962;
inline constexpr int collate = 963;
inline constexpr int paper = 964;
inline constexpr int portrait = 965;
inline constexpr int landscape = 966;
inline constexpr int marginLeft = 967;  // in millimetres
inline constexpr int marginTop = 968;
inline constexpr int marginRight = 969;
inline constexpr int marginBottom = 970;
}  // namespace printDialogId

enum class Orientation { portrait = 1, landscape = 2 };

// Margins in hundredths of a millimetre.
struct PageMarginsMm100 {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const PageMarginsMm100&, const PageMarginsMm100&) = default;
};

struct PrintDialogInfo {
  Window owner = kNoWindow;
  unsigned flags = 0;
  int fromPage = 1, toPage = 1, minPage = 1, maxPage = 1;
  int copies = 1;
  std::string printer;  // in (empty: the default) and out
  std::string paper;    // in (empty: the printer's usual one) and out
  Orientation orientation = Orientation::portrait;
  PageMarginsMm100 margins;  // with pd::margins, in and out
  std::string title;         // empty: "Print" or "Print Setup"
  DialogProc hook;
};

// The print dialog, or with pd::printSetup the set-up dialog.
bool printDialog(PrintDialogInfo& p);
bool printSetupDialog(PrintDialogInfo& p);

// A margin as the set-up dialog shows it: millimetres with up to two
// decimals ("12.5" for 1250). And back: false for text that is not a
// number of millimetres from 0 to 1000.
std::string marginText(int hundredths);
bool parseMargin(const std::string& text, int& hundredths);

}  // namespace pl
