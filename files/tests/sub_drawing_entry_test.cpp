// One placement of a composed drawing drawn on its sheet: where it lands for
// each placement code and stored view, what is in force while it is drawn
// (its pens, its name, its flags), and what the drawing has back afterwards
// on every way out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "attributes/session_flags.h"
#include "console/drawing_counts.h"
#include "console/messages.h"
#include "database/entity_class.h"
#include "database/pen_maps.h"
#include "database/pens.h"
#include "database/point_store.h"
#include "database/store_directory.h"
#include "database/store_open.h"
#include "database/sub_drawing_table.h"
#include "display/drawing_state_saves.h"
#include "display/regeneration.h"
#include "display/stored_views.h"
#include "display/tests/memory_display.h"
#include "display/text_fields.h"
#include "files/composed_drawing.h"
#include "files/display_commands.h"
#include "files/drawing_chain.h"
#include "files/pen_colour_table.h"
#include "files/sub_drawing_entry.h"
#include "files/tests/composition_fixture.h"
#include "files/tests/drawing_fixture.h"
#include "geometry/drawing_scale.h"
#include "graphics/device_records.h"
#include "graphics/device_startup.h"
#include "graphics/interrupt_polling.h"
#include "graphics/world_coordinates.h"
#include "console/macro_state.h"
#include "output/print_view.h"
#include "symbols/merge_pens.h"

