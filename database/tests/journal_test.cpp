#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/units.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/journal_records.h"

namespace {

namespace jn = yv::journal;
using yv::kCurveClass, yv::kCircleClass, yv::kSymbolClass, yv::kPlaneClass, yv::kDimensionClass,
    yv::kPointClass;
namespace fs = std::filesystem;

// One record as read back from the file: its framing and its words.
struct Raw_Record {
  std::uint32_t head = 0, tail = 0;
  std::vector<std::int32_t> words;
  int count() const { return words[0]; }
  int code() const { return words[1]; }
  int entity() const { return words[2]; }
  int sequence() const { return words.back(); }
};

class Journal_File : public yv::test::FreshJournal {
 protected:
  std::vector<Raw_Record> records() const {
    const std::vector<unsigned char> bytes = yv::test::journalFileBytes(path_);
    std::vector<Raw_Record> out;
    std::size_t at = 0;
    while (at + 8 <= bytes.size()) {
      Raw_Record r;
      r.head = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
               static_cast<std::uint32_t>(bytes[at + 3]) << 24;
      r.words.resize(r.head / 4);
      std::memcpy(r.words.data(), &bytes[at + 4], r.head);
      std::memcpy(&r.tail, &bytes[at + 4 + r.head], 4);
      out.push_back(r);
      at += 8 + r.head;
    }
    return out;
  }
  // Writes a record of the given data words as the entity writes do.
  static void record(int code, int n, std::vector<std::int32_t> data) {
    Journal.pendingCount = static_cast<int>(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) Journal.pending[i + 1] = data[i];
    Journal_Record(code, n);
  }
};

TEST_F(Journal_File, FreshJournalHoldsTheStartAndFillerRecords) {
  const auto rs = records();
  ASSERT_EQ(rs.size(), 6u);
  const int counts[] = {1, 88, 87, 86, 85, 84};
  for (std::size_t i = 0; i < rs.size(); ++i) {
    EXPECT_EQ(rs[i].count(), counts[i]);
    EXPECT_EQ(rs[i].code(), 0);
    EXPECT_EQ(rs[i].entity(), 0);
    EXPECT_EQ(rs[i].sequence(), jn::kStartSequence);
    EXPECT_EQ(rs[i].head, 4u * (counts[i] + 4));
    EXPECT_EQ(rs[i].tail, rs[i].head);
  }
  EXPECT_EQ(rs[0].words[3], 0);
  EXPECT_EQ(Journal.sequence, 0);
  EXPECT_EQ(Journal.pendingCount, 1);
  EXPECT_EQ(Journal.journalSwitch, 0);
  EXPECT_EQ(Journal.position, jn::kWritten);
}

TEST_F(Journal_File, UndoAndRedoOnAFreshJournalShowTheirMessages) {
  Undo_Steps(1);
  EXPECT_EQ(jn::lastMessage(), jn::kNothingToUndo);
  EXPECT_EQ(records().size(), 6u);
  Redo_Steps(1);  // the journal was written last: nothing to redo
  EXPECT_EQ(jn::lastMessage(), jn::kNothingToRedo);
  EXPECT_EQ(Journal.replaying, 0);
}

TEST_F(Journal_File, RecordsCarryCodeCountAndSequenceOfTheirStep) {
  struct Case {
    int code, n;
    std::vector<std::int32_t> data;
    bool newStep;
    int sequence;
  };
  const Case cases[] = {
      {319, 4, {7, 8}, true, 1},
      {604, 2, {1, 2, 3, 4}, false, 2},
      {419, 9, {5, 6}, false, 3},
      {719, 1, {0, 1}, true, 1},
  };
  for (const Case& c : cases) {
    if (c.newStep) Journal_Step(0);
    record(c.code, c.n, c.data);
  }
  const auto rs = records();
  ASSERT_EQ(rs.size(), 6u + std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Raw_Record& r = rs[6 + i];
    const Case& c = cases[i];
    EXPECT_EQ(r.count(), static_cast<int>(c.data.size()));
    EXPECT_EQ(r.code(), c.code);
    EXPECT_EQ(r.entity(), c.n);
    EXPECT_EQ(std::vector<std::int32_t>(r.words.begin() + 3, r.words.end() - 1), c.data);
    EXPECT_EQ(r.sequence(), c.sequence);
  }
  EXPECT_EQ(Journal.journalSwitch, 1);
}

TEST_F(Journal_File, PointDeletionRecordIsFramedAndUndoneAndRedone) {
  int failed = 0, p = 0;
  New_Point_Numbers(1, failed, p);
  ASSERT_EQ(failed, 0);
  Put_Point_Xyz(p, 1.5, -2.0, 3.25);
  Journal_Step(0);
  Delete_Point_Record(p);
  ASSERT_EQ(Point_Exists(p), 1);

  const std::vector<unsigned char> bytes = yv::test::journalFileBytes(path_);
  const std::size_t recordBytes = 8 + 4 * (3 + 6 + 1);
  ASSERT_GE(bytes.size(), recordBytes);
  const unsigned char* r = &bytes[bytes.size() - recordBytes];
  const unsigned char frame[4] = {40, 0, 0, 0};
  EXPECT_EQ(std::memcmp(r, frame, 4), 0);
  EXPECT_EQ(std::memcmp(r + recordBytes - 4, frame, 4), 0);
  std::int32_t head[3];
  std::memcpy(head, r + 4, sizeof head);
  EXPECT_EQ(head[0], 6);
  EXPECT_EQ(head[1], 102);
  EXPECT_EQ(head[2], p);
  double xyz[3];
  std::memcpy(xyz, r + 16, sizeof xyz);
  EXPECT_EQ(xyz[0], 1.5);
  EXPECT_EQ(xyz[1], -2.0);
  EXPECT_EQ(xyz[2], 3.25);
  std::int32_t sequence = 0;
  std::memcpy(&sequence, r + 40, 4);
  EXPECT_EQ(sequence, 1);

  const int inUse = Drawing_Counts.inUse(kPointClass);
  Undo_Steps(1);
  EXPECT_EQ(Point_Exists(p), 0);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);
  EXPECT_EQ(x, 1.5);
  EXPECT_EQ(y, -2.0);
  EXPECT_EQ(z, 3.25);
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), inUse + 1);
  EXPECT_EQ(records().size(), 7u);  // replay writes nothing

  Redo_Steps(1);
  EXPECT_EQ(Point_Exists(p), 1);
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), inUse);
  EXPECT_EQ(jn::lastMessage(), jn::kNothingToRedo);  // the end of the journal was reached
  EXPECT_EQ(records().size(), 7u);
}

