// Writes the shipped stroke fonts (.SYM, word-record form) into a folder:
// ASCIISYM.SYM and the standard fonts from the Hershey stroke fonts in
// their .jhf text form (with the degree, plus-minus and diameter signs drawn
// here in place of "|", "~" and "`"), ARROWS.SYM, whose arrow heads are
// drawn here, and the line-type symbol files LTYPE1.SYM and LTYPE2.SYM, the
// marks that the symbol line types repeat, LINK_SYM.SYM, the text page's
// backgrounds, and YVKIRN01.SYM to YVKIRN04.SYM, the program pictograms.
//
// Usage: write_symbol_files <folder of .jhf fonts> <output folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "symbols/symbol_file_format.h"

namespace {
using namespace yv::symfile;

using Stroke = std::vector<std::pair<int, int>>;

// A glyph: its left and right bounds and its strokes, in Hershey units
// (y grows downward).
struct Glyph {
  int left = 0, right = 0;
  std::vector<Stroke> strokes;
};

// Reads the 96 glyphs (characters 32 to 127) of a .jhf font. A glyph line
// is a 5-character number, a 3-character pair count, then pairs of
// characters, each a coordinate offset from 'R'; " R" lifts the pen. Long
// glyphs continue on the following lines.
bool readJhf(const std::string& path, std::vector<Glyph>& glyphs) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line, pending;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    pending += line;
    if (pending.size() < 8) continue;
    const int pairs = std::atoi(pending.substr(5, 3).c_str());
    if (pending.size() < 8 + 2 * static_cast<std::size_t>(pairs)) continue;
    Glyph g;
    g.left = pending[8] - 'R';
    g.right = pending[9] - 'R';
    g.strokes.emplace_back();
    for (int i = 1; i < pairs; ++i) {
      const char a = pending[8 + 2 * i], b = pending[9 + 2 * i];
      if (a == ' ' && b == 'R') {
        g.strokes.emplace_back();
        continue;
      }
      g.strokes.back().emplace_back(a - 'R', b - 'R');
    }
    std::erase_if(g.strokes, [](const auto& s) { return s.size() < 2; });
    glyphs.push_back(std::move(g));
    pending.clear();
  }
  return glyphs.size() >= kSymbols;
}

// Fills the image's definitions as symbols are added.
class FontWriter {
 public:
  FontWriter() : image_(std::make_unique<Symbol_File_Image_Record>()) {}

  // Adds symbol `index` (1-96): strokes in grid units, the origin offset
  // (the unit point drawn at the pen), the advance width in units and, when
  // given, the outline of an area of solid fill drawn before the strokes.
  void add(int index, const std::vector<Stroke>& strokes, int offsetX, int offsetY, int width,
           const Stroke* filled = nullptr) {
    Symbol_File_Image_Record& im = *image_;
    im.metrics[index - 1] = -yv::packHalves(0, width + 200);
    im.offsets[index - 1] = yv::packHalves(offsetX, offsetY);
    if (strokes.empty() && filled == nullptr) return;
    const int first = im.count;
    if (filled != nullptr) {
      put(yv::packHalves(32000, 0));
      putStroke(*filled);
      put(yv::packHalves(32000, 32000));
    }
    for (const Stroke& s : strokes) putStroke(s);
    put(0);
    im.definitions[index - 1] = yv::packHalves(first, im.count - 1);
  }

  void label(int index, const std::string& name) { yv::setSymbolLabel(*image_, index, name); }

  bool save(const std::string& path) const {
    const std::vector<unsigned char> bytes = yv::wordRecordSymbolFile(*image_);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
  }

 private:
  void putStroke(const Stroke& s) {
    bool moved = false;
    for (const auto& [x, y] : s) {
      put(yv::packHalves(moved ? x : x + 6400, y));
      moved = true;
    }
  }
  void put(int word) {
    if (image_->count <= kDefinitionWords) image_->definitions[image_->count - 1] = word;
    ++image_->count;
  }
  std::unique_ptr<Symbol_File_Image_Record> image_;
};

