/*
 * Checks one face of a font file and rebuilds it as a smaller font, cut into strings.
 * readTrueTypeFace finds the face's table directory, collects the wanted tables as views into the
 * caller's bytes, and tests the sizes and glyph offsets that the later steps rely on. It then
 * writes a new header and directory, pads and sums copies of the tables, and hands them in tag
 * order to addTable, which fills the pieces. A failed test leaves through refuse with a reason and
 * no face.
 */
#include "platform/print/truetype_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

namespace pl::print {
namespace {

// Big-endian reads that stay inside the bytes: out of range is 0 and
// marks the reader as short.
class Bytes {
 public:
  explicit Bytes(std::string_view data) : data_(data) {}
  std::size_t size() const { return data_.size(); }
  // Subtracting from the size, after at is known to be within it, avoids the wrap that at + n
  // could have with large values from the file.
  bool has(std::uint64_t at, std::uint64_t n) const { return at <= size() && n <= size() - at; }
  std::uint32_t u(std::uint64_t at, int n) const {
    if (!has(at, static_cast<std::uint64_t>(n))) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<std::uint8_t>(data_[at + i]);
    return v;
  }
  std::uint16_t u16(std::uint64_t at) const { return static_cast<std::uint16_t>(u(at, 2)); }
  std::int16_t s16(std::uint64_t at) const { return static_cast<std::int16_t>(u16(at)); }
  std::uint32_t u32(std::uint64_t at) const { return u(at, 4); }
  std::string_view slice(std::uint64_t at, std::uint64_t n) const {
    return has(at, n) ? data_.substr(at, n) : std::string_view();
  }

 private:
  std::string_view data_;
};

// The array has five places for four letters and the terminator. The first letter lands in the top
// byte, so "head" becomes 0x68656164 and numeric order is the tags' byte order.
constexpr std::uint32_t tag(const char (&t)[5]) {
  return (std::uint32_t(std::uint8_t(t[0])) << 24) | (std::uint32_t(std::uint8_t(t[1])) << 16) |
         (std::uint32_t(std::uint8_t(t[2])) << 8) | std::uint8_t(t[3]);
}

// The tables kept: what the interpreter draws and measures with, and what
// names the face and maps its characters.
constexpr std::array kKept = {tag("OS/2"), tag("cmap"), tag("cvt "), tag("fpgm"), tag("glyf"),
                              tag("head"), tag("hhea"), tag("hmtx"), tag("loca"), tag("maxp"),
                              tag("name"), tag("post"), tag("prep")};
constexpr std::array kRequired = {tag("glyf"), tag("head"), tag("hhea"),
                                  tag("hmtx"), tag("loca"), tag("maxp")};

constexpr std::size_t kMaxTables = 256;

void putU16(std::string& s, std::uint32_t v) {
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
  s.push_back(static_cast<char>(v & 0xFF));
}
void putU32(std::string& s, std::uint32_t v) {
  putU16(s, v >> 16);
  putU16(s, v & 0xFFFF);
}
void setU32(std::string& s, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

// Adds big-endian 32-bit words, wrapping on overflow. Up to three bytes left at the end would not
// be counted, so callers pass text whose length is a multiple of four.
std::uint32_t checksum(std::string_view padded) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i + 4 <= padded.size(); i += 4)
    sum += (std::uint32_t(std::uint8_t(padded[i])) << 24) |
           (std::uint32_t(std::uint8_t(padded[i + 1])) << 16) |
           (std::uint32_t(std::uint8_t(padded[i + 2])) << 8) | std::uint8_t(padded[i + 3]);
  return sum;
}

// A PostScript name of the face's name-table entry 6: printable ASCII
// without the characters that end a name, at most 63 of them.
std::string postScriptNameOf(const Bytes& name) {
  const std::uint16_t count = name.u16(2), strings = name.u16(4);
  // Platform 3 is searched through all records before platform 1, whatever their order in the
  // table. A record that leaves no usable characters does not end the search.
  for (const std::uint16_t platform : {3, 1}) {
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint64_t r = 6 + 12ull * i;
      if (!name.has(r, 12)) return {};
      if (name.u16(r) != platform || name.u16(r + 6) != 6) continue;
      const std::string_view text =
          name.slice(std::uint64_t{strings} + name.u16(r + 10), name.u16(r + 8));
      std::string out;
      const std::size_t step = platform == 3 ? 2 : 1;
      // Platform 3 text has two bytes per character, high byte first, so k visits the low bytes 1,
      // 3, 5 and a character with a non-zero high byte is dropped: 00 41 00 42 gives "AB".
      // Platform 1 text is read byte by byte from 0.
      for (std::size_t k = step - 1; k < text.size() && out.size() < 63; k += step) {
        const char c = text[k];
        if (platform == 3 && text[k - 1] != 0) continue;
        if (c > 32 && c < 127 && std::string_view("()<>[]{}/%").find(c) == std::string_view::npos)
          out.push_back(c);
      }
      if (!out.empty()) return out;
    }
  }
  return {};
}

