// Writes the drawing stores the hot links open from the installation, drawn
// here and saved through the program's own store writer:
//  - YVPIC_ZZ.DTA, the picture frames a picture link shows its picture in:
//    JPG_PIC (one border), JPG_PICN (a thin border only), JPG_PICT (room for
//    the picture's text under it) and JPG_PIC2 (a double border). Each holds
//    a bitmap symbol whose text is "$$REPLACE$$", the picture's place, 1000
//    units wide; the drawing reader sizes it to the picture's proportions.
//  - LINK_SYM.DTA, the hot-link switches the presentation pages show as
//    reference symbols: TRANSITION_ON, TRANSITION_OFF, SOUND_ON and
//    SOUND_OFF (a box with a tick for on, with a cross for off, and a mark
//    for what it switches), and the album page's link symbols: DOC (a page
//    with a folded corner), SOUND (a loudspeaker), MOVIE (a strip of film)
//    and SLIDESHOW (a screen with a start triangle), each about ten units
//    wide from its lower-left corner at scale 1.
//  - PH_FRAME.DTA, the album page's sheets and title blocks: FRAME (the
//    landscape sheet of a framed page, its pictures right of the notes
//    column), FR_A4_P (the A4 portrait sheet), and the title blocks that
//    stand at the sheet's top: TBLOCK2 and TBLOCK3 (their arrow fields
//    where two or three columns of pictures put the arrows) and TB_A4P.
//  - LINE_NUM.DTA, the line-number blocks of wiring schematics: "1_50",
//    "51_100", ... "1451_1500", each the 50 numbers of its range, one a
//    line 10 units apart from the first at the top, the drawing's origin
//    on the last line.
//   write_link_drawings <output folder>
#include <initializer_list>
#include <iterator>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "base/fixed_text.h"
#include "console/text_buffers.h"
#include "database/bitmap_symbol_record.h"
#include "database/packed_pairs.h"
#include "database/symbol_record.h"
#include "database/text_store.h"
#include "symbols/symbol_file_format.h"
#include "database/entities.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "files/drawing_chain.h"
#include "files/drawing_entities.h"
#include "files/tests/cleared_drawing.h"

namespace {

using Point = std::pair<double, double>;
constexpr int kSolid = 3;  // the line style word of a plain solid line

void polyline(const std::vector<Point>& corners) {
  int status = 0;
  int previous = yv::drawing::newPointRecord(corners[0].first, corners[0].second, 0, status);
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const int p = yv::drawing::newPointRecord(corners[i].first, corners[i].second, 0, status);
    yv::drawing::newLineRecord(previous, p, kSolid, Current.attrLayerWord, status);
    previous = p;
  }
}

