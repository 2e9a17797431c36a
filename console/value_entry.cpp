/*
 * Turns typed text and points picked in the drawing into coordinates, lengths, angles and other
 * real values. A typed point is cut into option letters and fields, each field is evaluated, and
 * the fields are then combined as Cartesian, polar or bearing values and taken to world axes. One
 * static record keeps the current point, the default height and the last accepted line, so the
 * first two must be set before a prompt that relies on them. The distance and angle prompts switch
 * to picked points when the typed answer asks for it.
 */
#include "console/value_entry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

#include "attributes/expression_evaluator.h"
#include "attributes/variable_table.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/conversions.h"
#include "console/drawing_settings.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "geometry/local_axes.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "console/typed_input.h"

namespace {

constexpr int kPointPrompt = 906;
// Points given to measure a value are not stored in the drawing.
constexpr int kMeasureOnly = 1;
constexpr int kCursorHint = 1203;
constexpr int kBadField = 92;
constexpr int kTooManyFields = 102;
constexpr int kMeasureTitle = 1763;
constexpr int kMeasureFirst = 2194;
constexpr int kMeasureCount = 25;
constexpr int kInputLine = 80;
constexpr int kFeetAndInches = 5;
constexpr double kDegree = std::numbers::pi / 180.0;

struct PointEntry {
  std::string line = std::string(kInputLine, ' ');
  double currentX = 0.0, currentY = 0.0, currentZ = 0.0;
  double defaultHeight = 0.0;
  std::string cursorText;
};

PointEntry& entry() {
  static PointEntry e;
  return e;
}

struct Fields {
  bool relative = false, polar = false, global = false, bearing = false, m = false;
  std::vector<std::string> texts;
  bool tooMany = false;
};

bool isSeparator(char c) { return c == ' ' || c == ','; }

std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Option letters count in either case and any order, and the first other character, even a blank,
// ends them: "rp10,45" gives relative, polar and the fields 10 and 45.
Fields split(const std::string& text) {
  Fields f;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  // Option letters before the first field.
  for (; i < text.size(); ++i) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    if (c == 'R')
      f.relative = true;
    else if (c == 'P')
      f.polar = true;
    else if (c == 'G')
      f.global = true;
    else if (c == 'B')
      f.bearing = f.relative = true;
    else if (c == 'M')
      f.m = true;
    else
      break;
  }
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size()) break;
    // The end-of-text test comes first, so trailing blanks after a third field do not count as a
    // fourth.
    if (f.texts.size() == 3) {
      f.tooMany = true;
      break;
    }
    std::size_t j = i;
    while (j < text.size() && !isSeparator(text[j])) ++j;
    f.texts.push_back(text.substr(i, j - i));
    i = j;
    while (i < text.size() && text[i] == ' ') ++i;
    // One comma is consumed per field, so a doubled comma makes an empty field: "1,,3" splits into
    // "1", "" and "3". A trailing comma adds none.
    if (i < text.size() && text[i] == ',') ++i;
  }
  return f;
}

// d:m:s or d:m: degrees, minutes below 60, seconds below 60.
bool degreesMinutes(const std::string& field, double& value) {
  const std::size_t first = field.find(':');
  if (first == std::string::npos) return false;
  const std::size_t second = field.find(':', first + 1);
  const std::string d = field.substr(0, first);
  const std::string m = second == std::string::npos ? field.substr(first + 1)
                                                    : field.substr(first + 1, second - first - 1);
  const std::string s = second == std::string::npos ? std::string() : field.substr(second + 1);
  if (d.size() > 8) return false;
  int degrees = 0, dstatus = 0;
  // The sign is read from the text because an integer zero carries none: -0:30 has to become -0.5.
  const bool negative = !d.empty() && d[0] == '-';
  Digits_To_Int(d, static_cast<int>(d.size()), degrees, dstatus);
  if (dstatus != 0 && !d.empty()) return false;
  double minutes = 0.0, seconds = 0.0;
  if (!yv::readReal(m, minutes) || !yv::readReal(s, seconds)) return false;
  if (minutes < 0.0 || minutes >= 60.0 || seconds < 0.0 || seconds >= 60.0) return false;
  // The parts are summed without sign and the sign is applied last, so minutes and seconds move
  // away from zero with the degrees: 10:30:36 is 10 + 0.5 + 0.01 = 10.51, and -10:30 is -10.5.
  const double magnitude = std::abs(degrees) + minutes / 60.0 + seconds / 3600.0;
  value = negative ? -magnitude : magnitude;
  return true;
}

