#pragma once
// What the text export keeps while a walk writes the drawing's texts: which
// fonts are exploded into character blocks, the block-name prefix of the
// font made last, the fonts whose file could not be loaded, and the symbol
// being written with what it gave.
#include <string>

#include "database/file_name_forms.h"

struct Export_Font_State_Record {
  // 1: the font has no text style, its texts are character INSERTs.
  int fontExploded[yv::names::kMaxSymbolFiles + 1] = {};
  // 1: the font's file could not be loaded (said once in the message window).
  int fontFailed[yv::names::kMaxSymbolFiles + 1] = {};
  // "$YVS$" + the font's base name + "$"; empty while no font has one.
  std::string prefix;
  int prefixFont = 0;
  int symbol = 0;   // the symbol Export_Text writes
  int inserts = 0;  // the character INSERTs its text became
  // The symbol's expanded text, as the outline drawing takes it.
  std::string text;
};
extern Export_Font_State_Record Export_Font_State;