constexpr int kCapUnits = (kDefaultGridRows - 1) * 100;  // a capital spans the text height
constexpr int kLeftMargin = 100;                         // draw codes start at 1
constexpr int kMaxDrawX = 6399;

// Shapes of the signs below, in cap heights from the left of the shape.
struct Ring {
  double cx, cy, r;
};
struct Segment {
  double x1, y1, x2, y2;
};
struct Sign {
  char code;     // the character that carries the sign
  double width;  // of the shape
  std::vector<Ring> rings;
  std::vector<Segment> segments;
};

// The signs that the percent codes stand for. A stroke font draws the
// degree sign with the glyph of "|", the plus-minus sign with "~" and the
// diameter sign with "`", so those three characters carry the signs in
// every font: a small ring at the cap line, a plus over a bar on the base
// line, and a ring crossed by a slash, sized to the capitals (cap: their
// height in units).
const Sign kSigns[] = {
    {'|', 0.4, {{0.2, 0.8, 0.2}}, {}},
    {'~', 0.7, {}, {{0.35, 0.25, 0.35, 0.95}, {0.0, 0.6, 0.7, 0.6}, {0.0, 0.0, 0.7, 0.0}}},
    {'`', 0.96, {{0.48, 0.5, 0.4}}, {{0.0, 0.02, 0.96, 0.98}}},
};

void addSigns(FontWriter& font, double cap) {
  constexpr int kChords = 24;
  const double left = kLeftMargin + 0.1 * cap;
  const auto unit = [&](double x, double y) {
    return std::pair<int, int>(static_cast<int>(std::lround(left + x * cap)),
                               static_cast<int>(std::lround(y * cap)));
  };
  for (const Sign& sign : kSigns) {
    std::vector<Stroke> strokes;
    for (const Ring& c : sign.rings) {
      strokes.emplace_back();
      for (int k = 0; k <= kChords; ++k) {
        const double a = 2.0 * 3.14159265358979 * (k % kChords) / kChords;
        strokes.back().push_back(unit(c.cx + c.r * std::cos(a), c.cy + c.r * std::sin(a)));
      }
    }
    for (const Segment& g : sign.segments)
      strokes.push_back(Stroke{unit(g.x1, g.y1), unit(g.x2, g.y2)});
    const int width = static_cast<int>(std::lround((sign.width + 0.2) * cap));
    font.add(sign.code - 31, strokes, kLeftMargin, 0, width);
  }
}

// Converts a Hershey font: capitals span the text height, the base line is
// the bottom of "H", each glyph's left bound is its origin.
bool convertFont(const std::vector<Glyph>& glyphs, const std::string& path) {
  const Glyph& h = glyphs['H' - 32];
  int top = 1000, base = -1000;
  for (const auto& s : h.strokes)
    for (const auto& p : s) top = std::min(top, p.second), base = std::max(base, p.second);
  if (base <= top) return false;
  double scale = static_cast<double>(kCapUnits) / (base - top);
  for (const Glyph& g : glyphs) {
    int lo = g.left, hi = g.right;
    for (const auto& s : g.strokes)
      for (const auto& p : s) lo = std::min(lo, p.first), hi = std::max(hi, p.first);
    if (hi > lo) scale = std::min(scale, (kMaxDrawX - 2.0 * kLeftMargin) / (hi - lo));
  }
  FontWriter font;
  for (int i = 0; i < kSymbols; ++i) {
    const Glyph& g = glyphs[static_cast<std::size_t>(i)];
    int lo = g.left;
    for (const auto& s : g.strokes)
      for (const auto& p : s) lo = std::min(lo, p.first);
    std::vector<Stroke> strokes;
    for (const auto& s : g.strokes) {
      strokes.emplace_back();
      for (const auto& [x, y] : s)
        strokes.back().emplace_back(kLeftMargin + static_cast<int>(std::lround((x - lo) * scale)),
                                    static_cast<int>(std::lround((base - y) * scale)));
    }
    const int offsetX = kLeftMargin + static_cast<int>(std::lround((g.left - lo) * scale));
    const int width = static_cast<int>(std::lround((g.right - g.left) * scale));
    font.add(i + 1, strokes, offsetX, 0, std::max(width, 1));
  }
  addSigns(font, (base - top) * scale);
  return font.save(path);
}