// Tries the cheapest reading first: a plain real, then the colon form for angles, then feet and
// inches, and last an expression. A field with a colon or a foot tick that fails its own form is
// rejected and does not go on to the evaluator. colonForm tells the caller that the value is
// already in decimal degrees.
bool fieldValue(const std::string& field, bool angleField, double& value, bool& colonForm) {
  colonForm = false;
  int status = 0;
  Parse_Real_Checked(field, value, status);
  if (status == 0) return true;
  if (angleField && field.find(':') != std::string::npos) {
    colonForm = true;
    return degreesMinutes(field, value);
  }
  if (yv::currentUnit() == kFeetAndInches) {
    const std::size_t tick = field.find('\'');
    if (tick != std::string::npos) {
      double feet = 0.0, inches = 0.0;
      if (yv::readReal(field.substr(0, tick), feet) &&
          yv::readReal(field.substr(tick + 1), inches)) {
        // The result is in inches: 5'6 gives 12 x 5 + 6 = 66.
        value = 12.0 * feet + inches;
        return true;
      }
      return false;
    }
  }
  Evaluate_Value_Text(field, static_cast<int>(field.size()), value, status);
  return status == 0;
}

// Packed degrees D.MMSS.
bool packedDegrees(double b, double& degrees) {
  // 45.3015 splits into 45 and a rest of 30.15, then 30 minutes and 15 seconds, giving about
  // 45.5042. The added 0.005 stops binary rounding from turning 30 into 29. Fractions of a second
  // are dropped, and 45.60 fails because its minutes reach 60.
  const double magnitude = std::fabs(b);
  const double d = std::trunc(magnitude);
  const double rest = (magnitude - d) * 100.0;
  const double mm = std::trunc(rest + 0.005);
  const double ss = std::trunc((rest - mm) * 100.0 + 0.005);
  if (mm >= 60.0 || ss >= 60.0) return false;
  degrees = d + mm / 60.0 + ss / 3600.0;
  if (b < 0) degrees = -degrees;
  return true;
}

bool pointFromFields(const Fields& f, double& x, double& y, double& z) {
  // Fields that were not typed keep these starting values, so a two-field answer takes its third
  // value from the default height.
  std::array<double, 3> v = {0.0, 0.0, entry().defaultHeight};
  bool colon[3] = {false, false, false};
  for (std::size_t i = 0; i < f.texts.size(); ++i) {
    const bool angleField = (f.polar && i == 1) || (f.bearing && i == 0);
    if (!fieldValue(f.texts[i], angleField, v[i], colon[i])) return false;
  }
  x = v[0];
  y = v[1];
  z = v[2];
  // A bearing is typed angle first, distance second, and runs clockwise from the y axis, hence 90
  // - b: bearing 90 with distance 10 gives x = 10, y = 0. Polar input is the other way round,
  // distance first, with the angle counter-clockwise from x. Bearing wins when both are set.
  if (f.bearing) {
    double b = v[0];
    if (!colon[0] && !packedDegrees(v[0], b)) return false;
    x = v[1] * std::cos((90.0 - b) * kDegree);
    y = v[1] * std::sin((90.0 - b) * kDegree);
  } else if (f.polar) {
    x = v[0] * std::cos(v[1] * kDegree);
    y = v[0] * std::sin(v[1] * kDegree);
  }
  // Typed values are local coordinates unless G was given; a relative
  // answer counts from the current point as the local axes see it.
  if (f.relative) {
    double cx = entry().currentX, cy = entry().currentY, cz = entry().currentZ;
    // With G the current point stays in world axes, matching the final conversion that is skipped
    // too. Without it the offset is added along the local axes and the sum is converted once.
    if (!f.global) World_To_Local(cx, cy, cz);
    x += cx;
    y += cy;
    z += cz;
  }
  if (!f.global) Local_To_World(x, y, z);
  return true;
}

}  // namespace

