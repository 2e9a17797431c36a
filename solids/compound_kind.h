#pragma once
// The compound kind of the plane a command is building, and the generator
// options of the compound solids.

namespace yv::compound {
inline constexpr int kChordsPerTurn = 24;  // arc pieces of planes, at load
inline constexpr int kRingCount = 8;       // sphere latitudes and torus tube circles, at load
}  // namespace yv::compound

struct Compound_Kind_Pending_Record {
  int kind = 1;  // 1 a plain plane (at rest); 2 or more: a compound of this kind
  // Chords of a full turn of arc pieces asked for by the fixed count.
  int segmentCount = yv::compound::kChordsPerTurn;
  int sphereRingCount = yv::compound::kRingCount;
  int torusRingCount = yv::compound::kRingCount;
};
extern Compound_Kind_Pending_Record Compound_Kind_Pending;
