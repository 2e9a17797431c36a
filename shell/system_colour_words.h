#pragma once
// The eight system colours as words in the order of their [system colours]
// keys: menu1, menu2, menu3, background, text, highlight, drawingarea,
// foreground.
#include "gui/system_colours.h"

namespace yv::system_colours {
inline constexpr int kWords = 8;
inline constexpr int kMenu1 = 0, kMenu3 = 2, kBackground = 3, kText = 4, kHighlight = 5,
                     kDrawingArea = 6, kForeground = 7;
inline constexpr int System_Colours_Record::*kWordOrder[kWords] = {
    &System_Colours_Record::menu1,       &System_Colours_Record::menu2,
    &System_Colours_Record::menu3,       &System_Colours_Record::background,
    &System_Colours_Record::text,        &System_Colours_Record::highlight,
    &System_Colours_Record::drawingArea, &System_Colours_Record::foreground};
// What the System Colour dialog's defaults restore.
inline constexpr int kDefaults[kWords] = {1, 2, 3, 757575, 0, 990000, 0, 999999};
inline constexpr int kBlack = 0, kWhite = 999999;

inline void getWords(int* words) {
  for (int k = 0; k < kWords; ++k) words[k] = System_Colours.*kWordOrder[k];
}
inline void setWords(const int* words) {
  for (int k = 0; k < kWords; ++k) System_Colours.*kWordOrder[k] = words[k];
}
// After word `changed` (0-based) took its new value: a drawing area equal to
// the foreground gets the other apart from it, black against white and
// white against black. Gives the word forced apart, or -1.
int keepApart(int* words, int changed);
}  // namespace yv::system_colours
