#pragma once
// How a text file is laid out as a page of temporary text in the drawing
// window (set by the view options, read by Show_Text_Page).

struct Text_Page_Settings_Record {
  // 0 off; its hundreds switch the background on, its units place the page:
  // 3 right-aligned, 4 raised, 5 both.
  int mode = 0;
  double lineScale = 1.0;  // divides the rows per page
  int font = 1;            // 1..21
  int pen = 0;             // 2..15; 1 or below keeps the pen
  int keepStroke = 0;      // the stroke of the pen table is not taken
  int background = 0;      // 2..19; below 2 no background colour
  int style = 0;           // line-style word 3 instead of 0
  int heavy = 0;           // texts placed with weight 1
  int justification = 0;   // 1: with the background off, lines wait for the frame
  int fromView = 0;        // the page is the current view, not the stored rectangle
  // The stored page rectangle: two world corners (left, bottom, right, top).
  double page[4] = {0.0, 0.0, 0.0, 0.0};
};
extern Text_Page_Settings_Record Text_Page_Settings;

namespace yv::text_page {
inline int backgroundSwitch(int mode) { return (mode / 100) % 10 != 0 ? 1 : 0; }
inline int placement(int mode) { return mode % 10; }
}  // namespace yv::text_page