// Per kind: how an entity record is stored and which words a record changes.
struct Kind_Case {
  int cls;
  void (*put)(int);
  void (*load)(int);
  std::int32_t* words;
  int style, layer;
};

class Journal_Replay : public Journal_File {
 protected:
  static std::vector<Kind_Case> kinds() {
    return {
        {kCurveClass, Put_Curve, Load_Curve, Current.curve.rec.w, yv::curve::kStyle,
         yv::curve::kLayer},
        {kCircleClass, Put_Circle, Load_Circle, Current.circle.rec.w, yv::circle::kStyle,
         yv::circle::kLayer},
        {kSymbolClass, Put_Symbol, Load_Symbol, Current.symbol.rec.w, yv::symbol::kStyle,
         yv::symbol::kLayer},
        {kPlaneClass, Put_Plane, Load_Plane, Current.plane.rec.w, yv::plane::kStyle,
         yv::plane::kLayer},
        {kDimensionClass, Put_Dimension, Load_Dimension, Current.dimension.rec.w,
         yv::dimension::kStyle, yv::dimension::kLayer},
    };
  }
  static void store(const Kind_Case& k, int n, int style, int layer) {
    k.load(n);
    k.words[k.style] = style;
    k.words[k.layer] = layer;
    k.put(n);
  }
  static std::pair<int, int> stored(const Kind_Case& k, int n) {
    k.load(n + 1);  // another number, so the load below reads the store
    k.load(n);
    return {k.words[k.style], k.words[k.layer]};
  }
};

TEST_F(Journal_Replay, AttributeAndLayerRecordsOfEveryKindAreUndoneAndRedone) {
  for (const Kind_Case& k : kinds()) {
    SCOPED_TRACE(k.cls);
    const int n = 3;
    // Attributes (x04, plane 604 included): style and layer words.
    store(k, n, 11, 21);
    Journal_Step(0);
    record(k.cls * 100 + 4, n, {11, 21, 12, 22});
    store(k, n, 12, 22);
    Undo_Steps(1);
    EXPECT_EQ(stored(k, n), std::make_pair(11, 21));
    Redo_Steps(1);
    EXPECT_EQ(stored(k, n), std::make_pair(12, 22));
    // Layer word (x19), the style word kept.
    Journal_Step(0);
    record(k.cls * 100 + 19, n, {22, 33});
    store(k, n, 12, 33);
    Undo_Steps(1);
    EXPECT_EQ(stored(k, n), std::make_pair(12, 22));
    Redo_Steps(1);
    EXPECT_EQ(stored(k, n), std::make_pair(12, 33));
  }
}

