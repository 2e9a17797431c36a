// Each paragraph broken into lines of pieces: runs of one font and one
// height, word by word within the box width.
#include <algorithm>
#include <cmath>
#include <string>

#include "exchange/dxf_text_converters.h"
#include "exchange/mtext_layout.h"
#include "exchange/mtext_steps.h"

namespace {

constexpr double kFitSlack = 0.4;  // of the height: a run may overhang the box this much
constexpr double kWideBox = 1.01;
constexpr char kKeepBlank = 1;
constexpr char kEscape = 27;

// The run of text from..to as measured by the engine.
double measure(const std::string& text, std::size_t from, std::size_t to, double height,
               double width) {
  std::string& buffer = Dxf_Text_Buffer();
  buffer = yv::mtext::plainRun(text, from, to);
  double extent = 0;
  int result = 0;
  Dxf_Measure_Text(static_cast<int>(buffer.size()), extent, height, width, result);
  return extent;
}

// The end of the word that starts at from: a word ends before a character
// 1 or at a blank after a non-blank.
std::size_t wordEnd(const std::string& text, std::size_t from, std::size_t end) {
  std::size_t i = from + 1;
  while (i < end && text[i] != kKeepBlank && !(text[i] == ' ' && text[i - 1] != ' ')) ++i;
  return i;
}

// The stack kind of a piece: 2 for a fraction centred on the line, 1 for
// others, 0 without a stacked fraction.
int stackKind(const std::string& text) {
  const std::size_t at = text.find(std::string{kEscape, '\\', 'S'});
  if (at == std::string::npos) return 0;
  return at + 3 < text.size() && text[at + 3] == '1' ? 2 : 1;
}

double extraHeight(const std::string& text, int font, double height) {
  const int builtin = font >= 0 && font < static_cast<int>(Rdwg_Layout.fonts.size())
                          ? Rdwg_Layout.fonts[static_cast<std::size_t>(font)].builtin
                          : -1;
  if (builtin < 0 || yv::mtext::builtinWithoutExtra(builtin)) return 0;
  double r = 1.0;
  for (char c : text)
    r = std::max(r, yv::mtext::builtinCharHeight(builtin, static_cast<unsigned char>(c)));
  return (r - 1.0) * height;
}

void addPiece(int lineIndex, const std::string& text, double width, double height, int font) {
  const int index = rdwg_add_piece(lineIndex);
  if (index < 0) return;
  Rdwg_Line& line = Rdwg_Layout.lines[static_cast<std::size_t>(lineIndex)];
  Rdwg_Piece& piece = line.pieces[static_cast<std::size_t>(index)];
  piece.width = width;
  piece.height = height;
  piece.extraHeight = extraHeight(text, font, height);
  piece.font = font;
  piece.text = text;
  line.largestPieceHeight = std::max(line.largestPieceHeight, height + piece.extraHeight);
  const int kind = stackKind(text);
  if (kind != 0) {
    line.stackKind = std::max(line.stackKind, kind);
    line.stackedHeight = std::max(line.stackedHeight, height);
  }
  line.width += width;
}

// One line of paragraph p from position pos on; pos moves past what it
// took.
void breakLine(int p, std::size_t& pos, double width) {
  const Rdwg_Layout_Record& l = Rdwg_Layout;
  const std::string& text = l.paragraphs[static_cast<std::size_t>(p)].text;
  const int lineIndex = rdwg_add_line();
  if (lineIndex < 0) {
    pos = text.size();
    return;
  }
  Rdwg_Layout.lines[static_cast<std::size_t>(lineIndex)].paragraph = p;
  double remaining = l.boxWidth;
  for (;;) {
    const bool empty = l.lines[static_cast<std::size_t>(lineIndex)].pieces.empty();
    if (empty)
      while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos >= text.size()) return;
    int nextFont = 0, nextHeight = 0;
    const int font = rdwg_font_at(p, static_cast<int>(pos), nextFont);
    const double height = rdwg_height_at(p, static_cast<int>(pos), nextHeight);
    std::size_t end = std::min({static_cast<std::size_t>(std::min(nextFont, nextHeight)),
                                text.size(), pos + yv::mtext::kMaxRun});
    if (end <= pos) end = pos + 1;
    std::size_t take = end;
    double taken = 0;
    if (!l.hasBox) {
      taken = measure(text, pos, end, height, width);
    } else {
      take = pos;
      while (take < end) {
        const std::size_t next = wordEnd(text, take, end);
        const double w = measure(text, pos, next, height, width);
        if (w > remaining + kFitSlack * height) break;
        take = next;
        taken = w;
      }
      if (take == pos) {
        if (!empty) return;
        // A word longer than the box forms a line of its own.
        take = wordEnd(text, pos, end);
        taken = measure(text, pos, take, height, width);
      }
    }
    addPiece(lineIndex, text.substr(pos, take - pos), taken, height, font);
    remaining -= taken;
    pos = take;
    if (take < end) return;
  }
}

}  // namespace

namespace yv::mtext {

void breakLines(double widthFactor) {
  Rdwg_Layout_Record& l = Rdwg_Layout;
  const double width = std::fabs(widthFactor);
  for (int p = 0; p < static_cast<int>(l.paragraphs.size()); ++p) {
    const Rdwg_Paragraph& paragraph = l.paragraphs[static_cast<std::size_t>(p)];
    std::size_t pos = 0;
    do { breakLine(p, pos, width); } while (pos < paragraph.text.size());
    // An empty paragraph is a line without pieces of its own height.
    if (!l.lines.empty() && l.lines.back().paragraph == p && l.lines.back().pieces.empty())
      l.lines.back().largestPieceHeight = paragraph.largestHeight;
  }
  if (!l.hasBox) {
    double widest = 0;
    for (const Rdwg_Line& line : l.lines) widest = std::max(widest, line.width);
    l.boxWidth = widest * kWideBox;
  }
}

std::string plainRun(const std::string& text, std::size_t from, std::size_t to) {
  std::string out;
  to = std::min(to, text.size());
  for (std::size_t i = from; i < to; ++i) {
    const char c = text[i];
    if (c == kKeepBlank || c == 2) {
      out += ' ';
    } else if (c == '\\' && i + 1 < to && text[i + 1] == '\\') {
      out += '\\';
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

bool hasDescender(const std::string& text) {
  return text.find_first_of("gjpqy") != std::string::npos;
}

}  // namespace yv::mtext
