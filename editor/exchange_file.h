// The text block as it travels to and from the main program: the document
// written as an exchange record to the output or backup file, and a record
// read from one into a new document.
#pragma once

#include <string>

#include "editor/format.h"
#include "editor_exchange/exchange_record.h"

namespace yve {

// Where the text block lies in the drawing, as far as the main program said:
// written with a replace, taken from each record read.
struct ExchangePlacement {
  bool placement_known = false, group_known = false, layer_known = false;
  double x = 0, y = 0, z = 0;
  int group = 0, layer = 0;
};
ExchangePlacement& exchange_placement();

inline constexpr int kInsertMode = 0;
inline constexpr int kReplaceMode = 1;

// Writes the document as a record with pieces of at most segment_limit
// characters; a replace carries the placement. A text that overflows its box
// first gets the Warning dialog (unless warn is false). False, after an
// "Error" box naming the file, when the file cannot be written: the change
// count then stays as it was.
bool write_output_file(const std::string& path, int segment_limit, int mode, bool warn = true);
// Reads a record into a new document; a file that does not open, a record
// that is not one or is not for the editor leaves the document as it was.
void read_output_file(const std::string& path);

// The record's font block of a format and the format of a font block, the
// pen through the palette.
FontBlock font_block_of(const Format& f);
Format format_of(const FontBlock& b);
// The installed face that stands for a face: the same name in any letter
// case, else the one sorting just before it (the first when it sorts before
// all of them).
std::string installed_face(const std::string& face);

}  // namespace yve