void box(double x0, double y0, double x1, double y1) {
  polyline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

// The picture's place: a bitmap symbol of the frame's inner width whose
// text stands for the picture the link shows.
bool picturePlace(double x, double y, double width, double height) {
  int failed = 0, n = 0;
  New_Symbol_Numbers(1, failed, n);
  if (failed != 0 || n <= 0) return false;
  Load_Symbol(n);
  Create_Bitmap_Symbol(n, "$$REPLACE$$", x, y, width, height, 1000, 750, 0.0, 0, 0, 0, 0);
  return n > 0;
}

// A text of the first font at (x, y), justified from its left end.
bool numberText(const std::string& text, double x, double y) {
  constexpr double kHeight = 4.0;
  int failed = 0, n = 0;
  New_Symbol_Numbers(1, failed, n);
  if (failed != 0 || n <= 0) return false;
  Text_Buffers.text.set(text);
  int page = 0, offset = 0, ref = 0;
  Store_Text(static_cast<int>(text.size()), page, offset);
  Pack_Text_Ref(ref, static_cast<int>(text.size()), page, offset);
  Load_Symbol(n);
  Symbol_Record& s = Current.symbol.rec;
  s.zero(0, yv::symbol::kExtents);
  s.w[yv::symbol::kCode] = yv::packHalves(0, 1);
  s.w[yv::symbol::kLayer] = Current.attrLayerWord;
  s.w[yv::symbol::kStyle] = kSolid;
  s.w[yv::symbol::kText] = ref;
  Pack_Scale_Pair(s.w[yv::symbol::kDirection], 1.0, 0.0);
  s.setDbl(yv::symbol::kPosition, x);
  s.setDbl(yv::symbol::kPosition + 2, y);
  s.setDbl(yv::symbol::kPosition + 4, 0.0);
  s.setDbl(yv::symbol::kHeight, kHeight);
  s.setDbl(yv::symbol::kWidthRatio, 1.0);
  s.setExtents(yv::symbol::kExtents,
               yv::Extents_Block{
                   {x + kHeight * static_cast<double>(text.size()), x, y + kHeight, y, 0.0, 0.0}});
  Put_Symbol(n);
  return true;
}

// The block of lines last - 49 to last: a rule at the left, each number
// beside its line, the last line through the origin.
bool lineNumberBlock(int last) {
  constexpr int kLines = 50, kSpacing = 10;
  constexpr double kTextDrop = 2.0;
  polyline({{0, 0}, {0, (kLines - 1) * kSpacing}});
  for (int k = 0; k < kLines; ++k) {
    const double y = static_cast<double>((kLines - 1 - k) * kSpacing);
    if (!numberText(std::to_string(last - kLines + 1 + k), 2.0, y - kTextDrop)) return false;
  }
  return true;
}

bool newStore(const std::string& file) {
  Init_New_Store(0);
  int status = 0;
  Open_Store(yv::fixedField(file, 256), 2, status);
  if (status != 0) return false;
  Close_Store(1);
  return true;
}

// Saves the drawing in hand as the store's sub-drawing of that name.
bool save(const std::string& file, const std::string& name) {
  Store_File_State.writeIntent = 1;
  int status = 0;
  Open_Store(yv::fixedField(file, 256), 1, status);
  if (status != 0) return false;
  int first = 0;
  std::string entry = yv::fixedField(name, 32);
  Store_Directory(first, 1, entry, 0);
  if (first <= 0) return false;
  Set_Store_Word_Pos(0);
  Write_Drawing_U(status, 1);
  return status == 0;
}

struct Frame {
  const char* name;
  void (*draw)();
};

const Frame kFrames[] = {
    {"JPG_PIC",
     [] {
       box(-40, -40, 1040, 790);
       box(0, 0, 1000, 750);
     }},
    {"JPG_PICN", [] { box(0, 0, 1000, 750); }},
    {"JPG_PICT",
     [] {
       box(-40, -240, 1040, 790);
       box(0, 0, 1000, 750);
       box(0, -200, 1000, -40);  // the picture's text goes here
     }},
    {"JPG_PIC2",
     [] {
       box(-80, -80, 1080, 830);
       box(-40, -40, 1040, 790);
       box(0, 0, 1000, 750);
     }},
};

struct Switch {
  const char* name;
  bool on;
  bool sound;
};
constexpr Switch kSwitches[] = {{"TRANSITION_ON", true, false},
                                {"TRANSITION_OFF", false, false},
                                {"SOUND_ON", true, true},
                                {"SOUND_OFF", false, true}};

void drawSwitch(const Switch& s) {
  box(0, 0, 100, 100);
  if (s.on) {
    polyline({{20, 50}, {40, 25}, {80, 80}});
  } else {
    polyline({{20, 20}, {80, 80}});
    polyline({{20, 80}, {80, 20}});
  }
  if (s.sound) {
    // A loudspeaker beside the box.
    polyline({{120, 35}, {140, 35}, {165, 15}, {165, 85}, {140, 65}, {120, 65}, {120, 35}});
  } else {
    // Two pages sliding over each other.
    box(120, 10, 170, 70);
    box(135, 30, 185, 90);
  }
}

struct Drawing {
  const char* name;
  void (*draw)();
};

const Drawing kAlbumLinks[] = {
    {"DOC",
     [] {
       polyline({{1, 0}, {9, 0}, {9, 7}, {6.5, 9.5}, {1, 9.5}, {1, 0}});
       polyline({{6.5, 9.5}, {6.5, 7}, {9, 7}});
       for (double y : {2.0, 4.0, 6.0}) polyline({{2.5, y}, {7.5, y}});
     }},
    {"SOUND",
     [] {
       polyline({{1, 3.5}, {3.5, 3.5}, {6.5, 1}, {6.5, 9}, {3.5, 6.5}, {1, 6.5}, {1, 3.5}});
       polyline({{7.5, 3.5}, {8.5, 5}, {7.5, 6.5}});
     }},
    {"MOVIE",
     [] {
       box(0.5, 1, 9.5, 9);
       box(2.5, 3, 7.5, 7);
       for (double y : {1.5, 7.5})
         for (double x : {1.0, 4.5, 8.0}) box(x, y, x + 1, y + 1);
     }},
    {"SLIDESHOW",
     [] {
       box(0, 0, 10, 6.5);
       polyline({{3.5, 1.25}, {7.5, 3.25}, {3.5, 5.25}, {3.5, 1.25}});
     }},
};

const Drawing kAlbumSheets[] = {
    {"FRAME",
     [] {
       box(-240, -8, 92, 200);
       box(-236, -4, 88, 196);
       polyline({{-4, -4}, {-4, 186}});
     }},
    {"FR_A4_P",
     [] {
       box(-6, -6, 161, 212);
       box(-3, -3, 158, 209);
     }},
    {"TBLOCK2",
     [] {
       box(-236, 0, 88, 9.5);
       polyline({{-220, 0}, {-220, 9.5}});
       polyline({{30, 0}, {30, 9.5}});
     }},
    {"TBLOCK3",
     [] {
       box(-236, 0, 88, 9.5);
       polyline({{-220, 0}, {-220, 9.5}});
       polyline({{50, 0}, {50, 9.5}});
     }},
    {"TB_A4P",
     [] {
       box(-3, 0, 158, 9.5);
       polyline({{14, 0}, {14, 9.5}});
       polyline({{130, 0}, {130, 9.5}});
     }},
};

bool saveAll(const std::string& store, const Drawing* drawings, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    yv::test::clearDrawingForFiles();
    drawings[i].draw();
    if (!save(store, drawings[i].name)) {
      std::cerr << "write_link_drawings: cannot write " << drawings[i].name << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_link_drawings <output folder>\n";
    return 2;
  }
  const std::string out = argv[1];
  const std::string frames = out + "/YVPIC_ZZ.DTA", switches = out + "/LINK_SYM.DTA",
                    sheets = out + "/PH_FRAME.DTA";
  if (!newStore(frames) || !newStore(switches) || !newStore(sheets)) {
    std::cerr << "write_link_drawings: cannot make the stores in " << out << "\n";
    return 1;
  }
  for (const Frame& f : kFrames) {
    yv::test::clearDrawingForFiles();
    f.draw();
    if (!picturePlace(0, 0, 1000, 750) || !save(frames, f.name)) {
      std::cerr << "write_link_drawings: cannot write " << f.name << "\n";
      return 1;
    }
  }
  for (const Switch& s : kSwitches) {
    yv::test::clearDrawingForFiles();
    drawSwitch(s);
    if (!save(switches, s.name)) {
      std::cerr << "write_link_drawings: cannot write " << s.name << "\n";
      return 1;
    }
  }
  if (!saveAll(switches, kAlbumLinks, std::size(kAlbumLinks)) ||
      !saveAll(sheets, kAlbumSheets, std::size(kAlbumSheets)))
    return 1;
  const std::string blocks = out + "/LINE_NUM.DTA";
  if (!newStore(blocks)) {
    std::cerr << "write_link_drawings: cannot make " << blocks << "\n";
    return 1;
  }
  for (int last = 50; last <= 1500; last += 50) {
    yv::test::clearDrawingForFiles();
    const std::string name = std::to_string(last - 49) + "_" + std::to_string(last);
    if (!lineNumberBlock(last) || !save(blocks, name)) {
      std::cerr << "write_link_drawings: cannot write " << name << "\n";
      return 1;
    }
  }
  return 0;
}