std::optional<TrueTypeFace> refuse(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

// Appends a table to the pieces: whole while it fits in the piece begun,
// else in pieces of its own, cut at the given boundaries (offsets inside
// the table, rising) or, without any, at even lengths.
bool addTable(std::vector<std::string>& pieces, std::string_view table,
              const std::vector<std::uint32_t>& cuts) {
  // The list must already hold a piece, since back() is read. A table that does not fit starts a
  // new piece even if it is short, and later tables may join its last piece.
  if (pieces.back().size() + table.size() <= kSfntPiece) {
    pieces.back().append(table);
    return true;
  }
  std::size_t at = 0;
  while (at < table.size()) {
    // With boundaries at 40000, 65000 and 70000, the first piece of a long table ends at 65000,
    // the last even boundary not past 65534. The end of the table needs no boundary.
    std::size_t end = std::min(table.size(), at + kSfntPiece);
    if (end < table.size() && !cuts.empty()) {
      // The last boundary inside the piece; pieces have even lengths.
      auto it = std::upper_bound(cuts.begin(), cuts.end(), end);
      while (it != cuts.begin() && *(it - 1) > at && *(it - 1) % 2 != 0) --it;
      // No even boundary lies after at within reach, so no cut is possible here. Going on with end
      // equal to at would never finish.
      if (it == cuts.begin() || *(it - 1) <= at) return false;
      end = *(it - 1);
    }
    pieces.emplace_back(table.substr(at, end - at));
    at = end;
  }
  return true;
}

}  // namespace

