// The DIMENSION reader: the definition points, kind and angles of the
// entity, its style with the overrides of its extended data, its override
// text, and whether the program's dimension kinds can rebuild it or it is
// shown through its own block.
#include "exchange/dimension_reader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "base/text_case.h"
#include "exchange/block_table.h"
#include "exchange/conversion_geometry.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/import_accessors.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/import_text_state.h"
#include "exchange/import_untranslated.h"
#include "exchange/ocs_geometry.h"
#include "exchange/reader_frame.h"
#include "exchange/reader_small_services.h"
#include "exchange/text_codes.h"

YV_ENGINE_RECORD(Rdwg_Current_Dimension_Record, Rdwg_Current_Dimension);

namespace {

namespace dr = yv::dimension_read;
namespace frame = yv::frame;

constexpr int kSkip = 2;
constexpr int kUnknownStyleError = -47;
// The low three bits hold the type and the higher ones are flags: 33 & 7 gives type 1.
constexpr int kTypeBits = 7;
constexpr double kTiny = 1e-10;

// Arrow blocks and the terminator kinds that draw them.
struct Arrow_Kind {
  const char* block;
  int kind;
};
// Names are compared without regard to case; a block not listed here gets kDefaultTerminator.
constexpr Arrow_Kind kArrowKinds[] = {
    {"_ClosedBlank", 11}, {"_Closed", 11},   {"_Dot", 8},       {"_ArchTick", 9},
    {"_Oblique", 9},      {"_Open", 12},     {"_Origin", 5},    {"_Origin2", 5},
    {"_Open90", 13},      {"_Open30", 12},   {"_DotSmall", 8},  {"_DotBlank", 5},
    {"_Small", 5},        {"_BoxBlank", 11}, {"_BoxFilled", 3}, {"_DatumBlank", 10},
    {"_DatumFilled", 10}, {"_Integral", 9},  {"_None", 2},
};
constexpr int kDefaultTerminator = 3, kTickTerminator = 9;
constexpr double kDefaultArrowSize = 3.0;

// The text style name a style's handle gives; "STANDARD" when none.
std::string textStyleName(adHandle handle) {
  adDrawing* dwg = rdwg_drawing();
  adTstyle record;
  if (dwg && handle != 0 && adTstyleSeekHandle(dwg, handle, &record)) return record.name;
  return "STANDARD";
}

// The override text in the program's text form, as the text readers
// convert it.
std::string convertedText(const std::string& raw, const Rdwg_Dim_Style& style) {
  std::string in = raw, out;
  rdwg_text_codes(in, out, textStyleName(style.dimtxsty), static_cast<int>(in.size()));
  if (Rdwg_Text_State.rightToLeft != 0) rdwg_reverse_text(out);
  return out;
}

// The overrides the rebuilt dimension takes from the entity's extended data.
void takeOverrides(Rdwg_Dim_Style& current, const Rdwg_Dim_Style& overridden, int flags) {
  namespace o = yv::dim_override;
  // Only flagged values are copied. The overridden record is also filled with the unflagged values
  // of the style it started from, and those must not replace the ones in current.
  if (flags & o::kScale) current.dimscale = overridden.dimscale;
  if (flags & o::kLfac) current.dimlfac = overridden.dimlfac;
  if (flags & o::kTzin) current.dimtzin = overridden.dimtzin;
  if (flags & o::kGap) current.dimgap = overridden.dimgap;
  if (flags & o::kTxt) current.dimtxt = overridden.dimtxt;
  if (flags & o::kClrd) current.dimclrd = overridden.dimclrd;
  if (flags & o::kClrt) current.dimclrt = overridden.dimclrt;
  // The arrows the overrides name are the dimension's too.
  if (flags & o::kAsz) current.dimasz = overridden.dimasz;
  if (flags & o::kSah) current.dimsah = overridden.dimsah;
  if (flags & o::kBlk) current.dimblk = overridden.dimblk;
  if (flags & o::kBlk1) current.dimblk1 = overridden.dimblk1;
  if (flags & o::kBlk2) current.dimblk2 = overridden.dimblk2;
  if (flags & o::kPost) current.dimpost = overridden.dimpost;
}

void keepBlockText(int block_index, const std::string& text) {
  // A rebuilt dimension has no block and arrives with index -1, so nothing is kept for it.
  if (block_index < 0) return;
  auto& texts = rdwg_dimstyle_table.dimText;
  const auto at = static_cast<std::size_t>(block_index);
  // The table is indexed by block and grows on demand: index 5 in a table of three makes six
  // entries, the ones between left empty.
  if (at >= texts.size()) texts.resize(at + 1);
  texts[at] = text.substr(0, yv::textCutPoint(text, dr::kMaxBlockText));
}

// Decides between the two ways to deliver a dimension. The setting forces the block; so do a
// horizontal direction or text rotation other than zero, and the types that are not rebuilt.
bool showsThroughBlock(const Rdwg_Current_Dimension_Record& d) {
  if (Dxf_Import_Settings.useDimBlocks != 0) return true;
  if (std::fabs(d.horizontal) > kTiny || std::fabs(d.textRotation) > kTiny) return true;
  // A type the file format does not define (7) is drawn as its block.
  return d.type == dr::kDiameter || d.type == dr::kRadius || d.type >= dr::kOrdinate;
}

double distance2d(const double (&a)[3], const double (&b)[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1]);
}

