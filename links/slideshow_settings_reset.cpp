// The settings a slide show starts from: the reset values, or, when the
// show asks for them, the answers of the settings dialog, which it offers
// again the next time.
#include <cmath>
#include <string>

#include "console/option_lists.h"
#include "links/hot_link_mode.h"
#include "links/presentation_settings.h"
#include "links/screen_transitions.h"
#include "links/slide_show_script.h"
#include "links/slide_show_settings.h"
#include "links/slideshow_state.h"

using yv::slideshow::kDialogItems;

namespace {

constexpr int kTitle = 3448;
constexpr int kLabels[kDialogItems] = {3449, 3450, 3451, 3452, 3453, 3454, 3455,
                                       3456, 3457, 3458, 3459, 3460, 3462};
constexpr int kWhole = 2, kCheck = 1;
constexpr int kKinds[kDialogItems] = {kWhole, kCheck, kCheck, kCheck, kCheck, kCheck, kCheck,
                                      kCheck, kCheck, kCheck, kCheck, kCheck, kWhole};
// The delays in whole seconds; a hundred times the largest still fits a
// delay word.
constexpr double kMostSeconds = 99999;
// The answers in the order of the items.
enum Item {
  kStepDelay,
  kTextAssociation,
  kTextBox,
  kSoundAssociation,
  kPictureTitle,
  kTitleBox,
  kTitleWithFolder,
  kCounterLine,
  kKeyHelpLine,
  kSubfolders,
  kRandomTransition,
  kLoop,
  kSoundDelay
};
constexpr int kHundredths = 100;
constexpr int kNoHandPause = 5;
constexpr double kHandFactor = 15.0;
constexpr int kHandMode = -1;
// Without the dialog: the answers the settings are put back to.
constexpr int kResetAnswers[kDialogItems] = {3, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0};

void blank(std::string& text) { text.assign(text.empty() ? 256 : text.size(), ' '); }

// What every reset puts back, asked or not.
void resetRunningSettings() {
  Slideshow_State_Record& s = Slideshow_State;
  Slideshow_Presentation_Record& p = Slideshow_Presentation;
  p.autoHand = 0;
  p.handPause = kNoHandPause;
  blank(s.prefix);
  blank(s.extraStatusLine);
  p.speedFactor = 1.0;
  p.handFactor = kHandFactor;
  p.handMode = kHandMode;
  Presentation_State.transitionSpeedStep = 0;
  s.onlyWithText = 0;
  s.folderOverride = 0;
  for (std::string* t : {&s.handPosition, &s.handStart, &s.handSpecial, &s.handIconMacro,
                         &p.autoPosition, &p.handIcon, &Transition_Zoom_Box.text})
    blank(*t);
  s.autoCount = 0;
  s.stopOnSub = 0;
}

// The settings the answers give, all but the step delay.
void takeAnswers(const int (&a)[kDialogItems]) {
  Slideshow_State_Record& s = Slideshow_State;
  const auto on = [&](Item i) { return a[i] != 0 ? 1 : 0; };
  s.textAssociation = on(kTextAssociation);
  Slide_Frame_Setting = on(kTextBox);
  s.soundAssociation = on(kSoundAssociation);
  s.pictureTitle = on(kPictureTitle);
  s.titleBox = on(kTitleBox);
  s.titleWithFolder = on(kTitleWithFolder);
  s.counterLine = on(kCounterLine);
  s.keyHelpLine = on(kKeyHelpLine);
  s.subfolders = on(kSubfolders);
  s.stepEffect = on(kRandomTransition);  // 1: a random motion, 0: the drawing's effect
  s.loop = on(kLoop);
  s.soundDelay = kHundredths * a[kSoundDelay];
}

// Shows dialog 3448 with its last answers; false when it was cancelled.
bool askSettings() {
  int(&answers)[kDialogItems] = Slideshow_State.dialogAnswers;
  double values[kDialogItems];
  std::string texts[kDialogItems];
  double ranges[2 * kDialogItems] = {};
  for (int i = 0; i < kDialogItems; ++i) values[i] = answers[i];
  for (const Item whole : {kStepDelay, kSoundDelay}) ranges[2 * whole + 1] = kMostSeconds;
  int result = 0;
  Option_Dialog(kTitle, kDialogItems, kKinds, kLabels, values, texts, 1, ranges, result);
  if (result < 0) return false;
  for (int i = 0; i < kDialogItems; ++i) {
    const double v = std::round(values[i]);
    answers[i] = kKinds[i] == kCheck ? (v != 0.0 ? 1 : 0) : static_cast<int>(v);
  }
  return true;
}

}  // namespace

void Reset_Slideshow_Settings(int& cancelled) {
  cancelled = 0;
  resetRunningSettings();
  if (Slide_Show_Display.runWord == 0) {
    takeAnswers(kResetAnswers);
    Slideshow_State.stepDelay = kHundredths * kResetAnswers[kStepDelay];
    return;
  }
  takeAnswers(Slideshow_State.dialogAnswers);
  if (!askSettings()) {
    cancelled = 1;
    return;
  }
  takeAnswers(Slideshow_State.dialogAnswers);
  Slideshow_State.stepDelay = kHundredths * Slideshow_State.dialogAnswers[kStepDelay];
}
