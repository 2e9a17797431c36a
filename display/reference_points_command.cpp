// Set > Set Parameters > Define Reference Points: the drawing's two named
// reference points, given as points of the drawing, that placing the
// drawing into another one by two points uses.
#include <string>

#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/records.h"
#include "database/store_file.h"
#include "display/view_command.h"
#include "files/loaded_settings.h"
#include "symbols/symbol_drawing.h"

namespace {
namespace st = yv::settings;
constexpr int kFirstPointMessage = 1045, kSamePointMessage = 194, kNameMessage = 948;
constexpr const char* kNoName = "NO NAME ";
constexpr int kNameLength = 8;
constexpr int kMarkPen = 1, kShowPen = 0;

int& countWord() { return Drawing_Counts.w[st::kReferenceCountWord]; }

void clearReferencePoints() {
  countWord() = 0;
  for (int i = 0; i < 2 * st::kReferencePoints; ++i)
    Drawing_Counts.w[st::kReferenceNameWords + i] = 0;
  for (int i = 0; i < 3 * st::kReferencePoints; ++i)
    Drawing_Counts.setReal(st::kRealReferencePoints + i, 0.0);
}

// Reference point i (0 or 1): false when the user gives no point or no name.
bool definePoint(int i, int& previous) {
  int number = 0, flag = 0;
  double x = 0, y = 0, z = 0;
  for (;;) {
    Get_Point_Keyed(kFirstPointMessage + i, x, y, z, number, flag);
    if (number <= 0) return false;
    if (i == 0 || number != previous) break;
    Prompt_Message(kSamePointMessage);
  }
  previous = number;
  const double p[3] = {x, y, z};
  for (int j = 0; j < 3; ++j) Drawing_Counts.setReal(st::kRealReferencePoints + 3 * i + j, p[j]);
  std::string name;
  int status = 0;
  Ask_Text(kNameMessage, kNoName, name, kNameLength, status);
  if (status != 0) return false;
  name.resize(kNameLength, ' ');
  Drawing_Counts.w[st::kReferenceNameWords + 2 * i] = yv::store::textWord(name.substr(0, 4));
  Drawing_Counts.w[st::kReferenceNameWords + 2 * i + 1] = yv::store::textWord(name.substr(4, 4));
  countWord() = i + 1;
  return true;
}

}  // namespace

void Define_Reference_Points() {
  Mark_Reference_Points(kMarkPen);
  clearReferencePoints();
  int previous = 0;
  for (int i = 0; i < st::kReferencePoints; ++i)
    if (!definePoint(i, previous)) break;
  Mark_Reference_Points(kShowPen);
}
