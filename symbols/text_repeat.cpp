#include "symbols/text_repeat.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/pen_settings.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "console/typed_input.h"
#include "database/journal.h"
#include "display/entity_drawing.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_commands.h"
#include "symbols/text_extents.h"
#include "symbols/text_input.h"
#include "symbols/text_settings.h"

using namespace yv::text_repeat;

namespace {

// The width of the text in the current settings (the character units made
// from them first).
double widthOf(const std::string& text) {
  Set_Text_Size(yv::textHeight());
  double W = 0, H = 0;
  Text_Extent(text, static_cast<int>(text.size()), W, H);
  return W;
}

// The composed text, empty when the composition ended.
std::string composed() {
  Prompt_Message(yv::text_command::kComposeMessage);
  std::string buffer;
  int length = 0, lastIndex = 0;
  Compose_Symbol_String(buffer, length, 0, lastIndex, 0, 0, 0);
  if (length <= 0) return {};
  return buffer.substr(0, static_cast<std::size_t>(length));
}

// Whether the copies take the new ratio (1), the difference as spacing
// (2), or keep the ratio and move the end point (0); -1 cancelled.
int howToFit() {
  const int change = Ask_Yes_No(kChangeRatio, 1);
  if (change != 0) return change;
  const int spacing = Ask_Yes_No(kIntoSpacing, 0);
  if (spacing != 0) return spacing < 0 ? -1 : 2;
  const int move = Ask_Yes_No(kMoveEnd, 1);
  return move == 1 ? 0 : -1;
}

// Repeats one text between two points; false when a question was cancelled.
bool repeatOne(const std::string& text) {
  const double first = widthOf(text.substr(0, 1)), last = widthOf(text.substr(text.size() - 1));
  const int centreFirst = Ask_Yes_No(kCentreFirst, 0);
  if (centreFirst < 0) return false;
  const int centreLast = Ask_Yes_No(kCentreLast, 0);
  if (centreLast < 0) return false;
  if (centreFirst == 1 || centreLast == 1) Show_Message(kCentredMessage);
  Prompt_Message(kPointsMessage);
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  int status = 0;
  Ask_Two_Points(x1, y1, z1, x2, y2, z2, status, 1);
  if (status >= 3) return false;
  const double d = std::hypot(x2 - x1, y2 - y1);
  if (d <= 0.0) return false;
  const double c = (x2 - x1) / d, s = (y2 - y1) / d;
  Set_Text_Scale(c, s, 0);
  // A first character centred on its point starts the text half its width
  // before it; a last one centred ends it half its width after.
  double L = d;
  double x = x1, y = y1;
  if (centreFirst == 1) {
    L += 0.5 * first;
    x -= 0.5 * first * c;
    y -= 0.5 * first * s;
  }
  if (centreLast == 1) L += 0.5 * last;
  int asked = 0;
  Ask_Int(kCountPrompt, 0, asked, -kMostRepetitions, kMostRepetitions, status);
  if (status != 0) return false;
  const double oldRatio = Text_Settings.widthRatio;
  const Repeat_Fit fit = Fit_Repeated_Text(L, widthOf(text), oldRatio, asked);
  if (asked <= 0) Show_Message_Int(kCountShown, fit.count);
  const int oneString = Ask_Yes_No(kOneString, 1);
  if (oneString < 0) return false;
  std::string placed = text;
  int copies = fit.count;
  if (oneString == 1) {
    if (static_cast<int>(text.size()) * fit.count > kLongestString) {
      Prompt_Message(kTooLong);
      return true;
    }
    placed.clear();
    for (int i = 0; i < fit.count; ++i) placed += text;
    copies = 1;
  }
  Show_Message_Real(kRatioShown, oldRatio);
  Show_Message_Real(kLengthShown, L);
  Show_Message_Real(kNewRatioShown, fit.ratio);
  const double oldSpacing = Text_Settings.spacing;
  if (std::fabs(fit.ratio - oldRatio) > kRatioTolerance) {
    const int how = howToFit();
    if (how < 0) return false;
    if (how == 1) Set_Text_Width_Ratio(fit.ratio);
    if (how == 2) {
      Text_Settings.spacing = Repeat_Spacing(oldRatio, fit.ratio);
      Show_Message_Real(kSpacingShown, oldSpacing);
      Show_Message_Real(kNewSpacingShown, Text_Settings.spacing);
    }
  }
  Journal_Step(0);
  const int length = static_cast<int>(placed.size());
  // Each copy starts where the one before ends; its insertion point lies
  // where its justification (of new texts) puts it along the copy.
  const double w = widthOf(placed);
  const int horizontal = Text_Settings.wanted.justification % 3;
  const double shift = horizontal == 1 ? w : horizontal == 2 ? 0.5 * w : 0.0;
  for (int i = 0; i < copies; ++i) {
    Text_Buffers.text.set(placed);
    int n = 0;
    const double along = i * w + shift;
    Add_Symbol_String(n, length, x + along * c, y + along * s, z1);
    if (n == 0) break;
  }
  if (oneString == 0) Show_Message_Int(kPlacedShown, copies);
  Set_Text_Width_Ratio(oldRatio);
  Text_Settings.spacing = oldSpacing;
  return true;
}

}  // namespace

Repeat_Fit Fit_Repeated_Text(double length, double textWidth, double ratio, int count) {
  Repeat_Fit fit;
  fit.count =
      count > 0
          ? count
          : std::max(1, static_cast<int>(std::lround(textWidth > 0.0 ? length / textWidth : 1.0)));
  fit.ratio = textWidth > 0.0 ? ratio * length / (fit.count * textWidth) : ratio;
  return fit;
}

double Repeat_Spacing(double oldRatio, double newRatio) {
  return oldRatio != 0.0 ? newRatio / oldRatio - 1.0 : 0.0;
}

void Repeat_Texts() {
  const double cosine = Text_Settings.cosine, sine = Text_Settings.sine;
  const double spacing = Text_Settings.spacing;
  if (spacing != 0.0) Show_Message(kSpacingMessage);
  // The copies are measured and fitted without spacing.
  Text_Settings.spacing = 0.0;
  for (;;) {
    const std::string text = composed();
    if (text.empty() || !repeatOne(text)) break;
  }
  Text_Settings.spacing = spacing;
  Set_Text_Scale(cosine, sine, 0);
}
