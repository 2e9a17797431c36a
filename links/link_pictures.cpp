// Picture targets: the picture shown in one of the picture frame drawings
// of YVPIC_ZZ.DTA, with its sound and its text where the name's code asks
// for them; and the measure of a picture for KIRN programs.
#include <cctype>
#include <string>

#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "console/drawing_store_name.h"
#include "graphics/data_file_lookup.h"
#include "gui/menu_availability.h"
#include "links/link_drawing_open.h"
#include "links/link_picture_state.h"
#include "links/link_targets.h"
#include "links/pictures.h"

namespace {

// The frame drawings by frame number (the code's digit mod 4).
constexpr const char* kFrames[] = {"YVPIC_ZZ|JPG_PIC", "YVPIC_ZZ|JPG_PICN", "YVPIC_ZZ|JPG_PICT",
                                   "YVPIC_ZZ|JPG_PIC2"};
constexpr int kPlayOnce = 1;

// What a picture target's name says: "NAME??d.JPG" or "NAME?#d.JPG" picks
// frame d mod 4, a sound for d / 4 = 1, and "?#" a text beside it.
struct Picture_Name {
  std::string picture;  // the file shown
  std::string base;     // the name the sound and the text are found by
  int frame = 0, sound = 0;
  bool text = false;
};

bool pictureName(const std::string& used, Picture_Name& out) {
  std::size_t extension = 0;
  if (used.size() >= 4 && used[used.size() - 4] == '.') {
    extension = used.size() - 4;
  } else if (used.size() >= 5 && used[used.size() - 5] == '.') {
    extension = used.size() - 5;
  } else {
    return false;
  }
  out.picture = used;
  out.base = used.substr(0, extension);
  if (extension < 3) return true;
  const std::string suffix = used.substr(extension - 3, 3);
  const bool coded = (suffix.rfind("??", 0) == 0 || suffix.rfind("?#", 0) == 0) &&
                     std::isdigit(static_cast<unsigned char>(suffix[2]));
  if (!coded) return true;
  const int d = suffix[2] - '0';
  out.frame = d % 4;
  out.sound = d / 4;
  out.text = suffix[1] == '#';
  out.base = used.substr(0, extension - 3);
  out.picture = out.base + used.substr(extension);
  return true;
}

}  // namespace

void Show_Link_Picture(const std::string& target) {
  Picture_Name name;
  if (!pictureName(yv::usedText(target), name)) return;
  int width = 0, height = 0, status = 0;
  Load_Bitmap_File(name.picture, width, height, status);
  // A picture that cannot be measured is not framed: the frame would show
  // nothing (Load_Bitmap_File has told the user).
  if (status != yv::pictures::kLoaded || width <= 0 || height <= 0) return;
  Link_Picture_State = {yv::link_picture::kShown, width, height};
  Set_File_Prompt_Option(1);
  int opened = 1;
  Open_Link_Drawing(kFrames[name.frame], opened, Link_Origin::user);
  Set_File_Prompt_Option(0);
  if (opened == 0) {
    // The frame drawing is the program's own: it is not to be saved over.
    int grey = 1;
    yvEnableSaveOverwrite(grey);
    if (name.sound == 1) Play_Sound(name.base + ".WAV", kPlayOnce, 0);
    if (name.text) yv::link_targets::showTextFile(name.base + ".TXT");
  }
  Link_Picture_State.state = yv::link_picture::kNone;
}

void Load_Link_Bitmap(const std::string& file) {
  Link_Picture_State.state = yv::link_picture::kNone;
  std::string name = yv::fixedField(yv::usedText(file), yv::link_targets::kProgramChars);
  if (yv::usedText(name).empty()) return;
  int found = 0;
  ufexsa(name, found);
  if (found == kDataFileMissing) return;
  int width = 0, height = 0, status = 0;
  Load_Bitmap_File(yv::usedText(file), width, height, status);
  if (status != yv::pictures::kLoaded) return;
  Link_Picture_State = {yv::link_picture::kMeasured, width, height};
}
