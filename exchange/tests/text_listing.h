#pragma once
// What ezdxf (Debian's python3-ezdxf) lists of the model-space TEXTs and
// MTEXTs of DXF drawings (tests/data/list_texts.py), and the symbol
// strings of the program read back as the characters a reader sees: the
// program's own codes mapped back to the characters they draw.
#include <sstream>
#include <string>
#include <vector>

#include "exchange/tests/ezdxf_listing.h"

namespace yv::test {

struct Listed_Text {
  char kind = 'T';  // 'T' a TEXT, 'M' an MTEXT
  std::string layer;
  std::string plain;  // ezdxf's plain_text(), UTF-8
  std::string raw;    // the entity's text as the file holds it
};

struct Listed_Texts {
  std::string path, refusal;
  std::vector<Listed_Text> texts;
};

// "\\", "\t", "\r" and "\n" of the listing back to their characters.
inline std::string unwrittenField(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\' || i + 1 == field.size()) {
      out += field[i];
      continue;
    }
    const char next = field[++i];
    out += next == 't' ? '\t' : next == 'r' ? '\r' : next == 'n' ? '\n' : next;
  }
  return out;
}

inline std::vector<Listed_Texts> parseTextListing(std::istream& in) {
  std::vector<Listed_Texts> drawings;
  for (std::string row; std::getline(in, row);) {
    std::istringstream fields(row);
    std::string kind;
    std::getline(fields, kind, '\t');
    if (kind == "FILE") {
      Listed_Texts d;
      std::getline(fields, d.path, '\t');
      std::string mark;
      if (std::getline(fields, mark, '\t') && mark == "!") std::getline(fields, d.refusal);
      drawings.push_back(std::move(d));
      continue;
    }
    if (drawings.empty() || (kind != "T" && kind != "M")) continue;
    Listed_Text t;
    t.kind = kind[0];
    std::string plain, raw;
    std::getline(fields, t.layer, '\t');
    std::getline(fields, plain, '\t');
    std::getline(fields, raw, '\t');
    t.plain = unwrittenField(plain);
    t.raw = unwrittenField(raw);
    drawings.back().texts.push_back(std::move(t));
  }
  return drawings;
}

inline std::vector<Listed_Texts> textListing(const std::vector<std::string>& paths) {
  std::vector<Listed_Texts> drawings;
  runEzdxfScript("list_texts.py", paths,
                 [&](std::istream& in) { drawings = parseTextListing(in); });
  return drawings;
}

// The UTF-8 bytes of a code point.
inline std::string utf8Of(unsigned code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

// A byte of a symbol string (Windows-1252) as its code point.
inline unsigned windows1252(unsigned char byte) {
  static constexpr unsigned kHigh[32] = {
      0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

// The program's own codes of a symbol string, each with what it draws.
struct Program_Code {
  const char* code;
  const char* drawn;  // UTF-8; empty for a toggle that draws nothing
};
inline constexpr Program_Code kProgramCodes[] = {
    {"%%d", "\u00b0"}, {"%%D", "\u00b0"}, {"%%p", "\u00b1"}, {"%%P", "\u00b1"}, {"%%c", "\u00d8"},
    {"%%C", "\u00d8"}, {"%%U", ""},       {"%%u", ""},       {"%%O", ""},       {"%%o", ""},
};
inline constexpr char kEscape = 27;

// The letters of the shipped Greek symbol file (GREEK.SYM, Hershey's
// greek font) stand at the Latin positions: A B G D ... W for Alpha, Beta,
// Gamma, Delta ... Omega.
inline unsigned greekLetter(unsigned char latin) {
  static constexpr char kLatin[] = "ABGDEZHQIKLMNXOPRSTUFCYW";
  for (unsigned i = 0; kLatin[i] != '\0'; ++i) {
    // Capital Alpha is 913; 930 is no letter (the final sigma's capital).
    const unsigned capital = 913 + i + (i >= 17 ? 1 : 0);
    if (latin == static_cast<unsigned char>(kLatin[i])) return capital;
    if (latin == static_cast<unsigned char>(kLatin[i] + 32)) return capital + 32;
  }
  return latin;
}

// A UTF-8 text with its Greek letters at their Latin places of the Greek
// symbol file (omega as W): what the Greek map makes of it.
inline std::string greekAtLatinPlaces(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if ((lead == 0xCE || lead == 0xCF) && i + 1 < text.size()) {
      const unsigned code =
          ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
      char latin = 0;
      for (unsigned c = 'A'; c <= 'z' && latin == 0; ++c)
        if (greekLetter(static_cast<unsigned char>(c)) == code) latin = static_cast<char>(c);
      if (latin != 0) {
        out += latin;
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// Which characters a symbol string's bytes stand for.
enum class Symbol_Letters {
  Latin,     // Windows-1252
  Greek,     // the Greek symbol file's letters at the Latin positions
  Cyrillic,  // the Cyrillic letters 1024..1119 at 160..255 (ISO 8859-5)
};

// A symbol string as a reader sees it, in UTF-8: the percent codes as
// their characters, underline and overline toggles left out, a stacked
// fraction (ESC "\S", its alignment digit, ":", the fraction up to ";")
// as the fraction's text, the kept and non-breaking blanks (characters 1
// and 2) as blanks, the other bytes as the letters say.
inline std::string readerText(const std::string& symbol,
                              Symbol_Letters letters = Symbol_Letters::Latin) {
  std::string out;
  for (std::size_t i = 0; i < symbol.size();) {
    bool coded = false;
    for (const Program_Code& c : kProgramCodes)
      if (symbol.compare(i, 3, c.code) == 0) {
        out += c.drawn;
        i += 3;
        coded = true;
        break;
      }
    if (coded) continue;
    // A stacked fraction: the layout's escape form or the drawer's "[[".
    if ((symbol[i] == kEscape && symbol.compare(i + 1, 2, "\\S") == 0) ||
        symbol.compare(i, 4, "[[\\S") == 0) {
      const std::size_t colon = symbol.find(':', i);
      const std::size_t end = symbol.find(';', i);
      if (colon != std::string::npos && end != std::string::npos && colon < end) {
        out += symbol.substr(colon + 1, end - colon - 1);
        i = end + 1;
        continue;
      }
    }
    const unsigned char u = static_cast<unsigned char>(symbol[i]);
    unsigned code = windows1252(u);
    if (letters == Symbol_Letters::Greek) code = greekLetter(u);
    if (letters == Symbol_Letters::Cyrillic && u >= 160) code = u + 864u;
    out += u == 1 || u == 2 ? std::string(" ") : utf8Of(code);
    ++i;
  }
  return out;
}

// Runs of blanks, tabs and line ends as one blank, none at either end: the
// comparison is of the words and their order, lines broken anywhere.
inline std::string blanksFolded(const std::string& text) {
  std::string out;
  bool blank = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

}  // namespace yv::test