// Arrow heads and marks for dimension lines, tip at the pen, pointing along
// the base line; units of the 4000-unit text height, shifted so that every
// stored code is positive.
bool writeArrows(const std::string& path) {
  constexpr int kShift = 2200;  // x and y of the tip
  auto at = [](int x, int y) { return std::pair<int, int>(x + kShift, y + kShift); };
  FontWriter font;
  const int width = 2000;
  // 1: open arrow head; 2: closed head; 3: filled head; 4: oblique tick;
  // 5: filled dot; 6: open dot; 7: datum triangle; 8: half head.
  font.add(1, {Stroke{at(-2000, 600), at(0, 0), at(-2000, -600)}}, kShift, kShift, width);
  font.label(1, "OPEN");
  const Stroke closed{at(-2000, 600), at(0, 0), at(-2000, -600), at(-2000, 600)};
  font.add(2, {closed}, kShift, kShift, width);
  font.label(2, "CLOSED");
  font.add(3, {closed}, kShift, kShift, width, &closed);
  font.label(3, "FILLED");
  font.add(4, {Stroke{at(-700, -700), at(700, 700)}}, kShift, kShift, width);
  font.label(4, "TICK");
  const Stroke square{at(-400, -400), at(400, -400), at(400, 400), at(-400, 400), at(-400, -400)};
  font.add(5, {square}, kShift, kShift, width, &square);
  font.label(5, "DOT");
  Stroke ring;
  for (int k = 0; k <= 16; ++k) {
    const double a = k * 3.14159265358979 / 8.0;
    ring.push_back(at(static_cast<int>(std::lround(400 * std::cos(a))),
                      static_cast<int>(std::lround(400 * std::sin(a)))));
  }
  font.add(6, {ring}, kShift, kShift, width);
  font.label(6, "RING");
  const Stroke datum{at(0, 0), at(-1200, 700), at(-1200, -700), at(0, 0)};
  font.add(7, {datum}, kShift, kShift, width, &datum);
  font.label(7, "DATUM");
  font.add(8, {Stroke{at(-2000, 600), at(0, 0), at(-2000, 0)}}, kShift, kShift, width);
  font.label(8, "HALF");
  return font.save(path);
}

// The marks of the symbol line types, each centred on the base line at the
// pen (the origin lies at the middle of the shape), so that a line drawn in
// a symbol line type carries the mark on itself; half a mark is 1000 units
// of the 4000-unit text height. The origin is not at equal offsets along and
// across, so the marks have an extent and a fitted line closes with one.
class Line_Marks {
 public:
  explicit Line_Marks(FontWriter& font) : font_(font) {}
  static std::pair<int, int> at(int x, int y) { return {x + kShiftX, y + kShiftY}; }
  static Stroke ring(int r, int from = 0, int to = 16) {
    Stroke s;
    for (int k = from; k <= to; ++k) {
      const double a = k * 3.14159265358979 / 8.0;
      s.push_back(at(static_cast<int>(std::lround(r * std::cos(a))),
                     static_cast<int>(std::lround(r * std::sin(a)))));
    }
    return s;
  }
  void add(int index, const char* name, const std::vector<Stroke>& strokes,
           const Stroke* filled = nullptr) {
    font_.add(index, strokes, kShiftX, kShiftY, kAdvance, filled);
    font_.label(index, name);
  }

 private:
  static constexpr int kShiftX = 2400, kShiftY = 2200;  // the pen, in stored units
  static constexpr int kAdvance = 2400;
  FontWriter& font_;
};

