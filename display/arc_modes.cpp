/*
 * Holds the arc generator's shared modes and its chord table, which grows on writing but not on
 * reading.
 */
#include "display/arc_modes.h"

#include <cstddef>

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Arc_Modes_Record, Arc_Modes);
YV_ENGINE_RECORD(Arc_Chord_Table_Record, Arc_Chord_Table);

namespace {
std::size_t offsetOf(int k, int i) {
  return (static_cast<std::size_t>(k) * yv::arc::kChordRows + static_cast<std::size_t>(i)) * 3;
}
}  // namespace

// The table grows to the highest block asked for.
double* Arc_Chord_Table_Record::row(int k, int i) {
  const std::size_t at = offsetOf(k, i);
  // Growth covers block k through point 361, so filling one block reallocates at most once;
  // earlier row pointers may then dangle.
  if (xyz.size() < at + 3) xyz.resize(offsetOf(k + 1, 1), 0.0);
  return &xyz[at];
}

const double* Arc_Chord_Table_Record::row(int k, int i) const {
  static const double kNone[3] = {0.0, 0.0, 0.0};
  const std::size_t at = offsetOf(k, i);
  return xyz.size() < at + 3 ? kNone : &xyz[at];
}
