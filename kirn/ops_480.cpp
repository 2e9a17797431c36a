// Opcodes 480-489: upper-case texts, the alternate folder, spin edit
// controls of a program's dialog, copies of a variable, points to and from
// the local axes, roofs and multi-line copies.
#include <array>
#include <cstdlib>
#include <string>

#include "base/fixed_text.h"
#include "commands/multi_line_copies.h"
#include "console/pen_settings.h"
#include "geometry/local_axes.h"
#include "gui/dlg_engine.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "solids/roof_tools.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::getReal;
using yv::kirn::newPoolString;
using yv::kirn::poolText;
using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;
using yv::kirn::putReal;

constexpr long long kEntityNumbers = 1000000;

// 480: only a-z change, so that every other byte stays as it was.
void upperCase() {
  const int cell = popInt();
  std::string text = poolText(getInt(cell));
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  putInt(cell, newPoolString(text));
}

void alternateFolder() {
  int length = 0;
  const std::string folder = yv::alternateFolder(length);
  putInt(popInt(), newPoolString(yv::usedText(folder)));
}

void setAlternateFolder() {
  std::string folder = poolText(getInt(Kirn_Machine.sp));
  Set_Alternate_Directory(folder);
}

// 483: d, x (not used) and the eight integers of the control, in order.
void spinEdit() {
  std::array<int, 10> v{};
  for (int k = 9; k >= 0; --k) v[k] = popInt();
  yvDlgSpinEdit(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
}

void copyVariable() {
  const int to = popInt();
  putInt(to, getInt(popInt()));
}

// 486 and 487: the point variable transformed in place.
template <void (*Transform)(double&, double&, double&)>
void transformPoint() {
  const int p = popInt();
  double x = getReal(p), y = getReal(p + 1), z = getReal(p + 2);
  Transform(x, y, z);
  putReal(p, x);
  putReal(p + 1, y);
  putReal(p + 2, z);
}

void roof() {
  const int d = popInt();
  const double r = popReal();
  const int c = popInt();
  const int b = popInt();
  Make_Roof(popInt(), b, c, r, d);
}

// 489: k picks the form; the entity is named by its number within its
// kind (a signed reference loses its kind offset).
using Multi_Line_Form = void (*)(int, int, int, double, int, int);
constexpr Multi_Line_Form kMultiLineForms[] = {Multi_Line_From_Entity, Multi_Line_From_Entity_2,
                                               Multi_Line_From_Entity_3};

void multiLineCopies() {
  const double spacing = popReal();
  const long long e = popInt();
  const int count = popInt();
  const int k = popInt();
  if (k < 1 || k > static_cast<int>(std::size(kMultiLineForms))) return;
  const int entity = static_cast<int>(std::llabs(e) % kEntityNumbers);
  kMultiLineForms[k - 1](0, entity, count, spacing, 0, 0);
}

}  // namespace

void Kirn_Ops_480() {
  switch (Kirn_Machine.opcode) {
    case 480: upperCase(); break;
    case 481: alternateFolder(); break;
    case 482: setAlternateFolder(); break;
    case 483: spinEdit(); break;
    case 484:
    case 485: copyVariable(); break;
    case 486: transformPoint<Local_To_World>(); break;
    case 487: transformPoint<World_To_Local>(); break;
    case 488: roof(); break;
    default: multiLineCopies(); break;
  }
}
