/*
 * Moves the eight system colour words between an array and a unit the caller has already opened
 * and closes itself, stopping at the first failure.
 */
#include "shell/system_colour_file.h"

#include "base/units.h"
#include "shell/system_colour_words.h"

namespace yv::system_colours {
namespace {
constexpr int kLowestMenuColour = -1, kHighestMenuColour = 63, kHighestCode = 999999;

bool possible(int k, int value) {
  // Words 0 to 2 may be -1; from word 3 on, -1 is refused.
  if (k <= kMenu3) return value >= kLowestMenuColour && value <= kHighestMenuColour;
  return value >= 0 && value <= kHighestCode;
}
}  // namespace

bool readColourWords(int unit, int* words) {
  int read[kWords] = {};
  for (int k = 0; k < kWords; ++k) {
    int status = 0;
    Unit_Read_List(unit, {read[k]}, status);
    if (status != 0 || !possible(k, read[k])) return false;
  }
  // Copied only after all eight have passed, so a bad eighth record changes nothing.
  for (int k = 0; k < kWords; ++k) words[k] = read[k];
  return true;
}

bool writeColourWords(int unit, const int* words) {
  int status = 0;
  for (int k = 0; k < kWords && status == 0; ++k)
    Unit_Write_Formatted(unit, "(i6)", {words[k]}, status);
  return status == 0;
}
}  // namespace yv::system_colours
