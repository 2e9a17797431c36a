#pragma once
// The point scratch store of curves whose points are generated rather than
// taken from the drawing's points: records of 21 points (x, y, z), a curve
// occupying consecutive records from its first one, whose slot 1 holds the
// number of points. The records go to a scratch file of this process on
// unit 8; when that file cannot be opened the user is told once and the
// records are kept in memory for the rest of the run.
#include <array>
#include <vector>

namespace yv::curve_scratch {
inline constexpr int kUnit = 8;
inline constexpr int kSlots = 21, kReals = 3 * kSlots, kRecordBytes = 8 * kReals;
inline constexpr int kOpenFailedMessage = 1;
// Where the records are: not yet opened, the scratch file, memory.
inline constexpr int kUnopened = 0, kFile = 1, kMemory = 2;
// Read modes.
inline constexpr int kIntoRows = 0, kToDrawingStore = 1;
using Record = std::array<double, kReals>;
}  // namespace yv::curve_scratch

struct Curve_Scratch_State_Record {
  int nextFree = 1;  // the next record to give a curve; 1 after Clear_Drawing
  int where = yv::curve_scratch::kUnopened;
  std::vector<yv::curve_scratch::Record> memory;  // the records while kept in memory
};
extern Curve_Scratch_State_Record Curve_Scratch_State;

// Saves rows 1 .. count of the generated rows (points mapped by
// transformation 10, markers as they are) from record first on; a first
// record of 0 becomes the next free record.
void Save_Curve_Points(int count, int& first);
// Reads the points saved from record first: mode 0 appends them (mapped by
// transformation 9) after row index, which grows by their number; mode 1
// hands the grown index and then the points (three reals each, as saved)
// to the drawing writer's word buffer (UFILBF).
void Read_Curve_Scratch_Points(int& index, int first, int mode);

namespace yv {
// Opens the scratch file on unit 8; true when open. Tests put a failing
// opener here.
using Curve_Scratch_Opener = bool (*)();
Curve_Scratch_Opener& curveScratchOpener();
// The number of records save writes for count points.
inline int curveScratchRecords(int count) { return (count + 1) / curve_scratch::kSlots + 1; }
}  // namespace yv
