// The slide show of a script or of the current folder: its passes over the
// script's lines, each step shown as it comes (or a group at its end), and
// the show's end in every case, also after Escape, a stop or a read error.
#include <string>

#include "base/fixed_text.h"
#include "base/text_case.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "graphics/interrupt_polling.h"
#include "links/drawing_name_slots.h"
#include "links/hot_link_mode.h"
#include "links/link_history.h"
#include "links/picture_list.h"
#include "links/slide_show.h"
#include "links/slide_show_script.h"
#include "links/slide_show_steps.h"
#include "links/slideshow_keys.h"
#include "links/slideshow_player.h"
#include "links/slideshow_state.h"
#include "links/sound_targets.h"

namespace {

using yv::slide_script::Line_Kind;
using yv::slide_script::Step_Kind;

constexpr int kSaveSlotFive = 41, kRestoreSlotFive = 42;
constexpr int kRestoreHistory = 12;
constexpr const char* kFolderStep = "$$CURDIR$$";
// A pass that shows nothing and starts again would go round for ever:
// after this many passes in a row that showed no entry, the show ends.
constexpr int kEmptyPassLimit = 2;

constexpr int kFirstPrintable = 32, kLastPrintable = 127;

Slideshow_State_Record& st() { return Slideshow_State; }
bool stopped() { return yv::macroWord(yv::kMacroInterruptLatch) != 0; }

enum class Pass_End { rewind, end };

class Show_Run {
 public:
  Show_Run(Slide_Script_File& script, const std::string& label, int count, bool hasLabel,
           bool folderMode)
      : script_(script),
        label_(label),
        count_(count),
        hasLabel_(hasLabel),
        folderMode_(folderMode) {}

  void run() {
    for (int empty = 0; empty < kEmptyPassLimit;) {
      ++st().pass;
      st().step = 0;
      skipping_ = 0;
      acted_ = false;
      const Pass_End end = pass();
      if (end == Pass_End::end) return;
      empty = acted_ ? 0 : empty + 1;
      if (!folderMode_) script_.rewind();
      Keep_Drawing_Name(kRestoreSlotFive);
    }
  }

 private:
  // One pass: the lines until the end of the script, a rewind or the end of
  // the show.
  Pass_End pass() {
    for (bool folderLineRead = false;;) {
      if (escapeTyped()) return Pass_End::end;
      if (st().autoCount != 0 && st().stepTotal == 0 && !folderMode_) {
        if (!preCount()) return Pass_End::end;
      }
      std::string line;
      if (folderMode_) {
        if (folderLineRead) return st().loop != 0 ? Pass_End::rewind : Pass_End::end;
        line = kFolderStep;
        folderLineRead = true;
      } else {
        int status = yv::slide_script::kLineRead;
        script_.next(line, status);
        if (status == yv::slide_script::kEndOfScript)
          return st().loop != 0 ? Pass_End::rewind : Pass_End::end;
        // A read error has been told by the reader (naming the script).
        if (status != yv::slide_script::kLineRead) return Pass_End::end;
      }
      const Line_Kind kind = Classify_Script_Line(line, skipping_);
      if (kind == Line_Kind::StartLabel && hasLabel_) {
        if (!skipToLabel()) return Pass_End::end;
        continue;
      }
      int word = 0;
      Check_Interrupt(word);
      if (word != 0 || stopped()) return Pass_End::end;
      switch (kind) {
        case Line_Kind::Rewind: return Pass_End::rewind;
        case Line_Kind::Directive: directive(line); break;
        case Line_Kind::Step:
          if (!step(line)) return Pass_End::end;
          if (folderMode_) return st().loop != 0 ? Pass_End::rewind : Pass_End::end;
          break;
        default: break;
      }
      if (stopped()) return Pass_End::end;
    }
  }

  // A new Escape typed before a line ends the show; the speed keys apply.
  bool escapeTyped() {
    yv::slideshow::readTypedKey();
    Slideshow_Speed_Keys();
    if (!yv::slideshow::newKeyWaits()) return false;
    if (st().currentKey != yv::slideshow::kEscapeKey) return false;
    yv::slideshow::keyHandled();
    yv::macroWord(yv::kMacroInterruptLatch) = 1;
    return true;
  }

