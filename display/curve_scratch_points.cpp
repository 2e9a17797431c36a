#include "display/curve_scratch_points.h"

#include <algorithm>
#include <cmath>

#include "base/engine_reset.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "database/store_chain.h"
#include "display/curve_draw_state.h"
#include "display/curve_points.h"
#include "display/view_transforms.h"

using namespace yv::curve_scratch;

YV_ENGINE_RECORD(Curve_Scratch_State_Record, Curve_Scratch_State);

namespace {

// A scratch file of this process alone (deleted when closed), so that two
// running programs never share generated points.
bool openScratchFile() {
  int error = 0;
  Open_Unit_Direct(kUnit, " ", kRecordBytes, "UNFORMATTED", "SCRATCH", " ", " ", error);
  return error == 0;
}

void open() {
  if (Curve_Scratch_State.where == kFile) Close_Unit(kUnit);
  Curve_Scratch_State.memory.clear();
  if (yv::curveScratchOpener()()) {
    Curve_Scratch_State.where = kFile;
    return;
  }
  // Not fatal: the points stay in memory while the program runs.
  Curve_Scratch_State.where = kMemory;
  Prompt_Message(kOpenFailedMessage);
}

void writeRecord(int number, const Record& r) {
  if (Curve_Scratch_State.where == kFile) {
    int status = 0;
    Unit_Write_Direct(kUnit, number, r.data(), kRecordBytes, status);
    if (status == 0) return;
    // A file that stops taking records: from here on they stay in memory,
    // together with what the file held.
    std::vector<Record> kept(static_cast<std::size_t>(number - 1));
    for (int i = 1; i < number; ++i) {
      int s = 0;
      Unit_Read_Direct(kUnit, i, kept[static_cast<std::size_t>(i - 1)].data(), kRecordBytes, s);
    }
    Close_Unit(kUnit);
    Curve_Scratch_State.where = kMemory;
    Curve_Scratch_State.memory = std::move(kept);
    Prompt_Message(kOpenFailedMessage);
  }
  std::vector<Record>& m = Curve_Scratch_State.memory;
  if (static_cast<int>(m.size()) < number) m.resize(static_cast<std::size_t>(number), Record{});
  m[static_cast<std::size_t>(number - 1)] = r;
}

// Record `number`; false beyond the end of what was saved.
bool readRecord(int number, Record& r) {
  r.fill(0.0);
  if (number < 1) return false;
  if (Curve_Scratch_State.where == kFile) {
    int status = 0;
    Unit_Read_Direct(kUnit, number, r.data(), kRecordBytes, status);
    return status == 0;
  }
  const std::vector<Record>& m = Curve_Scratch_State.memory;
  if (number > static_cast<int>(m.size())) return false;
  r = m[static_cast<std::size_t>(number - 1)];
  return true;
}

void closeScratch() {
  if (Curve_Scratch_State.where == kFile) Close_Unit(kUnit);
  Curve_Scratch_State.where = kUnopened;
}

}  // namespace

YV_ENGINE_RELEASE_HOOK(closeScratch);

yv::Curve_Scratch_Opener& yv::curveScratchOpener() {
  static Curve_Scratch_Opener opener = openScratchFile;
  return opener;
}

YV_ENGINE_RESET_HOOK([] { yv::curveScratchOpener() = openScratchFile; });

void Save_Curve_Points(int count, int& first) {
  Curve_Scratch_State_Record& st = Curve_Scratch_State;
  if (st.nextFree == 1 || st.where == kUnopened) open();
  if (count < 0) count = 0;
  const int records = yv::curveScratchRecords(count);
  if (first <= 0) first = st.nextFree;
  for (int i = 0; i < records; ++i) {
    Record r{};
    for (int slot = 0; slot < kSlots; ++slot) {
      const int row = i * kSlots + slot;  // slot 0 of the first record: the count
      double* p = &r[static_cast<std::size_t>(3 * slot)];
      if (row == 0) {
        p[0] = count;
        continue;
      }
      if (row > count) continue;
      const double* q = Curve_Point_Coords.row(row);
      p[0] = q[0];
      p[1] = q[1];
      p[2] = q[2];
      if (!yv::curve_rows::isMarker(p[0])) Apply_Transform_10(p[0], p[1], p[2]);
    }
    writeRecord(first + i, r);
  }
  st.nextFree = std::max(st.nextFree, first + records);
}

void Read_Curve_Scratch_Points(int& index, int first, int mode) {
  Record r{};
  if (!readRecord(first, r)) return;
  // The stored count, trusted only as far as it is a count the list can hold.
  const double stored = r[0];
  if (!(stored >= 1.0)) return;
  const int count = static_cast<int>(std::min(stored, double(yv::curve_rows::kRows)));
  const bool toStore = mode == kToDrawingStore;
  if (toStore) {
    // The writer's word buffer takes the new index, then the points as
    // saved (in the drawing, markers as they are).
    index += count;
    UFILBF(index);
  }
  int record = first, slot = 1;
  for (int k = 1; k <= count; ++k) {
    if (slot == kSlots) {
      // The writer has been given the count: a record lost from the end
      // still gives it that many points (zeros), so the stored chain stays
      // readable.
      if (!readRecord(++record, r) && !toStore) return;
      slot = 0;
    }
    double* p = &r[static_cast<std::size_t>(3 * slot++)];
    if (toStore) {
      for (int i = 0; i < 3; ++i) Put_Store_Double_U(p[i]);
      continue;
    }
    double x = p[0], y = p[1], z = p[2];
    if (!yv::curve_rows::isMarker(x)) Apply_Transform_9(x, y, z);
    int status = 0;
    Append_Curve_Point(index, x, y, z, status);
    if (status != 0) return;
  }
}
