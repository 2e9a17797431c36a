// The entity writers: each writer's groups as the kit reads them back from
// memory, and the saved file as ezdxf reads and audits it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/text_window.h"
#include "exchange/export_writers.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/tests/export_writer_fixture.h"
#include "exchange/tests/export_writer_referee.h"
#include "shell/text_slots.h"

namespace {

using namespace yv::test;
// Runs the entity writers on a small drawing and compares the records read back with the expected
// kinds, layers and values. Most cases build an Export_Writer_Drawing first, then set the export
// settings and the current layer, write, and list model space, paper space or a block. A block has
// to be begun before an entity goes into it and ended afterwards. Several tests then hand the
// drawing to refereeBoth, so a record must satisfy the saved file's readers too.
constexpr int kModel = yv::dxf_slot::kModel, kPaper = yv::dxf_slot::kPaper;
constexpr int kBlock = yv::dxf_slot::kBlock;

// The slot takes its length separately, so the whole string is passed with its own size.
void setText(int slot, const std::string& text) {
  Set_Text_Slot(slot, text, static_cast<int>(text.size()));
}

// Begins the block of that name in slot 1 through the block writer.
void beginBlock(const std::string& name) {
  setText(1, name);
  const double base[3] = {0, 0, 0};
  // Starts at 1 so that the check below passes only if the writer itself stores 0.
  int status = 1;
  wdwg_block_begin(base, kBlock, status);
  ASSERT_EQ(status, 0);
}

// A line becomes a POLYLINE only when thick lines are on, its width passes the threshold and it
// goes to model or paper space. In a block even 0.6 stays a LINE.
TEST(ExportWriters, WideLinesFollowThickLinesAndTheSlot) {
  struct Case {
    const char* name;
    double width;
    int thickOn;
    int slot;
    bool polyline;
  };
  const Case cases[] = {
      {"0.6 over 0.5 in model space", 0.6, 1, kModel, true},
      {"0.6 over 0.5 in paper space", 0.6, 1, kPaper, true},
      {"0.6 in a block stays a line", 0.6, 1, kBlock, false},
      {"0.4 under the threshold", 0.4, 1, kModel, false},
      {"ThickLines off", 0.6, 0, kModel, false},
  };
  for (const int release : {4, 7, 12}) {
    for (const Case& c : cases) {
      Export_Writer_Drawing dwg(release);
      Export_Settings.thickLinesOn = c.thickOn;
      // The limit lies a hair below 0.5; the widths used, 0.6 and 0.4, are well clear of it on
      // either side.
      Export_Settings.thickThreshold = 0.5 - 1e-10;
      Export_Settings.drawingScale = 2;
      wdwg_set_current_layer(3);
      // The block must be open before the line is written, and it is ended before listing because
      // ENDBLK is among the expected kinds.
      if (c.slot == kBlock) beginBlock("WIDE");
      const double a[3] = {1, 2, 0}, b[3] = {5, 2, 0};
      wdwg_line(a, b, c.width, 4, 0, 2, c.slot, c.slot == kPaper);
      if (c.slot == kBlock) wdwg_block_end(kBlock);
      const auto list = c.slot == kBlock   ? blockEntities(dwg.drawing(), "WIDE")
                        : c.slot == kPaper ? dwg.paper()
                                           : dwg.model();
      const std::vector<std::string> expected =
          c.polyline         ? std::vector<std::string>{"POLYLINE", "VERTEX", "VERTEX", "SEQEND"}
          : c.slot == kBlock ? std::vector<std::string>{"BLOCK", "LINE", "ENDBLK"}
                             : std::vector<std::string>{"LINE"};
      ASSERT_EQ(kindsOf(list), expected) << c.name << " release " << release;
      // In a block entity 0 is the BLOCK record, so the line is entity 1.
      const Written_Entity& first = list[c.slot == kBlock ? 1 : 0];
      // The call asks for layer 2, WALLS. Inside a block that is passed over for the current layer
      // 3, DOORS.
      EXPECT_EQ(first.header.entlayer, c.slot == kBlock ? "DOORS" : "WALLS") << c.name;
      if (c.polyline) {
        // POLYLINE and both VERTEX records carry the start and end width, 0.6 divided by the
        // drawing scale 2, which is 0.3. SEQEND is left out.
        for (int i : {0, 1, 2}) {
          EXPECT_DOUBLE_EQ(list[i].record.real[0], 0.3) << c.name << " entity " << i;
          EXPECT_DOUBLE_EQ(list[i].record.real[1], 0.3) << c.name << " entity " << i;
        }
        // The end point keeps x = 5: the scale divides the width but not the coordinates.
        EXPECT_DOUBLE_EQ(list[2].record.pt[0].x, 5) << c.name;
      }
      const auto v = refereeBoth(dwg, release == 7);
      if (c.slot != kBlock) {
        const std::string space = c.slot == kPaper ? "ENT\t*PAPER" : "ENT\t*MODEL";
        // A polyline with its vertices counts as one entity of its space, just as a LINE does.
        EXPECT_EQ(linesStarting(v, space).size(), 1u) << c.name;
      }
    }
  }
}

TEST(ExportWriters, ColoursLineTypesAndLayersOfTheHeader) {
  struct Case {
    const char* name;
    int colour, byBlock, lineType, layer, slot;
    int fileColour;
    const char* lineTypeName;
    const char* layerName;
  };
  // Colours pass through the map: 5 becomes 15, 0 becomes 10 and 7 becomes 17. Colour -1 gives 256
  // (by layer), and the by-block switch gives 0 whatever the colour.
  const Case cases[] = {
      {"by layer", -1, 0, -1, 2, kModel, 256, "BYLAYER", "WALLS"},
      {"map column 0", 5, 0, 4, 3, kModel, 15, "DASHED_YV", "DOORS"},
      {"colour 0 maps too", 0, 0, 0, 2, kModel, 10, "Continuous", "WALLS"},
      {"by block wins", 5, 1, -1, 2, kModel, 0, "BYLAYER", "WALLS"},
      {"layer below 2 is 1", 7, 0, -1, 0, kModel, 17, "BYLAYER", "LAYER1"},
      {"unwritten layer: the current one", 7, 0, -1, 99, kModel, 17, "BYLAYER", "DOORS"},
      {"outside the spaces: the current layer", 7, 0, -1, 2, kBlock, 17, "BYLAYER", "DOORS"},
  };
  for (const int release : {4, 12}) {
    for (const Case& c : cases) {
      Export_Writer_Drawing dwg(release);
      // Layer 3 differs from the layers the cases ask for, so DOORS shows that the writer fell
      // back to the current layer.
      wdwg_set_current_layer(3);
      wdwg_set_colour_by_block(c.byBlock);
      if (c.slot == kBlock) beginBlock("B");
      const double centre[3] = {1, 1, 0};
      wdwg_circle(centre, 2, c.colour, c.lineType, c.layer, c.slot, 0);
      const auto list = c.slot == kBlock ? blockEntities(dwg.drawing(), "B") : dwg.model();
      const Written_Entity& e = list[c.slot == kBlock ? 1 : 0];
      ASSERT_EQ(e.kind(), "CIRCLE") << c.name;
      EXPECT_EQ(e.header.entcolor, c.fileColour) << c.name;
      EXPECT_EQ(e.header.entltype, c.lineTypeName) << c.name;
      EXPECT_EQ(e.header.entlayer, c.layerName) << c.name;
      // The circle is looked up while the block is still open; the block is ended before the
      // referees see the drawing.
      if (c.slot == kBlock) wdwg_block_end(kBlock);
      refereeBoth(dwg);
    }
  }
}

class ExportWriterReports : public ExchangeTest {};

TEST_F(ExportWriterReports, AFailedAppendIsReportedWithTheWritersCodeAndTheExportGoesOn) {
  Export_Writer_Drawing dwg(12);
  const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
  wdwg_line(a, b, 0, 1, -1, 2, 5, 0);  // slot 5 holds no list
  std::string shown;
  for (const std::string& line : yv::textWindowLines()) shown += line + "\n";
  EXPECT_NE(shown.find("DWG kit error 204 (11)"), std::string::npos) << shown;
  // The same line in a valid slot must still be written. The list then holds exactly one LINE, so
  // the failed call left nothing in model space.
  wdwg_line(a, b, 0, 1, -1, 2, kModel, 0);
  EXPECT_EQ(kindsOf(dwg.model()), std::vector<std::string>{"LINE"});
}

TEST(ExportWriters, HandlesTakenAheadStayUnique) {
  Export_Writer_Drawing dwg(12);
  adHandle first = 0, second = 0;
  dwg_new_handle(first);
  dwg_new_handle(second);
  EXPECT_EQ(second, first + 1);
  const double p[3] = {0, 0, 0};
  wdwg_point(p, kModel, 0);
  wdwg_point(p, kModel, 0);
  const auto list = dwg.model();
  ASSERT_EQ(list.size(), 2u);
  // Strictly rising handles prove that the points reuse neither handle taken ahead nor each
  // other's.
  EXPECT_GT(list[0].header.enthandle, second);
  EXPECT_GT(list[1].header.enthandle, list[0].header.enthandle);
}

TEST(ExportWriters, SolidsAndFacesTakeTheirCornersInTheFilesOrder) {
  const double q[4][3] = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
  for (const int release : {4, 12}) {
    Export_Writer_Drawing dwg(release);
    // The corners of q run round a 4 by 3 rectangle, while a SOLID stores them crosswise: q[3] =
    // (0, 3) goes to pt[2] and q[2] = (4, 3) to pt[3].
    wdwg_solid(q, 4, 1, -1, 2, kModel, 0);
    // With a count of 3 the fourth row of q is ignored.
    wdwg_solid(q, 3, 1, -1, 2, kModel, 0);
    wdwg_3dface(q, 3, 5, 1, -1, 2, kModel, 0);
    const auto list = dwg.model();
    ASSERT_EQ(kindsOf(list), (std::vector<std::string>{"SOLID", "SOLID", "3DFACE"}));
    EXPECT_DOUBLE_EQ(list[0].record.pt[2].y, 3);  // corner 4 third
    EXPECT_DOUBLE_EQ(list[0].record.pt[2].x, 0);
    EXPECT_DOUBLE_EQ(list[0].record.pt[3].x, 4);  // corner 3 last
    EXPECT_DOUBLE_EQ(list[1].record.pt[2].x, 4);  // three corners: the third twice
    EXPECT_DOUBLE_EQ(list[2].record.pt[3].x, 0);  // a triangle's fourth is its first
    EXPECT_DOUBLE_EQ(list[2].record.pt[3].y, 0);
    // The edge flags given to the writer, 5, arrive unchanged.
    EXPECT_EQ(list[2].record.flag[0], 5);
    refereeBoth(dwg);
  }
}

}  // namespace
