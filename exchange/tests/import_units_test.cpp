/*
 * Puts the import's numbered file units through a write, a read back and opens that must fail. An
 * open takes its path from slot 1, which each test sets first, and reports 0 or 1 in its status.
 * The stream is then fetched by unit number, and is null for a unit that is closed or failed to
 * open.
 */
#include "exchange/import_units.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "exchange/tests/import_fixture.h"

namespace {

class ImportUnits : public yv::test::ImportTest {
 protected:
  void TearDown() override {
    // The first test ends with unit 8 still open, so all units are closed here, including ones
    // never opened.
    for (int u = 0; u < Dwg_Handle_Table_Record::kUnits; ++u) rdwg_unit_close(u);
    ImportTest::TearDown();
  }
};

TEST_F(ImportUnits, OpenWriteReadAndClose) {
  const std::string path = (folder_ / "unit.txt").string();
  slots()[1] = path;
  // Neither result is 99, so an open that leaves the status alone is noticed.
  int status = 99;
  rdwg_unit_open(0, 6, status);  // bit 0 clear: written
  ASSERT_EQ(status, 0);
  std::fputs("TAG\n", rdwg_unit_stream(6));
  rdwg_unit_close(6);
  EXPECT_EQ(rdwg_unit_stream(6), nullptr);
  std::ifstream in(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "TAG\n");
  rdwg_unit_open(1 | 4, 8, status);  // read, binary
  ASSERT_EQ(status, 0);
  char head[4] = {};
  EXPECT_EQ(std::fread(head, 1, 3, rdwg_unit_stream(8)), 3u);
  EXPECT_EQ(std::string(head), "TAG");
  // Opening a unit again closes its stream first.
  rdwg_unit_open_rb(8, status);
  EXPECT_EQ(status, 0);
  // Three bytes were read before, so the old stream would give the newline here; 'T' proves a
  // fresh one.
  EXPECT_EQ(std::fgetc(rdwg_unit_stream(8)), 'T');
}

TEST_F(ImportUnits, FailuresSetStatusOne) {
  int status = 0;
  slots()[1] = (folder_ / "missing" / "x.dxf").string();
  rdwg_unit_open_rb(0, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(rdwg_unit_stream(0), nullptr);
  slots()[1] = "";
  rdwg_unit_open(1, 0, status);
  EXPECT_EQ(status, 1);
  slots()[1] = writeFile("a.txt", "x");
  // The path is now a good one, so only the unit numbers, one below and one above the valid range,
  // can cause the failure.
  for (int u : {-1, Dwg_Handle_Table_Record::kUnits}) {
    status = 0;
    rdwg_unit_open(1, u, status);
    EXPECT_EQ(status, 1) << u;
    EXPECT_EQ(rdwg_unit_stream(u), nullptr);
  }
}

}  // namespace