std::optional<TrueTypeFace> readTrueTypeFace(std::string_view file, int index, std::string* why) {
  const Bytes bytes(file);
  std::uint64_t start = 0;
  if (bytes.u32(0) == tag("ttcf")) {
    if (index < 0 || static_cast<std::uint32_t>(index) >= bytes.u32(8))
      return refuse(why, "the collection has no face of that number");
    // The offsets of a collection's faces follow its 12-byte header, four bytes each: index 2 is
    // read at byte 20.
    start = bytes.u32(12 + 4ull * static_cast<std::uint32_t>(index));
  } else if (index != 0) {
    return refuse(why, "the file holds one face only");
  }
  const std::uint32_t version = bytes.u32(start);
  if (version == tag("OTTO")) return refuse(why, "the face has PostScript (CFF) outlines");
  if (version != 0x00010000 && version != tag("true"))
    return refuse(why, "the file is no TrueType font");
  const std::uint16_t numTables = bytes.u16(start + 4);
  if (numTables == 0 || numTables > kMaxTables || !bytes.has(start + 12, 16ull * numTables))
    return refuse(why, "the table directory is damaged");

  std::map<std::uint32_t, std::string_view> tables;
  for (std::uint32_t i = 0; i < numTables; ++i) {
    const std::uint64_t r = start + 12 + 16ull * i;
    const std::uint32_t t = bytes.u32(r);
    // The first entry of a repeated tag wins. Tables that are not kept are skipped before the
    // range test, so a bad offset in one of them does not refuse the face.
    if (std::find(kKept.begin(), kKept.end(), t) == kKept.end() || tables.count(t)) continue;
    const std::uint32_t offset = bytes.u32(r + 8), length = bytes.u32(r + 12);
    // Offsets count from the start of the file, not from the face's directory, also in a
    // collection.
    if (!bytes.has(offset, length)) return refuse(why, "a table lies outside the file");
    tables[t] = bytes.slice(offset, length);
  }
  for (const std::uint32_t t : kRequired)
    if (!tables.count(t)) return refuse(why, "the face lacks a table of TrueType outlines");

  const Bytes head(tables[tag("head")]), hhea(tables[tag("hhea")]), maxp(tables[tag("maxp")]);
  // These sizes cover the fixed fields read below and the checksum field at byte 8 of head that is
  // overwritten later.
  if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6)
    return refuse(why, "a table is too short");
  TrueTypeFace face;
  face.unitsPerEm = head.u16(18);
  face.xMin = head.s16(36);
  face.yMin = head.s16(38);
  face.xMax = head.s16(40);
  face.yMax = head.s16(42);
  face.glyphCount = maxp.u16(4);
  const int locaFormat = head.s16(50);
  if (face.unitsPerEm < 16 || face.unitsPerEm > 16384)
    return refuse(why, "the face's em size is out of range");
  if (face.glyphCount == 0 || (locaFormat != 0 && locaFormat != 1))
    return refuse(why, "the face has no glyphs or a damaged glyph index");

  // Glyph offsets: rising, inside the glyf table.
  const Bytes loca(tables[tag("loca")]);
  const std::string_view glyf = tables[tag("glyf")];
  const int entry = locaFormat == 0 ? 2 : 4;
  // There is one entry more than there are glyphs, because a glyph ends where the next begins: 300
  // glyphs in the short format need 602 bytes.
  if (loca.size() < static_cast<std::size_t>(face.glyphCount + 1) * entry)
    return refuse(why, "the glyph index is too short");
  std::vector<std::uint32_t> glyphStarts;
  glyphStarts.reserve(face.glyphCount + 1);
  for (int g = 0; g <= face.glyphCount; ++g) {
    const std::uint32_t at =
        locaFormat == 0 ? 2u * loca.u16(2ull * g) : loca.u32(4ull * static_cast<unsigned>(g));
    // The short format stores half the offset, so 100 means byte 200. Equal neighbours are
    // accepted and stand for a glyph without an outline.
    if (at > glyf.size() || (!glyphStarts.empty() && at < glyphStarts.back()))
      return refuse(why, "the glyph index is damaged");
    glyphStarts.push_back(at);
  }
  const std::uint16_t longMetrics = hhea.u16(34);
  // The first longMetrics glyphs take four bytes each and the rest two: 100 glyphs with 98 long
  // entries need 396 bytes.
  if (longMetrics == 0 || longMetrics > face.glyphCount ||
      tables[tag("hmtx")].size() < 4u * longMetrics + 2u * (face.glyphCount - longMetrics))
    return refuse(why, "the glyph widths are damaged");
  if (const auto it = tables.find(tag("name")); it != tables.end())
    face.postScriptName = postScriptNameOf(Bytes(it->second));

  // The new file: header, directory (sorted by tag, as the map is) and the
  // tables each padded to four bytes.
  const std::uint32_t n = static_cast<std::uint32_t>(tables.size());
  std::uint32_t power = 1, log2 = 0;
  // Finds the largest power of two not above n. For 13 tables that is 8, with log2 3, and the
  // header fields become 128, 3 and 80.
  while (power * 2 <= n) {
    power *= 2;
    ++log2;
  }
  std::string header;
  putU32(header, 0x00010000);
  putU16(header, n);
  putU16(header, power * 16);
  putU16(header, log2);
  putU16(header, n * 16 - power * 16);
  std::vector<std::string> padded;
  std::uint32_t offset = 12 + 16 * n;
  for (const auto& [t, data] : tables) {
    std::string table(data);
    if (t == tag("head")) {
      setU32(table, 8, 0);  // the whole file's checksum, put in below
    }
    // The directory gets the sum of the padded table but the length of the unpadded one: a 54-byte
    // head is stored in 56 bytes and listed as 54.
    table.resize((table.size() + 3) / 4 * 4, '\0');
    putU32(header, t);
    putU32(header, checksum(table));
    putU32(header, offset);
    putU32(header, static_cast<std::uint32_t>(data.size()));
    offset += static_cast<std::uint32_t>(table.size());
    padded.push_back(std::move(table));
  }
  // The sum includes the directory, so it can be taken only once the header is complete, and while
  // the field in head is still zero.
  std::uint32_t whole = checksum(header);
  for (const std::string& t : padded) whole += checksum(t);
  const std::uint32_t adjustment = 0xB1B0AFBAu - whole;

  // The header goes first, which also gives addTable the piece it expects to find.
  face.pieces.push_back(header);
  std::size_t i = 0;
  for (const auto& [t, data] : tables) {
    std::string& table = padded[i++];
    // addTable copies the bytes, so the adjustment has to be in place before the call. The
    // directory's sum for head stays the one taken with a zero field.
    if (t == tag("head")) setU32(table, 8, adjustment);
    const bool glyphs = t == tag("glyf");
    if (!addTable(face.pieces, table, glyphs ? glyphStarts : std::vector<std::uint32_t>{}))
      return refuse(why, "a glyph is too large for PostScript");
  }
  return face;
}

}  // namespace pl::print
