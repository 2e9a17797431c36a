// Polylines, clipped viewports, block references with their placeholder
// blocks and attributes, and extended data.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "base/text_window.h"
#include "exchange/export_writers.h"
#include "exchange/mesh_export.h"
#include "exchange/tests/export_writer_fixture.h"
#include "exchange/tests/export_writer_referee.h"
#include "shell/text_slots.h"

namespace {

using namespace yv::test;
constexpr int kModel = yv::dxf_slot::kModel, kPaper = yv::dxf_slot::kPaper;
// The fixture gives no entity list to this slot, so the tests write to it only between
// wdwg_block_begin and wdwg_block_end.
constexpr int kBlock = yv::dxf_slot::kBlock;

// The writers take names and texts from numbered slots, not as arguments, so a test must fill the
// slot before the call that reads it.
void setText(int slot, const std::string& text) {
  Set_Text_Slot(slot, text, static_cast<int>(text.size()));
}

// The file width is the absolute width divided by the drawing scale, and it must appear on the
// header and on each vertex. The threshold compares the width before scaling.
TEST(ExportWriterPolylines, WidthsOfPolylinesAndTheirVertices) {
  struct Case {
    const char* name;
    double width, drawingScale;
    bool set;
    double fileWidth;
  };
  // With a threshold of about 0.5 and a scale of 2, -0.4 skips the threshold and gives 0.4 / 2 =
  // 0.2. The 0.8 passes and gives 0.4, although 0.4 itself lies below the threshold. The 0.2 is
  // too narrow and gives 0.
  const Case cases[] = {
      {"negative: constant", -0.4, 2, true, 0.2},
      {"wide", 0.8, 2, true, 0.4},
      {"narrow", 0.2, 2, false, 0},
  };
  for (const int release : {4, 12}) {
    for (const Case& c : cases) {
      Export_Writer_Drawing dwg(release);
      // Settings must follow the construction of the drawing, because opening one puts
      // Export_Settings back to its defaults.
      Export_Settings.thickLinesOn = 1;
      Export_Settings.thickThreshold = 0.5 - 1e-10;
      Export_Settings.drawingScale = c.drawingScale;
      const double first[3] = {0, 0, 2}, second[3] = {3, 0, 2}, angles[3] = {0, 0, 0};
      // Colour 5 becomes 15 through the fixture's map, and layer 3 is the row DOORS. The vertex
      // calls below pass neither, so a vertex with these values took them from this call.
      wdwg_polyline_begin(first, angles, 5, -1, 3, c.width, 0, kModel, 0);
      wdwg_polyline_vertex(first, kModel, 0);
      wdwg_polyline_vertex(second, kModel, 0);
      wdwg_polyline_end(kModel, 0, 0);
      const auto list = dwg.model();
      ASSERT_EQ(kindsOf(list), (std::vector<std::string>{"POLYLINE", "VERTEX", "VERTEX", "SEQEND"}))
          << c.name;
      EXPECT_DOUBLE_EQ(list[0].record.pt[0].z, 2) << c.name << ": the elevation";
      // Entry 0 is the POLYLINE header, and 1 and 2 are its vertices.
      for (int i : {0, 1, 2}) {
        EXPECT_DOUBLE_EQ(list[i].record.real[0], c.set ? c.fileWidth : 0) << c.name << " " << i;
        EXPECT_EQ(list[i].header.entlayer, "DOORS") << c.name;
      }
      EXPECT_EQ(list[1].header.entcolor, 15) << c.name << ": the polyline's colour";
      refereeBoth(dwg);
    }
  }
}

// A nonzero flag suppresses all the widths, on the header and on the vertices, but the bulge is
// still written.
TEST(ExportWriterPolylines, TwoDimensionalPolylinesAreWideOnlyWithoutFlags) {
  for (const int flags : {0, 1}) {
    Export_Writer_Drawing dwg(12);
    Export_Settings.thickLinesOn = 1;
    Export_Settings.thickThreshold = 0.5 - 1e-10;
    Export_Settings.drawingScale = 1;
    wdwg_polyline2d_begin(1.0, flags, 1, -1, 2, kModel, 0);
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0};
    // The one width given for a vertex fills both its start and its end width. The checks read the
    // start of the first vertex, 0.6, and the end of the second, 0.7.
    wdwg_polyline2d_vertex(a, 0.6, 0.5, 0, 1, -1, 2, kModel, 0);
    wdwg_polyline2d_vertex(b, 0.7, 0, 0, 1, -1, 2, kModel, 0);
    // The sequence needs its own closing call here, which adds the fourth entity after the header
    // and two vertices.
    wdwg_seqend_slot(kModel, 0);
    const auto list = dwg.model();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].record.flag[0], flags);
    EXPECT_DOUBLE_EQ(list[0].record.real[0], flags ? 0 : 1);
    EXPECT_DOUBLE_EQ(list[1].record.real[0], flags ? 0 : 0.6);
    EXPECT_DOUBLE_EQ(list[2].record.real[1], flags ? 0 : 0.7);
    EXPECT_DOUBLE_EQ(list[1].record.real[2], 0.5) << "the bulge";
    refereeBoth(dwg, true);
  }
}

