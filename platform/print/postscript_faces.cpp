#include "platform/print/postscript_faces.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "platform/fonts/font_face.h"
#include "platform/print/postscript.h"
#include "platform/reading_files.h"

namespace pl::print::ps {
namespace {

// Larger face files are not embedded (a text would make the document
// grow by that much).
constexpr std::uintmax_t kMaxFaceFile = 64u << 20;
constexpr int kHexLine = 72;

// The faces of the document on a stream: the font name of each face file
// and face number; empty for a face that cannot be embedded.
struct DocumentFaces {
  std::map<std::pair<std::string, int>, std::string> names;
  std::set<std::string> used;
};

// The faces ride along with the stream (its pword slot), so that every
// document written on it keeps its own, and go when the stream does.
int slot() {
  static const int index = std::ios_base::xalloc();
  return index;
}

void streamEvent(std::ios_base::event event, std::ios_base& stream, int index) {
  void*& p = stream.pword(index);
  if (event == std::ios_base::erase_event) {
    delete static_cast<DocumentFaces*>(p);
    p = nullptr;
  } else if (event == std::ios_base::copyfmt_event) {
    p = nullptr;  // a copy of the stream's format starts without faces
  }
}

DocumentFaces& facesOf(std::ostream& out) {
  void*& p = out.pword(slot());
  if (!p) {
    p = new DocumentFaces;
    out.register_callback(streamEvent, slot());
  }
  return *static_cast<DocumentFaces*>(p);
}

void writeHex(std::ostream& out, std::string_view bytes) {
  static constexpr char digits[] = "0123456789ABCDEF";
  out << '<';
  int column = 1;
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    out.put(digits[c >> 4]);
    out.put(digits[c & 15]);
    if ((column += 2) >= kHexLine) {
      out.put('\n');
      column = 0;
    }
  }
  // The interpreter drops the last byte of a string of odd length.
  out << "00>\n";
}

}  // namespace

void beginFaces(std::ostream& out) { facesOf(out) = DocumentFaces{}; }

std::string glyphName(unsigned char byte) {
  if (byte < 32 || byte == 127) return ".notdef";
  char name[16];
  std::snprintf(name, sizeof name, "uni%04X", static_cast<unsigned>(westernToUnicode(byte)));
  return name;
}

void writeType42(std::ostream& out, const std::string& name, const TrueTypeFace& face,
                 const std::function<unsigned(char32_t)>& glyphOf) {
  const double em = face.unitsPerEm;
  out << "%%BeginResource: font " << name << '\n'
      << "currentglobal true setglobal\n"
      << "10 dict begin\n"
      << "/FontName /" << name << " def\n"
      << "/FontType 42 def\n"
      << "/PaintType 0 def\n"
      << "/FontMatrix [1 0 0 1 0 0] def\n"
      << "/FontBBox [" << number(face.xMin / em) << ' ' << number(face.yMin / em) << ' '
      << number(face.xMax / em) << ' ' << number(face.yMax / em) << "] def\n"
      << "/Encoding [";
  std::map<std::string, unsigned> glyphs{{".notdef", 0}};
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<unsigned char>(code);
    const std::string glyph = glyphName(byte);
    out << (code % 8 == 0 ? "\n" : " ") << '/' << glyph;
    if (glyphs.count(glyph)) continue;
    const unsigned index = glyphOf(westernToUnicode(byte));
    glyphs[glyph] = static_cast<int>(index) < face.glyphCount ? index : 0;
  }
  out << "\n] def\n/CharStrings " << glyphs.size() << " dict dup begin\n";
  for (const auto& [glyph, index] : glyphs) out << '/' << glyph << ' ' << index << " def\n";
  out << "end def\n/sfnts [\n";
  for (const std::string& piece : face.pieces) writeHex(out, piece);
  out << "] def\n"
      << "FontName currentdict end definefont pop\n"
      << "setglobal\n"
      << "%%EndResource\n";
}

std::string embeddedFace(std::ostream& out, const Font& font) {
  return embeddedFace(out, font.file(), font.faceIndex(),
                      [&](char32_t c) { return font.glyphIndex(c); });
}

std::string embeddedFace(std::ostream& out, const std::string& file, int index,
                         const std::function<unsigned(char32_t)>& glyphOf) {
  DocumentFaces& faces = facesOf(out);
  const auto key = std::make_pair(file, index);
  if (const auto it = faces.names.find(key); it != faces.names.end()) return it->second;
  // Asked once: a face that cannot be embedded stays in the table, empty.
  std::string& name = faces.names[key];
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  std::string bytes;
  if (ec || size > kMaxFaceFile || !readWholeFile(file, bytes)) return name;
  const std::optional<TrueTypeFace> face = readTrueTypeFace(bytes, index);
  if (!face) return name;
  const std::string base = face->postScriptName.empty() ? "YvFace" : face->postScriptName;
  std::string candidate = base;
  for (int n = 2; faces.used.count(candidate); ++n) candidate = base + "-" + std::to_string(n);
  faces.used.insert(candidate);
  writeType42(out, candidate, *face, glyphOf);
  name = candidate;
  return name;
}

}  // namespace pl::print::ps
