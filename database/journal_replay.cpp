// Undo and redo: the journal read backwards and forwards, and each record's
// change reversed or applied again with journalling suspended.
#include <cstring>

#include "base/pending.h"
#include "base/units.h"
#include "console/typed_input.h"
#include "database/chain_node.h"
#include "database/chains.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/symbol_record.h"

using namespace yv::journal;
using yv::kCurveClass, yv::kCircleClass, yv::kSymbolClass, yv::kPlaneClass, yv::kDimensionClass,
    yv::kLineClass, yv::kAttributeClass, yv::kPointClass;

namespace {

struct Replay_Record {
  std::int32_t w[kRecordWords];
  int count() const { return w[0]; }
  int code() const { return w[1]; }
  int entity() const { return w[2]; }
  // Data word i, counted from 1.
  std::int32_t data(int i) const { return w[kHeadWords + i - 1]; }
  const std::int32_t* dataFrom(int i) const { return &w[kHeadWords + i - 1]; }
  int sequence() const { return w[kHeadWords + count()]; }
};
Replay_Record current;

// The entity records kept in a current-record area: how to load and store
// them and where their image, style, layer word and extents lie.
struct Record_Kind {
  int cls;
  void (*load)(int);
  void (*put)(int);
  std::int32_t* words;
  int imageWords, styleWord, layerWord, extentsWord;
};
const Record_Kind kKinds[] = {
    {kCurveClass, Load_Curve, Put_Curve, Current.curve.rec.w, yv::curve::kExtents, yv::curve::kStyle,
     yv::curve::kLayer, yv::curve::kExtents},
    {kCircleClass, Load_Circle, Put_Circle, Current.circle.rec.w, yv::circle::kExtents, yv::circle::kStyle,
     yv::circle::kLayer, yv::circle::kExtents},
    {kSymbolClass, Load_Symbol, Put_Symbol, Current.symbol.rec.w, yv::symbol::kExtents, yv::symbol::kStyle,
     yv::symbol::kLayer, yv::symbol::kExtents},
    {kPlaneClass, Load_Plane, Put_Plane, Current.plane.rec.w, yv::plane::kExtents, yv::plane::kStyle,
     yv::plane::kLayer, yv::plane::kExtents},
    {kDimensionClass, Load_Dimension, Put_Dimension, Current.dimension.rec.w, yv::dimension::kExtents,
     yv::dimension::kStyle, yv::dimension::kLayer, yv::dimension::kExtents},
};
const Record_Kind* kindOf(int cls) {
  for (const Record_Kind& k : kKinds)
    if (k.cls == cls) return &k;
  return nullptr;
}

void resetExtents(const Record_Kind& k) {
  const double empty[6] = {yv::kEmptyMax, yv::kEmptyMin, yv::kEmptyMax, yv::kEmptyMin, yv::kEmptyMax,
                           yv::kEmptyMin};
  std::memcpy(&k.words[k.extentsWord], empty, sizeof empty);
}

// A point deleted as record 102 comes back with its coordinates, under its
// own number and with an empty reference chain.
void restorePoint(int n, const Replay_Record& r) {
  double xyz[3];
  std::memcpy(xyz, r.dataFrom(1), sizeof xyz);
  int failed = 0, number = n;
  New_Point_Numbers(1, failed, number);
  Put_Point_Xyz(n, xyz[0], xyz[1], xyz[2]);
  Put_Chain_Node(n, 0, 0);
}

// The style and layer words of an entity (x04): old pair in words 1-2, new
// pair in 3-4.
void putAttributePair(const Record_Kind& k, int n, const Replay_Record& r, bool after) {
  k.load(n);
  k.words[k.styleWord] = r.data(after ? 3 : 1);
  k.words[k.layerWord] = r.data(after ? 4 : 2);
  k.put(n);
}

// The layer word of an entity (x19): old in word 1, new in word 2.
void putLayerWord(const Record_Kind& k, int n, const Replay_Record& r, bool after) {
  k.load(n);
  k.words[k.layerWord] = r.data(after ? 2 : 1);
  k.put(n);
}

// A whole image (x05) put back: before in the first half, after in the second.
void putImage(const Record_Kind& k, int n, const Replay_Record& r, bool after) {
  std::memcpy(k.words, r.dataFrom(after ? k.imageWords + 1 : 1), sizeof(std::int32_t) * k.imageWords);
  resetExtents(k);
  k.put(n);
}

void applyRecord(const Replay_Record& r, bool redo) {
  int cls = r.code() / kClassFactor;
  const int action = r.code() % kClassFactor;
  if (cls < kLineClass || cls > kAttributeClass) cls = kPointClass;
  const int n = r.entity();
  if (cls == kPointClass && action == kDeleted) {
    if (redo) Delete_Point_Record(n);
    else restorePoint(n, r);
    return;
  }
  const Record_Kind* kind = kindOf(cls);
  if (kind != nullptr) {
    switch (action) {
      case kChanged:  // only redraws the entity (503 is a symbol placement)
        if (cls != kSymbolClass) return;
        break;
      case kAttributes: return putAttributePair(*kind, n, r, redo);
      case kLayerChanged: return putLayerWord(*kind, n, r, redo);
      case kBeforeAfter:
        if (cls == kCurveClass) return putImage(*kind, n, r, redo);
        break;
      default: break;
    }
  }
  // Records whose entity operations are not built yet are passed over.
  YV_PENDING();
}

// Reads the record at the current position; 0 when done.
int readRecord() {
  int bytes = 0, status = 0;
  Unit_Read_Record(kUnit, current.w, static_cast<int>(sizeof current.w), bytes, status);
  if (status != 0) return status;
  const int minimum = static_cast<int>(sizeof(std::int32_t)) * (kHeadWords + 1);
  if (bytes < minimum || current.count() < 0 || current.count() > kMaxWords ||
      bytes != static_cast<int>(sizeof(std::int32_t)) * (kHeadWords + current.count() + 1))
    return 1;
  return 0;
}

// Preparation shared by undo and redo: the step count (mode 2 asks for it).
// 0 when the replay may run.
int prepare(int mode, int& steps) {
  Journal.replaying = 1;
  steps = 1;
  if (mode != 2) return 0;
  int answer = Journal.stepCount, status = 0;
  Ask_Int(kStepsPrompt, Journal.stepCount, answer, 1, kMaxSteps, status);
  if (status != 0) {
    Journal.replaying = 0;
    return 1;
  }
  steps = answer;
  Journal.stepCount = answer;
  return 0;
}

}  // namespace