  // Counts the steps of the script up to "~~REWIND" or its end; false when
  // there are none (the show ends).
  bool preCount() {
    script_.rewind();
    int skipping = 0, total = 0;
    for (;;) {
      std::string line;
      int status = yv::slide_script::kLineRead;
      script_.next(line, status);
      if (status == yv::slide_script::kEndOfScript) break;
      if (status != yv::slide_script::kLineRead) return false;
      const int first = line.empty() ? 0 : static_cast<unsigned char>(line.front());
      const Line_Kind kind = Classify_Script_Line(line, skipping);
      if (kind == Line_Kind::Rewind) break;
      if (kind == Line_Kind::StartLabel && hasLabel_) {
        int found = 0;
        Skip_To_Start_Label(script_, label_, count_, found);
        if (found == 0) break;
        continue;
      }
      if (kind == Line_Kind::Step && first >= kFirstPrintable && first <= kLastPrintable) ++total;
    }
    st().stepTotal = total;
    if (total == 0) return false;
    script_.rewind();
    Keep_History_Words(kRestoreHistory);
    return true;
  }

  // At "##START": on to the label; at the script's end the show ends unless
  // a step total was counted (the script then plays from its start).
  bool skipToLabel() {
    int found = 0;
    Skip_To_Start_Label(script_, label_, count_, found);
    if (found != 0) return true;
    if (st().stepTotal == 0) return false;
    script_.rewind();
    Keep_History_Words(kRestoreHistory);
    return true;
  }

  void directive(const std::string& line) {
    Slideshow_Directive(line.substr(2));
    if (st().groupMode != -1) return;
    acted_ = acted_ || Picture_List.count > 0;
    Play_Picture_List();
    endOfList(true);
    st().groupMode = 0;
  }

  // false when the show is to end.
  bool step(const std::string& text) {
    // The expansion keeps the width of its field: a whole name's width.
    std::string line = yv::fixedField(text, yv::slideshow::kTextChars);
    Expand_Curdir_Placeholder(line);
    Presentation_State.lastLinkTransition = st().stepEffect;
    if (st().stepEffect < 0) Presentation_State.transitionOverride = 1;
    ++st().step;
    Step_Kind kind = Step_Kind::Nothing;
    Collect_Slide_Step(yv::usedText(line), kind);
    if (st().groupMode != 1) {
      acted_ = acted_ || Picture_List.count > 0;
      Play_Picture_List();
      endOfList(kind != Step_Kind::Drawing);
    }
    return !stopped();
  }

  static void endOfList(bool resetEntries) {
    st().randomCount = 0;
    if (resetEntries) st().firstEntry = st().increment = 1;
    Picture_List.count = 0;
  }

  Slide_Script_File& script_;
  const std::string label_;
  const int count_;
  const bool hasLabel_, folderMode_;
  int skipping_ = 0;
  bool acted_ = false;
};

bool isFolderName(const std::string& name) {
  const std::string used = yv::upperCase(yv::usedText(name));
  return used == "YSH_CURDIR.TXT" || used == "YSH#CURDIR.TXT";
}

}  // namespace

void Run_Slide_Show(const std::string& name) {
  if (Is_Slideshow_Running() != 0) return;
  Keep_Drawing_Name(kSaveSlotFive);
  std::string fileName, label;
  int count = 0, hasLabel = 0;
  Split_Start_Label(yv::usedText(name), fileName, label, count, hasLabel);
  const bool folderMode = isFolderName(fileName);
  Slide_Script_File script;
  if (!folderMode) {
    int status = 0;
    script.open(yv::usedText(fileName), status);
    if (status != 0) return;
  }
  int cancelled = 0;
  Reset_Slideshow_Settings(cancelled);
  yv::slideshow::Show_Start kept;
  if (cancelled != 0 || !yv::slideshow::startShow(kept)) {
    script.close();
    return;
  }
  Show_Run(script, label, count, hasLabel != 0, folderMode).run();
  script.close();
  yv::slideshow::endShow(kept);
}
