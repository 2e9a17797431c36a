#pragma once
// The screen's TrueType faces in a PostScript document: the face file the
// text layer drew a text with, embedded whole as a Type 42 font (its sfnt
// tables as hex strings, see truetype_file.h), once per document, at its
// first use. The definition goes into global VM, so that it outlives the
// save and restore around the page it first appears on, and later pages
// use it as well. The font's encoding is the texts' Western
// (Windows-1252) set, one 256-code encoding holding every character a text
// can carry; each code's glyph name ("uni" and the character's code
// point, as PDF readers map names back to characters) leads through the
// font's CharStrings to the glyph the screen draws for the character.
#include <functional>
#include <ostream>
#include <string>

#include "platform/print/truetype_file.h"

namespace pl {
class Font;
}

namespace pl::print::ps {

// A new document on the stream: no face of it is embedded yet.
void beginFaces(std::ostream& out);

// The PostScript name of the font embedding the font's face in the
// document on out, its definition written there at the face's first use.
// Empty when the face cannot be embedded (a face with PostScript (CFF)
// outlines, a damaged or unreadable file): its texts take a standard face.
std::string embeddedFace(std::ostream& out, const Font& font);
// The same for face index of a face file, glyphOf giving each character's
// glyph; a file is read once per document, also when it cannot be embedded.
std::string embeddedFace(std::ostream& out, const std::string& file, int index,
                         const std::function<unsigned(char32_t)>& glyphOf);

// The glyph name of a Western character byte in the fonts' encoding.
std::string glyphName(unsigned char byte);

// The definition of the Type 42 font name of the face, each Western byte
// drawn with the glyph glyphOf gives for its character.
void writeType42(std::ostream& out, const std::string& name, const TrueTypeFace& face,
                 const std::function<unsigned(char32_t)>& glyphOf);

}  // namespace pl::print::ps
