// Picture areas of dialogs: ids from the slot table, the counter going round
// over free slots only, a full table refused with a message, the three frame
// kinds, the fit code in the area word, new pictures for added areas only,
// the preview box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/messages.h"
#include "gui/picture_areas.h"
#include "gui/tests/dialog_fixture.h"
#include "platform/window/test.h"

namespace {

namespace P = yv::picture_areas;

// One entry for each paint call, in order, with the file name as it was at that moment. The
// painters are plain functions without a test object, so the list they fill is global.
struct Painted {
  int id;
  std::string fileName;
};
std::vector<Painted> painted;

void recordSlotPaint(const Dlg_Graphic_Area& area) {
  // The name is looked up through the area's id, as a real painter would find its picture. An id
  // outside the slot table gives a negative slot and is noted as "?" instead of being used as an
  // index.
  const int slot = P::slotOfId(area.id);
  painted.push_back({area.id, slot >= 0 ? Picture_Slot_Table.slots[slot].fileName : "?"});
}
void recordPreviewPaint(const Dlg_Graphic_Area& area) { painted.push_back({area.id, "preview"}); }

class PictureAreas : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    // The ids expected below count from the first free slot of a fresh table, so neither slots nor
    // the counter may carry over from another test.
    Picture_Slot_Table = Picture_Slot_Table_Record{};
    painted.clear();
    P::setSlotPainter(recordSlotPaint);
    P::setPreviewPainter(recordPreviewPaint);
  }
  void TearDown() override {
    // The painters go before the base fixture is torn down, so nothing painted during that can
    // still reach them.
    P::setSlotPainter(nullptr);
    P::setPreviewPainter(nullptr);
    painted.clear();
    Dialogs::TearDown();
  }
  // A dialog that takes its events itself (not modal), shown.
  static int dialog() {
    const int row = dlgCreate("Pictures", 10, 10, 300, 200, ignoreEvent, nullptr);
    dlgShow(row, 1);
    return row;
  }
  static void ignoreEvent(int, int, int, int) {}
  // The area's window asked to paint itself again, at once.
  static void repaint(int index) {
    const pl::Window w{gxWindowHandle(index)};
    // Invalidating only marks the window; the update that follows makes it paint before the call
    // returns, so the test can look at the list straight away.
    pl::invalidateRect(w, nullptr, true);
    pl::updateWindow(w);
  }
  static int add(int row, int kind = 0, const char* name = "A.BMP", const char* title = "T") {
    // The id starts at -1 so that a call that never sets it can't be mistaken for a refusal, which
    // gives 0.
    int id = -1, x = 10, y = 20, w = 60, h = 40, unit = 0;
    dlgAddPictureArea(row, id, name, title, kind, x, y, w, h, unit);
    return id;
  }
  // n areas in the row; the ids given.
  static std::vector<int> addMany(int row, int n) {
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) ids.push_back(add(row));
    return ids;
  }
  static const Dlg_Graphic_Area* area(int row, int id) {
    // The row must exist. The pointer leads into the row's own list, so it is for use at once,
    // before areas are added or the dialog is destroyed.
    for (const Dlg_Graphic_Area& a : yv::dialogRow(row)->graphicAreas)
      if (a.id == id) return &a;
    return nullptr;
  }
  static int boxes() { return static_cast<int>(pl::test::shownMessageBoxes().size()); }
};

// An id is 19000 plus the slot. The areas get slots 40 to 320, which makes 281: the 121st has slot
// 160 and id 19160, and the last has slot 320. The counter then stands at the wrap slot, not at
// 321.
TEST_F(PictureAreas, IdsComeFromTheSlotsAboveTheProgramsOwn) {
  const int row = dialog();
  const std::vector<int> ids = addMany(row, 281);
  const struct {
    int nth;
    int id;
  } cases[] = {{1, 19040}, {2, 19041}, {120, 19159}, {121, 19160}, {281, 19320}};
  for (const auto& c : cases) EXPECT_EQ(ids[c.nth - 1], c.id) << c.nth;
  EXPECT_EQ(Picture_Slot_Table.next, kPictureSlotWrap);
}

