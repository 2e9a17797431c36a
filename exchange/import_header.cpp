// The header values of the drawing loaded for import, as the engine's
// header step takes them over.
#include <cmath>
#include <cstring>
#include <numbers>

#include "base/engine_reset.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/dxf_viewports.h"
#include "exchange/import_file.h"
#include "exchange/import_header_state.h"
#include "exchange/import_units.h"

YV_ENGINE_RECORD(Dwg_Header_State_Record, Dwg_Header_State);

namespace {

constexpr double kLeastScale = 1e-10;
constexpr double kLimitsMatch = 0.0001;
constexpr double kAxisZero = 1e-8;
constexpr double kLeastSpan = 0.001, kDefaultSpan = 100.0;

// The groups 10, 20, 30 of a header variable into up to three reals; true
// when the header has the variable.
bool headerPoint(const adHeader& h, const char* name, double* p, int n) {
  const adHeaderVariable* v = adHeaderFind(h, name);
  if (!v) return false;
  for (const adGroup& g : v->groups) {
    const int axis = g.code / 10 - 1;
    if (g.code % 10 == 0 && axis >= 0 && axis < n) p[axis] = g.real;
  }
  return true;
}

void headerWord(const adHeader& h, const char* name, int& word) {
  const adHeaderVariable* v = adHeaderFind(h, name);
  if (v && !v->groups.empty()) word = static_cast<int>(v->groups[0].integer);
}

// The angle of a direction in the XY plane.
double directionAngle(const double* d) {
  if (std::fabs(d[1]) < kAxisZero) return d[0] < 0 ? std::numbers::pi : 0.0;
  if (std::fabs(d[0]) < kAxisZero) return d[1] > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
  double a = std::atan(d[1] / d[0]);
  if (d[0] < 0) a += std::numbers::pi;
  return a;
}

bool limitsEqualExtents(const double* lo, const double* hi, const double* emin,
                        const double* emax) {
  return std::fabs(lo[0] - emin[0]) < kLimitsMatch && std::fabs(lo[1] - emin[1]) < kLimitsMatch &&
         std::fabs(hi[0] - emax[0]) < kLimitsMatch && std::fabs(hi[1] - emax[1]) < kLimitsMatch;
}

}  // namespace

// The header's names behind the seam's values: the first direction is
// $UCSXDIR, the second $UCSYDIR; the five words are $LUNITS, $LUPREC,
// $AUNITS, $AUPREC and $MEASUREMENT; the viewport mode is -$TILEMODE.
void rdwg_read_header(Dwg_Header_Values& values) {
  Dwg_Header_State.reading = 1;
  values = Dwg_Header_Values{};
  double direction[3]{1, 0, 0};
  adHeader h;
  adDrawing* dwg = Dwg_Handle_Table.drawing;
  if (dwg && adHeaderCopyOut(dwg, &h)) {
    headerPoint(h, "$EXTMIN", values.extMin, 3);
    headerPoint(h, "$EXTMAX", values.extMax, 3);
    const bool lo = headerPoint(h, "$LIMMIN", values.limMin, 2);
    const bool hi = headerPoint(h, "$LIMMAX", values.limMax, 2);
    values.limitsGiven = lo && hi ? 1 : 0;
    const bool plo = headerPoint(h, "$PLIMMIN", values.pLimMin, 2);
    const bool phi = headerPoint(h, "$PLIMMAX", values.pLimMax, 2);
    values.paperLimitsGiven = plo && phi ? 1 : 0;
    headerPoint(h, "$UCSXDIR", direction, 3);
    headerPoint(h, "$UCSYDIR", values.direction2, 3);
    headerPoint(h, "$INSBASE", values.insBase, 3);
    const char* words[5] = {"$LUNITS", "$LUPREC", "$AUNITS", "$AUPREC", "$MEASUREMENT"};
    for (int i = 0; i < 5; ++i) headerWord(h, words[i], values.values16[i]);
    int tileMode = 0;
    headerWord(h, "$TILEMODE", tileMode);
    // A drawing saved on a layout ends its import on that layout.
    int tileFlag = 1;
    headerWord(h, "$TILEMODE", tileFlag);
    Dxf_Set_Layout_Mode(tileFlag == 0 ? 1 : 0);
    headerWord(h, "$FILLMODE", values.fillMode);
    values.viewportMode = -tileMode;
    if (h.ltscale > kLeastScale) values.ltScale = h.ltscale;
    if (h.textsize > kLeastScale) values.textSize = h.textsize;
    adLayer layer;
    if (h.clayer != 0 && adLayerSeekHandle(dwg, h.clayer, &layer)) {
      std::strncpy(values.currentLayer, layer.name.c_str(), sizeof values.currentLayer - 1);
    }
    values.releaseCode = dwg_release_code(h.acadver.empty() ? "AC1009" : h.acadver);
  } else {
    values.releaseCode = dwg_release_code("AC1009");
  }
  values.directionAngle = directionAngle(direction);
  if (values.limitsGiven &&
      limitsEqualExtents(values.limMin, values.limMax, values.extMin, values.extMax))
    values.limitsGiven = 0;
  if (values.paperLimitsGiven &&
      limitsEqualExtents(values.pLimMin, values.pLimMax, values.extMin, values.extMax))
    values.paperLimitsGiven = 0;
  double span = 0;
  for (int i = 0; i < 3; ++i) span = std::fmax(span, values.extMax[i] - values.extMin[i]);
  values.largestSpan = span < kLeastSpan ? kDefaultSpan : span;
  // The readers keep what they need of it.
  Dwg_Header_State.releaseCode = values.releaseCode;
  Dwg_Header_State.ltScale = values.ltScale;
  Dwg_Header_State.textSize = values.textSize;
  Dwg_Header_State.largestSpan = values.largestSpan;
  for (int i = 0; i < 3; ++i) Dwg_Header_State.insBase[i] = values.insBase[i];
  std::memcpy(Dwg_Header_State.currentLayer, values.currentLayer, sizeof values.currentLayer);
  Dwg_Header_State.reading = 0;
}
