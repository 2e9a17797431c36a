// A drawing chain with one damaged word is read or refused, never a crash:
// every word of a saved drawing in turn becomes one of the words that break
// arithmetic (the smallest and the largest word), and a refused read leaves
// the drawing as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "files/tests/drawing_fixture.h"
#include "graphics/device_startup.h"
#include "graphics/palette_colours.h"
#include "graphics/tests/device_fixture.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

using DamagedChain = DrawingChain;

TEST_F(DamagedChain, EveryWordMadeExtremeIsReadOrRefusedAndARefusalKeepsTheDrawing) {
  buildDrawing();
  save("COMPACT", false);
  save("FULL", true);
  struct Layout {
    const char* entry;
    bool full;
  } const layouts[] = {{"COMPACT", false}, {"FULL", true}};
  for (const Layout& layout : layouts) {
    int first = 0;
    const std::vector<int> words = wordsOf(layout.entry, first);
    ASSERT_GT(words.size(), 100u) << layout.entry;
    for (std::size_t k = 0; k < words.size(); ++k) {
      for (const std::int32_t extreme : {INT_MIN, INT_MAX}) {
        SCOPED_TRACE(std::string(layout.entry) + " word " + std::to_string(k) + " = " +
                     std::to_string(extreme));
        patch(first, k, extreme);
        freshDrawing();
        const Snapshot before = snapshot();
        const int status = layout.full ? readFull(layout.entry) : readCompact(layout.entry);
        EXPECT_TRUE(status == 0 || status == 1 || status == yv::drawing::kStoreFull) << status;
        if (status == 1) { ASSERT_EQ(snapshot(), before); }
        patch(first, k, words[k]);
      }
    }
  }
  // The chains are whole again and read as they were saved.
  freshDrawing();
  EXPECT_EQ(readCompact("COMPACT"), 0);
  freshDrawing();
  EXPECT_EQ(readFull("FULL"), 0);
}

// Pen 3 given a colour in the table and on the device; what the device
// then shows for it.
std::uint32_t definePenThree(int colour) {
  Pen_Colour_Table.colour[2] = colour;
  Define_Pen_Colour(3, colour);
  return penColour(2);
}

// The pen colours a full chain brings into an empty drawing are drawn with
// as well as kept in the table; a read refused after them gives the table
// and the device their colours from before.
TEST_F(DamagedChain, PenColoursReadReachTheDeviceAndARefusedReadGivesTheOldOnesBack) {
  // The display device, on a memory window, for the test's pen colours.
  struct Device {
    Device() { devicetest::openMemoryDevice(200, 120, 1280); }
    ~Device() { closeg(); }
  } const device;
  buildDrawing();
  constexpr int kSaved = 990050, kBefore = 9900;
  const std::uint32_t saved = definePenThree(kSaved);
  save("FULL", true);
  freshDrawing();
  const std::uint32_t before = definePenThree(kBefore);
  ASSERT_NE(saved, before);
  ASSERT_EQ(readFull("FULL"), 0);
  EXPECT_EQ(Pen_Colour_Table.colour[2], kSaved);
  EXPECT_EQ(penColour(2), saved);

  int first = 0;
  const std::vector<int> words = wordsOf("FULL", first);
  const auto pens = std::find(words.begin(), words.end(), kSaved);
  ASSERT_NE(pens, words.end());
  bool refused = false;
  for (auto k = static_cast<std::size_t>(pens - words.begin()) + 62; k < words.size() && !refused;
       ++k) {
    patch(first, k, INT_MIN);
    freshDrawing();
    definePenThree(kBefore);
    refused = readFull("FULL") == 1;
    if (refused) {
      EXPECT_EQ(Pen_Colour_Table.colour[2], kBefore) << "word " << k;
      EXPECT_EQ(penColour(2), before) << "word " << k;
    }
    patch(first, k, words[k]);
  }
  EXPECT_TRUE(refused) << "no damaged word after the pen colours refused the chain";
}

}  // namespace