// After slot 320 the counter goes back to 160; a slot there still held by a
// live area is passed over rather than given out a second time.
TEST_F(PictureAreas, TheCounterGoesRoundOverFreeSlotsOnly) {
  const int low = dialog();    // slots 40 .. 159
  const int high = dialog();   // slots 160 .. 320
  const int third = dialog();  // stays up, so the counter is never reset
  addMany(low, 120);
  addMany(high, 161);
  ASSERT_EQ(Picture_Slot_Table.next, kPictureSlotWrap);

  dlgDestroy(low);  // slots 40 .. 159 free, 160 .. 320 still shown
  // The counter stands at 160, but everything from there to 320 is in use, so the search runs past
  // the end and finds slot 40, the lowest one freed.
  EXPECT_EQ(add(third), 19040);
  EXPECT_EQ(add(third), 19041);

  const int again = dialog();
  dlgDestroy(high);  // 160 .. 320 free
  // The counter goes on from the last slot given, 41, although 160 to 320 are free again as well.
  EXPECT_EQ(add(again), 19042);
  // Set by hand to stand at the wrap slot again without adding over a hundred areas; the slot is
  // free now, so it is given out at once.
  Picture_Slot_Table.next = kPictureSlotWrap;
  EXPECT_EQ(add(again), 19160);
  EXPECT_EQ(boxes(), 0);
}

TEST_F(PictureAreas, AFullTableRefusesTheAreaWithAMessage) {
  const int row = dialog();
  addMany(row, 281);
  const std::size_t areasBefore = yv::dialogRow(row)->graphicAreas.size();
  const std::size_t framesBefore = yv::dialogRow(row)->groupBoxes.size();
  // Kind 2 would bring a frame along. The refusal has to come before anything is made, or the row
  // would keep a frame with no area in it; hence both lists are compared.
  EXPECT_EQ(add(row, 2, "REFUSED.BMP"), 0);
  EXPECT_EQ(yv::dialogRow(row)->graphicAreas.size(), areasBefore);
  EXPECT_EQ(yv::dialogRow(row)->groupBoxes.size(), framesBefore);
  ASSERT_EQ(boxes(), 1);
  EXPECT_EQ(pl::test::shownMessageBoxes().back().text, yv::messageUsed(kNoFreePictureSlotMessage));
  for (const Picture_Slot& s : Picture_Slot_Table.slots) EXPECT_NE(s.fileName, "REFUSED.BMP");

  // The second dialog is opened before the first is destroyed. In the other order no dialog would
  // be left for a moment, and the counter would start again at 40.
  const int other = dialog();
  dlgDestroy(row);
  EXPECT_EQ(add(other), 19160);  // the counter had gone round to 160
}

TEST_F(PictureAreas, TheLastDialogGoneStartsAgainAt40) {
  int row = dialog();
  addMany(row, 5);
  dlgDestroy(row);
  row = dialog();
  EXPECT_EQ(add(row), 19040);
  const int shown = dialog();
  add(shown);
  // Slot 41 is free again after this, yet the next area gets 42, since freeing a slot doesn't move
  // the counter back.
  dlgDestroy(shown);  // the highest row, but not the last: the counter stays
  EXPECT_EQ(add(row), 19042);
}

