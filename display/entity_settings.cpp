#include "display/entity_settings.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "attributes/entity_redraw.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/entity_attribute_pick.h"
#include "display/hatch_state.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_state.h"
#include "symbols/dimension_generation.h"
#include "symbols/dimension_settings.h"
#include "symbols/symbol_classes.h"
#include "symbols/text_settings.h"

namespace {

using namespace yv::entity_settings;

constexpr int kOrdinarySymbol = 1;
// Statuses of the pick above this end it without an entity.
constexpr int kLastPickStatus = 2;
// The tolerance mode's hundreds carry the in-line text flag.
constexpr int kInLineMode = 100;

// An ordinary symbol or text: its scales and text settings.
void takeTextSettings(int n) {
  if (Symbol_Kind(n) != kOrdinarySymbol) return;
  double height = 0, widthRatio = 0, spacing = 0, slant = 0, cosine = 1, sine = 0;
  Symbol_Params(n, height, widthRatio, spacing, slant, cosine, sine);
  Set_Text_Scale(cosine, sine, 1);
  int font = 0, justification = 0, flag1 = 0, flag2 = 0;
  Decode_Symbol_Code(n, font, justification, flag1, flag2);
  Set_Text_Params(font, flag1, flag2, justification, cosine, sine, height, widthRatio, spacing,
                  slant);
}

void clearDrawnHatch() {
  Hatch_State_Common_Record& h = Hatch_State_Common;
  h.hatchCode = h.fillKind = h.referencePoint = h.angleWord = 0;
}

// A plane: the hatch its drawing has just decoded.
void takeHatchSettings() {
  Hatch_State_Common_Record& h = Hatch_State_Common;
  h.currentHatchCode = h.hatchCode;
  h.currentFillKind = h.fillKind;
  h.currentReferencePoint = h.referencePoint;
  h.currentAngleWord = h.angleWord;
}

}  // namespace

int Entity_Layer_Number(int cls, int n) {
  if (cls < yv::kLineClass || cls > yv::kDimensionClass) return 0;
  int style = 0, layer = 0;
  yv::loadAttributeWords(cls, std::abs(n), style, layer);
  return Layer_Of_Word(layer);
}

void Set_Dimension_Settings(int kind, int format, int style, int mode, int heightCode,
                            int terminatorWord, double tolerance1, double tolerance2, int word13,
                            double measurementScale, const std::string& prefix,
                            const std::string& suffix) {
  Dimension_Settings_Record& s = Dimension_Settings;
  s.kind = s.kindCopy = kind;
  Dimension_Format f;
  Unpack_Dimension_Format(format, f);
  s.decimals = f.decimals;
  s.separator = f.separator;
  s.textSide = f.textSide;
  s.extensionCode = f.extension;
  s.textFlag = f.textFlag;
  if (kind > yv::dimension_kind::kLastLinear)
    s.angularSideFlag = f.sideFlag;
  else
    s.linearSideFlag = f.sideFlag;
  s.styleWord = style;
  s.toleranceMode = s.toleranceModeCopy = mode % kInLineMode;
  s.inLineText = mode >= kInLineMode ? 1 : 0;
  s.heightCode = s.signedHeightCode = heightCode;
  int shapes[2] = {0, 0}, sizes[2] = {0, 0};
  Split_Code_Nibbles(terminatorWord, shapes, sizes);
  // A dimension drawn without terminators keeps the current ones.
  if (shapes[1] > 0) {
    s.startTerminator = shapes[0];
    s.endTerminator = s.terminatorKind = shapes[1];
    s.startSize = sizes[0];
    s.endSize = s.terminatorSize = sizes[1];
  }
  if (kind == yv::dimension_kind::kBearing) {
    s.bearingFormat = static_cast<int>(tolerance1);
  } else {
    s.tolerance[0] = s.toleranceWorking[0] = tolerance1;
  }
  s.tolerance[1] = s.toleranceWorking[1] = tolerance2;
  s.word13 = word13;
  s.measurementScale = measurementScale;
  const auto field = [](const std::string& text, std::string& to, int& length) {
    length = static_cast<int>(std::min(text.size(), to.size()));
    to.assign(to.size(), ' ');
    to.replace(0, static_cast<std::size_t>(length), text, 0, static_cast<std::size_t>(length));
  };
  field(prefix, s.prefix, s.prefixLength);
  field(suffix, s.suffix, s.suffixLength);
}

void Take_Dimension_Settings() {
  const Dimension_Work_Record& w = Dimension_Work;
  if (w.number < 1) return;
  Set_Dimension_Settings(w.kind, w.formatWord, w.styleWord, w.modeWord, w.heightCode,
                         w.terminatorWord, w.tolerance[0], w.tolerance[1], w.word13,
                         w.measurementScale, w.prefix, w.suffix);
}

void Take_Settings_From_Entity(int cls) {
  Window_Message(kPickMessage);
  int kind = 0, n = 0, status = 0;
  double x = 0, y = 0, z = 0;
  Pick_Entity_Of_Kind(status, cls == 0 ? kAnyClass : cls, kind, n, x, y, z);
  if (n <= 0 || status > kLastPickStatus) return;
  if (cls == 0) cls = kind;
  const int layer = Entity_Layer_Number(cls, n);
  if (layer != 0) {
    int selected = 0;
    Select_Layer(layer, 0, selected);
  }
  Restore_Attributes();
  // A plane without a hatch decodes none: what an earlier plane left must
  // not be taken for its hatch.
  if (cls == yv::kPlaneClass) clearDrawnHatch();
  // Likewise a dimension that is not drawn leaves no settings to take.
  if (cls == yv::kDimensionClass) Dimension_Work.number = 0;
  Redraw_Entity_By_Class(cls, n);
  yv::takeEntityAttributeWords(cls, n, true);
  switch (cls) {
    case yv::kSymbolClass: takeTextSettings(n); break;
    case yv::kPlaneClass: takeHatchSettings(); break;
    case yv::kDimensionClass: Take_Dimension_Settings(); break;
    default: break;
  }
  Update_Status_Line();
}
