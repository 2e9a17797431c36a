// Set > Set Parameters > Define Reference Points: the drawing's two
// reference points (kept with its counts block) taken anew by pointing,
// each with a name of 8 characters. The old marks are erased first and the
// points counted at the end are marked, however the command ends.
#include <cstring>
#include <string>

#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/records.h"
#include "database/store_file.h"
#include "display/set_parameters_commands.h"
#include "files/loaded_settings.h"
#include "symbols/symbol_drawing.h"

namespace {
namespace st = yv::settings;
constexpr int kFirstPointMessage = 1044, kSamePointMessage = 194, kNameMessage = 948;
constexpr int kNameLength = 8, kWordCharacters = 4;
constexpr int kErasePen = 1, kNormalPen = 0;
const char* const kNoName = "NO NAME ";

std::int32_t& countWord() { return Drawing_Counts.w[st::kReferenceCountWord]; }

void clearReferencePoints() {
  countWord() = 0;
  for (int r = 0; r < 3 * st::kReferencePoints; ++r)
    Drawing_Counts.setReal(yv::counts::kRealReferencePoints + r, 0.0);
  for (int k = 0; k < st::kReferencePoints * st::kNameWordsPerPoint; ++k)
    Drawing_Counts.w[st::kReferenceNameWords + k] = yv::store::textWord("    ");
}

// The name padded or cut to 8 characters, 4 to a word.
void storeName(int i, std::string name) {
  name.resize(kNameLength, ' ');
  for (int k = 0; k < st::kNameWordsPerPoint; ++k)
    Drawing_Counts.w[st::kReferenceNameWords + st::kNameWordsPerPoint * i + k] =
        yv::store::textWord(std::string_view(name).substr(kWordCharacters * k, kWordCharacters));
}

// Point i (0 or 1) pointed and named; false when the user gave it up.
bool takePoint(int i, int& firstNumber) {
  double p[3] = {0, 0, 0};
  int number = 0, flag = 0;
  for (;;) {
    Get_Point_Keyed(kFirstPointMessage + i + 1, p[0], p[1], p[2], number, flag);
    if (number == 0) return false;
    if (i == 0 || number != firstNumber) break;
    Prompt_Message(kSamePointMessage);
  }
  if (i == 0) firstNumber = number;
  for (int a = 0; a < 3; ++a)
    Drawing_Counts.setReal(yv::counts::kRealReferencePoints + 3 * i + a, p[a]);
  std::string name;
  int status = 0;
  Ask_Text(kNameMessage, kNoName, name, kNameLength, status);
  if (status != 0) return false;
  storeName(i, name);
  countWord() = i + 1;
  return true;
}
}  // namespace

void Define_Reference_Points() {
  Mark_Reference_Points(kErasePen);
  clearReferencePoints();
  int firstNumber = 0;
  for (int i = 0; i < st::kReferencePoints; ++i)
    if (!takePoint(i, firstNumber)) break;
  Mark_Reference_Points(kNormalPen);
}