TEST_F(Journal_Replay, UndoTakesWholeStepsAndANewChangeDropsTheRedo) {
  const Kind_Case k = kinds()[3];  // planes
  store(k, 1, 1, 10);
  store(k, 2, 2, 20);
  Journal_Step(0);
  record(604, 1, {1, 10, 5, 50});
  record(604, 2, {2, 20, 6, 60});
  store(k, 1, 5, 50);
  store(k, 2, 6, 60);
  Journal_Step(0);
  record(619, 1, {50, 70});
  store(k, 1, 5, 70);

  Undo_Steps(1);  // the second step
  EXPECT_EQ(stored(k, 1), std::make_pair(5, 50));
  EXPECT_EQ(stored(k, 2), std::make_pair(6, 60));
  Undo_Steps(1);  // both records of the first
  EXPECT_EQ(stored(k, 1), std::make_pair(1, 10));
  EXPECT_EQ(stored(k, 2), std::make_pair(2, 20));
  Undo_Steps(1);
  EXPECT_EQ(jn::lastMessage(), jn::kNothingToUndo);

  Redo_Steps(1);  // the first step again, both records
  EXPECT_EQ(stored(k, 1), std::make_pair(5, 50));
  EXPECT_EQ(stored(k, 2), std::make_pair(6, 60));

  Journal_Step(0);
  record(619, 2, {60, 80});
  store(k, 2, 6, 80);
  Redo_Steps(1);
  EXPECT_EQ(jn::lastMessage(), jn::kNothingToRedo);
  EXPECT_EQ(stored(k, 1), std::make_pair(5, 50));

  Undo_Steps(1);  // cuts the old second step off first
  EXPECT_EQ(stored(k, 2), std::make_pair(6, 60));
  EXPECT_EQ(records().size(), 6u + 3u);
}

TEST_F(Journal_Replay, CurveImageBeforeAndAfterIsPutBackWithEmptyExtents) {
  const int n = 2;
  Load_Curve(n);
  for (int i = 0; i < yv::curve::kExtents; ++i) Current.curve.rec.w[i] = 100 + i;
  Put_Curve(n);
  std::vector<std::int32_t> data(Current.curve.rec.w, Current.curve.rec.w + yv::curve::kExtents);
  for (int i = 0; i < yv::curve::kExtents; ++i) data.push_back(200 + i);
  Journal_Step(0);
  record(305, n, data);
  for (int i = 0; i < yv::curve::kExtents; ++i) Current.curve.rec.w[i] = 200 + i;
  Current.curve.rec.setDbl(yv::curve::kExtents, 5.0);
  Put_Curve(n);

  Undo_Steps(1);
  Load_Curve(n + 1);
  Load_Curve(n);
  for (int i = 0; i < yv::curve::kExtents; ++i) EXPECT_EQ(Current.curve.rec.w[i], 100 + i);
  EXPECT_EQ(Current.curve.rec.dbl(yv::curve::kExtents), yv::kEmptyMax);
  Redo_Steps(1);
  Load_Curve(n + 1);
  Load_Curve(n);
  for (int i = 0; i < yv::curve::kExtents; ++i) EXPECT_EQ(Current.curve.rec.w[i], 200 + i);
}

TEST_F(Journal_Replay, AFailedWriteIsReportedAndStopsUndo) {
  const Kind_Case k = kinds()[3];
  store(k, 1, 1, 10);
  Journal_Step(0);
  record(604, 1, {1, 10, 5, 50});
  store(k, 1, 5, 50);
  Close_Unit(jn::kUnit);  // the journal can no longer be written
  Journal_Step(0);
  record(619, 1, {50, 70});
  EXPECT_EQ(Journal.broken, 1);
  EXPECT_EQ(jn::lastMessage(), -1);
  ASSERT_EQ(jn::openAt(path_), 0);  // reopened: a fresh journal
  EXPECT_EQ(Journal.broken, 0);
  Journal.broken = 1;
  Undo_Steps(1);
  EXPECT_EQ(jn::lastMessage(), jn::kNothingToUndo);
  EXPECT_EQ(stored(k, 1), std::make_pair(5, 50));
  Journal.broken = 0;
}

TEST_F(Journal_Replay, SuspendedWhileReplayingOrOff) {
  EXPECT_EQ(Journal_Suspended(), 0);
  Journal.off = 1;
  EXPECT_EQ(Journal_Suspended(), 1);
  Journal.off = 0;
  Journal.stepOpening = 1;
  Journal.sequence = 4;
  Journal_Step(0);
  EXPECT_EQ(Journal.sequence, 4);
  Journal.stepOpening = 0;
}

}  // namespace