TEST(ExportWriterViewports, AClipBoundaryRecordedForANumberClipsThatViewport) {
  for (const int release : {4, 7, 12}) {
    Export_Writer_Drawing dwg(release);
    const double corners[4][3] = {{0, 0, 0}, {50, 0, 0}, {50, 40, 0}, {0, 40, 0}};
    const double angles[3] = {0, 0, 0};
    wdwg_polyline_begin(corners[0], angles, 1, -1, 2, 0, 1, kPaper, 1);
    for (const auto& p : corners) wdwg_polyline_vertex(p, kPaper, 1);
    // The last argument ties the finished polyline to viewport number 2. The boundary has to be
    // complete before that viewport is written, since the viewport refers to its handle.
    wdwg_polyline_end(kPaper, 1, 2);
    // The handle is that of the POLYLINE header, the first paper-space entity, and not that of one
    // of its vertices.
    const adHandle boundary = dwg.paper().at(0).header.enthandle;
    wdwg_viewport(2, 25, 20, 50, 40, 2, 100, 80, 1, -1, 2, kPaper);
    // Number 3 has no boundary recorded, so this viewport shows what an unclipped one looks like:
    // no group 340 and the plain flag value.
    wdwg_viewport(3, 80, 20, 30, 30, 1, 0, 0, 1, -1, -1, kPaper);
    const auto list = dwg.paper();
    ASSERT_EQ(kindsOf(list),
              (std::vector<std::string>{"POLYLINE", "VERTEX", "VERTEX", "VERTEX", "VERTEX",
                                        "SEQEND", "VIEWPORT", "VIEWPORT"}));
    const auto& clipped = list[6];
    // A clipped viewport has 65536 added to the 32864 that the unclipped one carries.
    EXPECT_EQ(clipped.record.count[0], 32864 + 65536);
    ASSERT_EQ(groupsOf(clipped, 340).size(), 1u);
    EXPECT_EQ(adHandleFromHex(groupsOf(clipped, 340)[0].text), boundary);
    EXPECT_EQ(groupsOf(clipped, 69).at(0).integer, 2);
    EXPECT_DOUBLE_EQ(clipped.record.real[5], 80) << "view height = height x scale";
    EXPECT_DOUBLE_EQ(clipped.record.pt[2].x, 100);
    EXPECT_DOUBLE_EQ(clipped.record.pt[6].z, 1);
    EXPECT_EQ(list[7].record.count[0], 32864);
    EXPECT_TRUE(groupsOf(list[7], 340).empty());
    EXPECT_EQ(list[7].header.entlayer, "LAYER1") << "layer -1: the current layer";
    const auto v = refereeBoth(dwg, release == 12);
    EXPECT_EQ(linesStarting(v, "ENT\t*PAPER\tVIEWPORT").size(), 2u);
  }
}

