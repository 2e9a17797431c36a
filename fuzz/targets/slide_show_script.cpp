// A slide-show script as the player reads it: its lines read from the file
// (at most 256 characters, no NUL), each classified, start labels split
// from the lines and skipped to, directives applied, steps collected into
// the picture list, and "~~REWIND" followed a few times. The sound of a
// "SOUND=" line has its options taken off but is not played (playing is
// the player's, and would wait its delay).
#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/fixed_text.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"
#include "links/picture_list.h"
#include "links/slide_show.h"
#include "links/slide_show_script.h"
#include "links/slideshow_state.h"
#include "links/sound_targets.h"

using namespace yv::slide_script;

namespace {

constexpr int kMostLines = 4000;
constexpr int kMostRewinds = 3;
constexpr std::size_t kLineChars = 256;

void check(bool condition) {
  if (!condition) std::abort();
}

void directive(const std::string& line) {
  const std::string text = line.substr(2);
  if (text.rfind("SOUND=", 0) == 0) {
    std::string name = yv::fixedField(text.substr(6), 256);
    int mode = 0, period = 0;
    Parse_Sound_Options(name, mode, period);
    check(name.size() == 256 && mode >= 0 && period >= 0);
    return;
  }
  Slideshow_Directive(text);
  check(Slide_Transition_List().size() <= 102);
  if (Slideshow_State.groupMode == -1) {  // the group is shown and ends
    Slideshow_State.groupMode = 0;
    Picture_List.count = 0;
  }
}

void step(const std::string& line) {
  // One folder level only: a step may name any folder of the system.
  Slideshow_State.subfolders = 0;
  Step_Kind kind = Step_Kind::Nothing;
  Collect_Slide_Step(line, kind);
  check(Picture_List.count >= 0 && Picture_List.count <= yv::picture_list::kEntries);
  if (Slideshow_State.groupMode != 1) Picture_List.count = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startFromClearedDrawing();
  Slideshow_State = Slideshow_State_Record{};
  Picture_List.count = 0;
  const std::string file = yv::fuzz::writeScratchFile("YSH_FUZZ.TXT", data, size);
  Slide_Script_File script;
  int status = 1;
  script.open(file, status);
  check(status == 0);
  std::string line, label;
  int skipping = 0, count = 0, rewinds = 0;
  for (int n = 0; n < kMostLines; ++n) {
    script.next(line, status);
    if (status != kLineRead) break;
    check(line.size() <= kLineChars && line.find('\0') == std::string::npos);
    // Each line also stands for a script name with a label.
    std::string fileName;
    int hasLabel = 0;
    Split_Start_Label(line, fileName, label, count, hasLabel);
    check(label.size() <= 20 && count >= 0 && fileName.size() <= line.size());
    switch (Classify_Script_Line(line, skipping)) {
      case Line_Kind::StartLabel: {
        int found = 0;
        Skip_To_Start_Label(script, label, count, found);
        break;
      }
      case Line_Kind::Rewind:
        if (++rewinds > kMostRewinds) n = kMostLines;
        script.rewind();
        break;
      case Line_Kind::Directive: directive(line); break;
      case Line_Kind::Step: step(line); break;
      default: break;
    }
  }
  check(status != kReadError || script.failed());
  const std::vector<int> list = Slide_Transition_List();
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  check(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
  Slideshow_State = Slideshow_State_Record{};
  Picture_List.count = 0;
  return 0;
}
