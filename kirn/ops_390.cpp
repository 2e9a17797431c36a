// Opcodes 390-399: the layers of the drawing: the layer dialog, the current
// layer, lookups and definitions by name or number, purging and deleting,
// and the on and background bits of every layer.
#include <string>

#include "base/fixed_text.h"
#include "database/layer_command.h"
#include "database/layers.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::newPoolString;
using yv::kirn::poolText;
using yv::kirn::popInt;
using yv::kirn::pushInt;
using yv::kirn::putInt;

constexpr int kLayerProperties = 5;
constexpr int kByName = -1;
constexpr int kPurgeAll = -1;
constexpr int kLinkCodeBelow = -1;  // a property below it names a layer command
constexpr const char* kBaseLayerName = "BASIC";

void layerDialog() {
  Layer_List_Dialog(0);
  pushInt(Current_Layer());
}

void baseAndCurrent() {
  const int nameAddress = popInt();
  const int currentAddress = popInt();
  putInt(nameAddress, newPoolString(kBaseLayerName));
  putInt(currentAddress, Current_Layer());
}

// 392: the status (-1 for a layer that does not exist) replaces m.
void selectLayer() {
  const int prompt = popInt();
  int status = 0;
  Select_Layer(getInt(Kirn_Machine.sp), prompt, status);
  putInt(Kirn_Machine.sp, status);
}

// 394: pen, line-style code, colour code, on bit and background flag; the
// layer's number takes the place of the seven arguments.
void layerEntry() {
  int address[kLayerProperties];
  for (int k = kLayerProperties - 1; k >= 0; --k) address[k] = popInt();
  const int nameAddress = popInt();
  int number = popInt();
  std::string name = number == kByName ? poolText(getInt(nameAddress)) : std::string();
  int v[kLayerProperties] = {};
  for (int k = 0; k < kLayerProperties; ++k) v[k] = getInt(address[k]);
  Get_Layer_Fields(number, name, v[0], v[1], v[2], v[3], v[4]);
  putInt(nameAddress, newPoolString(yv::usedText(name)));
  for (int k = 0; k < kLayerProperties; ++k) putInt(address[k], v[k]);
  pushInt(number);
}

// 395: the layer defined or changed with the values (-1 leaves a value);
// an on or background value below -1 is instead the layer command applied
// to the named layer, as the link actions apply it.
void defineLayer() {
  int v[kLayerProperties];
  for (int k = kLayerProperties - 1; k >= 0; --k) v[k] = popInt();
  std::string name = poolText(getInt(Kirn_Machine.sp));
  const int linkCode = v[3] < kLinkCodeBelow ? v[3] : v[4];
  if (v[3] < kLinkCodeBelow || v[4] < kLinkCodeBelow) {
    Layer_Command_For_Names(1, linkCode, name);
    putInt(Kirn_Machine.sp, 0);
    return;
  }
  int number = 0;
  Define_Layer(number, name, v[0], v[1], v[2], v[3], v[4]);
  putInt(Kirn_Machine.sp, number);
}

// 396: -1 purges every unused layer (mode n); another c deletes layer c
// when nothing uses it: 1 deleted, 0 kept.
void purgeOrDelete() {
  const int mode = popInt();
  const int layer = getInt(Kirn_Machine.sp);
  if (layer == kPurgeAll) {
    Purge_Layers(mode);
    putInt(Kirn_Machine.sp, 1);
    return;
  }
  putInt(Kirn_Machine.sp, Purge_Layer(layer, mode));
}

}  // namespace

void Kirn_Ops_390() {
  switch (Kirn_Machine.opcode) {
    case 390: layerDialog(); break;
    case 391: baseAndCurrent(); break;
    case 392: selectLayer(); break;
    case 393: pushInt(Layer_Table.count); break;
    case 394: layerEntry(); break;
    case 395: defineLayer(); break;
    case 396: purgeOrDelete(); break;
    case 397: Set_All_Layers_Flag(popInt()); break;
    case 398: Set_All_Background_Flags(popInt()); break;
    default: break;
  }
}
