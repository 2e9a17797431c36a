// The slide-show choice of the print or plot item: after a zoom to a hot
// link's target of a reference symbol or a bitmap, the target's slide show
// and its second list may be run, and their display settings set, until
// the user cancels or says the set-up is done.
#include <string>

#include "base/engine_reset.h"
#include "console/option_lists.h"
#include "console/typed_input.h"
#include "display/entity_drawing.h"
#include "display/slide_options.h"
#include "graphics/device_output.h"
#include "links/link_replacement.h"
#include "links/link_target_name.h"
#include "links/link_zoom.h"
#include "links/slide_show.h"
#include "links/slide_show_settings.h"
#include "symbols/symbol_classes.h"

YV_ENGINE_RECORD(Slide_Dialog_Fields_Record, Slide_Dialog_Fields);

namespace {
using namespace yv::slide_options;
constexpr int kItems = 4;
constexpr int kRunShow = 3801, kRunSecond = 3802, kDisplayButton = 3803, kSecondButton = 3804;
constexpr int kDisplayItem = 3, kSecondItem = 4;
// Symbol kinds above this are reference symbols and bitmaps.
constexpr int kPlainSymbolKinds = 2;

std::string trimmed(const std::string& s) {
  const std::size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

// The runs the user asked for; the second list only when offered.
void runChosen(const std::string& target, bool secondList, const double* values) {
  Slide_Show_Display.runWord = yv::roundedValue(values[0]);
  if (Slide_Show_Display.runWord != 0) Run_Slide_Show(target);
  if (!secondList) return;
  Slide_Second_List_Record& s = Slide_Second_List;
  s.runWord = yv::roundedValue(values[1]);
  if (s.runWord != 0) {
    s.activeWord = s.words[yv::second_list::kModeWord];
    Run_Slide_Second_List();
  } else {
    s.activeWord = 0;
  }
}
}  // namespace

void Slide_Show_Choice(const std::string& target, bool secondList) {
  const int codes[kItems] = {kWhole, secondList ? kWhole : 0, kButton, secondList ? kButton : 0};
  const int prompts[kItems] = {kRunShow, kRunSecond, kDisplayButton, kSecondButton};
  const double ranges[2 * kItems] = {kAnyLow, kAnyHigh, kAnyLow, kAnyHigh, 0, 0, 0, 0};
  for (;;) {
    Slide_Show_Display.runWord = 0;
    Slide_Second_List.activeWord = 0;
    Redraw_Picture();
    flushg();
    double* values = Slide_Dialog_Fields.choice;
    double shown[kItems] = {values[0], values[1], 0, 0};
    std::string texts[kItems];
    int result = 0;
    Option_Dialog(kChoiceTitle, kItems, codes, prompts, shown, texts, 1, ranges, result);
    if (result < 0) return;
    values[0] = shown[0];
    values[1] = shown[1];
    if (result == kDisplayItem) {
      Slide_Options_A();
      continue;
    }
    if (result == kSecondItem) {
      Slide_Options_B();
      continue;
    }
    runChosen(target, secondList, values);
    const int answer = Ask_Yes_No(kEndQuestion, Slide_Dialog_Fields.endAnswer);
    if (answer >= 0) Slide_Dialog_Fields.endAnswer = answer;
    if (answer == 1) return;
  }
}

void Link_Slide_Options() {
  if (Link_Zoom_State() != 1) return;
  const int symbol = Link_Zoom.symbol;
  if (Symbol_Kind(symbol) <= kPlainSymbolKinds) return;
  std::string target;
  int length = 0;
  Link_Target_Name(symbol, target, length);
  if (trimmed(target) == kLinkReplaceTarget) target = Link_Replacement.name;
  int namesSecondList = 0;
  std::string secondList;
  Read_Slide_Definition(target, namesSecondList, secondList);
  if (namesSecondList != 0) Slide_Second_List.name = secondList;
  Slide_Show_Choice(target, namesSecondList != 0);
}
