// Opcodes 520-529: showing every layer on undo, the three reals of an
// entity, the desktop's program for a file type, file searches and sorted
// listings, cutting a plane along a line, viewport margins, window and
// screen sizes, and making folders.
#include <algorithm>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/path_folders.h"
#include "geometry/plane_outline.h"
#include "graphics/viewports.h"
#include "kirn/cells.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "solids/plane_cutting.h"

using namespace yv::kirn;

namespace {

constexpr std::size_t kTextChars = 512;
constexpr int kExtensionChars = 8, kProgramChars = 256;
constexpr int kKeepLeadingQuotedPart = 1;

std::string cellText(long long cell) {
  std::string text = poolText(getInt(cell));
  text.resize(std::min(text.size(), kTextChars));
  return text;
}
std::string popText() {
  std::string text = cellText(Kirn_Machine.sp);
  moveSp(-1);
  return text;
}

void showAllOnUndo() { Undo_Show_All_Word.value = getInt(Kirn_Machine.sp); }

void entityVector() {
  const int w = popInt(), v = popInt(), u = popInt();
  double r[3];
  Kirn_Entity_Vector(getInt(Kirn_Machine.sp), r[0], r[1], r[2]);
  putReal(u, r[0]);
  putReal(v, r[1]);
  putReal(w, r[2]);
}

void setEntityVector() {
  double z = popReal(), y = popReal(), x = popReal();
  int e = getInt(Kirn_Machine.sp);
  Kirn_Set_Entity_Vector(e, x, y, z);
}

// 523: a command that begins with a quoted program keeps that part only;
// any other is cut at its first quote.
void registeredProgram() {
  std::string extension = popText();
  extension.resize(std::min(extension.size(), std::size_t{kExtensionChars}));
  std::string program(kProgramChars, ' ');
  int status = 1;
  Find_Registered_Program(kKeepLeadingQuotedPart, extension, program, kProgramChars, status);
  putInt(getInt(Kirn_Machine.sp), newPoolString(yv::usedText(program)));
  putInt(Kirn_Machine.sp, status == 0 ? 0 : 1);
}

// 524: modes 1-3 find the next file holding the text (st 0 found, 1 none,
// 2 a refused mode), 11-13 list every such file into the file v names (st
// the names written, -1 failure); the sign runs the sorted list backwards.
void fileSearch() {
  const int k = popInt();
  const int m = popInt();
  const std::string text = popText(), after = popText(), pattern = popText(), folder = popText();
  Kirn_Machine.modeWord = k;
  const int v = getInt(Kirn_Machine.sp);
  std::string name = yv::fixedField(yv::usedText(cellText(v)), kTextChars);
  int status = 0;
  Find_Files_With_Text_Bridge(m, k, folder, pattern, after, text, name, status);
  putInt(v, newPoolString(yv::usedText(name)));
  putInt(Kirn_Machine.sp, status);
}

// 525: flag 0 when the plane was cut in two; a plane whose outline cannot
// be taken leaves n in the flag's place and nothing else happens.
void cutPlane() {
  const int w = popInt(), u = popInt();
  int plane = popInt();
  int line = getInt(Kirn_Machine.sp);
  int p1 = 0, p2 = 0;
  double p[3], q[3];
  Get_Line_Ends_Abs(line, p1, p2, p[0], p[1], p[2], q[0], q[1], q[2]);
  double fx, fy, fz, cx, cy, cz, a, b, c, d;
  int curveFlag = 0, status = 0;
  Get_Plane_Outline(plane, fx, fy, fz, cx, cy, cz, a, b, c, d, curveFlag, status);
  if (status != 0) return;
  int first = 0, last = 0;
  Cut_Plane_By_Line(plane, p, q, 0, 0, first, last, 0, 0);
  putInt(u, first);
  putInt(w, last);
  putInt(Kirn_Machine.sp, first != 0 && last != 0 ? 0 : 1);
}

void setMargins() {
  const int y = popInt();
  set_window_margins(getInt(Kirn_Machine.sp), y);
}

template <void (*Size)(int&, int&)>
void sizeInto() {
  const int h = popInt(), w = popInt();
  int width = 0, height = 0;
  Size(width, height);
  putInt(w, width);
  putInt(h, height);
}

// 529: only a folder in the drive form or an absolute Linux path is made,
// so a relative name never makes folders wherever the program happens to
// run; r 0 when the folder is there afterwards.
void makeFolder() {
  const int r = popInt();
  const std::string folder = cellText(Kirn_Machine.sp);
  int result = -1;
  if (Is_Rooted_Path(folder)) {
    Make_Path_Folders(folder);
    Create_Folder(folder, result);
  }
  putInt(r, result);
}

using Handler = void (*)();
constexpr Handler kHandlers[10] = {
    showAllOnUndo,
    entityVector,
    setEntityVector,
    registeredProgram,
    fileSearch,
    cutPlane,
    setMargins,
    sizeInto<get_window_size_less_margins>,
    sizeInto<get_screen_size>,
    makeFolder,
};

}  // namespace

void Kirn_Ops_520() { kHandlers[Kirn_Machine.opcode - 520](); }