// LTYPE1.SYM: open marks. 1 ring, 2 filled dot, 3 cross, 4 x, 5 triangle,
// 6 square, 7 arrow head along the line, 8 oblique tick, 9 fence post
// across the line, 10 one wave along it.
bool writeLineMarks(const std::string& path) {
  FontWriter font;
  Line_Marks m(font);
  const auto at = &Line_Marks::at;
  m.add(1, "CIRCLE", {Line_Marks::ring(800)});
  const Stroke disc = Line_Marks::ring(600);
  m.add(2, "DOT", {disc}, &disc);
  m.add(3, "CROSS", {Stroke{at(-1000, 0), at(1000, 0)}, Stroke{at(0, -1000), at(0, 1000)}});
  m.add(4, "X", {Stroke{at(-800, -800), at(800, 800)}, Stroke{at(-800, 800), at(800, -800)}});
  m.add(5, "TRIANGLE", {Stroke{at(-900, -700), at(900, -700), at(0, 900), at(-900, -700)}});
  m.add(6, "SQUARE",
        {Stroke{at(-800, -800), at(800, -800), at(800, 800), at(-800, 800), at(-800, -800)}});
  m.add(7, "ARROW", {Stroke{at(-700, 700), at(700, 0), at(-700, -700)}});
  m.add(8, "TICK", {Stroke{at(-600, -1000), at(600, 1000)}});
  m.add(9, "POST", {Stroke{at(0, -1000), at(0, 1000)}});
  Stroke wave;
  for (int k = 0; k <= 16; ++k) {
    const double t = k / 16.0;
    wave.push_back(at(static_cast<int>(std::lround(-1000 + 2000 * t)),
                      static_cast<int>(std::lround(600 * std::sin(2 * 3.14159265358979 * t)))));
  }
  m.add(10, "WAVE", {wave});
  return font.save(path);
}

// LTYPE2.SYM: filled and one-sided marks. 1 filled triangle, 2 filled
// square, 3 diamond, 4 filled diamond, 5 bar on the left of the line, 6 half
// ring on the left, 7 double tick, 8 ring with a cross.
bool writeSolidLineMarks(const std::string& path) {
  FontWriter font;
  Line_Marks m(font);
  const auto at = &Line_Marks::at;
  const Stroke triangle{at(-900, -700), at(900, -700), at(0, 900), at(-900, -700)};
  m.add(1, "FTRIANGL", {triangle}, &triangle);
  const Stroke square{at(-700, -700), at(700, -700), at(700, 700), at(-700, 700), at(-700, -700)};
  m.add(2, "FSQUARE", {square}, &square);
  const Stroke diamond{at(-1000, 0), at(0, 1000), at(1000, 0), at(0, -1000), at(-1000, 0)};
  m.add(3, "DIAMOND", {diamond});
  m.add(4, "FDIAMOND", {diamond}, &diamond);
  m.add(5, "BAR", {Stroke{at(0, 0), at(0, 1000)}});
  m.add(6, "HALFRING", {Line_Marks::ring(800, 0, 8)});
  m.add(7, "DTICK",
        {Stroke{at(-900, -1000), at(300, 1000)}, Stroke{at(-300, -1000), at(900, 1000)}});
  m.add(8, "TARGET",
        {Line_Marks::ring(800), Stroke{at(-1000, 0), at(1000, 0)},
         Stroke{at(0, -1000), at(0, 1000)}});
  return font.save(path);
}

