// Picture targets: the picture shown in one of the picture frame drawings
// of YVPIC_ZZ.DTA, with its sound and its text where the name's code asks
// for them; and the measure of a picture for KIRN programs.
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "console/drawing_store_name.h"
#include "graphics/data_file_lookup.h"
#include "gui/menu_availability.h"
#include "links/link_drawing_open.h"
#include "links/link_picture_state.h"
#include "links/link_targets.h"
#include "links/picture_target_name.h"
#include "links/pictures.h"

namespace {

// The frame drawings by frame number (the code's digit mod 4). The store
// is the installation's own, named by its path, so that no YVPIC_ZZ.DTA of
// the current folder takes its place.
constexpr const char* kFrameStore = "YVPIC_ZZ.DTA";
constexpr const char* kFrames[] = {"JPG_PIC", "JPG_PICN", "JPG_PICT", "JPG_PIC2"};
constexpr int kPlayOnce = 1;

}  // namespace

void Show_Link_Picture(const std::string& target) {
  yv::link_targets::Picture_Name name;
  if (!yv::link_targets::pictureName(yv::usedText(target), name)) return;
  int width = 0, height = 0, status = 0;
  Load_Bitmap_File(name.picture, width, height, status);
  // A picture that cannot be measured is not framed: the frame would show
  // nothing (Load_Bitmap_File has told the user).
  if (status != yv::pictures::kLoaded || width <= 0 || height <= 0) return;
  Link_Picture_State = {yv::link_picture::kShown, width, height};
  Set_File_Prompt_Option(1);
  int opened = 1;
  Open_Link_Drawing(yv::installDir() + kFrameStore + "|" + kFrames[name.frame], opened,
                    Link_Origin::user);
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