namespace {

using namespace yv::composition;
using yv::test::placeSubDrawing;

// The sheet's lower-left corner lies at device pixel (2, 2), and one pixel covers 2 sheet units. A
// placement at x 40 therefore lands 20 pixels in, at device x 22.
constexpr int kSheetX = 2, kSheetY = 2;
constexpr double kUnitsPerPixel = 2.0;
constexpr const char* kStore = "PLANS.DTA";
constexpr const char* kEntry = "GROUND FLOOR";
constexpr int kMappedPen = 7;        // the pen an own pen map gives pen 3
constexpr int kFileColour = 102030;  // pen 5's colour in the sub-drawing's file

// What the drawing showed while the placement was drawn (at the first
// entity pass of its regeneration).
struct Seen {
  int passes = 0;
  int lines = 0, dimensions = 0;
  double lowerLeftX = 0, lowerLeftY = 0;  // device position of the sub-drawing's (0, 0) corner
  // The starting values of pen3 and colour5 are no results a test expects, so a run without a pass
  // can't look like a match.
  int pen3 = -99;                         // what pen 3 is drawn with
  std::string fileName;                   // what "$$FILENAME" shows
  double displaySize = 0;
  int colour5 = -1;                // pen 5's colour
  std::vector<std::string> drawn;  // the placements drawn, in order
};
// The pass observers here are a plain function and lambdas without captures, so they have no
// object to write to. They share this one record, and a test empties it before each run that it
// looks at.
Seen& seen() {
  static Seen s;
  return s;
}

// Runs at each entity pass. The name is noted before the early return, so drawn grows over all
// placements, while the other fields keep the state of the first pass. Several passes of one
// placement give one name, and so would the same sub-drawing placed twice in a row.
void notePass(int, int) {
  Seen& s = seen();
  if (s.drawn.empty() || s.drawn.back() != Sub_Drawing_Table.workingName)
    s.drawn.push_back(Sub_Drawing_Table.workingName);
  // The counter is read before it is raised: the first pass sees 0 and goes on, later ones are
  // counted and leave here.
  if (s.passes++ > 0) return;
  s.lines = Drawing_Counts.highest(yv::kLineClass);
  s.dimensions = Drawing_Counts.highest(yv::kDimensionClass);
  double x = 0, y = 0, z = 0;
  // Point 1 is the corner at (0, 0) of the fixture drawing, so its device position tells where the
  // placement put the whole sub-drawing.
  Get_Point_Xyz(1, x, y, z);
  World_To_Device_Real(x, y, s.lowerLeftX, s.lowerLeftY);
  s.pen3 = Pen_Tables.penMap[3];
  std::string text = "$$FILENAME";
  int length = static_cast<int>(text.size());
  Substitute_Text_Field(0, text, length);
  // The substitution changes both text and length, so what the field shows is the first length
  // characters, not the whole string.
  s.fileName = text.substr(0, static_cast<std::size_t>(length));
  s.displaySize = Drawing_Scale_Common.displaySize;
  s.colour5 = Pen_Colour_Table.colour[5];
}

class SubDrawingEntry : public yv::test::CompositionStore {
 protected:
  // The sub-drawing is saved first, because saving it clears the drawing. The observer goes in
  // last, after the record is emptied, so nothing done while preparing the store is counted.
  void SetUp() override {
    startWithStore("SHEET.DTA");
    yv::test::startMemoryDisplay(160, 100);
    saveSubDrawing();
    // Placements give the store by its bare name, PLANS.DTA, while the file is written into the
    // test folder.
    Sub_Drawing_Table.homeFolder = path("");
    Sub_Drawing_Table.sheetWidth = 297;
    Sub_Drawing_Table.sheetHeight = 210;
    seen() = Seen{};
    yv::observeEntityPasses(notePass);
  }
  // The tables and the interrupt latch are global. The latch in particular stays at 1 after the
  // interrupt tests and would reach the next test.
  void TearDown() override {
    yv::observeEntityPasses(nullptr);
    yv::macroWord(yv::kMacroInterruptLatch) = 0;
    Print_View_Common = Print_View_Common_Record{};
    Merge_Pens.keepColours = 0;
    yv::resetPenTables();
    if (Device_State.initialised != 0) closeg();
    yv::test::CompositionStore::TearDown();
  }
  // The fixture drawing of every entity kind (its lower-left corner point 1
  // at (0, 0)), saved as GROUND FLOOR and CELLAR of PLANS.DTA with stored
  // views 1 and 2.
  void saveSubDrawing() {
    // The colour and the view names are set before the writes, so both entries carry them. Drawing
    // and views are cleared again afterwards, so what a test sees of them comes from reading the
    // file.
    yv::test::clearDrawingForFiles();
    yv::test::drawing_fixture::buildDrawing();
    Pen_Colour_Table.colour[5] = kFileColour;
    yv::clearStoredViews();
    Stored_View_Table.slots[1].name.set("PLAN");
    Stored_View_Table.slots[2].name.set("FRONT");
    makeStore(path(kStore));
    for (const char* entry : {kEntry, "CELLAR"}) {
      writeEntryWith(path(kStore), entry, [] {
        int status = -1;
        Write_Drawing_U(status, 1);
        EXPECT_EQ(status, 0);
      });
    }
    yv::test::clearDrawingForFiles();
    yv::clearStoredViews();
  }
  // Sets up placement k of PLANS.DTA. The count is raised to k when needed but not lowered, so
  // placing 1 again keeps a placement 2 that is already there.
  void place(int k, int code, double scale, double x, double y, int view = 0,
             const std::string& entry = kEntry) {
    placeSubDrawing(k, kStore, entry, code, scale, x, y, view);
    if (Sub_Drawing_Table.count < k) Sub_Drawing_Table.count = k;
  }
  static int draw(int entry) {
    // Starts at -1, so a call that leaves the status alone does not pass for success.
    int status = -1;
    Draw_Sub_Drawing_Entry(entry, kSheetX, kSheetY, kUnitsPerPixel, kUnitsPerPixel, status);
    return status;
  }
  // Looks at the highest number in use of every entity class from points to dimensions; one entity
  // left over in any class makes it false.
  static bool databaseEmpty() {
    for (int k = yv::kPointClass; k <= yv::kDimensionClass; ++k)
      if (Drawing_Counts.highest(k) != 0) return false;
    return true;
  }
};

TEST_F(SubDrawingEntry, EachPlacementCodeDrawsTheSubDrawingAtItsPlaceOnTheSheet) {
  struct Case {
    int entry, code, view;
    double scale, x, y;
    // With x 40 and y 20 at 2 units a pixel the corner is at 2 + 20 = 22 and 2 + 10 = 12. In the
    // last case y -150 counts as 150 and gives 2 + 75 = 77, and scale -2 shows as a display size
    // of 2.
    double deviceX, deviceY;  // of the sub-drawing's lower-left corner
  } cases[] = {
      {1, -1, 0, 1.0, 40.0, 20.0, kSheetX + 20.0, kSheetY + 10.0},    // by its own frame
      {1, 0, 0, 1.0, 40.0, 20.0, kSheetX + 20.0, kSheetY + 10.0},     // through the view
      {1, 3, 0, 1.0, 40.0, 20.0, kSheetX + 20.0, kSheetY + 10.0},     // any other code
      {1, 1003, 0, 1.0, 40.0, 20.0, kSheetX + 20.0, kSheetY + 10.0},  // 3 with its own pens
      {1, 0, 2, 1.0, 40.0, 20.0, kSheetX + 20.0, kSheetY + 10.0},     // with its stored view
      {-1, -1, 0, 1.0, 40.0, 20.0, kSheetX + 20.0, kSheetY + 10.0},   // as the append steps pass it
      {1, -1, 0, -2.0, 40.0, -150.0, kSheetX + 20.0, kSheetY + 75.0},  // the signs are flags
  };
  for (const Case& c : cases) {
    // Without this the pass counter would stay above 0, and notePass would keep the values of the
    // case before.
    seen() = Seen{};
    place(1, c.code, c.scale, c.x, c.y, c.view);
    const std::string at = std::to_string(c.code) + " view " + std::to_string(c.view);
    EXPECT_EQ(draw(c.entry), 0) << at;
    EXPECT_GE(seen().passes, 1) << at;
    EXPECT_EQ(seen().lines, 3) << at;
    EXPECT_NEAR(seen().lowerLeftX, c.deviceX, 1e-6) << at;
    EXPECT_NEAR(seen().lowerLeftY, c.deviceY, 1e-6) << at;
    EXPECT_NEAR(seen().displaySize, std::fabs(c.scale), 1e-9) << at;
    EXPECT_TRUE(databaseEmpty()) << at;
  }
}

TEST_F(SubDrawingEntry, AnInactivePlacementIsPassedOver) {
  // The negative x is what makes the placement inactive. That is no failure: the status is 0.
  place(1, 0, 1.0, -40.0, 20.0);
  int st = 0;
  // A placement that is drawn leaves the database empty, so a point that survives shows that the
  // drawing was not cleared for one that is passed over.
  const int p = yv::drawing::newPointRecord(1, 2, 3, st);
  EXPECT_EQ(draw(1), 0);
  EXPECT_EQ(seen().passes, 0);
  EXPECT_EQ(Drawing_Counts.highest(yv::kPointClass), p) << "the drawing stays as it was";
}

TEST_F(SubDrawingEntry, TheSignsOfScaleAndYGoToTheMergeAsItsTwoOptions) {
  // y negative: the dimensions are read over; scale negative: the
  // sub-drawing's pen colours are taken even where the option keeps them.
  struct Case {
    // The cases cross both signs, so each option is seen to act without the other: 2 with 150
    // keeps the one dimension and the current colour, -2 with -150 drops the dimension and takes
    // the file's colour.
    double scale, y;
    int dimensions;
    bool coloursTaken;
  } cases[] = {{2.0, 150.0, 1, false},
               {-2.0, 150.0, 1, true},
               {2.0, -150.0, 0, false},
               {-2.0, -150.0, 0, true}};
  for (const Case& c : cases) {
    seen() = Seen{};
    Merge_Pens.keepColours = 1;
    // One off the file's colour and set anew in each round, so the colour seen during the pass
    // tells whether the file's was taken.
    Pen_Colour_Table.colour[5] = kFileColour + 1;
    place(1, 0, c.scale, 40.0, c.y);
    EXPECT_EQ(draw(1), 0);
    EXPECT_EQ(seen().dimensions, c.dimensions) << c.scale << "," << c.y;
    EXPECT_EQ(seen().colour5 == kFileColour, c.coloursTaken) << c.scale << "," << c.y;
  }
}

TEST_F(SubDrawingEntry, AnOwnPenMapIsInForceOnlyWhileItsPlacementIsDrawn) {
  int map[yv::pen_maps::kPens];
  // Every pen maps to itself except pen 3, which goes to 7. The drawing's own map sends pen 3 to
  // 4, so the result tells the two maps apart.
  for (int p = 0; p < yv::pen_maps::kPens; ++p) map[p] = p;
  map[3] = kMappedPen;
  Put_Sub_Drawing_Pen_Map(1, map);
  Pen_Tables.penMap[3] = 4;  // the drawing's own map
  struct Case {
    // Adding 1000 to the code selects the placement's own map. Code 3 draws with the drawing's map
    // even though a map is stored for placement 1.
    int code, pen3During;
  } cases[] = {{1003, kMappedPen}, {3, 4}};
  for (const Case& c : cases) {
    seen() = Seen{};
    place(1, c.code, 1.0, 10.0, 10.0);
    EXPECT_EQ(draw(1), 0);
    EXPECT_EQ(seen().pen3, c.pen3During) << c.code;
    EXPECT_EQ(Pen_Tables.penMap[3], 4) << c.code;
  }
}

TEST_F(SubDrawingEntry, TheFileNameFieldShowsTheStoreAndSubDrawingWhileItIsDrawn) {
  place(1, 0, 1.0, 10.0, 10.0);
  Session_Flags.fileNameField = 0;
  EXPECT_EQ(draw(1), 0);
  // The field shows the store without its extension, a bar and the entry name.
  EXPECT_EQ(seen().fileName, "PLANS|GROUND FLOOR");
  EXPECT_EQ(Session_Flags.fileNameField, 0);
  // The same field is substituted again after the drawing, to show that the sub-drawing's name
  // does not stay in force.
  std::string text = "$$FILENAME";
  int length = static_cast<int>(text.size());
  Substitute_Text_Field(0, text, length);
  EXPECT_NE(text.substr(0, static_cast<std::size_t>(length)), "PLANS|GROUND FLOOR");
}

TEST_F(SubDrawingEntry, AMissingOrUnreadableSubDrawingFailsAndDrawsNothing) {
  struct Case {
    std::string store, entry;
    int view;
  } cases[] = {
      {"NONE.DTA", kEntry, 0},  // no such store
      {kStore, "ATTIC", 0},     // no such sub-drawing
      {kStore, kEntry, 9},      // no such stored view
      {kStore, "BROKEN", 0},    // a chain that is no drawing
  };
  writeEntry(path(kStore), "BROKEN", {970, -5, 123456789, 7, 7, 7});
  for (const Case& c : cases) {
    seen() = Seen{};
    // place() is tied to PLANS.DTA, so the placement is made directly here and the count set by
    // hand.
    placeSubDrawing(1, c.store, c.entry, 0, 1.0, 10.0, 10.0, c.view);
    Sub_Drawing_Table.count = 1;
    // Taken before the call, because a failed read must also leave the drawing's scale as it was.
    const double scale = Drawing_Scale_Common.displaySize;
    EXPECT_NE(draw(1), 0) << c.store << " " << c.entry;
    EXPECT_EQ(seen().passes, 0) << c.store << " " << c.entry;
    EXPECT_TRUE(databaseEmpty()) << c.store << " " << c.entry;
    EXPECT_EQ(Drawing_Scale_Common.displaySize, scale);
    EXPECT_EQ(Session_Flags.fileNameField, 0);
  }
  // The count is 1, so entry 2 lies past the last placement. Unlike an inactive placement this is
  // a failure.
  EXPECT_NE(draw(2), 0) << "no such placement";
}

TEST_F(SubDrawingEntry, AnInterruptLeavesTheDrawingAsBefore) {
  int map[yv::pen_maps::kPens];
  // All pens go to 7 and the scale is 4, so the placement brings in a pen map and a scale that
  // both have to be taken back after the interrupt.
  for (int p = 0; p < yv::pen_maps::kPens; ++p) map[p] = kMappedPen;
  Put_Sub_Drawing_Pen_Map(1, map);
  place(1, 1003, 4.0, 10.0, 10.0);
  const Drawing_Scale_Common_Record scales = Drawing_Scale_Common;
  const int pen3 = Pen_Tables.penMap[3];
  // notePass runs before the latch is set, so the record holds the state of the interrupted pass.
  yv::observeEntityPasses([](int area, int pen) {
    notePass(area, pen);
    yv::macroWord(yv::kMacroInterruptLatch) = 1;  // the user interrupts the drawing
  });
  // An interrupt is not reported as a failure.
  EXPECT_EQ(draw(1), 0);
  EXPECT_GE(seen().passes, 1);
  EXPECT_EQ(seen().pen3, kMappedPen);
  EXPECT_TRUE(databaseEmpty());
  EXPECT_EQ(Pen_Tables.penMap[3], pen3);
  EXPECT_EQ(Drawing_Scale_Common.displaySize, scales.displaySize);
  EXPECT_EQ(Drawing_Scale_Common.baseScale, scales.baseScale);
  EXPECT_EQ(Drawing_Scale_Common.coincidenceTolerance, scales.coincidenceTolerance);
  EXPECT_EQ(Session_Flags.fileNameField, 0);
  // The store must be closed on this way out too.
  EXPECT_FALSE(yv::store::storeOpen());
}

TEST_F(SubDrawingEntry, TheComposedDrawingIsDrawnPlacementByPlacementUntilOneFails) {
  struct Case {
    // An inactive placement is skipped and the next one still drawn, but a failing one ends the
    // run: with ATTIC second, CELLAR is not reached.
    std::vector<std::string> entries;  // placement 1, 2, ...; "-" an inactive one
    std::vector<std::string> drawn;
  } cases[] = {
      {{kEntry, "CELLAR"}, {"PLANS|GROUND FLOOR", "PLANS|CELLAR"}},
      {{kEntry, "-", "CELLAR"}, {"PLANS|GROUND FLOOR", "PLANS|CELLAR"}},
      {{kEntry, "ATTIC", "CELLAR"}, {"PLANS|GROUND FLOOR"}},  // the missing one ends it
  };
  for (const Case& c : cases) {
    seen() = Seen{};
    // place() does not lower the count, so each case starts from 0 to hold just its own
    // placements.
    Sub_Drawing_Table.count = 0;
    int k = 0;
    for (const std::string& e : c.entries) {
      ++k;
      place(k, 0, 1.0, e == "-" ? -10.0 : 10.0 * k, 10.0, 0, e == "-" ? kEntry : e);
    }
    markComposition(true);
    Refresh_Reference_Symbols();
    EXPECT_EQ(seen().drawn, c.drawn) << c.entries.size();
    EXPECT_TRUE(databaseEmpty());
    EXPECT_EQ(Session_Flags.fileNameField, 0);
  }
}

// A single interrupted placement gives status 0, so that status can't show that the run stops.
// Here the missing second name shows it.
TEST_F(SubDrawingEntry, AnInterruptEndsTheComposedDrawingWithTheDatabaseEmpty) {
  place(1, 0, 1.0, 10.0, 10.0);
  place(2, 0, 1.0, 60.0, 10.0, 0, "CELLAR");
  markComposition(true);
  yv::observeEntityPasses([](int area, int pen) {
    notePass(area, pen);
    yv::macroWord(yv::kMacroInterruptLatch) = 1;  // the user interrupts the first placement
  });
  Refresh_Reference_Symbols();
  EXPECT_EQ(seen().drawn, std::vector<std::string>{"PLANS|GROUND FLOOR"});
  EXPECT_TRUE(databaseEmpty());
  EXPECT_EQ(Session_Flags.fileNameField, 0);
}

// Comes in through the display command group instead of a direct call, and must reach both
// placements in table order.
TEST_F(SubDrawingEntry, DrawMenuDrawingDrawsTheComposedDrawing) {
  place(1, 0, 1.0, 10.0, 10.0);
  place(2, 0, 1.0, 60.0, 10.0, 0, "CELLAR");
  markComposition(true);
  int item = yv::display_group::kAxesAndDrawing, variant = 1;
  Display_Command_Group(item, variant);
  const std::vector<std::string> both = {"PLANS|GROUND FLOOR", "PLANS|CELLAR"};
  EXPECT_EQ(seen().drawn, both);
}

}  // namespace