void Undo_Steps(int mode) {
  int steps = 1;
  if (prepare(mode, steps) != 0) return;
  if (Journal.broken != 0) {
    noteMessage(kNothingToUndo);
    Journal.replaying = 0;
    return;
  }
  if (Journal.position == kWritten) {
    // The records behind the current position (steps undone earlier) go.
    // Our unit files have no end-of-file record to step back over.
    Journal.position = kAtEnd;
    Endfile_Unit(kUnit);
  }
  for (int step = 0; step < steps; ++step) {
    for (;;) {
      int error = 0;
      Backspace_Unit(kUnit, error);
      if (error != 0 || readRecord() != 0 || current.sequence() == kStartSequence) {
        noteMessage(kNothingToUndo);
        Journal.replaying = 0;
        return;
      }
      Journal.position = kInside;
      applyRecord(current, false);
      Backspace_Unit(kUnit);
      if (current.sequence() <= 1) break;
    }
  }
  Journal.replaying = 0;
}

void Redo_Steps(int mode) {
  int steps = 1;
  if (prepare(mode, steps) != 0) return;
  for (int step = 0; step < steps; ++step) {
    bool first = true;
    for (;;) {
      if (Journal.position != kInside) {
        noteMessage(kNothingToRedo);
        Journal.replaying = 0;
        return;
      }
      const int status = readRecord();
      if (status != 0) {
        // At the end of the file the position stays behind the last record.
        if (status == -1) Journal.position = kAtEnd;
        noteMessage(kNothingToRedo);
        Journal.replaying = 0;
        return;
      }
      if (current.sequence() == kStartSequence) continue;
      if (current.sequence() == 1 && !first) {
        Backspace_Unit(kUnit);
        break;
      }
      first = false;
      applyRecord(current, true);
    }
  }
  Journal.replaying = 0;
}