// On entry mode chooses the default line: 99 offers x, y and z, -99 only x and y, -1 and -2
// nothing, and other values the last accepted line. Mode -2 also hands the prompt the "^" key,
// while 100 and 101 make the answer polar. On return mode is 1 if M was typed, else 0. When the
// prompt ends with a nonzero status, that status is passed on and x, y and z stay as they were.
void Parse_Typed_Point(double& x, double& y, double& z, int& mode, int& status) {
  PointEntry& e = entry();
  if (mode == 99 || mode == -99) {
    std::string line = yv::realText(x) + "," + yv::realText(y);
    if (mode == 99) line += "," + yv::realText(z);
    yv::assignPadded(e.line, line);
  } else if (mode == -1 || mode == -2) {
    yv::assignPadded(e.line, "");
  }
  const bool backKey = mode == -2;
  const bool polarDefault = mode == 100 || mode == 101;
  Open_Message_Window();
  if (mode != -99 && !e.cursorText.empty()) {
    Show_Message_Text(kCursorHint, e.cursorText, static_cast<int>(e.cursorText.size()));
  }
  for (;;) {
    std::string answer(kInputLine, ' ');
    int st = 0;
    if (backKey)
      Prompt_Read_Answer(yv::messageText(kPointPrompt), e.line, '^', answer, kInputLine, 1, st);
    else
      Ask_Text(kPointPrompt, e.line, answer, kInputLine, st);
    if (st != 0) {
      status = st;
      mode = 0;
      return;
    }
    const std::string text(yv::trimmedRight(answer));
    if (text.empty()) continue;
    Fields f = split(text);
    // An explicit B overrides the polar default, since the two forms expect angle and distance in
    // opposite order.
    if (polarDefault && !f.bearing) f.polar = true;
    if (f.tooMany) {
      Open_Message_Window();
      Show_Message(kTooManyFields);
      Mex_Step_Back(1);
      continue;
    }
    if (f.texts.size() == 1) {
      // The name of a point variable set (#12 for #12.1 to #12.3) stands
      // for its coordinates.
      std::string expanded;
      int references = 0;
      Expand_Point_Name(upperCase(f.texts[0]), expanded, references);
      if (references == 0) expanded = f.texts[0];
      Fields again = split(expanded);
      // The expanded text is split afresh, so the options typed before the name must be carried
      // over: "R#12" stays relative after #12 has become coordinates.
      again.relative |= f.relative;
      again.polar |= f.polar;
      again.global |= f.global;
      again.bearing |= f.bearing;
      again.m |= f.m;
      f = again;
    }
    double px = 0, py = 0, pz = 0;
    if (f.texts.empty() || !pointFromFields(f, px, py, pz)) {
      Open_Message_Window();
      Show_Message(kBadField);
      Mex_Step_Back(1);
      continue;
    }
    // Stored only once the point is accepted, so a rejected entry does not become the next
    // default. The text is kept as typed, so a point name is looked up again when the default is
    // reused.
    yv::assignPadded(e.line, text);
    x = px;
    y = py;
    z = pz;
    mode = f.m ? 1 : 0;
    status = 0;
    return;
  }
}

// Reads two or three plain numbers without prompting or evaluating expressions. Blank text is
// accepted as 0,0,0, and "1,2" leaves z at 0. Option letters are split off but have no effect
// here. After an error, coordinates read before the bad field keep their new values.
void Parse_XYZ_Text(std::string_view text, double& x, double& y, double& z, int& error) {
  x = y = z = 0.0;
  error = 0;
  const std::string t(yv::trimmedRight(text));
  if (t.empty()) return;
  const Fields f = split(t);
  if (f.texts.size() < 2 || f.tooMany) {
    error = 1;
    return;
  }
  double* out[3] = {&x, &y, &z};
  for (std::size_t i = 0; i < f.texts.size(); ++i) {
    if (!yv::readReal(f.texts[i], *out[i])) {
      error = 1;
      return;
    }
  }
}

