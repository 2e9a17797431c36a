// Opcodes 350-359: the dialog word, list and check-box selection, the
// pointer moved onto a control, icons, a plane copied from another's
// outline, undo and redo, and the file-name prompt.
#include <string>

#include "base/fixed_text.h"
#include "base/engine_reset.h"
#include "console/file_prompts.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/model_entities.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/plane_words.h"
#include "gui/dlg_engine.h"
#include "kirn/cells.h"
#include "kirn/dialog_texts.h"
#include "kirn/dialog_word.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"

YV_ENGINE_RECORD(Kirn_Dialog_Word_Record, Kirn_Dialog_Word);

namespace {

using yv::kirn::dialogText;
using yv::kirn::getInt;
using yv::kirn::newPoolString;
using yv::kirn::poolText;
using yv::kirn::popInt;
using yv::kirn::pushInt;
using yv::kirn::putInt;

constexpr int kCopiedPlaneKind = 51;
constexpr int kFilePromptMessage = 874;
constexpr int kProgramFileType = 33;
constexpr int kOneStep = 1, kAskedSteps = 2;
constexpr int kBeforeImage = 2, kChanged = 3;
constexpr int kEditKind = 1;  // a program's kind 1; any other is a push button

void listSelect() {
  const int line = popInt();
  const int control = popInt();
  yvDlgListSelect(popInt(), control, line);
}

void moveCursor() {
  const int y = popInt();
  const int x = popInt();
  const int control = popInt();
  const int kind = popInt() == kEditKind ? kDlgEdit : kDlgPushButton;
  yvDlgMoveCursorTo(popInt(), kind, control, x, y);
}

void icon() {
  int v[5];
  for (int k = 4; k >= 0; --k) v[k] = popInt();
  const std::string name = dialogText(popInt());
  yvDlgIcon(popInt(), name.c_str(), v[0], v[1], v[2], v[3], v[4]);
}

// 355: the outline points of plane n, each once and in outline order,
// make a new plane whose style word is k.
void planeFromOutline() {
  const int address = popInt();
  const int styleWord = popInt();
  const int source = popInt();
  int words = 0, points = 0;
  Get_Plane_Points(source, words, points, 1);
  int plane = 0, chain = 0;
  if (points < 1) {
    putInt(address, 0);
    return;
  }
  Begin_Mesh_Plane(plane, chain, kCopiedPlaneKind);
  if (plane <= 0) {
    putInt(address, 0);
    return;
  }
  for (int i = 1; i <= points; ++i) {
    const int point = Plane_Word_Lists.points[static_cast<std::size_t>(i)];
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(point, x, y, z);
    Extend_Plane_And_Model_Extents(x, y, z);
    Add_Plane_Ref_To_Point(point, plane);
    Append_Chain_Word(point, chain);
  }
  End_Mesh_Plane(0, plane, kCopiedPlaneKind);
  // The style word as a journalled change, so that redo brings it back.
  Load_Plane(plane);
  Put_Plane_J(plane, kBeforeImage);
  Current.plane.rec.w[yv::plane::kStyle] = styleWord;
  Put_Plane_J(plane, kChanged);
  putInt(address, plane);
}

// 356 and 357: 1 is one step; another non-zero value asks how many.
template <void (*Step)(int)>
void steps() {
  const int v = popInt();
  if (v != 0) Step(v == 1 ? kOneStep : kAskedSteps);
}

// 358: the folder text and the default name make the proposal; the
// answer (or the folder text when cancelled) into a, the cancel flag into
// st; the folder string stays on the stack.
void filePrompt() {
  const int cancelAddress = popInt();
  const int nameAddress = popInt();
  const std::string folder = poolText(getInt(Kirn_Machine.sp));
  const std::string proposal = folder + poolText(getInt(nameAddress));
  std::string answer;
  int length = 0, cancel = 0;
  Prompt_File_Name(0, kFilePromptMessage, proposal, answer, kProgramFileType, length, cancel);
  const std::string chosen = yv::usedText(cancel != 0 ? folder : answer);
  putInt(nameAddress, newPoolString(chosen));
  putInt(cancelAddress, cancel);
}

void toggleCheck() {
  const int control = popInt();
  yvDlgToggleCheck(popInt(), control);
}

}  // namespace

void Kirn_Ops_350() {
  switch (Kirn_Machine.opcode) {
    case 350: Kirn_Dialog_Word.value = popInt(); break;
    case 351: pushInt(Kirn_Dialog_Word.value); break;
    case 352: listSelect(); break;
    case 353: moveCursor(); break;
    case 354: icon(); break;
    case 355: planeFromOutline(); break;
    case 356: steps<Undo_Steps>(); break;
    case 357: steps<Redo_Steps>(); break;
    case 358: filePrompt(); break;
    case 359: toggleCheck(); break;
    default: break;
  }
}
