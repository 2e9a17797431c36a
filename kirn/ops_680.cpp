// Opcodes 680-689: values typed as text, the dimension pass, a plane's
// outline cut, the status bar's percent bar, the picture file dialog, the
// line group's item 11 and the sign of a value.
#include <string>

#include "commands/line_commands_handlers.h"
#include "console/value_entry.h"
#include "geometry/plane_outline.h"
#include "geometry/plane_outline_cut.h"
#include "gui/application_dialogs_pictures.h"
#include "gui/status_panes.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "symbols/dimension_pass.h"

using namespace yv::kirn;

namespace {

constexpr std::size_t kTypedChars = 80;
constexpr int kAlignLines = 1;

// 680: the value into a; the status (0 success) replaces the string.
void typedValue() {
  const int address = popInt();
  const std::string text = poolText(getInt(Kirn_Machine.sp)).substr(0, kTypedChars);
  double value = 0.0;
  int status = 0;
  Evaluate_Value_Text(text, static_cast<int>(text.size()), value, status);
  putReal(address, value);
  putInt(Kirn_Machine.sp, status);
}

// 682: the outline of plane n cut with the six reals and v; the eight
// results into b1 .. b8 (of the two lists their first entries); 1 in n's
// cell when the plane has no outline or nothing was cut.
void cutPlaneOutline() {
  int results[8];
  for (int i = 7; i >= 0; --i) results[i] = popInt();
  const int value = popInt();
  double reals[6];
  for (int i = 5; i >= 0; --i) reals[i] = popReal();
  const int plane = getInt(Kirn_Machine.sp);
  double f[10];
  int curved = 0, status = 1;
  Get_Plane_Outline(plane, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], curved,
                    status);
  Plane_Outline_Cut cut;
  if (status == 0) {
    Cut_Plane_Outline(plane, reals, 0, value, cut);
    if (cut.first == 0 || cut.second == 0) status = 1;
  }
  const int words[8] = {cut.first,   cut.second,
                        cut.third,   cut.fourth,
                        cut.fifth,   cut.sixth.empty() ? 0 : cut.sixth.front(),
                        cut.seventh, cut.eighth.empty() ? 0 : cut.eighth.front()};
  for (int i = 0; i < 8; ++i) putInt(results[i], words[i]);
  putInt(Kirn_Machine.sp, status == 0 ? 0 : 1);
}

void percentBarMode() {
  int on = popInt() != 0 ? 1 : 0;
  yvStatusProgressMode(on);
}

void percentBar() {
  int total = popInt();
  int done = popInt();
  int to = popInt();
  int from = popInt();
  yvStatusProgress(from, to, done, total);
}

// 687: the chosen picture, or a single blank when the user cancelled.
void pictureFile() {
  const int address = popInt();
  int status = 1;
  std::string name;
  yvImportPictureDialog(status, name);
  putInt(address, newPoolString(status == 0 && !name.empty() ? name : " "));
}

void withSign() {
  const double s = popReal();
  const double x = getReal(Kirn_Machine.sp);
  putReal(Kirn_Machine.sp, s < 0.0 ? -x : x);
}

}  // namespace

void Kirn_Ops_680() {
  switch (Kirn_Machine.opcode) {
    case 680: typedValue(); break;
    case 681: Dimension_Pass(); break;
    case 682: cutPlaneOutline(); break;
    case 683: percentBarMode(); break;
    case 684: percentBar(); break;
    case 687: pictureFile(); break;
    case 688: Align_Command(kAlignLines); break;
    case 689: withSign(); break;
    default: break;
  }
}
