// The engine's small bridges to the window layer: the trace lines in their
// formats, the pen colours inside and outside the colour table, the input
// drained at a command read, the pending-key word, a chain node's word and
// the echo callbacks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/tests/base_fixture.h"
#include "base/tracing.h"
#include "console/macro_state.h"
#include "database/chains.h"
#include "database/tests/drawing_state_reset.h"
#include "graphics/device_records.h"
#include "graphics/dialog_display.h"
#include "graphics/drawing_palette.h"
#include "graphics/input_state.h"
#include "gui/chain_word_bridge.h"
#include "gui/command_path.h"
#include "gui/echo_callbacks.h"
#include "gui/input_drain.h"
#include "gui/macro_step_bridges.h"
#include "gui/output_hooks.h"
#include "gui/pen_rgb.h"
#include "gui/trace_bridges.h"

namespace {

class EngineBridges : public basetest::TempFolder {
 protected:
  void TearDown() override {
    trcClose();
    ::unsetenv("_YVDEB");
    drawingPalette = Drawing_Palette{};
    yvClearOutputHooks();
    yvHighlightOff();
    TempFolder::TearDown();
  }
  // The trace file as the lines after its opening line.
  std::string traced(const std::function<void()>& write) {
    ::setenv("_YVDEB", "1", 1);
    trcInit("_YVDEB");
    write();
    trcClose();
    const std::string all = read("trace");
    const std::string opening = "Starting Trace>...\n";
    return all.rfind(opening, 0) == 0 ? all.substr(opening.size()) : all;
  }
  // A colour table of the background, foreground, two more entries and
  // three pens.
  static void threePens() {
    drawingPalette.entries = {{0, 0, 0},    {255, 255, 255}, {1, 1, 1},   {2, 2, 2},
                              {10, 20, 30}, {40, 50, 60},    {70, 80, 90}};
    drawingPalette.usable = 0;
  }
};

TEST_F(EngineBridges, EachTraceLineHasItsFormat) {
  int i = 42, j = -7;
  double a = 1.5, b = -2.25, c = 0.0;
  const std::string label = yv::fixedField("LABEL", 20);
  const struct {
    std::function<void()> write;
    const char* line;
  } cases[] = {
      {[&] { yvTraceText(label); }, "LABEL\n"},
      {[&] { yvTraceTextText(label, yv::fixedField("MORE", 8)); }, "LABEL MORE\n"},
      {[&] { yvTraceInt(i); }, "42\n"},
      {[&] { yvTraceTextReal(label, a); }, "LABEL 1.500000\n"},
      {[&] { yvTraceTextInt(label, j); }, "LABEL -7\n"},
      {[&] { yvTraceTextReal2(label, a, b); }, "LABEL 1.500000, -2.250000\n"},
      {[&] { yvTraceTextReal3(label, a, b, c); }, "LABEL 1.500000, -2.250000, 0.000000\n"},
      {[&] { yvTraceTextInt2(label, i, j); }, "LABEL 42 -7\n"},
  };
  for (const auto& k : cases) EXPECT_EQ(traced(k.write), k.line);
}

TEST_F(EngineBridges, TraceLinesAreNotWrittenWhileTracingIsOff) {
  yvTraceText("nothing");
  EXPECT_FALSE(exists("trace"));
}

// Pen n is entry n + 3; a pen below 1 or beyond the table is pen 1; pen -1
// the current drawing colour. get_pen_rgb answers the same colours.
TEST_F(EngineBridges, PenColoursInsideAndOutsideTheTable) {
  threePens();
  Device_Pen.penColour = 0x00332211u;
  const struct {
    int pen, red, green, blue;
  } cases[] = {{1, 10, 20, 30},           {2, 40, 50, 60},       {3, 70, 80, 90},
               {4, 10, 20, 30},           {0, 10, 20, 30},       {-5, 10, 20, 30},
               {-2147483647, 10, 20, 30}, {-1, 0x11, 0x22, 0x33}};
  for (const auto& c : cases) {
    int pen = c.pen, r = -1, g = -1, b = -1;
    yvGetPenRGB(pen, r, g, b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{c.red, c.green, c.blue})) << c.pen;
    EXPECT_EQ(get_pen_rgb(c.pen), static_cast<unsigned>(c.red | (c.green << 8) | (c.blue << 16)))
        << c.pen;
  }
}