// LINK_SYM.SYM: the backgrounds of the text page, solid rectangles one
// unit wide whose heights are 0.3, 0.6, 1 and 1.5 units, labelled BG_30,
// BG_60, BG_100 and BG_150 (the page scales the one nearest its frame's
// shape to the frame). A unit is the 4000-unit text height; the origin is
// the lower-left corner. They stand at "A" to "D", so that each is a
// one-character text no reader takes for a blank or a line break.
bool writeTextPageBackgrounds(const std::string& path) {
  constexpr int kUnit = (kDefaultGridRows - 1) * 100;
  constexpr struct {
    const char* name;
    double ratio;
  } kBackgrounds[] = {{"BG_30", 0.3}, {"BG_60", 0.6}, {"BG_100", 1.0}, {"BG_150", 1.5}};
  FontWriter font;
  int index = 'A' - 31;
  for (const auto& b : kBackgrounds) {
    const int top = static_cast<int>(std::lround(b.ratio * kUnit));
    const int right = kLeftMargin + kUnit;
    const Stroke outline{
        {kLeftMargin, 0}, {right, 0}, {right, top}, {kLeftMargin, top}, {kLeftMargin, 0}};
    font.add(index, {}, kLeftMargin, 0, kUnit, &outline);
    font.label(index, b.name);
    ++index;
  }
  return font.save(path);
}

// YVKIRN01.SYM to YVKIRN04.SYM: pictograms that programs offer in their
// symbol pick, each centred on the pen like the line marks: 01 program
// controls, 02 drawing tools, 03 schematic devices, 04 directions.
struct Pictogram {
  const char* name;
  std::vector<Stroke> strokes;
  bool filled = false;
};

bool writePictograms(const std::string& path, const std::vector<Pictogram>& pictograms) {
  FontWriter font;
  Line_Marks m(font);
  int index = 1;
  for (const Pictogram& p : pictograms) {
    if (p.filled)
      m.add(index, p.name, p.strokes, &p.strokes.front());
    else
      m.add(index, p.name, p.strokes);
    ++index;
  }
  return font.save(path);
}

std::vector<Pictogram> programControls() {
  const auto at = &Line_Marks::at;
  return {
      {"RUN", {Stroke{at(-700, -900), at(900, 0), at(-700, 900), at(-700, -900)}}, true},
      {"STOP",
       {Stroke{at(-800, -800), at(800, -800), at(800, 800), at(-800, 800), at(-800, -800)}},
       true},
      {"PAUSE", {Stroke{at(-500, -900), at(-500, 900)}, Stroke{at(500, -900), at(500, 900)}}},
      {"FOLDER",
       {Stroke{at(-1000, -700), at(1000, -700), at(1000, 500), at(0, 500), at(-200, 800),
               at(-1000, 800), at(-1000, -700)}}},
      {"OK", {Stroke{at(-900, 0), at(-300, -700), at(900, 900)}}},
      {"CANCEL", {Stroke{at(-800, -800), at(800, 800)}, Stroke{at(-800, 800), at(800, -800)}}},
  };
}

std::vector<Pictogram> drawingTools() {
  const auto at = &Line_Marks::at;
  return {
      {"LINE", {Stroke{at(-1000, -800), at(1000, 800)}}},
      {"CIRCLE", {Line_Marks::ring(900)}},
      {"BOX",
       {Stroke{at(-1000, -700), at(1000, -700), at(1000, 700), at(-1000, 700), at(-1000, -700)}}},
      {"TEXT", {Stroke{at(-800, 900), at(800, 900)}, Stroke{at(0, 900), at(0, -900)}}},
      {"ARC", {Line_Marks::ring(900, 0, 8)}},
  };
}

std::vector<Pictogram> schematicDevices() {
  const auto at = &Line_Marks::at;
  return {
      {"RELAY",
       {Stroke{at(-1000, -600), at(1000, -600), at(1000, 600), at(-1000, 600), at(-1000, -600)},
        Stroke{at(-1000, -600), at(1000, 600)}}},
      {"OPEN", {Stroke{at(0, -1000), at(0, -400), at(-600, 500)}, Stroke{at(0, 400), at(0, 1000)}}},
      {"CLOS",
       {Stroke{at(0, -1000), at(0, -400), at(600, 500)},
        Stroke{at(0, 1000), at(0, 400), at(700, 400)}}},
      {"TERM", {Line_Marks::ring(400)}},
      {"JUNC", {Line_Marks::ring(300)}, true},
  };
}

