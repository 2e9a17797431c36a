#include "console/pick_n_points.h"

#include <string>

#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_picking.h"

namespace {
constexpr int kEnded = 3;
constexpr int kLineLabelPrompt = 419, kLinePickedTwice = 195;
}  // namespace

void Pick_N_Points(int count, int* lines, double* endX, double* endY, double* endZ, double* pickX,
                   double* pickY, double* pickZ, int& status) {
  status = 1;
  for (int i = 0; i < count; ++i) {
    const std::string label(1, static_cast<char>('1' + i));
    Prompt_Message_Append(kLineLabelPrompt, label, 1);
    int line = 0;
    Pick_Line_Or_Key(line, pickX[i], pickY[i], pickZ[i], status);
    if (status >= kEnded) return;
    bool twice = false;
    for (int j = 0; j < i; ++j) twice = twice || lines[j] == line;
    if (twice) {
      // The whole series again, as the recording takes back the picks.
      Prompt_Message(kLinePickedTwice);
      Mex_Step_Back(i + 1);
      i = -1;
      continue;
    }
    lines[i] = line;
    int p1 = 0, p2 = 0;
    const int a = 2 * i, b = 2 * i + 1;
    Get_Line_Ends_Abs(line, p1, p2, endX[a], endY[a], endZ[a], endX[b], endY[b], endZ[b]);
  }
}