// Accepts the bounds in either order and includes them: 5 lies between 8 and 2.
bool between(double v, double a, double b) { return (v >= a && v <= b) || (v >= b && v <= a); }

void copyPoint(const double (&from)[3], double (&to)[3]) {
  for (int i = 0; i < 3; ++i) to[i] = from[i];
}

}  // namespace

// Fills the shared record that the rdwg_dim functions below read, so it has to run before them for
// each dimension. Returns kSkip, kRebuild or kShowBlock. block_index stays -1 unless the block is
// used, and error is 1 only when the block could not be entered in the table.
int rdwg_read_dimension(int& block_index, int& error) {
  error = 0;
  block_index = -1;
  Rdwg_Current_Dimension_Record& d = Rdwg_Current_Dimension;
  // Starts from an empty record, so no text or style of the previous dimension carries over.
  d = Rdwg_Current_Dimension_Record{};
  int paper = 0;
  if (!frame::start(paper)) return kSkip;
  const adEntityRecord* r = rdwg_entity_record();
  adDrawing* dwg = rdwg_drawing();
  if (!r || !dwg) return kSkip;

  // The block that draws the dimension, and its style by handle.
  if (!r->text[2].empty()) d.blockName = r->text[2].substr(0, dr::kMaxBlockName);
  const adHandle block = r->text[2].empty() ? 0 : adBlkhdrFindName(dwg, r->text[2]);
  // A dimension without a known block is counted as untranslated and skipped, even when its type
  // could be rebuilt.
  if (block == 0) {
    yv::countUntranslated("DIMENSION");
    return kSkip;
  }
  const std::string styleName = r->text[3].empty() ? "STANDARD" : r->text[3];
  // Preloaded with the last style for the case that the look-up fails. back() needs at least one
  // style in the table.
  Rdwg_Dim_Style byHandle = rdwg_dimstyle_table.styles.back();
  if (rdwg_dimstyle_by_handle(adDimstyleFindName(dwg, styleName), byHandle)) {
    d.styleName = byHandle.name;
  } else {
    // The dimension keeps the last style's values.
    dwg_kit_error(kUnknownStyleError);
  }

  for (int i = 0; i < 7; ++i) frame::takePoint(r->pt[static_cast<std::size_t>(i)], d.points[i]);
  d.type = r->flag[0] & kTypeBits;
  // The kit gives the angles in degrees, as the file holds them.
  d.rotation = r->angle[0];
  d.horizontal = r->angle[1];
  d.oblique = r->angle[2];
  d.textRotation = r->angle[3];

  // Starts as a copy of the entity's style, so the extended data only has to change what it names.
  Rdwg_Dim_Style overridden = byHandle;
  Rdwg_Dim_Override_Names names;
  int flags = 0;
  rdwg_dim_overrides(overridden, names, flags);
  if (rdwg_entity_skipped(0) != 0) return kSkip;

  // The style of the table by name, with the overrides that the rebuilt
  // dimension takes.
  const int index = rdwg_find_dimstyle(d.styleName);
  // An index of 0 or less does not count as found, and the style read by handle is used instead.
  d.style = index > 0 ? rdwg_dimstyle_table.styles[static_cast<std::size_t>(index)] : byHandle;
  takeOverrides(d.style, overridden, flags);
  frame::end(paper);

  int result = dr::kRebuild;
  if (showsThroughBlock(d)) {
    const int found =
        rdwg_find_or_add_block(rdwg_block_header_name(d.blockName), block, block_index);
    if (found < 0) {
      error = 1;
      return kSkip;
    }
    // A block with nothing in it would show nothing, so the dimension is skipped without an error.
    if (rdwg_block_state(block_index) == yv::block_table::kEmpty) return kSkip;
    result = dr::kShowBlock;
  }

  // The override text; where it is the measurement alone, the style's
  // text form ("<> mm") stands for it.
  const bool measured = r->text[1].empty() || r->text[1] == "<>";
  // With the text "<>" and a dimpost of "<> mm" the raw text is "<> mm". With an empty dimpost it
  // stays "<>", which is not treated as an override below.
  const std::string& raw = measured && !d.style.dimpost.empty() ? d.style.dimpost : r->text[1];
  if (!raw.empty()) {
    const std::string text = convertedText(raw, d.style);
    // Done before the "<>" test, so the block also keeps a text that is the measurement alone.
    keepBlockText(block_index, text);
    if (text != "<>") {
      d.overrideText = text.substr(0, yv::textCutPoint(text, dr::kMaxOverrideText));
      d.hasOverrideText = 1;
    }
  }

  if (Rdwg_Entity_Words.extrusion) {
    frame::ocsAngles();
    // Groups 12, 11 and 16 are stored in object coordinates. The other definition points are
    // already in world coordinates, and converting them would move them.
    frame::toWorld(d.points[2]);
    frame::toWorld(d.points[1]);
    frame::toWorld(d.points[6]);
  }
  return result;
}

