// Opcodes 500-509: whether settings may be written, the drawing folder and
// the folder for writable files, text scrambling, one-letter texts, the pick
// mode, holding the undo journal in one step, the hatch scale and the
// drawing's extents.
#include <algorithm>
#include <string>

#include "base/fixed_text.h"
#include "console/drawing_store_name.h"
#include "database/journal.h"
#include "display/hatch_state.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "kirn/cells.h"
#include "kirn/kirn_file_builtins.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "shell/config_paths.h"
#include "shell/ini_access.h"

using namespace yv::kirn;

namespace {

constexpr std::size_t kFolderChars = 224;
constexpr int kPickInputMode = 3, kPlainInputMode = 1;

// A fixed-width folder field as a program's string: cut after its last
// non-blank.
void putFolder(const std::string& field) {
  const std::string used = yv::usedText(field.substr(0, std::min(field.size(), kFolderChars)));
  putInt(popInt(), newPoolString(used));
}

void drawingFolder() { putFolder(Drawing_Store_Name.folder.str()); }

void setDrawingFolder() { Set_Current_Drawing_Name(poolText(getInt(Kirn_Machine.sp))); }

void writableFolder() { putFolder(Config.Second_Directory); }

// 504: the scrambled text into v; the key's cell becomes 0.
void scramble() {
  const int d = popInt();
  const int v = popInt();
  std::string text = poolText(popInt());
  const std::string key = poolText(getInt(Kirn_Machine.sp));
  int status = 0;
  Kirn_Scramble_Text(key, static_cast<int>(key.size()), text, static_cast<int>(text.size()), d,
                     status);
  putInt(v, newPoolString(text));
  putInt(Kirn_Machine.sp, 0);
}

// 505: only the low byte counts, so 321 is "A" as 65 is; 0 is no letter.
void oneLetter() {
  const int code = getInt(Kirn_Machine.sp) & 0xFF;
  putInt(Kirn_Machine.sp, newPoolString(code == 0 ? std::string() : std::string(1, char(code))));
}

void pickMode() {
  const int k = getInt(Kirn_Machine.sp);
  Set_Pick_Mode(k == 1 ? 1 : k == 2 ? -2 : 0);
  Pen_State.pointInputWord = k >= 1 && k <= 3 ? kPickInputMode : kPlainInputMode;
}

void holdJournal() { Journal_Hold_Word.value = getInt(Kirn_Machine.sp); }

void hatchScale() {
  const double x = popReal();
  Hatch_State_Common.currentScale = x > 0 ? x : 1.0;
}

void extents() {
  const int b = popInt();
  const int a = popInt();
  double low[3], high[3];
  Kirn_Drawing_Extents(low[0], low[1], low[2], high[0], high[1], high[2]);
  for (int k = 0; k < 3; ++k) {
    putReal(a + k, low[k]);
    putReal(b + k, high[k]);
  }
}

using Handler = void (*)();
constexpr Handler kHandlers[10] = {
    [] { pushInt(Get_Ini_Write_Off() != 0 ? 1 : 0); },
    drawingFolder,
    setDrawingFolder,
    writableFolder,
    scramble,
    oneLetter,
    pickMode,
    holdJournal,
    hatchScale,
    extents,
};

}  // namespace

void Kirn_Ops_500() { kHandlers[Kirn_Machine.opcode - 500](); }