TEST_F(EngineBridges, APenColourIsTraced) {
  threePens();
  int pen = 2, r = 0, g = 0, b = 0;
  EXPECT_EQ(traced([&] { yvGetPenRGB(pen, r, g, b); }),
            "yvGetPenRGB> pen = 2, r = 40, g = 50, b = 60\n");
}

TEST_F(EngineBridges, WithoutAColourTableEveryPenIsBlack) {
  int pen = 3, r = -1, g = -1, b = -1;
  yvGetPenRGB(pen, r, g, b);
  EXPECT_EQ(r + g + b, 0);
}

// The drain takes what the rings hold; with a menu command waiting, the
// locator ring answers for ever, and the limit of 1000 ends the drain.
TEST_F(EngineBridges, TheDrainEmptiesTheRingsAndEndsWhileACommandWaits) {
  yv::resetInputState();
  for (int k = 0; k < 200; ++k) put_key('a' + k % 26);
  for (int k = 0; k < 200; ++k) queue_locator_event(1, k, k);
  yvDrainInput();
  EXPECT_EQ(next_key(), 0);
  EXPECT_EQ(next_locator_event(), yv::kRingEmpty);

  for (int k = 0; k < 10; ++k) put_key('z');
  tcSetQueued(1);
  yvDrainInput();  // returns
  EXPECT_EQ(next_key(), 0) << "the keys go before the locator events";
  tcSetQueued(0);
  yv::resetInputState();
}

TEST_F(EngineBridges, ThePendingKeyWordIsCleared) {
  Input_State.modifier = yv::kModifierCtrl;
  yvClearPendingKey();
  EXPECT_EQ(Input_State.modifier, yv::kModifierNone);
}

TEST_F(EngineBridges, AChainNodeLosesItsWordAndKeepsItsLink) {
  yv::test::clearDrawingState();
  Put_Chain_Node(5, 1234, 6);
  Put_Chain_Node(6, 99, 0);
  int node = 5;
  yvClearChainWord(node);
  int word = -1, next = -1;
  Get_Chain_Node(5, word, next);
  EXPECT_EQ(word, 0);
  EXPECT_EQ(next, 6);
  Get_Chain_Node(6, word, next);
  EXPECT_EQ(word, 99) << "the next node stays";
  const int highest = Chains.bandHighest[0];
  node = 400;  // never written
  yvClearChainWord(node);
  EXPECT_EQ(Chains.bandHighest[0], highest) << "no node is made";
}

// Registered callbacks get the cursor point with their data, in the order
// added, while the echo runs in highlight code 1000; otherwise none.
TEST_F(EngineBridges, EchoCallbacksRegisteredAndRun) {
  struct Seen {
    std::vector<std::string> calls;
  } seen;
  const auto note = [](double x, double y, double z, void* data) {
    auto* s = static_cast<Seen*>(data);
    s->calls.push_back(std::to_string(static_cast<int>(x)) + "," +
                       std::to_string(static_cast<int>(y)) + "," +
                       std::to_string(static_cast<int>(z)));
    return 0;
  };
  const auto second = [](double, double, double, void* data) {
    static_cast<Seen*>(data)->calls.push_back("second");
    return 0;
  };
  ASSERT_NE(yvAddOutputHook(note, &seen), nullptr);
  Output_Hook_Entry* later = yvAddOutputHook(second, &seen);
  ASSERT_NE(later, nullptr);
  Run_Echo_Callbacks(1, 2, 3);
  EXPECT_TRUE(seen.calls.empty()) << "not while highlight code 1000 is off";
  yvHighlightOn();
  Run_Echo_Callbacks(4, 5, 6);
  EXPECT_EQ(seen.calls, (std::vector<std::string>{"4,5,6", "second"}));
  yvRemoveOutputHook(later);
  Run_Echo_Callbacks(7, 8, 9);
  EXPECT_EQ(seen.calls.back(), "7,8,9");
  EXPECT_EQ(seen.calls.size(), 3u);
}

// Playing and recording at once only when both words are set.
TEST_F(EngineBridges, TheMacroWordsAsTheReplayLoopReadsThem) {
  const struct {
    int playing, recording, both;
  } cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}};
  for (const auto& c : cases) {
    yv::macroWord(yv::kMacroPlaying) = c.playing;
    yv::macroWord(yv::kMacroRecording) = c.recording;
    EXPECT_EQ(yvMacroPlayingAndRecording(), c.both) << c.playing << c.recording;
  }
}

}  // namespace