int rdwg_arrow_terminator_kind(const std::string& block) {
  for (const Arrow_Kind& a : kArrowKinds)
    if (yv::sameIgnoringCase(block, a.block)) return a.kind;
  return kDefaultTerminator;
}

// Turns the style of the dimension last read into the values for rebuilding it.
void rdwg_dim_values(Rdwg_Dim_Values& v) {
  const Rdwg_Current_Dimension_Record& d = Rdwg_Current_Dimension;
  const Rdwg_Dim_Style& s = d.style;
  v = {};
  // The dimension line's colour gives the pen.
  if (s.dimclrd >= 1 && s.dimclrd <= 255) {
    // Colours 0 and 256 name no pen of their own and leave the entity's colour in place. Otherwise
    // the entity's colour is replaced for later callers as well, among them rdwg_dim_block_values.
    Rdwg_Entity_Words.colour = s.dimclrd;
    rdwg_resolve_colour(-1, Rdwg_Entity_Words.ltype);
  }
  v.pen = rdwg_get_pen();
  v.textHeight = s.dimtxt;
  v.gap = s.dimgap;
  v.zeroSuppression = s.dimtzin;
  // A tick size above zero takes precedence over the arrow blocks.
  if (s.dimtsz > kTiny) {
    v.terminatorKind = kTickTerminator;
    v.terminatorSize = s.dimtsz;
  } else {
    // The common arrow block comes first, then the one for the first end; with neither, the
    // default terminator is used.
    const std::string& arrow = !s.dimblk.empty() ? s.dimblk : s.dimblk1;
    v.terminatorKind = arrow.empty() ? kDefaultTerminator : rdwg_arrow_terminator_kind(arrow);
    v.terminatorSize = s.dimasz < kTiny ? kDefaultArrowSize : s.dimasz;
  }
  // A factor of zero would make each measurement 0, so 1 stands in for it. The sign then carries
  // the break at the text: dimlfac 0 with dimtad 0 gives -1.
  v.lengthFactor = std::fabs(s.dimlfac) < kTiny ? 1.0 : s.dimlfac;
  // The line is broken at the text unless the text stands above it.
  if (s.dimtad == 0) v.lengthFactor = -v.lengthFactor;
  v.scale = s.dimscale;
  // Limits take precedence when both limits and tolerances are switched on.
  v.textForm = s.dimlim != 0 ? 2 : s.dimtol != 0 ? 1 : 0;
  if (v.textForm != 0) {
    v.tolerance[0] = s.dimtp;
    // The lower tolerance is handed over with its sign: a dimtm of 0.2 becomes -0.2.
    v.tolerance[1] = -s.dimtm;
  }
}