TEST_F(PictureAreas, FrameKindsPlaceTheFrameAndTheAreaInside) {
  // The frame reaches above the given rectangle while its bottom stays at 60: kind 1 by 4 units,
  // kind 2 by 2. The area is set in by 4 at the sides and starts 8 below the frame's top, with 12
  // less height. For kind 2 that gives y 18 + 8 = 26 and height 42 - 12 = 30. The kinds without a
  // frame keep the rectangle, and 9 and 12 pass on as fit codes while 5 becomes 0.
  const struct {
    int kind;
    bool frame;
    const char* caption;
    int fx, fy, fw, fh;  // frame, base units (x 10, y 20, 60 x 40 given)
    int ax, ay, aw, ah;  // area
    int fit;
  } cases[] = {
      {1, true, "", 10, 16, 60, 44, 14, 24, 52, 32, 0},
      {2, true, "Title", 10, 18, 60, 42, 14, 26, 52, 30, 0},
      {0, false, "", 0, 0, 0, 0, 10, 20, 60, 40, 0},
      {5, false, "", 0, 0, 0, 0, 10, 20, 60, 40, 0},
      {9, false, "", 0, 0, 0, 0, 10, 20, 60, 40, 9},
      {12, false, "", 0, 0, 0, 0, 10, 20, 60, 40, 12},
  };
  for (const auto& c : cases) {
    const int row = dialog();
    const int id = add(row, c.kind, "PIC.BMP", "Title");
    const Dlg_Row& r = *yv::dialogRow(row);
    ASSERT_EQ(r.groupBoxes.size(), c.frame ? 1u : 0u) << c.kind;
    int px = 0, py = 0, pw = 0, ph = 0;
    if (c.frame) {
      // The table is in base units and the row stores scaled ones, so the expected values go
      // through the same dialog's scaling before they are compared.
      dlgScaleRect(row, c.fx, c.fy, c.fw, c.fh, px, py, pw, ph);
      const Dlg_Group_Box& f = r.groupBoxes[0];
      EXPECT_EQ(f.caption, c.caption) << c.kind;
      EXPECT_EQ(pl::windowText(pl::Window{f.window}), c.caption) << c.kind;
      EXPECT_EQ((std::vector<int>{f.x, f.y, f.width, f.height}), (std::vector<int>{px, py, pw, ph}))
          << c.kind;
    }
    const Dlg_Graphic_Area* a = area(row, id);
    ASSERT_NE(a, nullptr) << c.kind;
    dlgScaleRect(row, c.ax, c.ay, c.aw, c.ah, px, py, pw, ph);
    EXPECT_EQ((std::vector<int>{a->x, a->y, a->width, a->height}),
              (std::vector<int>{px, py, pw, ph}))
        << c.kind;
    const Picture_Slot& s = Picture_Slot_Table.slots[P::slotOfId(id)];
    EXPECT_EQ(s.fileName, "PIC.BMP");
    // One word in the slot holds both the fit code and the area's index, so each part is checked
    // for not spilling into the other.
    EXPECT_EQ(P::fitCode(s.areaWord), c.fit) << c.kind;
    EXPECT_EQ(P::areaIndex(s.areaWord), a->index) << c.kind;
    dlgDestroy(row);
  }
}

TEST_F(PictureAreas, AddedAreasArePaintedWithTheirSlotsPicture) {
  const int row = dialog();
  const int first = add(row, 2, "FIRST.BMP");
  const int second = add(row, 0, "SECOND.BMP");
  // Adding may already have painted, so the list is emptied first. The second area is then
  // repainted before the first to show that the picture follows the id and not the order of
  // adding.
  painted.clear();
  repaint(area(row, second)->index);
  repaint(area(row, first)->index);
  ASSERT_EQ(painted.size(), 2u);
  EXPECT_EQ(painted[0].id, second);
  EXPECT_EQ(painted[0].fileName, "SECOND.BMP");
  EXPECT_EQ(painted[1].fileName, "FIRST.BMP");
}

TEST_F(PictureAreas, NewPicturesGoOnlyToAddedAreasStillShown) {
  const int row = dialog();
  const int id = add(row, 1, "OLD.BMP");
  const int gone = dialog();
  const int goneId = add(gone);
  dlgDestroy(gone);
  // Only the first id belongs to an added area still on screen. The others are slots below 40, the
  // slot of a destroyed dialog, a slot never given out, ids on either side of the table, and
  // numbers that are no area ids.
  const struct {
    int id;
    bool taken;
  } cases[] = {{id, true},     {19010, false}, {19000, false}, {19039, false}, {goneId, false},
               {19200, false}, {19321, false}, {18999, false}, {-5, false},    {0, false}};
  for (const auto& c : cases) {
    painted.clear();
    // Slot 10 belongs to 19010, so a wrongly accepted id would show up as a changed name here.
    Picture_Slot_Table.slots[10].fileName = "BUILTIN.BMP";
    int fit = 10, given = c.id;
    dlgSetPictureArea(fit, given, "NEW.BMP");
    if (c.taken) {
      const Picture_Slot& s = Picture_Slot_Table.slots[P::slotOfId(id)];
      EXPECT_EQ(s.fileName, "NEW.BMP");
      EXPECT_EQ(P::fitCode(s.areaWord), 10);
      EXPECT_EQ(P::areaIndex(s.areaWord), area(row, id)->index);
      ASSERT_EQ(painted.size(), 1u);  // painted at once, no message pumped
      EXPECT_EQ(painted[0].fileName, "NEW.BMP");
      // The old name is put back because the refused cases after it check that this slot has not
      // changed.
      Picture_Slot_Table.slots[P::slotOfId(id)].fileName = "OLD.BMP";
    } else {
      EXPECT_TRUE(painted.empty()) << c.id;
      EXPECT_EQ(Picture_Slot_Table.slots[10].fileName, "BUILTIN.BMP") << c.id;
      EXPECT_EQ(Picture_Slot_Table.slots[P::slotOfId(id)].fileName, "OLD.BMP") << c.id;
    }
  }
  int small = 3, given = id;
  dlgSetPictureArea(small, given, "PLAIN.BMP");
  // A fit code of 3 is stored as 0, while the 10 used above was kept as given.
  EXPECT_EQ(P::fitCode(Picture_Slot_Table.slots[P::slotOfId(id)].areaWord), 0);
}

