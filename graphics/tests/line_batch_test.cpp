// The device's line batch: lines and finished polylines kept while it is
// open are drawn as the calls one by one draw them, and the open polyline
// stays in its buffer.
#include <cstdio>
#include <vector>

#include "device_fixture.h"
#include "graphics/device_primitives.h"
#include "graphics/line_batch.h"

namespace devicetest {
namespace {

using LineBatchTest = DeviceTest;

// Lines and polylines that cross one another, a repeated move, a flush
// inside, ending on an open polyline.
void drawScene() {
  draw_line_dev(5, 5, 150, 90);
  move_dev(10, 100);
  draw_dev(120, 8);
  draw_dev(190, 60);
  move_dev(190, 60);  // continues the polyline
  draw_dev(30, 30);
  draw_line_dev(0, 60, 199, 61);
  move_dev(-40, 20);
  draw_dev(240, 110);
  flush_polyline();
  draw_line_dev(100, 0, 100, 119);
  move_dev(60, 110);
  draw_dev(180, 5);
  move_dev(20, 10);
  draw_dev(70, 80);  // left open
}

std::vector<pl::Pixel> pixels() { return yv::device::memoryWindowSurface()->pixels(); }

TEST_F(LineBatchTest, KeptLinesAreDrawnAsTheCallsOneByOne) {
  struct Case {
    const char* name;
    int mode, width;
  };
  for (const Case c : {Case{"normal", 0, 1}, Case{"inverting", 2, 1}, Case{"wide", 0, 3}}) {
    std::vector<pl::Pixel> drawn[2], open[2];
    for (int batched = 0; batched < 2; ++batched) {
      clear_viewport(1);
      set_device_draw_mode(c.mode);
      set_device_pen_width(c.width);
      if (batched != 0) begin_line_batch();
      drawScene();
      if (batched != 0) end_line_batch();
      open[batched] = pixels();
      flush_polyline();
      drawn[batched] = pixels();
      set_device_draw_mode(0);
      set_device_pen_width(1);
    }
    EXPECT_EQ(open[1], open[0]) << c.name << ": before the last flush";
    EXPECT_EQ(drawn[1], drawn[0]) << c.name;
    EXPECT_NE(open[0], drawn[0]) << c.name << ": the last polyline waits for the flush";
  }
}

// The open polyline kept before the batch ends is drawn in its pass as the
// flush after the batch draws it; outside a batch it stays in its buffer.
TEST_F(LineBatchTest, AnOpenPolylineKeptInTheBatchIsDrawnAsTheFlushAfterItDrawsIt) {
  struct Case {
    const char* name;
    int mode, width;
  };
  for (const Case c : {Case{"normal", 0, 1}, Case{"inverting", 2, 1}, Case{"wide", 0, 3}}) {
    std::vector<pl::Pixel> drawn[2];
    for (int kept = 0; kept < 2; ++kept) {
      clear_viewport(1);
      set_device_draw_mode(c.mode);
      set_device_pen_width(c.width);
      begin_line_batch();
      drawScene();
      if (kept != 0) {
        keep_open_polyline();
        EXPECT_EQ(Device_State.lineCount, 0) << c.name;
      }
      end_line_batch();
      if (kept != 0) drawn[1] = pixels();
      flush_polyline();
      if (kept == 0) drawn[0] = pixels();
      set_device_draw_mode(0);
      set_device_pen_width(1);
    }
    EXPECT_EQ(drawn[1], drawn[0]) << c.name;
  }
  clear_viewport(1);
  move_dev(10, 10);
  draw_dev(50, 40);
  keep_open_polyline();
  EXPECT_EQ(Device_State.lineCount, 2) << "no batch: the polyline stays open";
  flush_polyline();
}

TEST_F(LineBatchTest, NestedBatchesDrawWhenTheOuterEndsAndAPixelComesAfterTheKeptLines) {
  begin_line_batch();
  begin_line_batch();
  draw_line_dev(10, 50, 60, 50);
  end_line_batch();
  EXPECT_EQ(atDevice(30, 50), kBlack) << "kept while the outer batch is open";
  end_line_batch();
  EXPECT_EQ(atDevice(30, 50), kWhite);
  // An inverting line, then a pixel on it: the pixel comes after the line.
  unsigned pixel[2] = {};
  for (int batched = 0; batched < 2; ++batched) {
    clear_viewport(1);
    set_device_draw_mode(2);
    if (batched != 0) begin_line_batch();
    draw_line_dev(10, 40, 60, 40);
    draw_pixel_dev(30, 40);
    if (batched != 0) end_line_batch();
    pixel[batched] = atDevice(30, 40);
  }
  EXPECT_EQ(pixel[1], pixel[0]);
  EXPECT_EQ(atDevice(29, 40), kWhite);
  set_device_draw_mode(0);
}

// A batch of more lines than it holds at once is drawn in parts as it
// fills; the crossing inverting lines show the order is kept.
TEST_F(LineBatchTest, ABatchLongerThanItHoldsIsDrawnAsTheCallsOneByOne) {
  std::vector<pl::Pixel> drawn[2];
  for (int batched = 0; batched < 2; ++batched) {
    clear_viewport(1);
    const std::vector<pl::Pixel> blank = pixels();
    set_device_draw_mode(2);
    if (batched != 0) begin_line_batch();
    for (int i = 0; i < 3000; ++i) draw_line_dev(i % 190, i % 97, 199 - i % 173, 119 - i % 61);
    if (batched != 0) {
      EXPECT_NE(pixels(), blank) << "the full parts are drawn already";
      end_line_batch();
    }
    drawn[batched] = pixels();
    set_device_draw_mode(0);
  }
  EXPECT_EQ(drawn[1], drawn[0]);
}

// A text on an opaque box drawn across a kept line covers it, as it does
// when the line was drawn at once.
TEST_F(LineBatchTest, ATextDrawnAfterKeptLinesStaysAboveThem) {
  std::vector<pl::Pixel> drawn[2];
  for (int batched = 0; batched < 2; ++batched) {
    clear_viewport(1);
    if (batched != 0) begin_line_batch();
    draw_line_dev(0, 40, 199, 40);
    draw_text_dev(20, 34, "MMMM", 4);
    if (batched != 0) end_line_batch();
    drawn[batched] = pixels();
  }
  EXPECT_EQ(drawn[1], drawn[0]);
}

TEST_F(LineBatchTest, SvgOutputIsWrittenAtOnce) {
  std::FILE* stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  Svg_Output.on = 1;
  Svg_Output.stream = stream;
  begin_line_batch();
  draw_line_dev(10, 50, 60, 50);
  const long written = std::ftell(Svg_Output.stream);
  end_line_batch();
  EXPECT_GT(written, 0);
  EXPECT_EQ(std::ftell(Svg_Output.stream), written);
  Svg_Output = Svg_Output_Record{};
  std::fclose(stream);
}

}  // namespace
}  // namespace devicetest
