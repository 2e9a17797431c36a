#pragma once
// The start file the program writes before it starts the editor: where the
// exchange and backup files lie, the column the line texts are padded to,
// the eight message names of the protocol, the box, the Word Wrap and Show
// Box flags, the default font, the background and the pen colours. The
// layout is the editor's own start-up record (editor_exchange/).
#include <string>

#include "editor_exchange/startup_record.h"

using Editor_Start_Record = yve::StartupSettings;
using Editor_Font_Block = yve::FontBlock;

namespace yv {
// The column to which the exchange file pads line texts.
inline constexpr int kEditorColumnWidth = 128;
inline constexpr int kEditorPenColours = 64;
}  // namespace yv

// The record with the program's values: the two paths, column 128, the
// message names, a 100 x 50 mm box, Word Wrap and Show Box on, Arial 12 in
// the current pen, the background colour and the colours of pens 1 to 64.
void Fill_Start_Record(Editor_Start_Record* record, const std::string& exchange_path,
                       const std::string& backup_path);

// Writes the record to the file (a host path or a drive-form name); when the
// file cannot be opened nothing is written and nothing is reported, and the
// editor then starts with its own defaults.
void Write_Start_File(const Editor_Start_Record* record, const char* path);
