// Colour, pen, width, style and layer resolution of the entities read, the
// rule that passes entities over, and the paper-space twin layers.
#include <gtest/gtest.h>

#include "exchange/import_accessors.h"
#include "exchange/import_layer_table.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/tests/reader_fixture.h"
#include "exchange/viewport_reader.h"
#include "graphics/small_services.h"

namespace yv::test {
namespace {

// A LINE on layer with the extra groups (colour, line type, lineweight ...).
std::string lineOn(const std::string& layer, const std::string& more = {}) {
  // The extra groups go in between the layer and the coordinates as raw pairs of code and value
  // lines: "62\n5\n" is colour 5.
  return groups({{0, "LINE"}, {8, layer}}) + more +
         groups({{10, "0"}, {20, "0"}, {30, "0"}, {11, "1"}, {21, "1"}, {31, "0"}});
}

std::string pointOn(const std::string& layer, const std::string& more = {}) {
  return groups({{0, "POINT"}, {8, layer}}) + more + groups({{10, "1"}, {20, "2"}, {30, "0"}});
}

class AttributeResolution : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    // With chaining off, a LINE comes out as ITYPE_LINE and not as part of a chain.
    Dxf_Import_Settings.chainLines = 0;
    // Each colour its own pen and width, to tell the entries apart.
    for (int i = 0; i < 256; ++i) Dxf_Pen_Map.entries[i] = {i % 60 + 1, 100 + i};
  }
  // Each layer has its name, colour and frozen mark. DARK is switched off by its negative colour,
  // and ICE is frozen.
  const std::vector<Test_Layer> kLayers{
      {"0", 7, 0}, {"WALLS", 3, 0}, {"ICE", 4, 1}, {"DARK", -5, 0}};
  // No test expects -9, so a field that rdwg_get_attrs leaves unwritten fails its check.
  struct Attrs {
    int layer = -9, pen = -9, style = -9, width = -9;
  };
  // The first item after the walk's start, with its attributes.
  int readOne(Attrs& a) {
    // The walk has to move first, since the attributes are those of the entity it stops at.
    const int code = nextEntity();
    rdwg_get_attrs(a.layer, a.pen, a.style, a.width);
    return code;
  }
};

