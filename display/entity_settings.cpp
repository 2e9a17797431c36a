#include "display/entity_settings.h"

#include <cstdlib>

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
#include "symbols/dimension_settings.h"
#include "symbols/symbol_classes.h"
#include "symbols/text_settings.h"

namespace {

namespace dim = yv::dimension;
using namespace yv::entity_settings;

constexpr int kOrdinarySymbol = 1;
// Statuses of the pick above this end it without an entity.
constexpr int kLastPickStatus = 2;
// The tolerance mode's hundreds carry the in-line text flag.
constexpr int kInLineMode = 100;
// Text word: height code below this, the suffix and prefix lengths above.
constexpr int kTextWordHeight = 100000, kTextWordPrefix = 10000000;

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

void Take_Dimension_Settings() {
  Dimension_Settings_Record& s = Dimension_Settings;
  const Dimension_Record& r = Current.dimension.rec;
  int kind = 0, format = 0;
  Split_Halves(r.w[dim::kKind], kind, format);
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
  int styleWord = 0, mode = 0;
  Split_Halves(r.w[dim::kStyle], styleWord, mode);
  s.styleWord = styleWord;
  s.toleranceMode = s.toleranceModeCopy = mode % kInLineMode;
  s.inLineText = mode >= kInLineMode ? 1 : 0;
  const int text = std::abs(r.w[dim::kTextLengths]);
  s.heightCode = text % kTextWordHeight;
  if (r.w[dim::kTextLengths] < 0) s.heightCode = -s.heightCode;
  s.signedHeightCode = s.heightCode;
  s.suffixLength = (text / kTextWordHeight) % (kTextWordPrefix / kTextWordHeight);
  s.prefixLength = text / kTextWordPrefix;
  if (kind == yv::dimension_kind::kBearing) {
    s.bearingFormat = static_cast<int>(r.dbl(dim::kLengths));
  } else {
    s.tolerance[0] = s.toleranceWorking[0] = r.dbl(dim::kLengths);
  }
  s.tolerance[1] = s.toleranceWorking[1] = r.dbl(dim::kLengths + 2);
  s.word13 = r.w[dim::kReference2];
  s.measurementScale = r.dbl(dim::kFactors);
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
  Redraw_Entity_By_Class(cls, n);
  yv::takeEntityAttributeWords(cls, n, true);
  switch (cls) {
    case yv::kSymbolClass: takeTextSettings(n); break;
    case yv::kPlaneClass: takeHatchSettings(); break;
    case yv::kDimensionClass:
      Load_Dimension(n);
      Take_Dimension_Settings();
      break;
    default: break;
  }
  Update_Status_Line();
}
