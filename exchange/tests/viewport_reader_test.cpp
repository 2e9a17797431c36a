// The VIEWPORT reader on a drawing ezdxf wrote
// (data/write_viewports_fixture.py): the values and their defaults, the
// numbers given to viewports without one, the frozen layers as shared
// layer sets, the clipping entity handed out as the next item and the walk
// going on after the viewport.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/dxf_import_state.h"
#include "exchange/import_layers_marks.h"
#include "exchange/import_slots.h"
#include "exchange/tests/reader_fixture.h"
#include "exchange/viewport_reader.h"

namespace yv::test {
namespace {

// The tests share one order of calls: next() must have answered ITYPE_VIEWPORT before
// rdwg_read_viewport is called, since that reads the item the walk stands on. SetUp puts the
// globals into the state in which viewports are translated: paper space wanted, no reference in
// progress, no layer sets yet.
class ViewportReader : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    // The settings are a global record that the tests change, so a copy is kept and put back in
    // TearDown.
    saved_ = Dxf_Import_Settings;
    Dxf_Import_Settings.paperSpaceEntities = 1;
    Dxf_Import_State.xrefTranslating = 0;
    Dxf_Layer_Sets = {};
  }
  void TearDown() override {
    Dxf_Import_Settings = saved_;
    Dxf_Layer_Sets = {};
    Rdwg_Viewport_State = {};
    ReaderTest::TearDown();
  }
  // Every translated viewport of the walk, in the order read.
  std::vector<Rdwg_Viewport_Values> viewports() {
    std::vector<Rdwg_Viewport_Values> out;
    // The bound of 400 items makes a walk that never reports its end stop as a failed test instead
    // of hanging.
    for (int i = 0; i < 400; ++i) {
      const int code = next();
      if (code == ITYPE_ENDSEC || code == ITYPE_EOF) break;
      if (code != ITYPE_VIEWPORT) continue;
      Rdwg_Viewport_Values v;
      // Any result but 0 means the viewport is not translated; its values are then left out.
      if (rdwg_read_viewport(v) == 0) out.push_back(v);
    }
    return out;
  }
  // The names of the members of a layer set.
  static std::vector<std::string> members(int set) {
    std::vector<std::string> names;
    // Positions count from 1. The layer is set to -1 before each call, and a position past the
    // last member leaves it negative, which ends the loop; a set of two layers therefore takes
    // three calls.
    for (int position = 1;; ++position) {
      int layer = -1;
      rdwg_layer_set_member(set, position, layer);
      if (layer < 0) break;
      names.push_back(Dwg_Import_Layer_Table.layers[static_cast<std::size_t>(layer)].name);
    }
    return names;
  }
  Dxf_Import_Settings_Record saved_;
};

// The search goes by centre, because viewport numbers repeat from sheet to sheet. The result
// points into the caller's vector and is valid only as long as that lives; nullptr means that no
// centre lies within 1e-9.
const Rdwg_Viewport_Values* numbered(const std::vector<Rdwg_Viewport_Values>& all, double cx,
                                     double cy) {
  for (const Rdwg_Viewport_Values& v : all)
    if (std::fabs(v.centre[0] - cx) < 1e-9 && std::fabs(v.centre[1] - cy) < 1e-9) return &v;
  return nullptr;
}

TEST_F(ViewportReader, ValuesAndDefaults) {
  open(fixture("viewports_ac1015.dxf"));
  const std::vector<Rdwg_Viewport_Values> all = viewports();
  // Ten in all: the eight cases below and the two without a number, centred at (50, 150) and (150,
  // 150), which another test looks at.
  ASSERT_EQ(all.size(), 10u);
  struct Case {
    double cx, cy;
    double width, height, viewHeight;
    int number, on;
  };
  // Sheet 2's block comes first, then paper space itself.
  const Case cases[] = {
      {60, 60, 50, 50, 10, 2, 1},   {150, 55, 60, 70, 10, 3, 1}, {148, 105, 297, 210, 50, 1, 1},
      {50, 50, 80, 60, 20, 2, 1},   {150, 50, 80, 60, 30, 3, 1}, {250, 50, 40, 30, 15, 4, 1},
      {250, 150, 40, 30, 15, 5, 0},  // off, and its flags keep it off
      {150, 190, 40, 20, 10, 6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cx) + "," + std::to_string(c.cy));
    const Rdwg_Viewport_Values* v = nullptr;
    // Number and centre must both fit. Number 2 alone would be ambiguous, as it occurs at (60, 60)
    // on one sheet and at (50, 50) on the other.
    for (const Rdwg_Viewport_Values& each : all)
      if (each.number == c.number && std::fabs(each.centre[0] - c.cx) < 1e-9 &&
          std::fabs(each.centre[1] - c.cy) < 1e-9)
        v = &each;
    ASSERT_NE(v, nullptr);
    EXPECT_DOUBLE_EQ(v->width, c.width);
    EXPECT_DOUBLE_EQ(v->height, c.height);
    EXPECT_DOUBLE_EQ(v->viewHeight, c.viewHeight);
    // Only on or off is compared, so the reader is free to keep any nonzero value for a viewport
    // that is on.
    EXPECT_EQ(v->on != 0, c.on != 0);
  }
  const Rdwg_Viewport_Values* frozen = numbered(all, 50, 50);
  ASSERT_NE(frozen, nullptr);
  EXPECT_DOUBLE_EQ(frozen->viewCentre[0], 5);
  EXPECT_DOUBLE_EQ(frozen->viewCentre[1], 5);
  EXPECT_DOUBLE_EQ(frozen->direction[2], 1);
  // This viewport looks along the x axis instead of down the z axis, so a direction, target or
  // twist left at its default would show here.
  const Rdwg_Viewport_Values* side = numbered(all, 150, 190);
  ASSERT_NE(side, nullptr);
  EXPECT_DOUBLE_EQ(side->direction[0], 1);
  EXPECT_DOUBLE_EQ(side->direction[2], 0);
  EXPECT_DOUBLE_EQ(side->target[1], 2);
  EXPECT_NEAR(side->twist, std::numbers::pi / 2, 1e-12) << "90 degrees, kept in radians";
}

