// Draw > Animations > Moving Parts: the animation dialog, its keyframe
// editor and replays, and one run of the frames with its closing steps.
#include <cmath>
#include <string>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "display/entity_drawing.h"
#include "files/animation_run.h"
#include "graphics/input_state.h"
#include "gui/bar_fields.h"
#include "graphics/interrupt_polling.h"
#include "graphics/pen_attributes.h"
#include "graphics/kernel_aliases.h"
#include "solids/animation_command.h"
#include "solids/animation_commands.h"
#include "solids/hidden_line_view.h"
#include "solids/picture_player.h"

namespace {

namespace an = yv::animation;

constexpr int kTitle = 3599, kItems = 12;
constexpr int kPrompts[kItems] = {2977, 2949, 2984, 1525, 2933, 2931,
                                  2936, 2937, 2938, 3507, 3509, 3510};
// Item 1 a button that ends the dialog; 6 a whole number, 7 a real.
constexpr int kKinds[kItems] = {-6, 1, 1, 1, 1, 2, 3, 1, 1, 1, 1, 1};
// Items count from 1 while the arrays count from 0, so each lookup takes one off. The editor's
// number is also the dialog result that its button gives.
constexpr int kEditor = 1, kRepeat = 2, kOneFewer = 3, kHiddenLine = 4, kModelEveryFrame = 5,
              kFramesPerUnit = 6, kFrameTime = 7, kWriteFiles = 8, kReplay = 9, kWaitKey = 10,
              kPutBack = 11, kTrails = 12;
constexpr int kReplayQuestion = 740, kModelFilesQuestion = 748, kEndedMessage = 3511,
              kPutBackQuestion = 3509, kDoneMessage = 2994;
constexpr const char* kList = "ANIRFS\\ANIRS.KYM";
constexpr const char* kPictures = "ANIRFS\\ANIRS.SHA";

}  // namespace

// The answers of the animation dialog, kept for its next showing.
struct Animation_Dialog_Record {
  // At first, item 6 gives 3 frames per unit and item 11 puts the symbols back; the rest are off
  // or zero.
  double values[kItems] = {0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0};
};
YV_ENGINE_RECORD(Animation_Dialog_Record, Animation_Dialog);
YV_ENGINE_RECORD(Animation_Closing, Animation_Close);

namespace {

bool item(int i) { return Animation_Dialog.values[i - 1] != 0.0; }

// The dialog's result: 0 OK, 1 the keyframe editor, -1 cancelled.
int showDialog() {
  // The values are edited in place, so a setting outlives the dialog. Only file writing and replay
  // are cleared, and have to be chosen again at each showing.
  double* v = Animation_Dialog.values;
  v[kWriteFiles - 1] = 0;
  v[kReplay - 1] = 0;
  if (Hidden_Line_Run.displayFlag != 0) v[kHiddenLine - 1] = 1;
  std::string texts[kItems];
  for (std::string& t : texts) t = "  ";
  // A low and a high limit per item: 1 to 999 lands on item 6 (positions 10 and 11) and 0 to 1000
  // on item 7.
  const double ranges[2 * kItems] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 999, 0, 1000};
  int result = 0;
  Option_Dialog(kTitle, kItems, kKinds, kPrompts, v, texts, 1, ranges, result);
  return result;
}

an::Run_Options runOptions() {
  an::Run_Options o;
  o.oneFewer = item(kOneFewer);
  o.framesPerUnit = std::max(1, static_cast<int>(Animation_Dialog.values[kFramesPerUnit - 1]));
  // Tenths, rounded half away from zero.
  o.frameTenths = static_cast<int>(std::lround(Animation_Dialog.values[kFrameTime - 1] * 10.0));
  o.modelEveryFrame = item(kModelEveryFrame);
  o.repeat = item(kRepeat);
  o.waitForKey = item(kWaitKey);
  o.putBack = item(kPutBack);
  o.trails = item(kTrails);
  return o;
}

std::string inWork(const char* name) {
  std::string path = yv::workDir() + name;
  return path;
}

