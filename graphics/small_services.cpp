/*
 * Holds the import mode and offers byte, shift and line-width conversions. Setting the mode also
 * passes it to the engine's running flag and the paper-space layer switch, so changes should go
 * through set_import_mode to keep the three in step.
 */
#include "graphics/small_services.h"

#include <cstdint>

#include "bridge/bridge.h"
#include "base/word_records.h"
#include "exchange/import_readers.h"
#include "exchange/import_state.h"

namespace {
int importMode = 0;

struct Width_Code {
  double width;
  int code;
};
constexpr Width_Code kWidthCodes[] = {{0.13, 10}, {0.18, 11}, {0.25, 0}, {0.35, 1},
                                      {0.5, 2},   {0.7, 3},   {1.0, 4},  {1.5, 5},
                                      {2.0, 6},   {3.0, 7},   {4.0, 9}};
constexpr double kWidthSlack = 0.001;
constexpr int kDisplayCapability = 3;
}  // namespace

int swap_word(int word) {
  swapBytes4(&word, 4);
  return word;
}

void set_import_mode(int mode) {
  importMode = mode;
  Import_Running_Flag = mode;
  // While an import runs, paper-space entities go to twin layers.
  rdwg_set_ps_layers(mode);
}

int get_import_mode() { return importMode; }

void prefix_work_dir(std::string& name) { Prefix_Directory(name, 0); }

int width_to_pen_code(double width) {
  // The table must stay in ascending width order, as the first entry wide enough wins: 0.3 takes
  // the 0.35 entry, code 1, and anything up to 0.13 takes code 10.
  for (const Width_Code& w : kWidthCodes)
    if (w.width + kWidthSlack >= width) return w.code;
  return 0;
}

// Only the low five bits of the count are used: 33 shifts by one and 32 not at all. The unsigned
// cast lets bits pass through the sign position.
void shift_left(int& out, int value, int count) {
  out = static_cast<int>(static_cast<std::uint32_t>(value) << (static_cast<unsigned>(count) & 31u));
}

void shift_right(int& out, int value, int count) {
  out = value >> (static_cast<unsigned>(count) & 31u);
}

int display_capability_word() { return kDisplayCapability; }
