// The readers over a drawing ezdxf wrote (release 2000, with handles,
// owners and layouts): the items in order with their layers and values.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "exchange/import_accessors.h"
#include "exchange/import_layer_table.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/import_untranslated.h"
#include "exchange/tests/reader_fixture.h"

namespace yv::test {
namespace {

using ReaderFile = ReaderTest;

TEST_F(ReaderFile, AnEzdxfDrawingIsWalkedInOrder) {
  const std::string text = fixture("reader_order_ac1015.dxf");
  ASSERT_FALSE(text.empty());
  open(text);
  // The block's line and circle are read between its BLOCK and ENDBLK;
  // paper space's line is passed over (PaperSpaceEntities is 0), and so is
  // the frozen layer's line; the insert and the polyline are read.
  EXPECT_EQ(items(),
            (std::vector<int>{ITYPE_BLOCK, ITYPE_LINE_CHAIN, ITYPE_CIRCLE, ITYPE_ENDBLK,
                              ITYPE_LINE_CHAIN, ITYPE_POINT, ITYPE_LINE_CHAIN, ITYPE_INSERT,
                              ITYPE_3DFACE, ITYPE_SOLID, ITYPE_LWPOLYLINE, ITYPE_ENDSEC}));
  const auto& counted = yv::importUntranslated();
  EXPECT_EQ(counted.count("BLOCK"), 0u);
  EXPECT_EQ(counted.count("INSERT"), 0u);
  EXPECT_EQ(counted.count("LWPOLYLINE"), 0u);
  EXPECT_TRUE(counted.empty());
}

TEST_F(ReaderFile, ValuesOfTheItems) {
  Dxf_Import_Settings.chainLines = 0;
  for (int i = 0; i < 256; ++i) Dxf_Pen_Map.entries[i] = {i % 60 + 1, 100 + i};
  open(fixture("reader_order_ac1015.dxf"));
  int layer, pen, style, width, pending;
  // The block DOOR comes first: its line and circle.
  for (const int code : {ITYPE_BLOCK, ITYPE_LINE, ITYPE_CIRCLE, ITYPE_ENDBLK})
    ASSERT_EQ(next(), code);
  ASSERT_EQ(next(), ITYPE_LINE);
  double segment[6];
  rdwg_segment_out(segment, layer, pen, style, width, pending);
  EXPECT_EQ(layerName(layer), "WALLS");
  EXPECT_EQ(pen, 4);
  EXPECT_DOUBLE_EQ(segment[3], 10);

  ASSERT_EQ(next(), ITYPE_POINT);
  double x, y, z;
  rdwg_text_points(x, y, z, pending);
  EXPECT_DOUBLE_EQ(x, 5);
  rdwg_get_attrs(layer, pen, style, width);
  EXPECT_EQ(pen, 2);  // colour 1

  ASSERT_EQ(next(), ITYPE_LINE);  // layer DARK (off), lineweight 35
  rdwg_segment_out(segment, layer, pen, style, width, pending);
  EXPECT_EQ(layerName(layer), "DARK");
  EXPECT_EQ(width, 35);
  EXPECT_EQ(rdwg_layer_on(layerIndex("DARK")), 0);

  ASSERT_EQ(next(), ITYPE_INSERT);
  ASSERT_EQ(next(), ITYPE_3DFACE);
  int count, more, error;
  rdwg_face_out(count, layer, pen, style, width, more, error, pending);
  EXPECT_EQ(count, 3);  // the fourth corner repeats the first
  double corner[3];
  int flag;
  rdwg_face_corner(2, corner, flag);
  EXPECT_EQ(flag, 2);

  ASSERT_EQ(next(), ITYPE_SOLID);
  rdwg_face_out(count, layer, pen, style, width, more, error, pending);
  ASSERT_EQ(count, 4);
  const double want[4][2] = {{0, 0}, {-2, 0}, {-2, 2}, {0, 2}};
  for (int i = 0; i < 4; ++i) {
    rdwg_face_corner(i + 1, corner, flag);
    EXPECT_NEAR(corner[0], want[i][0], 1e-12) << "corner " << i + 1;
    EXPECT_NEAR(corner[1], want[i][1], 1e-12) << "corner " << i + 1;
  }
}

}  // namespace
}  // namespace yv::test