// Only the step between the two is fixed, not the numbers themselves: if the first gets 7, the
// second must get 8.
TEST_F(ViewportReader, ViewportsWithoutANumberAreNumberedInTurn) {
  open(fixture("viewports_ac1015.dxf"));
  const std::vector<Rdwg_Viewport_Values> all = viewports();
  const Rdwg_Viewport_Values* first = numbered(all, 50, 150);
  const Rdwg_Viewport_Values* second = numbered(all, 150, 150);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_GT(first->number, 0);
  EXPECT_EQ(second->number, first->number + 1);
}

// A viewport refers to its frozen layers by the index of a set, and viewports freezing the same
// layers share one set. Indices begin at 1; a viewport that freezes nothing has index -1 and count
// 0.
TEST_F(ViewportReader, FrozenLayersMakeSharedLayerSets) {
  open(fixture("viewports_ac1015.dxf"));
  const std::vector<Rdwg_Viewport_Values> all = viewports();
  const Rdwg_Viewport_Values* ab = numbered(all, 50, 50);
  const Rdwg_Viewport_Values* ba = numbered(all, 150, 50);
  const Rdwg_Viewport_Values* c = numbered(all, 250, 50);
  const Rdwg_Viewport_Values* none = numbered(all, 148, 105);
  // The four pointers are dereferenced right below, so a viewport that was not found must end the
  // test here.
  ASSERT_TRUE(ab && ba && c && none);
  EXPECT_EQ(ab->layerSetCount, 2);
  EXPECT_GE(ab->layerSetIndex, 1);
  EXPECT_EQ(ba->layerSetIndex, ab->layerSetIndex) << "the same layers in another order";
  EXPECT_NE(c->layerSetIndex, ab->layerSetIndex);
  EXPECT_EQ(c->layerSetCount, 1);
  EXPECT_EQ(none->layerSetIndex, -1);
  EXPECT_EQ(none->layerSetCount, 0);
  EXPECT_EQ(members(ab->layerSetIndex), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(members(c->layerSetIndex), (std::vector<std::string>{"C"}));
}

TEST_F(ViewportReader, NothingWhilePaperSpaceIsNotTranslatedOrAReferenceIs) {
  struct Case {
    int paperSpace, xref;
  };
  // Each pass breaks one condition only: first paper space is not wanted, then it is wanted but a
  // reference is being translated. Either must be enough to drop every viewport.
  for (const Case c : {Case{0, 0}, Case{1, 1}}) {
    Dxf_Import_Settings.paperSpaceEntities = c.paperSpace;
    Dxf_Import_State.xrefTranslating = c.xref;
    open(fixture("viewports_ac1015.dxf"));
    EXPECT_TRUE(viewports().empty()) << c.paperSpace << " " << c.xref;
  }
  // TearDown restores the settings record but not this flag, so it is cleared here.
  Dxf_Import_State.xrefTranslating = 0;
}

// The viewport has a size, a number and is switched on, and paper space is wanted. What rules it
// out is its place in HOLDER, a block that is not a sheet.
TEST_F(ViewportReader, AViewportInAnOrdinaryBlockIsNotTranslated) {
  const std::string block = groups({{0, "BLOCK"},
                                    {8, "0"},
                                    {2, "HOLDER"},
                                    {70, "0"},
                                    {10, "0"},
                                    {20, "0"},
                                    {30, "0"},
                                    {3, "HOLDER"},
                                    {0, "VIEWPORT"},
                                    {8, "0"},
                                    {10, "1"},
                                    {20, "2"},
                                    {30, "0"},
                                    {40, "3"},
                                    {41, "4"},
                                    {68, "1"},
                                    {69, "2"},
                                    {0, "ENDBLK"},
                                    {8, "0"}});
  open(drawing(groups({{0, "LINE"},
                       {8, "0"},
                       {10, "0"},
                       {20, "0"},
                       {30, "0"},
                       {11, "1"},
                       {21, "1"},
                       {31, "0"}}),
               block));
  EXPECT_TRUE(viewports().empty());
}

// The order of calls matters: read the viewport, ask for its attributes, call
// rdwg_viewport_clip(0) and fetch the clipping entity, then call rdwg_viewport_clip(1) and fetch
// what followed the viewport.
TEST_F(ViewportReader, TheClippingEntityIsTheNextItemAndTheWalkGoesOn) {
  open(fixture("viewports_ac1015.dxf"));
  std::vector<int> after;
  int clipped = 0, attrFlags = 0;
  for (int i = 0; i < 400; ++i) {
    const int code = next();
    if (code == ITYPE_ENDSEC || code == ITYPE_EOF) break;
    if (code != ITYPE_VIEWPORT) continue;
    Rdwg_Viewport_Values v;
    if (rdwg_read_viewport(v) != 0) continue;
    int layer = 0, pen = 0, style = 0, width = 0, flags = 0;
    rdwg_viewport_attrs(layer, pen, style, width, flags);
    // Bit 2 of the flags marks a viewport with a clipping entity. The others are passed over, as
    // there is nothing to hand out for them.
    if ((flags & 2) == 0) continue;
    // The flags of both clipped viewports are gathered, so bit 1 set on either one would fail the
    // check after the loop.
    attrFlags |= flags;
    ++clipped;
    rdwg_viewport_clip(0);
    after.push_back(next());  // the clipping entity
    rdwg_viewport_clip(1);
    after.push_back(next());  // what followed the viewport
  }
  EXPECT_EQ(clipped, 2);
  EXPECT_EQ(attrFlags & 1, 0) << "their layer is on";
  // Each clipped viewport adds two codes, its clipping entity and then the item after it: entries
  // 0 and 1 belong to the first, 2 and 3 to the second.
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[0], ITYPE_CIRCLE);
  EXPECT_EQ(after[1], ITYPE_LWPOLYLINE) << "the polyline follows the round viewport";
  EXPECT_EQ(after[2], ITYPE_LWPOLYLINE);
  EXPECT_EQ(after[3], ITYPE_ENDBLK) << "the last viewport of its block: the block ends";
}