std::vector<Pictogram> directions() {
  const auto at = &Line_Marks::at;
  return {
      {"LEFT",
       {Stroke{at(1000, 0), at(-1000, 0)}, Stroke{at(-400, 600), at(-1000, 0), at(-400, -600)}}},
      {"RIGHT",
       {Stroke{at(-1000, 0), at(1000, 0)}, Stroke{at(400, 600), at(1000, 0), at(400, -600)}}},
      {"UP", {Stroke{at(0, -1000), at(0, 1000)}, Stroke{at(-600, 400), at(0, 1000), at(600, 400)}}},
      {"DOWN",
       {Stroke{at(0, 1000), at(0, -1000)}, Stroke{at(-600, -400), at(0, -1000), at(600, -400)}}},
      {"HOME",
       {Stroke{at(-800, -900), at(800, -900), at(800, 200), at(0, 1000), at(-800, 200),
               at(-800, -900)}}},
  };
}

struct FontSource {
  const char* file;
  const char* jhf;
};
// The shipped fonts and the Hershey face each is drawn from.
constexpr FontSource kFonts[] = {
    {"ASCIISYM.SYM", "rowmans"},
    {"CENTURYS.SYM", "rowmant"},
    {"ISOCT.SYM", "futural"},
    {"GOTHFILL.SYM", "gothiceng"},
    {"ISOBSYM.SYM", "futuram"},
    {"EUROSYM.SYM", "rowmand"},
    {"ENVIRO.SYM", "futuram"},
    {"HELVET.SYM", "futuram"},
    {"GOTHMED.SYM", "gothicger"},
    {"OPTIMA.SYM", "rowmand"},
    {"AVANT.SYM", "futural"},
    {"SOUVENIR.SYM", "timesr"},
    {"MONOTXT.SYM", "rowmans"},
    {"SANSERIF.SYM", "futural"},
    {"SIMPLEXQ.SYM", "rowmans"},
    {"VELMOFNT.SYM", "cursive"},
    {"STENCIL.SYM", "timesrb"},
    {"FUTURLYT.SYM", "futural"},
    {"HOLOFSYM.SYM", "scriptc"},
    {"CITYMED.SYM", "timesrb"},
    {"DATA70SY.SYM", "futuram"},
    // Greek letters at the Latin positions, as the Greek texts of imports
    // are mapped.
    {"GREEK.SYM", "greek"},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_symbol_files <jhf folder> <output folder>\n";
    return 2;
  }
  const std::string source = argv[1], out = argv[2];
  for (const FontSource& f : kFonts) {
    std::vector<Glyph> glyphs;
    const std::string jhf = source + "/" + f.jhf + ".jhf";
    if (!readJhf(jhf, glyphs)) {
      std::cerr << "write_symbol_files: cannot read " << jhf << "\n";
      return 1;
    }
    if (!convertFont(glyphs, out + "/" + f.file)) {
      std::cerr << "write_symbol_files: cannot write " << f.file << "\n";
      return 1;
    }
  }
  if (!writeArrows(out + "/ARROWS.SYM")) {
    std::cerr << "write_symbol_files: cannot write ARROWS.SYM\n";
    return 1;
  }
  if (!writeLineMarks(out + "/LTYPE1.SYM") || !writeSolidLineMarks(out + "/LTYPE2.SYM")) {
    std::cerr << "write_symbol_files: cannot write the line-type symbol files\n";
    return 1;
  }
  if (!writeTextPageBackgrounds(out + "/LINK_SYM.SYM")) {
    std::cerr << "write_symbol_files: cannot write LINK_SYM.SYM\n";
    return 1;
  }
  if (!writePictograms(out + "/YVKIRN01.SYM", programControls()) ||
      !writePictograms(out + "/YVKIRN02.SYM", drawingTools()) ||
      !writePictograms(out + "/YVKIRN03.SYM", schematicDevices()) ||
      !writePictograms(out + "/YVKIRN04.SYM", directions())) {
    std::cerr << "write_symbol_files: cannot write the program symbol files\n";
    return 1;
  }
  return 0;
}
