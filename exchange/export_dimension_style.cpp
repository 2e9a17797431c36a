// Dimension styles: the variables that reproduce a dimension's settings,
// shared by every dimension whose compared variables agree. Each new set
// gets the next name "YVDIM%d"; the cache grows with the drawing.
#include <strings.h>

#include <cmath>
#include <string>

#include "exchange/dwg_kit_frame.h"
#include "exchange/export_dimension_writers.h"
#include "exchange/export_settings.h"
#include "exchange/export_writers.h"
#include "exchange/export_setup.h"
#include "shell/text_slots.h"

namespace {

// Translates the settings of one dimension into style variables and finds or writes a DIMSTYLE for
// them. wdwg_dim_style fills a Dimension_Style_Values, findOrAdd looks for an agreeing entry in
// the cache, and styleGroups turns a new one into the record's groups. The style name, layer,
// colour, kind and length factor stay in Dimension_Writer_State for the entity written next. For
// radii it also reads Dimension_Points, which wdwg_dimension clears, so it must run after the
// points are stored and before that call. The post text comes from text slot 1.
constexpr int kStyleAppendCode = 114;
constexpr std::size_t kPostLength = 12;
constexpr double kSame = 1e-10;
constexpr double kSmallOffset = 1e-6;
constexpr int kRadiusKind = 8;
constexpr int kNoBlockKinds[] = {3, 9};
constexpr int kTickKind = 9;
constexpr int kHorizontalCode = 3010000;

bool noBlockKind(int kind) {
  for (int k : kNoBlockKinds)
    if (k == kind) return true;
  return false;
}

adHandle arrowBlockOf(int kind) {
  const auto& blocks = Export_Setup_State.arrowBlock;
  // A kind outside the table gives handle 0, for which styleGroups writes no arrow group.
  return kind >= 0 && kind < static_cast<int>(std::size(blocks)) ? blocks[kind] : 0;
}

int outputColour(int colour) {
  return colour >= 0 && colour < 64 ? Output_Colour_Map.colour[colour][0] : 256;
}

adHandle textStyleOf(int slot) {
  const auto& slots = Text_Style_Slots.slot;
  // A slot that is out of range or has no style name falls back to slot 0.
  if (slot < 0 || slot >= kTextStyleSlots || slots[slot].styleName.empty()) slot = 0;
  return slots[slot].handle;
}

double pointDistance(std::size_t a, std::size_t b) {
  const auto& p = Dimension_Points.point;
  // A missing point gives distance 0 instead of a read past the end.
  if (a >= p.size() || b >= p.size()) return 0;
  return std::hypot(p[a].xyz[0] - p[b].xyz[0], p[a].xyz[1] - p[b].xyz[1]);
}

bool same(double a, double b) { return std::fabs(a - b) < kSame; }

// The compared variables of two styles all agree.
bool sameStyle(const Dimension_Style_Values& a, const Dimension_Style_Values& b) {
  // A new variable that should keep styles apart has to be added here as well as in styleGroups.
  // dimtoh, dimclre and dimclrt need no test, as wdwg_dim_style gives them the value of dimtih or
  // dimclrd.
  return a.dimunit == b.dimunit && a.dimfrac == b.dimfrac &&
         strcasecmp(a.dimpost.c_str(), b.dimpost.c_str()) == 0 && same(a.dimscale, b.dimscale) &&
         same(a.dimasz, b.dimasz) && same(a.dimrnd, b.dimrnd) && same(a.dimtp, b.dimtp) &&
         same(a.dimtm, b.dimtm) && same(a.dimtxt, b.dimtxt) && same(a.dimgap, b.dimgap) &&
         same(a.dimexe, b.dimexe) && same(a.dimtsz, b.dimtsz) && same(a.dimaltf, b.dimaltf) &&
         same(a.dimlfac, b.dimlfac) && a.dimtol == b.dimtol && a.dimlim == b.dimlim &&
         a.dimtih == b.dimtih && a.dimse1 == b.dimse1 && a.dimse2 == b.dimse2 &&
         a.dimtad == b.dimtad && a.dimaltd == b.dimaltd && a.dimtofl == b.dimtofl &&
         a.dimtix == b.dimtix && a.dimclrd == b.dimclrd;
}

adGroup real(int code, double v) { return adGroup{code, "", v, 0}; }
adGroup integer(int code, int v) { return adGroup{code, "", static_cast<double>(v), v}; }
adGroup handle(int code, adHandle h) { return adGroup{code, adHandleToHex(h), 0, 0}; }

// The record's groups in the form of AC1015 (the kit writes each release's).
std::vector<adGroup> styleGroups(const Dimension_Style_Values& v) {
  std::vector<adGroup> g;
  if (!v.dimpost.empty()) g.push_back(adGroup{3, v.dimpost, 0, 0});
  for (const adGroup& x : {real(40, v.dimscale),
                           real(41, v.dimasz),
                           real(42, 0),
                           real(43, 5.0),
                           real(44, v.dimexe),
                           real(45, v.dimrnd),
                           real(46, 0),
                           real(47, v.dimtp),
                           real(48, v.dimtm),
                           real(140, v.dimtxt),
                           real(141, 0.09),
                           real(142, v.dimtsz),
                           real(143, v.dimaltf),
                           real(144, v.dimlfac),
                           real(145, 0),
                           real(146, 1.0),
                           real(147, v.dimgap),
                           integer(71, v.dimtol),
                           integer(72, v.dimlim),
                           integer(73, v.dimtih),
                           integer(74, v.dimtoh),
                           integer(75, v.dimse1),
                           integer(76, v.dimse2),
                           integer(77, v.dimtad),
                           integer(78, 9),
                           integer(170, 0),
                           integer(171, v.dimaltd),
                           integer(172, v.dimtofl),
                           integer(173, 0),
                           integer(174, v.dimtix),
                           integer(175, 0),
                           integer(176, v.dimclrd),
                           integer(177, v.dimclre),
                           integer(178, v.dimclrt),
                           integer(270, v.dimunit)})
    g.push_back(x);
  if (v.dimtxsty) g.push_back(handle(340, v.dimtxsty));
  // In a DIMSTYLE 341 is the leader's arrow, 342 the common one, and 343 and 344 are the two ends,
  // so the first block serves three of them.
  if (v.dimblk) {
    g.push_back(handle(341, v.dimblk));
    g.push_back(handle(342, v.dimblk));
    g.push_back(handle(343, v.dimblk));
  }
  if (v.dimblk2) g.push_back(handle(344, v.dimblk2));
  return g;
}

// The cached style that agrees, else a new one; its name.
std::string findOrAdd(const Dimension_Style_Values& v) {
  auto& cache = Dimension_Style_Cache.style;
  for (const Dimension_Style_Entry& e : cache)
    if (sameStyle(e.values, v)) return e.name;
  // The cache size is the next number, YVDIM0 for the first style; removing single entries would
  // give a name out twice.
  const std::string name = "YVDIM" + std::to_string(cache.size());
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  if (!adDimstyleFindName(dwg, name)) {
    adDimstyle& record = Dwg_Work_Buffers.table;
    adDimstyleInit(dwg, &record);
    record.name = name;
    record.groups = styleGroups(v);
    dwg_new_handle(record.handle);
    if (!adDimstyleAppend(dwg, &record)) dwg_kit_error(kStyleAppendCode);
  }
  cache.push_back({name, v});
  return name;
}

}  // namespace

