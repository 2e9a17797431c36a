// The picture player: the pictures of an animation, a walk-through or a
// fly-over shown again stretched over the drawing window, with repeat,
// stepping, passing over and pauses.
#include "solids/picture_player.h"

#include <string>

#include "base/fixed_text.h"
#include "base/units.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "display/picture_files.h"
#include "graphics/data_file_lookup.h"
#include "graphics/interrupt_polling.h"
#include "solids/animation_keys.h"
#include "solids/facet_cache.h"
#include "solids/picture_names.h"
#include "solids/picture_sequence.h"

namespace {

std::string trimmed(std::string_view t) { return yv::usedText(t); }

constexpr int kTitle = 4088, kPictureMessage = 2956, kFinished = 2969;
constexpr int kCannotShow = 2940, kInputOutputError = 100;
constexpr int kSilentStatus = 9, kCannotShowStatus = 2;
constexpr int kItems = 6;
constexpr int kPrompts[kItems] = {2950, 3507, 3508, 2951, 2952, 2936};
constexpr int kCheck = 1, kWhole = 2, kReal = 3;
constexpr int kKinds[kItems] = {kCheck, kCheck, kWhole, kWhole, kWhole, kReal};
constexpr double kRanges[2 * kItems] = {0, 1, 0, 1, 1, 999, 0, 998, 0, 999, 0, 3600};

bool askOptions(Picture_Sequence_Options& o) {
  double values[kItems] = {0, 0, 2, 0, 10, 0};
  std::string texts[kItems];
  int result = 0;
  Option_Dialog(kTitle, kItems, kKinds, kPrompts, values, texts, 1, kRanges, result);
  if (result < 0) return false;
  o.repeat = values[0] != 0.0 ? 1 : 0;
  o.waitKey = values[1] != 0.0 ? 1 : 0;
  o.goOnWith = static_cast<int>(values[2]);
  o.passOver = static_cast<int>(values[3]);
  o.missingEnd = static_cast<int>(values[4]);
  o.pauseTenths = static_cast<int>(values[5] * 10.0 + (values[5] < 0 ? -0.5 : 0.5));
  return true;
}

// The full name of picture n: completed with the work folder.
std::string pictureName(const std::string& first, int n) {
  return yv::picture_files::inWorkFolder(Picture_File_Name(first, n));
}

bool exists(const std::string& name) {
  int found = 0;
  File_Exists(name, found);
  return found != 0;
}

// The first picture where it is found: as named in the work folder, else
// where the data file lookup finds it; empty when it is nowhere.
std::string findFirst(const std::string& first) {
  std::string name = pictureName(first, 1);
  if (exists(name)) return name;
  std::string field = first;
  field.resize(256, ' ');
  int status = 0;
  ufexsa(field, status);
  if (status == kDataFileMissing) return {};
  name = trimmed(Found_File_Paths.fullPath);
  return exists(name) ? name : std::string{};
}

bool show(const std::string& name, int n, bool first) {
  Show_Message_Int(kPictureMessage, n);
  const int status = yv::picture_files::showPictureFit(name, first);
  if (status == 0) return true;
  if (status == kCannotShowStatus)
    Show_Message_Text(kCannotShow, name, static_cast<int>(name.size()));
  else if (status != kSilentStatus)
    Show_Message_Text(kInputOutputError, name, static_cast<int>(name.size()));
  return false;
}

void finish() {
  Mark_3D_Facets_Stale();
  Reset_3D_Facet_Cache();
  Select_Output_Area(yv::area::kDrawingArea);
  Show_Message(kFinished);
  int on = 0;
  Set_Interrupt_Off(on);
}

}  // namespace

void Play_Animation_Pictures(const std::string& firstPicture) {
  int on = 0;
  Set_Interrupt_Off(on);
  const std::string first = trimmed(firstPicture);
  Picture_Sequence_Options options;
  if (first.empty() || findFirst(first).empty() || !askOptions(options)) {
    finish();
    return;
  }
  Clear_Output_Area(Get_Output_Area());
  // Later pictures are looked for beside the first one where it was found.
  const std::string found = findFirst(first);
  Picture_Sequence_Steps steps;
  steps.show = [&](int n, bool firstCall) {
    return show(n == 1 ? found : Picture_File_Name(found, n), n, firstCall);
  };
  steps.exists = [&](int n) { return exists(Picture_File_Name(found, n)); };
  steps.waitStep = [] {
    int r = 0;
    Wait_Key_Step(r);
    return r;
  };
  steps.interrupted = [] {
    int r = 0;
    Check_Key_Interrupt(r);
    return r == 1;
  };
  steps.pause = [](int tenths) {
    int n = tenths;
    Pause_For_Key(n);
    return false;
  };
  Run_Picture_Sequence(options, steps);
  finish();
}
