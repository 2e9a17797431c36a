// The attribute words of the entity being written: decoded into pen, line
// style, line type, markers and layer, set as the current drawing
// attributes, translated into an output line type and width, and tested
// against the output filters.
#include "base/engine_reset.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/style_words.h"
#include "database/utilities.h"
#include "exchange/dxf_output_state.h"
#include "exchange/export_walk.h"
#include "exchange/export_walk_steps.h"
#include "graphics/kernel_aliases.h"
#include "graphics/output_facts.h"
#include "graphics/pen_state.h"

YV_ENGINE_RECORD(Export_Attributes_Record, Export_Attributes_State);

namespace {
constexpr int kHalfNone = 0xFFFF;
constexpr int kBackgroundPen = 8;
constexpr int kLayerOnBit = 1;

bool fontOff() { return Line_Types_Drawn_Solid() != 0; }
}  // namespace

void Decode_Attribute_Word(int styleWord, int layerWord) {
  Export_Attributes_Record& a = Export_Attributes_State;
  int high = (styleWord >> 16) & 0xFFFF;
  Split_Style_Word(styleWord & 0xFFFF, a.pen, a.lineStyle);
  a.lineTypeCode = Attribute_Colour(layerWord);
  a.layer = Pen_Style_Code(layerWord);
  a.auxiliaryCode = a.lineTypeCode >= yv::kFirstSymbolType ? high : 0;
  a.markerSize[0] = a.markerSize[1] = a.markerKind[0] = a.markerKind[1] = 0;
  if (a.lineTypeCode < yv::kFirstSymbolType) {
    if (high == kHalfNone) high = 0;
    Split_Code_Nibbles(high, a.markerSize, a.markerKind);
    if (a.markerSize[0] == 0 && a.markerSize[1] == 0) a.markerKind[0] = a.markerKind[1] = 0;
    if (a.markerKind[0] == 0 && a.markerKind[1] == 0) a.markerSize[0] = a.markerSize[1] = 0;
  }
  // The kernel draws the entity with the same attributes.
  Pen_State.colourCode = a.lineTypeCode;
  Pen_State.lineStyleCode = a.lineStyle;
  Pen_State.auxCode = a.lineTypeCode >= yv::kFirstSymbolType ? a.auxiliaryCode : high;
  Pen_State.cachedDevice[0] = Pen_State.cachedDevice[1] = yv::kInvalidDeviceState;
}

void Export_Line_Type(int& lineTypeIndex, double& width) {
  // The current drawing attributes: markers are drawn solid by the kernel,
  // which clears the line type while it draws them.
  const int code = Pen_State.colourCode;
  const int style = Pen_State.lineStyleCode;
  const Dxf_Output_State_Record& o = Dxf_Output_State;
  if (code < yv::kFirstTableType || o.writeLineTypes == 0 || o.release < 1 || fontOff()) {
    lineTypeIndex = code >= 0 && code <= yv::kLastDashType ? code : 0;
    width = Line_Style_Print_Width(style);
    if (style == kBackgroundPen) {
      lineTypeIndex = 9;
      width = 0.0;
    }
    return;
  }
  lineTypeIndex = code;
  width = 0.0;
}

int Skip_Entity_For_Export(int pen, int layer, int force) {
  if (force != 0) return 0;
  const Dxf_Output_State_Record& o = Dxf_Output_State;
  const int k = layer >= 1 && layer <= yv::layer::kMaxLayers ? layer : 1;
  if (o.ignoreLayerOff != 0 && (Layer_Table.state[k] & kLayerOnBit) == 0) return 1;
  if (o.constructionLines == 0 && Export_Attributes_State.lineStyle == kBackgroundPen) return 1;
  const int entry = pen + 1;
  if (o.ignorePenOff != 0 && entry >= 0 && entry <= yv::pens::kPens &&
      Pen_Tables.penOff[entry] != 0)
    return 1;
  return 0;
}

namespace yv {
bool exportEntityIsPlain() {
  const Export_Attributes_Record& a = Export_Attributes_State;
  if (a.lineTypeCode <= kLastSymbolType) return a.auxiliaryCode == 0;
  const Dxf_Output_State_Record& o = Dxf_Output_State;
  return o.writeLineTypes != 0 && !fontOff() && o.release >= 1;
}
}  // namespace yv
