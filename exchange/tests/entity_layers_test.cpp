// The entity's layer looked up in the import layer table (missing ones
// added, a full table keeping the last), the special layers taken once, and
// the message texts the block and line-type code show.
#include <gtest/gtest.h>

#include <string>

#include "base/text_case.h"
#include "console/messages.h"
#include "exchange/attribute_tags.h"
#include "exchange/block_definitions.h"
#include "exchange/import_layers_table.h"
#include "exchange/tests/reader_fixture.h"

namespace {

using yv::test::drawing;
using yv::test::groups;

class EntityLayers : public yv::test::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    Rdwg_Special_Layers = {};
  }
  void TearDown() override {
    Rdwg_Special_Layers = {};
    ReaderTest::TearDown();
  }
  void openWithLayers() {
    open(drawing(groups({{0, "POINT"}, {8, "WALLS"}, {10, "1"}, {20, "2"}}), {},
                 {{"0", 7, 0}, {"WALLS", 3, 0}}));
  }
};

TEST_F(EntityLayers, ALayerIsFoundInAnyCaseOrAdded) {
  openWithLayers();
  const std::size_t before = Dwg_Import_Layer_Table.layers.size();
  struct Case {
    const char* name;
    int index;
    std::size_t count;
  };
  const Case cases[] = {{"walls", 1, before},
                        {"WALLS", 1, before},
                        {"NEW", static_cast<int>(before), before + 1},
                        {"new", static_cast<int>(before), before + 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(rdwg_layer_index(c.name, 1), c.index) << c.name;
    EXPECT_EQ(Dwg_Import_Layer_Table.layers.size(), c.count) << c.name;
  }
  EXPECT_EQ(Dwg_Import_Layer_Table.layers.back().colour, 7);
}

TEST_F(EntityLayers, TheNamedLayerBecomesCurrent) {
  openWithLayers();
  for (const char* name : {"WALLS", "Doors", "0"}) {
    rdwg_entity_layer(name);
    EXPECT_TRUE(yv::sameIgnoringCase(Rdwg_Resolved.layerName, name)) << name;
    EXPECT_GE(Rdwg_Resolved.layerIndex, 0) << name;
  }
}

TEST_F(EntityLayers, AFullTableLeavesTheEntityOnItsLastLayer) {
  openWithLayers();
  while (!rdwg_layer_table_full())
    rdwg_add_layer("L" + std::to_string(Dwg_Import_Layer_Table.layers.size()), "CONTINUOUS", 7, 1);
  const std::size_t full = Dwg_Import_Layer_Table.layers.size();
  rdwg_entity_layer("ONE_TOO_MANY");
  EXPECT_EQ(Dwg_Import_Layer_Table.layers.size(), full);
  EXPECT_EQ(Rdwg_Resolved.layerIndex, static_cast<int>(full) - 1);
}

TEST_F(EntityLayers, TheSpecialLayersAreTakenOncePerImport) {
  openWithLayers();
  rdwg_rotated_dims_layer();
  const int added = rdwg_layer_index("ROTATED_DXF_DIMS", 1);
  EXPECT_EQ(Dwg_Import_Layer_Table.layers[static_cast<std::size_t>(added)].state, 0);  // off
  EXPECT_EQ(Rdwg_Special_Layers.rotatedDims.taken, 1);
  const std::size_t count = Dwg_Import_Layer_Table.layers.size();
  rdwg_rotated_dims_layer();
  EXPECT_EQ(Dwg_Import_Layer_Table.layers.size(), count);

  Rdwg_Resolved.layerName = "WALLS";
  rdwg_image_frame_layer("IMAGE_FRAMES_ON", 1);
  EXPECT_EQ(Rdwg_Special_Layers.imageFrames.taken, 1);
  EXPECT_TRUE(Rdwg_Resolved.layerName.empty());
  // The second frame layer asked for is not made: the first stays.
  rdwg_image_frame_layer("IMAGE_CLIP", 0);
  EXPECT_EQ(Dwg_Import_Layer_Table.layers.size(), count + 1);
}

TEST_F(EntityLayers, AMessageIsItsUsedText) {
  for (const int n : {2409, 3137}) {
    const std::string text = rdwg_message(n);
    EXPECT_EQ(text, yv::messageUsed(n)) << n;
    EXPECT_FALSE(text.empty()) << n;
    EXPECT_NE(text.back(), ' ') << n;
  }
}

}  // namespace