void Evaluate_Value_Text(std::string_view text, int length, double& value, int& status) {
  std::string normalised;
  int normalisedLength = 0;
  Normalise_Line(text, length, normalised, normalisedLength, status);
  if (status != 0) {
    status = 1;
    return;
  }
  // "##" and a number: the value in that slot of the variables.
  if (normalised.rfind("##", 0) == 0) {
    // "##7" takes the value of slot 7 and bypasses the expression evaluator.
    int slot = 0;
    Text_To_Int(normalised.substr(2), slot, status);
    if (status != 0) {
      status = 1;
      return;
    }
    Variable_Slot_Value(value, slot);
    return;
  }
  Evaluate_Parenthesised(normalised, normalisedLength, value, status);
}

void Value_From_Drawing(double& value, int& rc) {
  Rubber_Band_Off();
  // The old flag is put back at the end instead of 0, so a measurement started inside another
  // leaves the outer one still marked as running.
  const int measuring = Input_Line_State.measuring;
  Input_Line_State.measuring = 1;
  int choice = 0, kind = 0;
  Choose_Option(choice, kMeasureFirst, kMeasureCount, kind, kMeasureTitle);
  // rc 1 is the normal outcome. Leaving the list gives 4, and a pick code of 3 or more is passed
  // through; in both cases value is not changed.
  rc = 1;
  if (kind > 2 || choice == 30) {
    rc = 4;
  } else if (choice == 1 || choice == 9 || choice == 21) {
    double x1, y1, z1, x2, y2, z2;
    int pick = 0;
    Ask_Two_Points(x1, y1, z1, x2, y2, z2, pick, kMeasureOnly);
    if (pick >= 3) {
      rc = pick;
    } else if (choice == 21) {
      value = std::atan2(y2 - y1, x2 - x1) / kDegree;
    } else {
      value = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
    }
  } else if (choice >= 23 && choice <= 25) {
    int number = 0, pick = 0;
    double x = 0, y = 0, z = 0;
    Get_Point(number, x, y, z, pick);
    if (pick >= 3)
      rc = pick;
    else
      value = choice == 23 ? x : (choice == 24 ? y : z);
  }
  Input_Line_State.measuring = measuring;
  Resume_Cursor_Echo();
}

// Measures in plan only, ignoring height: from 0,0,0 to 3,4,12 it gives 5, where the
// three-dimensional distance of Value_From_Drawing gives 13. With rc 3 or more value is left
// alone.
void Distance_From_Points(double& value, int& rc) {
  Show_Message(869);
  Select_Output_Area(1);
  double x1, y1, z1, x2, y2, z2;
  Ask_Two_Points(x1, y1, z1, x2, y2, z2, rc, kMeasureOnly);
  if (rc < 3) value = std::hypot(x2 - x1, y2 - y1);
}

void Ask_Distance(double& value, int n, double minimum, double maximum, int& status) {
  double answer = value;
  Ask_Real(n, value, answer, minimum, maximum, status);
  if (status != 0) return;
  // A negative answer is a request to pick the distance in the drawing, so minimum must admit one
  // for this path to be reached. The caller's value is written only at the very end and survives a
  // cancelled prompt or pick.
  if (answer < 0.0) {
    int rc = 0;
    Distance_From_Points(answer, rc);
    if (rc >= 3) {
      status = 1;
      return;
    }
  }
  value = answer;
}