// Arranges the definition points in the slots of the rebuilt dimension. Both angular types use the
// same layout: slot 0 a point on the arc, slot 4 the vertex, slots 3 and 5 the points on the two
// sides.
void rdwg_dim_geometry(Rdwg_Dim_Geometry& g) {
  const Rdwg_Current_Dimension_Record& d = Rdwg_Current_Dimension;
  const auto& p = d.points;  // groups 10 .. 16
  g = {};
  g.type = d.type;
  copyPoint(p[1], g.points[1]);
  copyPoint(p[2], g.points[2]);
  g.gap = dr::kDefaultGap;
  if (d.type == dr::kAngular) {
    // The vertex where the two lines meet: 13-14 and 10-15.
    const double a1[2]{p[3][0], p[3][1]}, a2[2]{p[4][0], p[4][1]};
    const double b1[2]{p[0][0], p[0][1]}, b2[2]{p[5][0], p[5][1]};
    // Preset to the point of group 13, which remains the vertex when the lines are parallel, as
    // the intersection then leaves x and y alone.
    double x = p[3][0], y = p[3][1];
    dwg_line_intersect2d(a1, a2, b1, b2, x, y);
    const double vertex[3]{x, y, p[3][2]};
    copyPoint(p[6], g.points[0]);
    // Of each line the end farther from the vertex is taken, because the nearer one may lie on the
    // vertex itself and give no direction.
    copyPoint(distance2d(p[0], vertex) > distance2d(p[5], vertex) ? p[0] : p[5], g.points[3]);
    copyPoint(vertex, g.points[4]);
    copyPoint(distance2d(p[3], vertex) > distance2d(p[4], vertex) ? p[3] : p[4], g.points[5]);
    // An arc that meets both lines needs no extension lines.
    const double arc = distance2d(p[6], vertex);
    // With line ends at distances 2 and 10 and at 3 and 9 from the vertex, an arc of radius 5
    // meets both lines and the gap becomes 0; one of radius 12 keeps it.
    if (between(arc, distance2d(p[0], vertex), distance2d(p[5], vertex)) &&
        between(arc, distance2d(p[3], vertex), distance2d(p[4], vertex)))
      g.gap = 0;
  } else if (d.type == dr::kAngular3Point) {
    copyPoint(p[0], g.points[0]);
    copyPoint(p[4], g.points[3]);
    copyPoint(p[5], g.points[4]);
    copyPoint(p[3], g.points[5]);
  } else {
    copyPoint(p[0], g.points[0]);
    copyPoint(p[3], g.points[3]);
    copyPoint(p[4], g.points[4]);
    copyPoint(p[5], g.points[5]);
  }
  // Both extension lines must be suppressed; with only one suppressed the dimension keeps its
  // standard kind.
  const bool noExtensionLines = d.style.dimse1 != 0 && d.style.dimse2 != 0;
  // A gap of 0 also keeps the style's offset from being applied below. Otherwise the offset is
  // stored negative in hundredths, cut to a whole number: 0.625 gives -62 where kMostGap allows
  // it.
  if (noExtensionLines) g.gap = 0;
  // The offset's code must fit the format word of the record.
  if (d.style.dimexo > 1e-6 && g.gap != 0)
    g.gap = -static_cast<int>(std::min(d.style.dimexo * 100, dr::kMostGap));
  switch (d.type) {
    case dr::kRotated:
      g.kind = noExtensionLines ? dr::kSingleKind : dr::kStandardKind;
      g.rotation = d.rotation;
      break;
    case dr::kAligned:
      g.kind = noExtensionLines ? dr::kSingleKind : dr::kStandardKind;
      g.aligned = 1;
      break;
    // Serves the angular types; showsThroughBlock sends diameter, radius and ordinate dimensions
    // to their block.
    default: g.kind = dr::kAngularKind; break;
  }
  g.oblique = d.oblique;
  // Angles and layer come from the entity in hand, not from the dimension record, so this has to
  // run before the next entity is read.
  for (int i = 0; i < 3; ++i) g.angles[i] = Rdwg_Entity_Words.angles[i];
  g.layer = rdwg_get_layer();
}