TEST_F(AttributeResolution, PenAndWidthFromColourLayerAndLineweight) {
  struct Case {
    const char* label;
    std::string groups;
    int pen, width, style;
  };
  // WALLS has colour 3, so BYLAYER reads entry 3: pen 4, width 103. Colour 300 wraps to 300 - 256
  // = 44. For BYBLOCK, pen and width come from different places: entry 0 would give pen 1 and
  // width 100, but the pen is 7 and the width that of entry 3. Lineweight 35 replaces the width
  // alone and leaves pen 6 of colour 5.
  const Case cases[] = {
      {"BYLAYER", "", 4, 103, 0},
      {"colour 5", "62\n5\n", 6, 105, 0},
      {"colour 300 reads entry 44", "62\n300\n", 45, 144, 0},
      {"BYBLOCK at top level: pen 7, the layer's width", "62\n0\n", 7, 103, 0},
      {"BYBLOCK line type is solid at top level", "6\nBYBLOCK\n", 4, 103, 0},
      {"lineweight DEFAULT keeps the colour's width", "62\n5\n370\n-3\n", 6, 105, 0},
      {"lineweight BYLAYER keeps it", "370\n-1\n", 4, 103, 0},
      {"lineweight 35 whatever the colour", "62\n5\n370\n35\n", 6, 35, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    open(drawing(lineOn("WALLS", c.groups), {}, kLayers));
    Attrs a;
    ASSERT_EQ(readOne(a), ITYPE_LINE);
    EXPECT_EQ(a.pen, c.pen);
    EXPECT_EQ(a.width, c.width);
    EXPECT_EQ(a.style, c.style);
    EXPECT_EQ(a.layer, programLayer("WALLS"));
  }
}

TEST_F(AttributeResolution, ALayerPenSetByTheLayerMapWinsOverTheColour) {
  open(drawing(lineOn("WALLS", "62\n5\n"), {}, kLayers));
  auto& layer = Dwg_Import_Layer_Table.layers[layerIndex("WALLS")];
  // The table entry is changed after open, when WALLS can be looked up, and before the entity is
  // read. Colour 5 alone would give pen 6 and style 0.
  layer.mapFlags = 1 | 2;
  layer.pen = 33;
  layer.style = 5;
  Attrs a;
  ASSERT_EQ(readOne(a), ITYPE_LINE);
  EXPECT_EQ(a.pen, 33);
  EXPECT_EQ(a.style, 5);
}

TEST_F(AttributeResolution, FrozenOffAndInvisibleEntities) {
  struct Case {
    const char* label;
    std::string entity;
    int dontTransFrozen;
    bool translated;
  };
  // Only the frozen layer depends on the setting. An entity on a layer that is off is translated,
  // and group 60 with value 1 hides the entity itself although its layer is visible.
  const Case cases[] = {
      {"frozen layer", lineOn("ICE"), 1, false},
      {"frozen layer translated on request", lineOn("ICE"), 0, true},
      {"off layer", lineOn("DARK"), 1, true},
      {"invisible entity", lineOn("WALLS", "60\n1\n"), 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Dxf_Import_Settings.dontTransFrozenEnts = c.dontTransFrozen;
    open(drawing(c.entity, {}, kLayers));
    // Each drawing holds a single entity, so when that one is passed over the walk runs straight
    // into the end of the section.
    EXPECT_EQ(next(), c.translated ? ITYPE_LINE : ITYPE_ENDSEC);
  }
}

TEST_F(AttributeResolution, AFrozenLayerZeroIsReadInsideABlockDefinitionOnly) {
  open(drawing("", {}, {{"0", 7, 1}}));
  adenhd* h = rdwg_entity_header();
  // The drawing has no entity, so the header is pointed at layer "0" by hand. rdwg_entity_common
  // has to follow, as it takes up the changed header before rdwg_entity_skipped judges it.
  h->entlayerobjhandle = adLayerFindName(rdwg_drawing(), "0");
  rdwg_entity_common();
  Rdwg_Traversal.modelSpaceList = 0;  // a block definition is read
  EXPECT_EQ(rdwg_entity_skipped(0), 0);
  Rdwg_Traversal.modelSpaceList = 1;  // the drawing's own entities
  EXPECT_EQ(rdwg_entity_skipped(0), 1);
}

TEST_F(AttributeResolution, SpaceFilters) {
  open(drawing(""));
  adenhd* h = rdwg_entity_header();
  *h = adenhd{};
  // In topLevel, 0 stands for a block definition, 1 for the model-space list and 2 for the
  // paper-space list.
  struct Case {
    const char* label;
    bool paperEntity;
    int topLevel, paperSetting, modelSetting, modelOnly, insertMode;
    int skipped;
  };
  // In a space's own list the setting of the entity's space decides. In a block definition a
  // paper-space entity passes even with paper space off, unless it is judged as an insert or only
  // model space is wanted.
  const Case cases[] = {
      {"model entity, model space on", false, 1, 0, 1, 0, 0, 0},
      {"model entity, model space off", false, 1, 0, 0, 0, 0, 1},
      {"paper entity, paper space off", true, 1, 0, 1, 0, 0, 1},
      {"paper entity, paper space on", true, 1, 1, 1, 0, 0, 0},
      {"paper space is read at top level", true, 2, 0, 1, 0, 0, 1},
      {"in a block definition the filter waits", true, 0, 0, 1, 0, 0, 0},
      {"an insert is filtered anywhere", true, 0, 0, 1, 0, 1, 1},
      {"model space only drops paper space", true, 0, 1, 1, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    h->paperspace = c.paperEntity;
    // 1: the model-space list is read, 2: the paper-space list.
    Rdwg_Traversal.modelSpaceList = c.topLevel == 1;
    // With topLevel 0 both marks are clear, which is how a block definition is told from the two
    // lists.
    Rdwg_Traversal.paperSpaceList = c.topLevel == 2;
    Dxf_Import_Settings.paperSpaceEntities = c.paperSetting;
    Dxf_Import_Settings.modelSpaceEntities = c.modelSetting;
    Dxf_Import_Settings.modelSpaceOnly = c.modelOnly;
    EXPECT_EQ(rdwg_entity_skipped(c.insertMode), c.skipped);
  }
}

TEST_F(AttributeResolution, PaperSpaceEntitiesGoToTwinLayersWhileAnImportRuns) {
  // Group 67 with value 1 puts the two points in paper space. The second checks that the twin is
  // used again, and the line, which has no such group, that model space keeps WALLS itself.
  const std::string entities =
      pointOn("WALLS", "67\n1\n") + pointOn("WALLS", "67\n1\n") + lineOn("WALLS");
  Dxf_Import_Settings.paperSpaceEntities = 1;
  set_import_mode(1);
  open(drawing(entities, {}, kLayers));
  double x, y, z;
  int pending = 0;
  Attrs first, second, model;
  ASSERT_EQ(readOne(first), ITYPE_POINT);
  rdwg_text_points(x, y, z, pending);
  ASSERT_EQ(readOne(second), ITYPE_POINT);
  // The twin is an entry of its own, named with "P_S_" before the layer's name and given that
  // layer's pen. Asking for more than 0 also rules out the -1 of a name not found.
  const int twin = layerIndex("P_S_WALLS");
  ASSERT_GT(twin, 0);
  EXPECT_EQ(first.layer, Dwg_Import_Layer_Table.layers[twin].programLayer);
  EXPECT_EQ(second.layer, first.layer);  // one twin per layer
  EXPECT_EQ(Dwg_Import_Layer_Table.layers[twin].pen,
            Dwg_Import_Layer_Table.layers[layerIndex("WALLS")].pen);
  ASSERT_EQ(readOne(model), ITYPE_LINE);
  EXPECT_EQ(model.layer, programLayer("WALLS"));
  // The mark stays set although the last entity read lies in model space.
  EXPECT_EQ(rdwg_paper_space_seen(), 1);
  // Without the import mode the entity keeps its own layer.
  set_import_mode(0);
  open(drawing(pointOn("WALLS", "67\n1\n"), {}, kLayers));
  Attrs plain;
  ASSERT_EQ(readOne(plain), ITYPE_POINT);
  EXPECT_EQ(plain.layer, programLayer("WALLS"));
  // This also shows that the twin of the first drawing did not outlive the second open.
  EXPECT_EQ(layerIndex("P_S_WALLS"), -1);
}

// A paper-space viewport takes the twin of its layer, as the entities
// around it do: the border made for it lies on the layout's twin layers.
TEST_F(AttributeResolution, APaperSpaceViewportGoesToTheTwinLayerToo) {
  // The id in group 69 is 2 because in DXF id 1 belongs to the paper space's own view, not to a
  // viewport placed on the sheet.
  const std::string viewport = groups({{0, "VIEWPORT"},
                                       {8, "WALLS"},
                                       {67, "1"},
                                       {10, "50"},
                                       {20, "40"},
                                       {30, "0"},
                                       {40, "60"},
                                       {41, "30"},
                                       {68, "1"},
                                       {69, "2"}});
  Dxf_Import_Settings.paperSpaceEntities = 1;
  set_import_mode(1);
  // The point comes before the viewport, so its twin already exists when the viewport is read and
  // has to be shared.
  open(drawing(pointOn("WALLS", "67\n1\n") + viewport, {}, kLayers));
  Attrs point;
  ASSERT_EQ(readOne(point), ITYPE_POINT);
  ASSERT_EQ(nextEntity(), ITYPE_VIEWPORT);
  Rdwg_Viewport_Values v;
  ASSERT_EQ(rdwg_read_viewport(v), 0);
  int layer = 0, pen = 0, style = 0, width = 0, flags = 0;
  rdwg_viewport_attrs(layer, pen, style, width, flags);
  const int twin = layerIndex("P_S_WALLS");
  ASSERT_GT(twin, 0);
  EXPECT_EQ(point.layer, Dwg_Import_Layer_Table.layers[twin].programLayer);
  EXPECT_EQ(layer, point.layer);
  set_import_mode(0);
  // Empties the global viewport state, so that the next test does not start with this viewport.
  Rdwg_Viewport_State = {};
}

TEST_F(AttributeResolution, AFullLayerTableGivesTwinsLayerZero) {
  Dxf_Import_Settings.paperSpaceEntities = 1;
  set_import_mode(1);
  open(drawing(pointOn("WALLS", "67\n1\n"), {}, kLayers));
  // Filled up only after open, so that WALLS is in the table but its twin finds no room. The point
  // is still read and falls back to program layer 0.
  Dwg_Import_Layer_Table.layers.resize(Dwg_Import_Layer_Table_Record::kCapacity);
  Attrs a;
  ASSERT_EQ(readOne(a), ITYPE_POINT);
  EXPECT_EQ(a.layer, 0);
  set_import_mode(0);
}

TEST_F(AttributeResolution, ThePaperSpaceLayerNameAndLayerZero) {
  Dwg_Import_Layer_Table.layers.clear();
  // These become entries 0, 1 and 2. The paper-space name must match as a whole, so the second is
  // refused, and index 7 lies past the end and gives 0.
  for (const char* name : {"_PAPER_SPACE", "_PAPER_SPACE2", "p_s_0"}) {
    Dwg_Import_Layer layer;
    layer.name = name;
    Dwg_Import_Layer_Table.layers.push_back(layer);
  }
  EXPECT_EQ(rdwg_layer_is_ps(0), 1);
  EXPECT_EQ(rdwg_layer_is_ps(1), 0);
  EXPECT_EQ(rdwg_layer_is_ps(7), 0);
  // rdwg_layer_is_zero asks about the selected layer, so the selection comes first. The twin of
  // layer "0" counts as layer zero, here even in lower case.
  rdwg_select_layer(2);
  EXPECT_EQ(rdwg_layer_is_zero(), 1);
  rdwg_select_layer(0);
  EXPECT_EQ(rdwg_layer_is_zero(), 0);
}

TEST_F(AttributeResolution, OwnExtendedDataIsNotedAndHandedOnce) {
  const std::string own = pointOn("0", "") + groups({{1001, "YORVANE"}, {1000, "A=1"}});
  const std::string other = pointOn("0", "") + groups({{1001, "OTHER"}, {1000, "B"}});
  // The application names are registered along with the layers, as DXF requires for a name used in
  // group 1001.
  open(drawing(own + other + pointOn("0"), {}, {{"0", 7, 0}}, {"ACAD", "YORVANE", "OTHER"}));
  struct Want {
    int pending;
  };
  // One entry for each point in file order: data under YORVANE is pending, while data of another
  // application or none at all is not.
  for (const Want w : {Want{1}, Want{0}, Want{0}}) {
    ASSERT_EQ(next(), ITYPE_POINT);
    double x, y, z;
    int pending = -1;
    rdwg_text_points(x, y, z, pending);
    EXPECT_EQ(pending, w.pending);
    rdwg_text_points(x, y, z, pending);
    EXPECT_EQ(pending, 0);  // handed once
  }
}

}  // namespace
}  // namespace yv::test
