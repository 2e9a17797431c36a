// Drawings of each kind of call a page recording keeps, at a scale k from
// a corner, shared by the tests of recordings and of the files written
// from them.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fonts/font.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/print/page_recording.h"
#include "platform/print/print_document.h"

namespace pl::recorded_drawings {

// A frame of 192 x 144 display pixels (96 pixels per inch) in 0.01 mm.
inline constexpr Rect kFrame{0, 0, 5080, 3810};

// Draws one kind of call at a scale k from a corner: the same picture at
// k = 1 is what is recorded, at other scales what playing it must give.
using Draw = std::function<void(Hdc, double k, Point at)>;

inline int sc(double v, double k, int at) { return at + static_cast<int>(std::lround(v * k)); }

struct Case {
  const char* name;
  Draw draw;
  // One-pixel marks (frames, pixels) do not survive halving: those cases
  // are played at their own size only.
  bool halves = true;
};

inline std::vector<Case> cases() {
  return {
      {"line",
       [](Hdc dc, double k, Point at) {
         const Hpen pen = createPen(PenStyle::Solid, 1, rgb(200, 0, 0));
         const Hgdiobj old = selectObject(dc, pen);
         moveTo(dc, sc(10, k, at.x), sc(10, k, at.y));
         lineTo(dc, sc(180, k, at.x), sc(130, k, at.y));
         selectObject(dc, old);
         deleteObject(pen);
       }},
      {"wide polyline",
       [](Hdc dc, double k, Point at) {
         const Hpen pen =
             createPen(PenStyle::Solid, static_cast<int>(std::lround(6 * k)), rgb(0, 0, 200));
         const Hgdiobj old = selectObject(dc, pen);
         const Point pts[] = {{sc(20, k, at.x), sc(120, k, at.y)},
                              {sc(60, k, at.x), sc(20, k, at.y)},
                              {sc(160, k, at.x), sc(100, k, at.y)}};
         polyline(dc, pts);
         selectObject(dc, old);
         deleteObject(pen);
       }},
      {"filled polygon",
       [](Hdc dc, double k, Point at) {
         const Hbrush brush = createSolidBrush(rgb(0, 160, 0));
         const Hgdiobj old = selectObject(dc, brush);
         const Point pts[] = {{sc(20, k, at.x), sc(20, k, at.y)},
                              {sc(170, k, at.x), sc(40, k, at.y)},
                              {sc(90, k, at.x), sc(130, k, at.y)}};
         polygon(dc, pts);
         selectObject(dc, old);
         deleteObject(brush);
       }},
      {"rectangle and filled rectangle",
       [](Hdc dc, double k, Point at) {
         const Hbrush brush = createHatchBrush(HatchStyle::Cross, rgb(0, 0, 0));
         const Hgdiobj old = selectObject(dc, brush);
         rectangle(dc, sc(10, k, at.x), sc(10, k, at.y), sc(100, k, at.x), sc(80, k, at.y));
         selectObject(dc, old);
         deleteObject(brush);
         const Hbrush red = createSolidBrush(rgb(255, 0, 0));
         fillRect(dc, {sc(110, k, at.x), sc(60, k, at.y), sc(180, k, at.x), sc(140, k, at.y)}, red);
         deleteObject(red);
       }},
      {"ellipse",
       [](Hdc dc, double k, Point at) {
         ellipse(dc, sc(30, k, at.x), sc(20, k, at.y), sc(170, k, at.x), sc(120, k, at.y));
       }},
      {"text",
       [](Hdc dc, double k, Point at) {
         LogFont lf;
         lf.height = -static_cast<int>(std::lround(24 * k));
         lf.faceName = "Arial";
         const Hfont font = createFont(lf);
         const Hgdiobj old = selectObject(dc, font);
         setTextColour(dc, rgb(0, 0, 128));
         setBkMode(dc, BkMode::Transparent);
         textOut(dc, sc(10, k, at.x), sc(40, k, at.y), "Page 1");
         // An opaque box behind a second line.
         setBkColour(dc, rgb(255, 255, 0));
         const Rect box{sc(10, k, at.x), sc(90, k, at.y), sc(150, k, at.x), sc(130, k, at.y)};
         extTextOut(dc, sc(12, k, at.x), sc(92, k, at.y), textOption::Opaque, &box, "Two");
         selectObject(dc, old);
         deleteObject(font);
       }},
      {"image",
       [](Hdc dc, double k, Point at) {
         // 8 x 4 pixels, bottom row first, each its own colour; the rows
         // go out of scope once drawn, so a recording keeps its own copy.
         std::vector<std::uint8_t> bits;
         for (int i = 0; i < 32; ++i) {
           bits.push_back(static_cast<std::uint8_t>(30 * (i % 8)));
           bits.push_back(static_cast<std::uint8_t>(60 * (i / 8)));
           bits.push_back(static_cast<std::uint8_t>(255 - 10 * i));
         }
         const int x = sc(20, k, at.x), y = sc(20, k, at.y);
         ASSERT_TRUE(print::stretchDibBits(dc, x, y, sc(140, k, at.x) - x, sc(100, k, at.y) - y,
                                           {8, 4, 24, {}}, bits));
       }},
      {"clipped line and ellipse",
       [](Hdc dc, double k, Point at) {
         intersectClipRect(dc, sc(40, k, at.x), sc(30, k, at.y), sc(150, k, at.x),
                           sc(110, k, at.y));
         const Hpen pen = createPen(PenStyle::Solid, 1, rgb(200, 0, 0));
         const Hgdiobj old = selectObject(dc, pen);
         moveTo(dc, sc(0, k, at.x), sc(0, k, at.y));
         lineTo(dc, sc(190, k, at.x), sc(140, k, at.y));
         ellipse(dc, sc(20, k, at.x), sc(20, k, at.y), sc(170, k, at.x), sc(120, k, at.y));
         selectObject(dc, old);
         deleteObject(pen);
         selectClipRgn(dc, 0);
         // Drawn again after the clip is removed: whole.
         moveTo(dc, sc(0, k, at.x), sc(140, k, at.y));
         lineTo(dc, sc(190, k, at.x), sc(0, k, at.y));
       }},
      {"frame, region and pixels",
       [](Hdc dc, double k, Point at) {
         const Hbrush red = createSolidBrush(rgb(255, 0, 0));
         frameRect(dc, {sc(10, k, at.x), sc(10, k, at.y), sc(90, k, at.x), sc(60, k, at.y)}, red);
         const Hrgn region =
             createRectRgn(sc(100, k, at.x), sc(20, k, at.y), sc(140, k, at.x), sc(60, k, at.y));
         const Hrgn other =
             createRectRgn(sc(120, k, at.x), sc(40, k, at.y), sc(180, k, at.x), sc(120, k, at.y));
         combineRgn(region, region, other, RegionOp::Or);
         fillRgn(dc, region, red);
         for (int i = 0; i < 5; ++i)
           setPixel(dc, sc(20 + 6 * i, k, at.x), sc(100, k, at.y), rgb(0, 0, 250));
         deleteObject(region);
         deleteObject(other);
         deleteObject(red);
       },
       false},
      {"line pieces with end pixels",
       [](Hdc dc, double k, Point at) {
         const Hpen pen = createPen(PenStyle::Solid, 1, rgb(0, 150, 0));
         const Hgdiobj old = selectObject(dc, pen);
         const Point pts[] = {
             {sc(10, k, at.x), sc(10, k, at.y)},   {sc(90, k, at.x), sc(30, k, at.y)},
             {sc(40, k, at.x), sc(120, k, at.y)},  {sc(180, k, at.x), sc(60, k, at.y)},
             {sc(150, k, at.x), sc(130, k, at.y)}, {sc(20, k, at.x), sc(70, k, at.y)}};
         const LinePiece pieces[] = {{0, 2, true}, {1, 3, false}, {3, 1, false}, {4, 2, true}};
         const Colour end = rgb(250, 0, 250);
         drawLinePieces(dc, pts, pieces, &end);
         selectObject(dc, old);
         deleteObject(pen);
       },
       false},
  };
}

// The drawing recorded at its own size on a kFrame recording of the display.
inline std::shared_ptr<const print::PageRecording> record(const Draw& draw) {
  const Hdc dc = print::createRecordingDc(0, &kFrame);
  EXPECT_NE(dc, 0u);
  draw(dc, 1, {0, 0});
  return print::closeRecordingDc(dc);
}

}  // namespace pl::recorded_drawings