void Angle_From_Two_Points(double& sine, double& cosine, double& angle, int reverse) {
  Show_Message(329);
  if (reverse != 0) Show_Message(567);
  Select_Output_Area(1);
  double x1, y1, z1, x2, y2, z2;
  int rc = 0;
  Ask_Two_Points(x1, y1, z1, x2, y2, z2, rc, kMeasureOnly);
  const double length = std::hypot(x2 - x1, y2 - y1);
  // Coincident points have no direction and would divide by zero below, so they get the same
  // result as a cancelled pick: angle 0 with sine 0 and cosine 1.
  if (rc >= 3 || length == 0.0) {
    Show_Message(328);
    sine = 0.0;
    cosine = 1.0;
    angle = 0.0;
    return;
  }
  cosine = (x2 - x1) / length;
  sine = (y2 - y1) / length;
  if (reverse != 0) sine = -sine;
  // The clamp keeps a cosine that rounding pushed past 1 from making acos return NaN. acos covers
  // only 0 to 180, so the sine supplies the sign, and a reversed sine mirrors the angle: from 0,0
  // to 1,1 it is 45, reversed -45. Only the angle is rounded to three decimals, not the sine and
  // cosine.
  angle = std::round(std::acos(std::clamp(cosine, -1.0, 1.0)) / kDegree * 1000.0) / 1000.0;
  if (sine < 0.0) angle = -angle;
}

void Angle_From_Three_Points(double& angle, int& rc) {
  Show_Message(287);
  double x[3], y[3], z[3];
  int numbers[3];
  rc = -2;
  Get_N_Points(3, numbers, x, y, z, rc);
  if (rc >= 3) return;
  // The first point is the vertex, and the angle runs counter-clockwise from the second point to
  // the third, in radians. With the second at 90 degrees and the third at 0 the difference is -90,
  // which the correction below turns into 270.
  const double a1 = std::atan2(y[1] - y[0], x[1] - x[0]);
  const double a2 = std::atan2(y[2] - y[0], x[2] - x[0]);
  angle = a2 - a1;
  if (angle < 0.0) angle += 2.0 * std::numbers::pi;
}

// A typed angle is in degrees. Status -1 switches to picking, with two or three points according
// to twoPointForm. A cancelled prompt or three-point pick returns angle -999 with sine 0 and
// cosine 1, so callers must test the angle before using the other two.
void Ask_Angle_Sin_Cos(double& sine, double& cosine, double& angle, int reverse, int twoPointForm) {
  sine = 0.0;
  cosine = 1.0;
  double answer = angle;
  int status = 0;
  Ask_Real(-1030, angle, answer, -360.0, 360.0, status);
  if (status == 1) {
    angle = -999.0;
    return;
  }
  if (status == -1) {
    if (twoPointForm != 0) {
      Angle_From_Two_Points(sine, cosine, angle, reverse);
      return;
    }
    double radians = 0.0;
    int rc = 0;
    Angle_From_Three_Points(radians, rc);
    if (rc >= 3) {
      angle = -999.0;
      return;
    }
    // Rounding comes before the sine and cosine are taken, so all three results agree with the
    // angle shown to the user.
    angle = std::round(radians / kDegree * 1000.0) / 1000.0;
    Show_Message_Real(892, angle);
    sine = std::sin(angle * kDegree);
    cosine = std::cos(angle * kDegree);
    return;
  }
  angle = answer;
  sine = std::sin(angle * kDegree);
  cosine = std::cos(angle * kDegree);
}

void Ask_Angle_Direction(double& sine, double& cosine, double& angle) {
  Ask_Angle_Sin_Cos(sine, cosine, angle, 0, 1);
}

namespace {
std::array<double, 64>& programWords() {
  static std::array<double, 64> words{};
  return words;
}
}  // namespace

// The sign of n gives the direction: Exchange_Word(-5, v) fetches slot 5 into v, Exchange_Word(5,
// v) stores v there. A magnitude of 64 or more is ignored and leaves value as it was.
void Exchange_Word(int n, double& value) {
  const std::size_t index = static_cast<std::size_t>(std::abs(n));
  if (index >= programWords().size()) return;
  if (n < 0)
    value = programWords()[index];
  else
    programWords()[index] = value;
}

namespace yv {
std::string lastTypedPoint() { return std::string(yv::trimmedRight(entry().line)); }

void setCurrentPoint(double x, double y, double z) {
  entry().currentX = x;
  entry().currentY = y;
  entry().currentZ = z;
}
void setDefaultHeight(double z) { entry().defaultHeight = z; }
// Replacing the whole record also clears the remembered line, so no default from an earlier
// session is offered.
void resetValueEntry() { entry() = PointEntry{}; }
YV_ENGINE_RESET_HOOK(resetValueEntry);
}  // namespace yv