void wdwg_dim_style(int colour, int layer, int kindCode, double textHeight, int kind,
                    int decimalPlaces, double extensionOffset, int /*textFlag*/, int horizontalCode,
                    const int (&arrowKinds)[2], double arrowSize, double linearFactor, double scale,
                    int toleranceMode, const double (&tolerance)[2], int textStyleSlot,
                    int unitsMode, int fractionFlag) {
  Dimension_Writer_State_Record& d = Dimension_Writer_State;
  d.layer = layer < 1 ? 1 : layer;
  d.colour = colour;
  d.kindCode = kindCode;
  d.kind = kind;
  if (!Dwg_Work_Buffers.drawing) return;
  Dimension_Style_Values v;
  std::string post = yv::textSlot(1);
  wdwg_text_filter(post);
  if (post.size() > kPostLength) post.resize(kPostLength);
  v.dimpost = post == " " ? "" : post;
  v.dimscale = scale;
  // unitsMode 5 is tested first, so fractionFlag counts only in the other modes.
  v.dimunit = unitsMode == 5 ? 4 : fractionFlag == 1 ? 5 : 2;
  if (!noBlockKind(arrowKinds[0])) {
    v.dimblk = arrowBlockOf(arrowKinds[0]);
    v.dimblk2 = arrowBlockOf(arrowKinds[1]);
  }
  // A DIMTSZ above zero makes readers draw ticks in place of arrowheads, so the size goes into
  // just one of the two variables.
  if (arrowKinds[0] == kTickKind) {
    v.dimtsz = arrowSize;
  } else {
    v.dimasz = arrowSize;
  }
  // Two places round to 0.01; -1 rounds to tens, while dimaltd below is held at 0.
  v.dimrnd = std::pow(10.0, -decimalPlaces);
  v.dimtxt = std::fabs(textHeight);
  v.dimgap = v.dimtxt / 2;
  v.dimlfac = std::fabs(linearFactor);
  // The sign of linearFactor carries the text position and its size the factor: 2 puts the text
  // above the line, -2 does not, and both give dimlfac 2.
  v.dimtad = linearFactor >= kSame ? 1 : 0;
  v.dimtol = toleranceMode == 2 ? 1 : 0;
  v.dimlim = toleranceMode == 1 ? 1 : 0;
  if (toleranceMode != 0) {
    v.dimtp = tolerance[0];
    // DIMTM holds the lower deviation with its sign turned: a tolerance[1] of -0.1 is stored as
    // 0.1.
    v.dimtm = -tolerance[1];
  }
  // The || binds tighter than the ?:, so one of the three conditions is enough to drop both
  // extension lines.
  const int suppressed = extensionOffset < kSmallOffset || kind == 1 || kind == 2 ? 1 : 0;
  v.dimse1 = v.dimse2 = suppressed;
  v.dimaltd = decimalPlaces < 0 ? 0 : decimalPlaces;
  v.dimclrd = v.dimclre = v.dimclrt = outputColour(colour);
  v.dimtxsty = textStyleOf(textStyleSlot);
  if (kind == kRadiusKind) {
    v.dimtofl = 1;
    // Point 2 is the centre, point 3 lies on the circle and point 0 is the position of the text.
    // With radius 10, a text 6 from the centre is inside and is kept there, turned with the line;
    // one 14 away is outside and horizontal.
    const bool inside = pointDistance(2, 3) > pointDistance(2, 0);
    v.dimtix = inside ? 1 : 0;
    v.dimtih = inside ? 0 : 1;
  } else {
    v.dimtih = horizontalCode == kHorizontalCode || horizontalCode == 0 ? 1 : 0;
  }
  v.dimtoh = v.dimtih;
  d.linearFactor = v.dimlfac;
  d.styleName = findOrAdd(v);
}
