#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/units.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/journal_records.h"

namespace {

namespace jn = yv::journal;
namespace fs = std::filesystem;

class Journalled_Puts : public yv::test::FreshJournal {
 protected:
  // The words of the last record: {N, code, entity, data..., sequence}.
  std::vector<std::int32_t> lastRecord() const {
    const std::vector<unsigned char> bytes = yv::test::journalFileBytes(path_);
    std::uint32_t tail = 0;
    std::memcpy(&tail, &bytes[bytes.size() - 4], 4);
    std::vector<std::int32_t> words(tail / 4);
    std::memcpy(words.data(), &bytes[bytes.size() - 4 - tail], tail);
    return words;
  }
};

struct Put_Case {
  const char* name;
  void (*put)(int, int);
  std::int32_t* words;
  int image;
  int newCode, restoreCode, changedCode, bothCode;
};

const Put_Case kCases[] = {
    {"curve", Put_Curve_J, Current.curve.rec.w, 9, 301, 301, 303, 305},
    {"circle", Put_Circle_J, Current.circle.rec.w, 14, 401, 403, 403, 405},
    {"plane", Put_Plane_J, Current.plane.rec.w, 13, 601, 603, 603, 605},
    {"dimension", Put_Dimension_J, Current.dimension.rec.w, 29, 701, 703, 703, 705},
};

TEST_F(Journalled_Puts, EachModeWritesItsCodeAndImage) {
  for (const Put_Case& c : kCases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < c.image; ++i) c.words[i] = 10 + i;
    Journal_Step(0);
    c.put(1, 0);
    auto r = lastRecord();
    EXPECT_EQ(r[0], c.image);
    EXPECT_EQ(r[1], c.newCode);
    EXPECT_EQ(r[2], 1);
    EXPECT_EQ(r[3], 10);
    EXPECT_EQ(r.back(), 1);
    c.put(1, 1);
    EXPECT_EQ(lastRecord()[1], c.restoreCode);
    EXPECT_EQ(lastRecord().back(), 2);
    c.put(1, 4);
    EXPECT_EQ(lastRecord()[1], c.changedCode);

    // Mode 2 takes the before image only; mode 3 writes both halves, the
    // first words made non-negative.
    c.words[0] = -10;
    const std::size_t before = yv::test::journalFileBytes(path_).size();
    c.put(1, 2);
    EXPECT_EQ(yv::test::journalFileBytes(path_).size(), before);
    c.words[0] = -77;
    c.put(1, 3);
    r = lastRecord();
    EXPECT_EQ(r[0], 2 * c.image);
    EXPECT_EQ(r[1], c.bothCode);
    EXPECT_EQ(r[3], 10);
    EXPECT_EQ(r[3 + c.image], 77);

    // Mode 3 without a before image of this entity journals the image after
    // only, never a stale before image.
    c.put(1, 3);
    r = lastRecord();
    EXPECT_EQ(r[0], c.image);
    EXPECT_EQ(r[1], c.changedCode);
    c.put(2, 2);
    c.put(1, 3);
    EXPECT_EQ(lastRecord()[1], c.changedCode);
  }
}

TEST_F(Journalled_Puts, BeforeImageModeStoresNothingWhileJournallingAndStoresWhenSuspended) {
  Current.curve.rec.w[0] = 5;
  Put_Curve_J(3, 0);
  Current.curve.rec.w[0] = 6;
  Put_Curve_J(3, 2);
  Load_Curve(4);
  Load_Curve(3);
  EXPECT_EQ(Current.curve.rec.w[0], 5);
  Current.curve.rec.w[0] = 7;
  Journal.off = 1;
  const std::size_t before = yv::test::journalFileBytes(path_).size();
  Put_Curve_J(3, 2);
  Journal.off = 0;
  EXPECT_EQ(yv::test::journalFileBytes(path_).size(), before);
  Load_Curve(4);
  Load_Curve(3);
  EXPECT_EQ(Current.curve.rec.w[0], 7);
}

TEST_F(Journalled_Puts, ChangeWithBothImagesIsUndoneAndRedone) {
  for (int i = 0; i < 9; ++i) Current.curve.rec.w[i] = 1;
  Put_Curve_J(2, 0);
  Journal_Step(0);
  Put_Curve_J(2, 2);
  for (int i = 0; i < 9; ++i) Current.curve.rec.w[i] = 2;
  Put_Curve_J(2, 3);
  Undo_Steps(1);
  Load_Curve(3);
  Load_Curve(2);
  EXPECT_EQ(Current.curve.rec.w[4], 1);
  Redo_Steps(1);
  Load_Curve(3);
  Load_Curve(2);
  EXPECT_EQ(Current.curve.rec.w[4], 2);
}

}  // namespace