// Splits the override text at the first "<>", where the measurement goes. "R<> mm" gives prefix
// "R", suffix " mm" and replace 0; "see note" becomes the prefix with replace 1. An empty text
// gives replace 0, so the measurement stands alone.
void rdwg_dim_text_parts(std::string& prefix, int& prefix_length, std::string& suffix,
                         int& suffix_length, int& replace) {
  const Rdwg_Current_Dimension_Record& d = Rdwg_Current_Dimension;
  const std::string& text = d.overrideText;
  const std::size_t at = text.find("<>");
  prefix = at == std::string::npos ? text : text.substr(0, at);
  suffix = at == std::string::npos ? std::string() : text.substr(at + 2);
  prefix.resize(yv::textCutPoint(prefix, dr::kMaxOverrideText));
  suffix.resize(yv::textCutPoint(suffix, dr::kMaxOverrideText));
  replace = d.hasOverrideText != 0 && at == std::string::npos ? 1 : 0;
  if ((d.type == dr::kAngular || d.type == dr::kAngular3Point) && suffix == "|") suffix.clear();
  // Taken last, so the lengths match the strings after cutting and clearing.
  prefix_length = static_cast<int>(prefix.size());
  suffix_length = static_cast<int>(suffix.size());
}

std::string rdwg_dim_block_text(int block_index) {
  const auto& texts = rdwg_dimstyle_table.dimText;
  // -1 and blocks that never had a text give an empty string.
  if (block_index < 0 || static_cast<std::size_t>(block_index) >= texts.size()) return {};
  return texts[static_cast<std::size_t>(block_index)];
}

// Describes the dimension's block as an insert at unit scale, placed at the point of group 12.
void rdwg_dim_block_values(Rdwg_Insert_Values& v) {
  const Rdwg_Current_Dimension_Record& d = Rdwg_Current_Dimension;
  v = {};
  for (int i = 0; i < 3; ++i) {
    v.point[i] = d.points[2][i];
    v.scale[i] = 1.0;
    v.angles[i] = Rdwg_Entity_Words.angles[i];
  }
  if (!Rdwg_Entity_Words.extrusion) v.angles[0] = 0;
  rdwg_get_attrs(v.layer, v.pen, v.style, v.width);
  v.colour = Rdwg_Entity_Words.colour;
  // One pen can serve the whole block only when the dimension line and the text have the same
  // colour.
  v.useInsertPen = d.style.dimclrd == d.style.dimclrt ? 1 : 0;
}
