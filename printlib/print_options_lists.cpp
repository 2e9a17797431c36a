/*
 * Translates between the codes stored in the options block and the positions in the dialog's
 * lists. Opening a dialog turns codes into positions and reading it turns positions back, so each
 * pair of functions must stay inverse to the other. Unknown codes fall to position 0. The paper
 * sizes differ by printer and therefore carry their own code table.
 */
#include "printlib/print_options_lists.h"

#include <cstdlib>
#include <string>

#include "printlib/yvdll_exports.h"

extern "C" {
void setup_printer_paper_names(const char* printerName, PaperNameTable* table);
int find_printer_paper_name(PaperNameTable* table, const char* text);
void free_printer_paper_names(PaperNameTable* table);
}

namespace yvdll::print_options {

namespace {
constexpr const char* kOrientations[] = {"Automatic", "Portrait", "Landscape"};
constexpr const char* kPaperPositions[] = {
    "Full Page", "Top and Bottom", "Top",        "Bottom",     "Left and Right", "Left",
    "Right",     "Four Quarters",  "TL Quarter", "TR Quarter", "BL Quarter",     "BR Quarter"};
constexpr int kPaperPositionCount = 12;
constexpr int kMostPaperSizes = 10;
}  // namespace

// The ten-character limit admits every 32-bit value; larger ones are caught at the end. 4294967295
// returns -1, the same bits as a signed number, while 4294967296 and 12a return 0.
int unsignedEntryValue(std::string_view text) {
  if (text.empty() || text.size() > 10) return 0;
  unsigned long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<unsigned long>(c - '0');
  }
  return value > 0xFFFFFFFFul ? 0 : static_cast<int>(static_cast<std::uint32_t>(value));
}

int buttonResult(int id) {
  switch (id) {
    case kPrintButton: return 3;
    case kPreviewButton: return 2;
    case kSetupButton: return 1;
    default: return 0;
  }
}

std::vector<std::string> orientationNames() {
  return {std::begin(kOrientations), std::end(kOrientations)};
}
// Code 3 goes to position 2 and back to 3; an unknown code such as 0 comes back as 1.
int orientationPosition(int code) { return code == 2 ? 1 : code == 3 ? 2 : 0; }
int orientationCode(int position) { return position == 1 ? 2 : position == 2 ? 3 : 1; }

std::vector<std::string> paperPositionNames() {
  return {std::begin(kPaperPositions), std::end(kPaperPositions)};
}
// Code 5 selects index 4, Left and Right, and position 4 gives 5 again.
int paperPositionIndex(int code) { return code >= 2 && code <= kPaperPositionCount ? code - 1 : 0; }
int paperPositionCode(int position) {
  return position >= 1 && position < kPaperPositionCount ? position + 1 : 1;
}

int Paper_Size_List::positionOf(int code) const {
  for (std::size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == code) return static_cast<int>(i);
  return 0;
}
int Paper_Size_List::codeAt(int position) const {
  return position >= 0 && position < static_cast<int>(codes.size()) ? codes[position] : 0;
}

Paper_Size_List paperSizesOf(const std::string& printerName) {
  Paper_Size_List list;
  list.names.push_back("Driver Setting");
  list.codes.push_back(0);
  PaperNameTable table{nullptr, 0};
  setup_printer_paper_names(printerName.c_str(), &table);
  for (int size = 2; size <= 6 && static_cast<int>(list.codes.size()) < kMostPaperSizes; ++size) {
    const std::string text = "A" + std::to_string(size);
    // Name and code are added together, so one index serves both vectors even when sizes are
    // skipped.
    if (find_printer_paper_name(&table, text.c_str()) == 1) {
      list.names.push_back(text);
      list.codes.push_back(size);
    }
  }
  free_printer_paper_names(&table);
  return list;
}

}  // namespace yvdll::print_options
