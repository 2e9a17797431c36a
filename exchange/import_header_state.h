#pragma once
// What the readers keep of the header of the drawing being read.

struct Dwg_Header_State_Record {
  int reading = 0;      // 1 while rdwg_read_header runs
  int releaseCode = 4;  // of $ACADVER
  double ltScale = 1.0;
  double textSize = 0.2;
  double largestSpan = 100.0;
  double insBase[3]{};
  char currentLayer[32]{};  // CLAYER's name, empty when none
};
extern Dwg_Header_State_Record Dwg_Header_State;
