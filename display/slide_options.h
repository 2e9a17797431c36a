#pragma once
// The slide-show options of the print or plot item: when the view was
// zoomed to a hot link's target whose symbol is a reference symbol or a
// bitmap, the user may run the target's slide show and its second list, and
// set their display settings, before the output device is chosen.
#include <string>

// Runs only after a zoom to a link target of a reference symbol or a
// bitmap: reads the target's slide-show definition and offers the choice.
void Link_Slide_Options();
// The choice of dialog 3800 for the definition |target|, repeated until the
// user cancels it or confirms the end (question 787); the second list's
// items are offered only when the definition names one.
void Slide_Show_Choice(const std::string& target, bool secondList);
// The slide show's display settings (dialog 3803); 1 when cancelled.
int Slide_Options_A();
// The second list's display settings (dialog 3817); 1 when the label was
// chosen or the dialog cancelled, nothing stored then.
int Slide_Options_B();

// What the slide-show dialogs showed last: each starts from the values
// entered the time before. A drop-down holds the number of its text (the
// dialog gives it back negative).
struct Slide_Dialog_Fields_Record {
  double choice[4] = {1, 1, 0, 0};
  int endAnswer = 1;  // the last answer to question 787
  double display[9] = {1, 1, 0, 0, 1.0, 1, 1, 1, 0};
  double secondList[10] = {0, 1, 1, 0, 0, 1.0, 1, 1, 1, 0};
};
extern Slide_Dialog_Fields_Record Slide_Dialog_Fields;

namespace yv::slide_options {
inline constexpr int kChoiceTitle = 3800, kDisplayTitle = 3803, kSecondListTitle = 3817;
inline constexpr int kEndQuestion = 787;
// Option dialog item codes.
inline constexpr int kWhole = 2, kReal = 3, kList = 7, kButton = -6;
// The whole numbers take any value.
inline constexpr double kAnyLow = -999999, kAnyHigh = 999999;
inline constexpr double kSizeLow = 0.1, kSizeHigh = 10;
// The drop-downs both dialogs share: the transitions in and out (18 texts
// from message 3772) and the text font (20 texts from 3938).
inline constexpr int kTransitionIn = 3770, kTransitionOut = 3771, kFirstTransition = 3772,
                     kTransitions = 18;
inline constexpr int kTextFont = 3937, kFirstFont = 3938, kFonts = 20;
inline constexpr int kColourButton = 3825;
}  // namespace yv::slide_options

namespace yv {
// Shows a slide-show settings dialog until it ends by OK, cancel or
// another exit item; the colour button (item colourItem, from 1) opens the
// colour chooser and shows the dialog again. result as Option_Dialog's.
void runSlideSettingsDialog(int title, int count, const int* codes, const int* prompts,
                            double* values, const double* ranges, int colourItem, int& result);
// The rounded value and the rounded magnitude of a dialog value.
int roundedValue(double v);
int roundedMagnitude(double v);
}  // namespace yv
