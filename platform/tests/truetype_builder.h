#pragma once
// Small TrueType files built for the tests and the fuzz seeds: the tables a
// face needs, with glyphs of given sizes (their bytes filler), and the
// file of any tables.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pltest::truetype {

inline void put16(std::string& s, unsigned v) {
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
  s.push_back(static_cast<char>(v & 0xFF));
}
inline void put32(std::string& s, std::uint32_t v) {
  put16(s, v >> 16);
  put16(s, v & 0xFFFF);
}

// A face of glyphs of the given sizes (their bytes filler), long glyph
// offsets, 1000 units to the em.
inline std::map<std::string, std::string> tablesOf(const std::vector<std::size_t>& glyphSizes) {
  std::map<std::string, std::string> t;
  std::string head(54, '\0');
  head[18] = static_cast<char>(1000 >> 8);
  head[19] = static_cast<char>(1000 & 0xFF);
  head[51] = 1;  // long offsets
  t["head"] = head;
  std::string hhea(36, '\0');
  hhea[34] = static_cast<char>(glyphSizes.size() >> 8);
  hhea[35] = static_cast<char>(glyphSizes.size() & 0xFF);
  t["hhea"] = hhea;
  std::string maxp;
  put32(maxp, 0x00005000);
  put16(maxp, static_cast<unsigned>(glyphSizes.size()));
  t["maxp"] = maxp;
  std::string loca, glyf;
  for (const std::size_t n : glyphSizes) {
    put32(loca, static_cast<std::uint32_t>(glyf.size()));
    glyf.append(n, static_cast<char>('a' + glyf.size() % 26));
  }
  put32(loca, static_cast<std::uint32_t>(glyf.size()));
  t["loca"] = loca;
  t["glyf"] = glyf;
  t["hmtx"] = std::string(4 * glyphSizes.size(), '\x01');
  std::string name;
  put16(name, 0);
  put16(name, 1);
  put16(name, 18);
  for (const unsigned v : {3u, 1u, 0x409u, 6u, 20u, 0u}) put16(name, v);
  for (const char c : std::string("Test Face(")) {
    name.push_back('\0');
    name.push_back(c);
  }
  t["name"] = name;
  return t;
}

inline std::string sfntOf(const std::map<std::string, std::string>& tables,
                          std::uint32_t version = 0x00010000) {
  std::string out;
  put32(out, version);
  put16(out, static_cast<unsigned>(tables.size()));
  put16(out, 0);
  put16(out, 0);
  put16(out, 0);
  std::uint32_t at = 12 + 16 * static_cast<std::uint32_t>(tables.size());
  std::string data;
  for (const auto& [tag, bytes] : tables) {
    out += tag;
    put32(out, 0);
    put32(out, at + static_cast<std::uint32_t>(data.size()));
    put32(out, static_cast<std::uint32_t>(bytes.size()));
    data += bytes;
    data.resize((data.size() + 3) / 4 * 4, '\0');
  }
  return out + data;
}

inline std::uint32_t read32(std::string_view s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<std::uint8_t>(s[at + i]);
  return v;
}

// Where each table starts in a rebuilt file, by tag.
inline std::map<std::string, std::uint32_t> tableStarts(std::string_view file) {
  std::map<std::string, std::uint32_t> starts;
  const unsigned n = (static_cast<std::uint8_t>(file[4]) << 8) | static_cast<std::uint8_t>(file[5]);
  for (unsigned i = 0; i < n; ++i)
    starts[std::string(file.substr(12 + 16 * i, 4))] = read32(file, 12 + 16 * i + 8);
  return starts;
}

}  // namespace pltest::truetype
