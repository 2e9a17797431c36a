#pragma once
// Texts and fonts of the export: each font either maps to a text style
// (through [MapSymbolsOut] or its TrueType face) and its texts become TEXT
// entities, or it is exploded: each character becomes an INSERT of one
// block per font and character that holds the character's strokes.
// Prepare_Export_Fonts and Export_Symbols are steps of the walk
// (exchange/export_walk.h).
#include "exchange/export_font_state.h"

namespace yv::export_texts {
inline constexpr int kSymbolsMessage = 2470;
inline constexpr int kBlockTableFullMessage = 2422;
inline constexpr int kFontNotLoadedMessage = 4013;
inline constexpr const char* kBlockPrefix = "$YVS$";
}  // namespace yv::export_texts

// Writes the font's text style; 1 when it has none (its texts are exploded).
int Export_Font_Style(int font);
// The font file's name part (no drive, folder or extension) into text slot 1.
void Font_Name_To_Slot(int font);
// The plain symbol string Export_Font_State.symbol (loaded): as TEXT lines
// in its font's style or as character INSERTs. angle out (radians); status 0
// written, 1 left out or failed.
void Export_Text(const double (&position)[3], double& angle, int& status);
// The text's frame (and, for an exploded font, its underline) drawn as lines
// into the target list on the text's layer (a layer word).
void Export_TrueType_Outline(int length, int layer);
// Loads the font and makes Export_Font_State.prefix its block-name prefix;
// a font that cannot be loaded leaves the prefix empty.
void Character_Block_Prefix(int font);
// The block of character (32 to 127) in font, drawn once per export; status
// 0 done, 1 the block could not be begun (message 2422 when the block table
// cannot grow).
void Write_Character_Block(int character, int font, int& status);

namespace yv {
// Makes the font's file current for measuring and drawing; false when it
// cannot be loaded (the message window names it, once per export).
bool loadExportFont(int font);
}  // namespace yv