void replay() {
  if (Ask_Yes_No(kReplayQuestion, 1) == 1)
    Start_Viewer_On_List(inWork(kList));
  else
    Play_Animation_Pictures(inWork(kPictures));
}

// One run; false when the dialog is to be shown again.
bool runAnimation() {
  // Nothing has been changed yet while the questions are asked, so a return up to here needs no
  // undoing. A repeating run writes no files, whatever item 8 says.
  const an::Run_Options o = runOptions();
  an::Frame_Output output = an::Frame_Output::Shown;
  std::string base;
  if (item(kWriteFiles) && !o.repeat) {
    const int answer = Ask_Yes_No(kModelFilesQuestion, 1);
    if (answer < 0) return false;
    output = answer == 1 ? an::Frame_Output::Models : an::Frame_Output::Pictures;
    base = an::openFrameBase(output);
    if (base.empty()) return false;
  }
  int off = 1;
  // From here each return first passes 0 to this call, or interrupts would stay off after the
  // command.
  Set_Interrupt_Off(off);
  const int hidden = Hidden_Line_Run.displayFlag;
  // The hidden-line flag is lent to the collecting step alone and put back at once, so the
  // dialog's choice does not outlast it.
  Hidden_Line_Run.displayFlag = item(kHiddenLine) ? 1 : 0;
  an::Run_Symbols run;
  const int status = an::collectRun(o.framesPerUnit, run);
  Hidden_Line_Run.displayFlag = hidden;
  // The status doubles as the message number. True is returned although nothing ran, which ends
  // the command instead of showing the dialog again.
  if (status != 0) {
    Show_Message(status);
    an::restoreRun();
    off = 0;
    Set_Interrupt_Off(off);
    return true;
  }
  // Motion records alone do not make a run: without a keyframed symbol the dialog comes back.
  if (run.keyframed.empty()) {
    off = 0;
    Set_Interrupt_Off(off);
    return false;
  }
  // Drawing trails changes the current pen and colour, so both are kept here and set again after
  // the frames.
  int pen = 0, lineType = 0;
  Get_Pen_And_Line_Type(pen, lineType);
  Animation_Close.modelEveryFrame = o.modelEveryFrame;
  const int frames = an::runFrames(run, o, output, base);
  off = 0;
  Set_Interrupt_Off(off);
  Set_Pen_By_Index(pen);
  Set_Colour_Code(lineType);
  bool putBack = o.putBack;
  if (!putBack) {
    Show_Message(kEndedMessage);
    putBack = Ask_Yes_No(kPutBackQuestion, 1) == 1;
  }
  if (putBack) an::restoreRun();
  // This follows the put-back so that the redraw shows the final placements, and precedes the
  // clearing of the flag, which it reads to decide whether to redraw.
  Animation_End_Redraw();
  Animation_Close.modelEveryFrame = false;
  // The count is the highest frame reached, so a run stopped early lists just the frames it got
  // to. A dialog time of 0.25 rounds to 3 tenths and is passed as 30.
  if (output == an::Frame_Output::Models)
    Write_Animation_List(base, static_cast<int>(base.size()), frames, o.frameTenths * 10);
  return true;
}

}  // namespace

void Animation_End_Redraw() {
  Reset_Pen_Cache();
  Show_Message(kDoneMessage);
  if (!Animation_Close.modelEveryFrame) Redraw_Picture();
}

// Holds the gesture lock for the whole command; the ways out of the loop are breaks, so that the
// unlocking at the end is reached. The editor and an unfinished run lead back to the dialog.
void Animation_Command() {
  int lock = 1;
  set_gesture_lock(lock);
  for (;;) {
    const int result = showDialog();
    if (result < 0) {
      dlgCloseOptionDialogs();
      break;
    }
    // The dialog leaves the drawing window to the editor, the replay or the run.
    dlgCloseOptionDialogs();
    if (result == kEditor) {
      Edit_Keyframes(std::max(1, static_cast<int>(Animation_Dialog.values[kFramesPerUnit - 1])));
      continue;
    }
    if (item(kReplay)) {
      replay();
      break;
    }
    if (runAnimation()) break;
  }
  lock = 0;
  set_gesture_lock(lock);
}