// An insert may name a block that is not defined yet. The writer then makes an empty block so that
// the reference resolves, and the later definition must fill that same block instead of adding a
// second one.
TEST(ExportWriterInserts, AnInsertBeforeItsBlockMakesAPlaceholderThatTheDefinitionFills) {
  for (const int release : {4, 7, 12}) {
    Export_Writer_Drawing dwg(release);
    // The dot is not kept in the block name: DOOR.1 is written as DOOR$1, in the block table and
    // in the insert alike.
    setText(1, "DOOR.1");
    const double at[3] = {5, 5, 0}, angles[3] = {90, 0, 0};
    // Starting at -1 makes the 0 checked below a value that the writer itself has set.
    int status = -1;
    wdwg_insert(at, 0, angles, 0, 2, 1, -1, 3, 2, kModel, 0, 0, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(kindsOf(blockEntities(dwg.drawing(), "DOOR$1")),
              (std::vector<std::string>{"BLOCK", "ENDBLK"}));
    ASSERT_EQ(Block_Name_List.row.size(), 1u);
    // The name is listed with mark 0 while only the placeholder exists.
    EXPECT_EQ(Block_Name_List.row[0].mark, 0);
    const auto model = dwg.model();
    ASSERT_EQ(kindsOf(model), std::vector<std::string>{"INSERT"});
    EXPECT_EQ(model[0].record.text[2], "DOOR$1");
    EXPECT_DOUBLE_EQ(model[0].record.real[1], 1) << "a scale of 0 becomes 1";
    EXPECT_DOUBLE_EQ(model[0].record.real[2], 2);
    EXPECT_NEAR(model[0].record.angle[0], 90, 1e-9);
    // A second reference finds the placeholder.
    wdwg_insert(at, 0, angles, 1, 1, 1, -1, 3, 2, kModel, 0, 0, status);
    EXPECT_EQ(Block_Name_List.row.size(), 1u);
    // The definition, later in the export, replaces the placeholder's content.
    setText(1, "DOOR$1");
    const double base[3] = {0, 0, 0};
    // The name comes from slot 1, set just above to the spelling the placeholder has. With another
    // name the line would go into a different block.
    wdwg_block_begin(base, kBlock, status);
    const double a[3] = {0, 0, 0}, b[3] = {1, 2, 0};
    wdwg_line(a, b, 0, 1, -1, 2, kBlock, 0);
    wdwg_block_end(kBlock);
    EXPECT_EQ(kindsOf(blockEntities(dwg.drawing(), "DOOR$1")),
              (std::vector<std::string>{"BLOCK", "LINE", "ENDBLK"}));
    const auto v = refereeBoth(dwg);
    EXPECT_EQ(linesStarting(v, "BLOCK\tDOOR$1").size(), 1u);
    EXPECT_EQ(linesStarting(v, "ENT\tDOOR$1\tLINE").size(), 1u);
    EXPECT_EQ(linesStarting(v, "ENT\t*MODEL\tINSERT").size(), 2u);
  }
}

// Each attribute takes its height on the page from its index: y = 20 - 1.5 x 2 x index, so index 0
// stays at 20 and index 1 drops to 17.
TEST(ExportWriterInserts, AttributesFollowTheirInsertOneBelowTheOther) {
  for (const int release : {4, 7, 12}) {
    Export_Writer_Drawing dwg(release);
    Export_Setup_State.textSize = 2;
    setText(1, "TAG");
    const double at[3] = {10, 20, 0}, angles[3] = {0, 0, 0};
    int status = -1;
    // The 1 before the status announces attributes. The inserts of the test above pass 0 there and
    // stand alone without a SEQEND.
    wdwg_insert(at, 0, angles, 1, 1, 1, -1, 3, 2, kModel, 0, 1, status);
    setText(1, "NAME");
    setText(2, "Door 1");
    // Slot 1 holds the tag and slot 2 the value, so both are set again before the next attribute.
    wdwg_attrib(-5, 0, kModel, 0);
    setText(1, "MAKER");
    setText(2, "Acme");
    wdwg_attrib(-5, 1, kModel, 0);
    wdwg_seqend_slot(kModel, 0);
    const auto list = dwg.model();
    ASSERT_EQ(kindsOf(list), (std::vector<std::string>{"INSERT", "ATTRIB", "ATTRIB", "SEQEND"}));
    EXPECT_DOUBLE_EQ(list[1].record.pt[0].y, 20);
    EXPECT_DOUBLE_EQ(list[2].record.pt[0].y, 17) << "1.5 x the text size lower";
    EXPECT_DOUBLE_EQ(list[2].record.real[0], 2);
    EXPECT_EQ(list[2].record.text[2], "MAKER");
    EXPECT_EQ(list[2].record.text[1], "Acme");
    const auto v = refereeBoth(dwg, release == 7);
    const auto inserts = linesStarting(v, "ENT\t*MODEL\tINSERT");
    ASSERT_EQ(inserts.size(), 1u);
    // Finding both pairs on the insert's line shows that ezdxf attached the attributes to it and
    // did not read them as loose entities.
    EXPECT_NE(inserts[0].find("NAME=Door 1 MAKER=Acme"), std::string::npos) << inserts[0];
  }
}

TEST(ExportWriterXdata, PendingTextsBecomeTheNextEntitysExtendedData) {
  struct Case {
    const char* name;
    int texts;
    int stored;
  };
  // Ten texts is the limit. The eleventh is dropped and does not replace the tenth, so the last
  // stored text of that case is still KEY10=value 10.
  const Case cases[] = {{"one", 1, 1}, {"ten", 10, 10}, {"eleven: ten stored", 11, 10}};
  for (const int release : {4, 12}) {
    for (const Case& c : cases) {
      Export_Writer_Drawing dwg(release);
      for (int n = 1; n <= c.texts; ++n) {
        setText(1, "KEY" + std::to_string(n));
        setText(2, "value " + std::to_string(n));
        wdwg_pending_attr(n);
      }
      const double p[3] = {1, 1, 0};
      wdwg_point(p, kModel, 0);
      wdwg_point(p, kModel, 0);
      const std::string file = dwg.save(release == 12);
      adDrawing* back = adDrawingLoad(file.c_str());
      ASSERT_NE(back, nullptr) << adErrorText(adLastError());
      const auto list = spaceEntities(back, 1);
      ASSERT_EQ(list.size(), 2u);
      EXPECT_FALSE(list[1].header.xdata) << c.name << ": the texts went with the first";
      ASSERT_TRUE(list[0].header.xdata) << c.name;
      // The extended data is read through the reloaded drawing, so the items are collected and the
      // blob freed before that drawing is closed.
      const adBlob blob = adBlobOpenRead(back, &list[0].header);
      std::vector<adGroup> items;
      adGroup item;
      while (adBlobGetXdataItem(blob, &item)) items.push_back(item);
      adBlobFree(blob);
      adCloseFile(back);
      // Three items frame the texts: the application name, an opening brace and a closing brace.
      // Ten texts give 13 items, with KEY10 at index 11 and the closing brace at 12.
      ASSERT_EQ(items.size(), static_cast<std::size_t>(c.stored + 3)) << c.name;
      EXPECT_EQ(items[0].code, 1001);
      EXPECT_EQ(items[0].text, "YORVANE");
      EXPECT_EQ(items[1].text, "{");
      EXPECT_EQ(items[2].text, "KEY1=value 1");
      EXPECT_EQ(items[c.stored + 1].text,
                "KEY" + std::to_string(c.stored) + "=value " + std::to_string(c.stored));
      EXPECT_EQ(items.back().text, "}");
      const auto v = refereeClean(file);
      const auto points = linesStarting(v, "ENT\t*MODEL\tPOINT");
      ASSERT_EQ(points.size(), 2u);
      EXPECT_NE(points[0].find("1000:KEY1=value 1"), std::string::npos) << points[0];
    }
  }
}

// Key, equals sign and value come to 200 + 1 + 200 = 401 characters, which are cut to 255.
TEST(ExportWriterXdata, AnAttributeLongerThanAGroupIsCut) {
  Export_Writer_Drawing dwg(12);
  setText(1, std::string(200, 'K'));
  setText(2, std::string(200, 'v'));
  wdwg_pending_attr(1);
  EXPECT_EQ(Pending_Xdata.text[0].size(), 255u);
  wdwg_pending_attr(0);
  wdwg_pending_attr(12);
  EXPECT_EQ(Pending_Xdata.count, 1) << "numbers outside 1 to 10 are ignored";
}

TEST(ExportWriterMeshes, MeshesTakeTheMeshStyleAndRowsOfSixteenPoints) {
  for (const int release : {4, 7, 12}) {
    Export_Writer_Drawing dwg(release);
    // Colour 6 is written as 16, line type 4 is the fixture's dashed one and layer 3 is DOORS. The
    // mesh call itself passes none of these.
    wdwg_mesh_style(6, 4, 3, kPaper, 1);
    // Rows are 16 points apart in memory however many are used. With a stride of 2, the second row
    // would be read from the unused points of the first and the x values would not run 0, 1, 10,
    // 11, 20, 21.
    double points[3][16][3] = {};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j) points[i][j][0] = 10 * i + j;
    // The slot of -1 leaves the choice to the mesh style, which is why the entities turn up in
    // paper space.
    wdwg_mesh(&points[0][0][0], 3, 2, 5, 6, 8, -1, -1);
    wdwg_seqend();
    const auto list = dwg.paper();
    ASSERT_EQ(list.size(), 1u + 6 + 1);
    EXPECT_EQ(list[0].record.flag[0], 16);
    EXPECT_EQ(list[0].record.flag[1], 3);
    EXPECT_EQ(list[0].record.flag[2], 2);
    EXPECT_EQ(list[0].record.flag[3], 5);
    EXPECT_EQ(list[0].record.flag[4], 6);
    EXPECT_EQ(list[0].record.flag[5], 8);
    EXPECT_EQ(list[0].header.entlayer, "DOORS");
    EXPECT_EQ(list[0].header.entcolor, 16);
    EXPECT_EQ(list[0].header.entltype, "DASHED_YV");
    const double x[6] = {0, 1, 10, 11, 20, 21};
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(list[1 + k].record.flag[0], 80) << k;
      EXPECT_DOUBLE_EQ(list[1 + k].record.pt[0].x, x[k]) << k;
    }
    EXPECT_EQ(list[7].kind(), "SEQEND");
    const auto v = refereeBoth(dwg, release == 12);
    const auto meshes = linesStarting(v, "ENT\t*PAPER\tPOLYLINE");
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_NE(meshes[0].find("\t6\t"), std::string::npos) << meshes[0];
  }
}

