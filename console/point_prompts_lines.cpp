// The line prompts: n distinct labelled lines, a line with its two ends.
#include <string>

#include "console/macro_state.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_picking.h"

namespace {
constexpr int kCancelled = 3;
constexpr int kLineLabelPrompt = 419, kReferenceLinePrompt = 445;
constexpr int kLinePickedTwice = 195;
}  // namespace

void Pick_N_Lines(int n, int* numbers, double* endX, double* endY, double* endZ, double& cx,
                  double& cy, double& cz, int& status) {
  status = 1;
  for (int i = 0; i < n; ++i) {
    const std::string label(1, static_cast<char>('1' + i));
    Prompt_Message_Append(kLineLabelPrompt, label, 1);
    int line = 0;
    Pick_Line_Or_Key(line, cx, cy, cz, status);
    if (status >= kCancelled) return;
    bool twice = false;
    for (int j = 0; j < i; ++j) twice = twice || numbers[j] == line;
    if (twice) {
      Prompt_Message(kLinePickedTwice);
      Mex_Step_Back(i + 1);
      i = -1;  // the whole series again
      continue;
    }
    numbers[i] = line;
    int p1 = 0, p2 = 0;
    const int a = 2 * i, b = 2 * i + 1;
    Get_Line_Ends_Abs(line, p1, p2, endX[a], endY[a], endZ[a], endX[b], endY[b], endZ[b]);
  }
}

void Pick_Line_Ends(int& line, double& x1, double& y1, double& z1, double& x2, double& y2,
                    double& z2, int& status) {
  line = 0;
  Pick_Line(line, status);
  if (status >= kCancelled || line == 0) return;
  int picked = line, p1 = 0, p2 = 0;
  Get_Line_Ends_Abs(picked, p1, p2, x1, y1, z1, x2, y2, z2);
}

void Ask_Line(int& line, double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
              int& status) {
  Window_Message(kReferenceLinePrompt);
  Set_Pick_Layer_Mode(1);
  Pick_Line_Ends(line, x1, y1, z1, x2, y2, z2, status);
  Set_Pick_Layer_Mode(0);
}
