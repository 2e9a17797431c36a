// The drawing-file kit reached through the bridge, by the names the import
// calls.
#include "bridge/dwg_kit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DwgKitBridge, ADrawingIsWalkedByTheImportsNames) {
  const std::string file =
      "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
      "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n1F\n8\n0\n10\n1\n20\n2\n30\n0\n11\n3\n21\n4\n31\n0\n0\n"
      "ENDSEC\n0\nEOF\n";
  short status = 1;
  ASSERT_TRUE(adKitInit("adinit26.dat", &status));
  adDrawing* dwg = adDrawingLoadBytes(file);
  ASSERT_NE(dwg, nullptr) << adErrorText(adLastError());
  adHeader header;
  ASSERT_TRUE(adHeaderCopyOut(dwg, &header));
  EXPECT_EQ(header.acadver, "AC1015");
  EXPECT_EQ(adReleaseCode(adDrawingAcadver(dwg)), 7);
  adBlkhdr model;
  ASSERT_TRUE(adSeekBlockheader(dwg, adIsSpaceBlock(dwg, 1), &model));
  adEntList* list = adBlkhdrEntList(dwg, &model);
  ASSERT_TRUE(adEntListRewind(list));
  adenhd entity;
  adEntityRecord record;
  ASSERT_TRUE(adEntListNext(list, &entity, &record));
  EXPECT_EQ(entity.enttype, AD_ENT_LINE);
  EXPECT_EQ(entity.enthandle, adHandleFromHex("1F"));
  EXPECT_DOUBLE_EQ(record.pt[1].y, 4.0);
  EXPECT_FALSE(adEntListNext(list, &entity, &record));
  EXPECT_EQ(adCloseFile(dwg), 1);
}

}  // namespace