// Hostile clips: a viewport that names itself is not clipped; one that
// names an entity the list does not hold, or another viewport, leaves the
// walk where it was, and the entity after the viewport comes next, once.
TEST_F(ViewportReader, AClipThatCannotBeHandedOutLeavesTheWalkAsItWas) {
  struct Case {
    const char* clip;
    int clipped;
  };
  // A1 is the handle of the clipped viewport itself, FFFF belongs to no entity and A0 is the other
  // viewport. Only the first is recognised when the attributes are asked for; the other two still
  // report a clip, which then cannot be handed out.
  for (const Case c : {Case{"A1", 0}, Case{"FFFF", 1}, Case{"A0", 1}}) {
    SCOPED_TRACE(c.clip);
    const std::string entities =
        groups({{0, "VIEWPORT"},
                {5, "A0"},
                {8, "0"},
                {67, "1"},
                {10, "50"},
                {20, "5"},
                {30, "0"},
                {40, "4"},
                {41, "3"},
                {68, "0"},
                {69, "3"},
                {90, "131072"}}) +
        groups({{0, "VIEWPORT"}, {5, "A1"},   {8, "0"},  {67, "1"}, {10, "5"}, {20, "5"},
                {30, "0"},       {40, "4"},   {41, "3"}, {68, "1"}, {69, "2"}, {90, "65536"},
                {340, c.clip},   {0, "LINE"}, {5, "A2"}, {8, "0"},  {67, "1"}, {10, "0"},
                {20, "0"},       {30, "0"},   {11, "1"}, {21, "1"}, {31, "0"}});
    open(drawing(entities));
    std::vector<int> after;
    bool seen = false;
    for (int i = 0; i < 50; ++i) {
      const int code = next();
      if (code == ITYPE_ENDSEC || code == ITYPE_EOF) break;
      // This test comes before seen is set, so the viewport's own code is not collected, only what
      // the walk gives after it.
      if (seen) after.push_back(code);
      if (code != ITYPE_VIEWPORT) continue;
      Rdwg_Viewport_Values v;
      ASSERT_EQ(rdwg_read_viewport(v), 0);
      if (v.number != 2) continue;  // the first viewport, switched off, clips nothing
      seen = true;
      int layer = 0, pen = 0, style = 0, width = 0, flags = 0;
      rdwg_viewport_attrs(layer, pen, style, width, flags);
      EXPECT_EQ((flags & 2) != 0, c.clipped != 0);
      // The viewport that names itself ends here: without the clip flag rdwg_viewport_clip is not
      // called and the walk just goes on.
      if ((flags & 2) == 0) continue;
      rdwg_viewport_clip(0);
      // Nothing was found to hand out, so no entity is ready. The loop goes on without
      // rdwg_viewport_clip(1), and next() must still give the line.
      EXPECT_EQ(rdwg_viewport_clip_ready(), 0);
    }
    ASSERT_TRUE(seen);
    // The line follows the viewport once (handed out as a chain of one).
    EXPECT_EQ(std::count(after.begin(), after.end(), ITYPE_LINE_CHAIN), 1);
  }
}

}  // namespace
}  // namespace yv::test