// The writer must return before it appends the header, or a POLYLINE without vertices would be
// left in the drawing.
TEST(ExportWriterMeshes, AMeshWithoutPointsOrRowsWritesNothing) {
  Export_Writer_Drawing dwg(12);
  double points[16][3] = {};
  wdwg_mesh(nullptr, 4, 4, 2, 2, 8, kModel, 0);
  wdwg_mesh(&points[0][0], 0, 4, 2, 2, 8, kModel, 0);
  EXPECT_TRUE(dwg.model().empty());
  // More than 16 points a row: the row stride bounds the count and the vertices.
  wdwg_mesh(&points[0][0], 1, 20, 2, 2, 8, kModel, 0);
  const auto list = dwg.model();
  // The 20 points asked for are reduced to 16, both in the header's count and in the vertices. The
  // array holds just one row of 16, and no SEQEND was requested.
  ASSERT_EQ(list.size(), 1u + 16);
  EXPECT_EQ(list[0].record.flag[2], 16);
}

TEST(ExportWriterOutput, DecimalPlacesBoundTheRealsOfTheFile) {
  for (const int decimals : {3, 6}) {
    Export_Writer_Drawing dwg(12);
    const double p[3] = {1.23456789, 0, 0};
    wdwg_point(p, kModel, 0);
    const std::string file = dwg.save(false);
    // This saves again over the same path, now with the wanted number of decimals, because the
    // fixture's save is fixed at 6. The fixture still removes the file.
    ASSERT_EQ(adDrawingSave(dwg.drawing(), file.c_str(), 1, 12, decimals), 1);
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The line breaks around the number make it match a whole line, so 1.234568 cannot pass for a
    // rounding to three places.
    EXPECT_NE(text.find(decimals == 3 ? "\n1.235\n" : "\n1.234568\n"), std::string::npos)
        << decimals;
    refereeClean(file);
  }
}

// Each record is first given a value unlike its starting one. The starting values are not all
// zero: the current layer and the mesh colour go back to 1, and the mesh slot to model space.
TEST(ExportWriterState, TheResetClearsEveryWriterRecord) {
  Export_Writer_Drawing dwg(12);
  wdwg_set_current_layer(3);
  wdwg_set_colour_by_block(1);
  wdwg_mesh_style(4, 2, 3, kPaper, 1);
  Export_Writer_State.clipHandle[5] = 0x40;
  setText(1, "A");
  wdwg_pending_attr(2);
  wdwg_reset_writer_state();
  EXPECT_EQ(Export_Writer_State.currentLayer, 1);
  EXPECT_EQ(Export_Writer_State.colourByBlock, 0);
  EXPECT_EQ(Export_Writer_State.clipHandle[5], 0u);
  EXPECT_EQ(Mesh_Style.colour, 1);
  EXPECT_EQ(Mesh_Style.slot, kModel);
  EXPECT_EQ(Pending_Xdata.count, 0);
}

}  // namespace
