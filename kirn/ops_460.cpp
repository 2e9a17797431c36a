// Opcodes 460-469: help requests and the help file, the text settings,
// typed-text prompts, DXF/DWG import, the drawing commands by selector and the
// layer entry.
#include <array>
#include <string>

#include "database/layers.h"
#include "gui/help.h"
#include "kirn/cells.h"
#include "kirn/kirn_file_builtins.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/kirn_layer_lookup.h"
#include "kirn/kirn_setting_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/drawing_command_selectors.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"

YV_ENGINE_RECORD(Kirn_Layer_Lookup_Record, Kirn_Layer_Lookup);

namespace {

using yv::kirn::getInt;
using yv::kirn::getReal;
using yv::kirn::newPoolString;
using yv::kirn::poolText;
using yv::kirn::popInt;
using yv::kirn::pushInt;
using yv::kirn::putInt;
using yv::kirn::putReal;

constexpr int kKeepBlankAnswer = -77;
constexpr int kTextPrompt = 0, kMessagePrompt = 1;

// 460 and 461: kind, value and key text; send now or keep for F1.
template <int SendNow>
void helpRequest() {
  const std::string key = poolText(popInt());
  const int value = popInt();
  hlpCommand(popInt(), value, key.c_str(), SendNow);
}

void helpFile() {
  int found = 0;
  hlpSetFile(poolText(getInt(Kirn_Machine.sp)).c_str(), found);
  putInt(Kirn_Machine.sp, found != 0 ? 1 : 0);
}

// 463: the flag word and eight real settings in push order; a refused
// reading leaves every variable as it was.
void textSettings() {
  constexpr int kReals = 8;
  std::array<int, kReals> realCell{};
  for (int k = kReals - 1; k >= 0; --k) realCell[k] = popInt();
  const int flagCell = popInt();
  int mode = getInt(Kirn_Machine.sp);
  int flags = getInt(flagCell);
  std::array<double, kReals> a{};
  for (int k = 0; k < kReals; ++k) a[k] = getReal(realCell[k]);
  int status = 0;
  Kirn_Text_Settings(mode, flags, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], status);
  if (status < 0) {
    putInt(Kirn_Machine.sp, 0);
    return;
  }
  putInt(flagCell, flags);
  for (int k = 0; k < kReals; ++k) putReal(realCell[k], a[k]);
  putInt(Kirn_Machine.sp, 1);
}

// 466: the name's string is replaced by the name used, its cell on the
// stack by the import status.
void importDrawing() {
  int options = popInt();
  const int nameCell = getInt(Kirn_Machine.sp);
  std::string name = poolText(getInt(nameCell));
  int status = 0;
  Kirn_Import_Dxf_Dwg(name, options, status);
  putInt(nameCell, newPoolString(yv::usedText(name)));
  putInt(Kirn_Machine.sp, status);
}

void layerEntry() {
  constexpr int kLayerLookup = 11;
  constexpr std::size_t kTextLength = 512;
  const int numberCell = popInt();
  int n = getInt(numberCell);
  const int textCell = popInt();
  std::string text = poolText(getInt(textCell));
  text.resize(kTextLength, ' ');
  const int c = popInt();
  if (c == kLayerLookup) {
    int index = n;
    std::string name = n == -1 ? text.substr(0, yv::layer::kNameChars) : std::string();
    int pen = 0, style = 0, colour = 0, on = 0, background = 0;
    Get_Layer_Fields(index, name, pen, style, colour, on, background);
    Kirn_Layer_Lookup.lastIndex = index;
    n = index;
    if (index >= 1) text = name;
  }
  pushInt(Kirn_Layer_Lookup.lastIndex);
  putInt(textCell, newPoolString(yv::usedText(text)));
  putInt(numberCell, n);
}

}  // namespace

void Kirn_Ops_460() {
  switch (Kirn_Machine.opcode) {
    case 460: helpRequest<1>(); break;
    case 461: helpRequest<0>(); break;
    case 462: helpFile(); break;
    case 463: textSettings(); break;
    case 464: Kirn_Ask_Text(kKeepBlankAnswer, kTextPrompt); break;
    case 465: Kirn_Ask_Text(kKeepBlankAnswer, kMessagePrompt); break;
    case 466: importDrawing(); break;
    case 467: yv::kirn::drawingCommandBySelector(); break;
    case 468: layerEntry(); break;
    default: break;
  }
}