TEST_F(PictureAreas, HostileNamesAndRowsGiveNoArea) {
  const int row = dialog();
  const std::string huge(5000, 'X');
  int id = add(row, 2, huge.c_str(), nullptr);
  ASSERT_NE(id, 0);
  // A long name is cut to 255 characters and the area is still made; a null name, as in the next
  // call, counts as an empty one.
  EXPECT_EQ(Picture_Slot_Table.slots[P::slotOfId(id)].fileName, std::string(255, 'X'));
  id = add(row, 0, nullptr);
  ASSERT_NE(id, 0);
  EXPECT_EQ(Picture_Slot_Table.slots[P::slotOfId(id)].fileName, "");
  int fit = 0;
  dlgSetPictureArea(fit, id, nullptr);
  EXPECT_EQ(Picture_Slot_Table.slots[P::slotOfId(id)].fileName, "");
  // Rows that don't exist are refused with 0 and, unlike a full table, without a message, as the
  // last check confirms.
  for (int bad : {-1, 7, 99999}) EXPECT_EQ(add(bad), 0) << bad;
  int bad = 42, edge = 300;
  dlgAddPreviewBox(bad, edge);
  EXPECT_EQ(boxes(), 0);
}

TEST_F(PictureAreas, ThePreviewBoxFramesThePreviewPicture) {
  int row = dialog();
  int edge = 290;
  dlgAddPreviewBox(row, edge);
  const Dlg_Row& r = *yv::dialogRow(row);
  ASSERT_EQ(r.groupBoxes.size(), 1u);
  EXPECT_EQ(r.groupBoxes[0].caption, yv::messageUsed(kPreviewTitleMessage));
  int px = 0, py = 0, pw = 0, ph = 0;
  // The frame's right side lies 5 units inside the edge passed: 40 + 245 = 285 for 290. The
  // picture within it is set in by the same 4, 8 and 12 units as in the framed kinds.
  dlgScaleRect(row, 40, 25, 245, 120, px, py, pw, ph);
  EXPECT_EQ((std::vector<int>{r.groupBoxes[0].x, r.groupBoxes[0].y, r.groupBoxes[0].width,
                              r.groupBoxes[0].height}),
            (std::vector<int>{px, py, pw, ph}));
  const Dlg_Graphic_Area* a = area(row, kPreviewBoxId);
  ASSERT_NE(a, nullptr);
  dlgScaleRect(row, 44, 33, 237, 108, px, py, pw, ph);
  EXPECT_EQ((std::vector<int>{a->x, a->y, a->width, a->height}),
            (std::vector<int>{px, py, pw, ph}));
  // The preview has a fixed id and slot 0 instead of one from the counter. Its fit code is 0, so
  // the whole word equals the area's index.
  EXPECT_EQ(Picture_Slot_Table.slots[0].areaWord, a->index);
  painted.clear();
  repaint(a->index);
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_EQ(painted[0].fileName, "preview");
  // The preview's slot is the program's own: no new picture reaches it.
  int fit = 0, id = kPictureAreaFirstId;
  dlgSetPictureArea(fit, id, "X.BMP");
  EXPECT_EQ(Picture_Slot_Table.slots[0].fileName, "");
}

}  // namespace
