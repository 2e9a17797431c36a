// The drawing readers: the compact layout (Read_Drawing) and the full layout
// (the reader behind the merge of drawings). Both add the chain's entities
// to the drawing after the entities already there; a chain that cannot be
// read to its end is taken out again, so a failed load leaves the drawing as
// it was.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <utility>
#include <string>
#include <vector>

#include "display/hatch_state.h"
#include "base/fixed_text.h"
#include "base/tracing.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "console/typed_input.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/file_name_forms.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/store_chain.h"
#include "database/store_file.h"
#include "database/style_words.h"
#include "database/text_store.h"
#include "database/text_ref.h"
#include "attributes/attribute_control_file.h"
#include "attributes/nga.h"
#include "attributes/session_flags.h"
#include "attributes/truetype_mapping.h"
#include "database/groups.h"
#include "files/attribute_section.h"
#include "files/whole_drawing.h"
#include "files/drawing_chain.h"
#include "solids/plane_modify.h"
#include "files/drawing_entities.h"
#include "files/drawing_mark.h"
#include "files/entity_attributes.h"
#include "files/loaded_settings.h"
#include "files/settings_versions.h"
#include "files/line_type_section.h"
#include "files/symbol_file_section.h"
#include "symbols/explode_mode.h"
#include "files/pen_colour_table.h"
#include "files/symbol_attribute_list.h"
#include "files/view_sections.h"
#include "database/packed_pairs.h"
#include "database/utilities.h"
#include "database/point_operations.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "graphics/progress_switch.h"
#include "links/slideshow_state.h"
#include "graphics/line_type_table.h"
#include "symbols/code999_answer.h"
#include "symbols/control_characters.h"
#include "symbols/merge_placement.h"
#include "symbols/merge_pens.h"
#include "symbols/old_style_code.h"
#include "symbols/picture_template.h"
#include "symbols/reference_text_completion.h"
#include "symbols/symbol_style_index.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/symbol_services.h"
#include "display/stored_views.h"

using namespace yv;
using namespace yv::drawing;

namespace {

int Newer_Version_Warnings = 0;

// The chain being read and the numbers its references are shifted by.
struct Source {
  bool full = false;
  int version = kVersion;
  int curveBand = kCurveBandNew, circleBand = kCircleBandNew;
  int offset[8] = {};              // per class: the highest number before the read
  std::vector<int> symbolFileMap;  // symbol file k (1..) -> table entry
  bool failed = false;             // a read failed or a section made no sense
  bool storeFull = false;
  bool cancelled = false;  // the reader's caller gave up after the settings
  int extentsMode = 0;
  std::vector<int> addedLayers;     // layers this read added to the table
  bool skipDimensions = false;      // dimensions are read over
  bool mapPens = false;             // style words take their pens from the merge's pen map
  bool askQuestions = false;        // the read may ask the user
  std::string fileName, entryName;  // the name block of a backup
  // The attribute control file the chain names: read once the chain has
  // been read whole (a refused chain changes no definitions).
  bool controlFileNamed = false;
  std::string controlFile;
  // The high half of a packed chain word, still to be read.
  int pendingHalf = 0;
  bool halfPending = false;
  int filePoints = 0;  // the points the chain holds
  // A symbol's text length made no sense: what was read so far is kept and
  // the rest of the chain is not read.
  bool ended = false;
};

// Chains from this version on carry line-type records.
constexpr int kLineTypesFrom = 700;
constexpr int kLayersFrom = 602;  // layer records and the layer words of entities
// Full chains from this version on may carry the drawing's 64 pen colours.
constexpr int kPensFrom = 400;
// Older chains: texts of TrueType fonts keep their control characters;
// curve and plane chain words of a band above the points are recoded.
constexpr int kControlCharactersFrom = 744;
constexpr int kRecodedBandFrom = 831;
constexpr int kOldBandLow = 30000000, kOldBandFactor = 20, kOldBandShift = 250000000;
// Dimension angle codes of older chains.
constexpr int kOldAngleCodeLow = 3000100, kOldAngleCodeHigh = 3000500;
constexpr int kAngleCodeFactor = 100, kAngleCodeShift = 297000000;
constexpr int kBadTextLengthMessage = 3630;
constexpr int kMaxStoredTextChars = kTextBufferChars;
constexpr int kCode999 = 999;

// What a read changes besides the entities: taken before, put back when the
// read fails, so a refused chain leaves the drawing exactly as it was.
struct Before_Read {
  std::unique_ptr<Layer_Table_Record> layers = std::make_unique<Layer_Table_Record>(Layer_Table);
  Symbol_File_Table_Record symbolFiles = Symbol_File_Table;
  Drawing_Counts_Common counts = Drawing_Counts;
  Pen_Colour_Table_Record pens = Pen_Colour_Table;
  double pointX = Current.pointX, pointY = Current.pointY;
  yv::FixedChars<256> controlFile = Session_Flags.controlFile;
  std::unique_ptr<Stored_View_Table_Record> views =
      std::make_unique<Stored_View_Table_Record>(Stored_View_Table);
  std::unique_ptr<Stored_Axes_Names_Record> axesNames =
      std::make_unique<Stored_Axes_Names_Record>(Stored_Axes_Names);
  std::unique_ptr<Local_Axes_State_Record> axes =
      std::make_unique<Local_Axes_State_Record>(Local_Axes_State);
  std::unique_ptr<Symbol_File_Settings_Record> fileSettings =
      std::make_unique<Symbol_File_Settings_Record>(Symbol_File_Settings);
  std::unique_ptr<yv::Line_Type_Table_Marks> lineTypes = takeLineTypes();
  int groups = Current.group.highestSeen;

  static std::unique_ptr<yv::Line_Type_Table_Marks> takeLineTypes() {
    auto marks = std::make_unique<yv::Line_Type_Table_Marks>();
    yv::takeLineTypeMarks(*marks);
    return marks;
  }

  void restore(const std::vector<int>& addedLayers) const {
    const std::int32_t blank[layer::kWords] = {};
    for (int n : addedLayers) Put_Store_Record(Layer_Table.store, n, blank);
    Layer_Table = *layers;
    Symbol_File_Table = symbolFiles;
    Drawing_Counts = counts;
    // Colours the read took are on the device as well: the pens that
    // changed are defined again with their colours from before.
    if (!std::equal(pens.colour, pens.colour + yv::kPenCount, Pen_Colour_Table.colour))
      yv::takePenColours(pens.colour);
    Current.pointX = pointX;
    Current.pointY = pointY;
    Session_Flags.controlFile = controlFile;
    Stored_View_Table = *views;
    Stored_Axes_Names = *axesNames;
    std::copy(&axes->storedAxes[0][0], &axes->storedAxes[0][0] + kStoredAxesSlots * kMatrixWords,
              &Local_Axes_State.storedAxes[0][0]);
    Symbol_File_Settings = *fileSettings;
    yv::restoreLineTypeMarks(*lineTypes);
    // Groups a read added by name go again.
    Current.group.highestSeen = groups;
    Current.group.numberLoaded = 0;
  }
};

int word(Source& s) {
  int w = 0;
  Read_Store_Word(w);
  if (store::chainReadFailed()) s.failed = true;
  return w;
}

double real(Source& s) {
  double d = 0;
  Read_Store_Real(d);
  if (store::chainReadFailed()) s.failed = true;
  return d;
}

void realTo(Source& s, std::int32_t* at) {
  const double d = real(s);
  std::memcpy(at, &d, sizeof d);
}

std::string text(Source& s, int chars) {
  if (chars <= 0) return {};
  std::string t;
  Read_Chars4_Words((chars - 1) / 4 + 1, t);
  if (store::chainReadFailed()) s.failed = true;
  return t.substr(0, static_cast<std::size_t>(chars));
}

// A count of the chain (layers, symbol files, line types, the points of a
// dimension) that does not fit what it sizes refuses the chain whole: the
// loader says so, naming the file and entry (message 397).
bool countFits(Source& s, int count, int most) {
  if (count >= 0 && count <= most) return true;
  s.failed = true;
  return false;
}

// The layer word of an entity read (0 for chains without layer words):
// its layer and line type are those the chain's records became.
int convertedLayer(const Source& s, int& style, int layerWord, int mode) {
  Convert_Entity_Attributes(s.version, style, layerWord, mode);
  return layerWord;
}
constexpr int kWithLineType = yv::entity_attributes::kWithLineType;
constexpr int kNoLineType = yv::entity_attributes::kNoLineType;

// The style word of a line, curve, circle or plane: for line types 9 to 17
// its upper half numbers a symbol, which follows the symbols already there.
int styleWord(const Source& s, int style, int layerWord) {
  if (s.mapPens) Map_Style_Pen(style);
  int out = style;
  Renumber_Symbol_Half(style, (layerWord >> 20) & 0x3ff, out, s.offset[kSymbolClass]);
  return out;
}

// Arithmetic on words of the chain is done wide: a result beyond the range
// of a word (a damaged word) names nothing in any drawing, and fails the read.
int fitted(Source& s, long long v) {
  if (v >= -INT_MAX && v <= INT_MAX) return static_cast<int>(v);
  s.failed = true;
  return 0;
}

// The magnitude of a word; the one word without one fails the read.
int magnitude(Source& s, int w) { return fitted(s, std::llabs(static_cast<long long>(w))); }

int pointRef(Source& s, int p) {
  return p == 0 ? 0 : fitted(s, static_cast<long long>(p) + s.offset[kPointClass]);
}

int sign(int w) { return w < 0 ? -1 : 1; }

// Full chains before 421 held two small numbers in the two halves of one
// word, the first in the low half.
constexpr int kUnpackedFrom = 421;
bool packed(const Source& s) { return s.full && s.version < kUnpackedFrom; }

// The second number of a pair whose first word w was read: the next word,
// or in a packed chain the high half of w (w keeps its low half).
int secondOfPair(Source& s, int& w) {
  if (!packed(s)) return word(s);
  int low = 0, high = 0;
  Split_Halves(w, low, high);
  w = low;
  return high;
}

// The next word of a chain of words ended by 0 or of a counted list: in a
// packed chain two to a word. A low half of 0 ends the chain there.
int chainWord(Source& s) {
  if (!packed(s)) return word(s);
  if (s.halfPending) {
    s.halfPending = false;
    return s.pendingHalf;
  }
  int low = 0, high = 0;
  Split_Halves(word(s), low, high);
  s.pendingHalf = high;
  s.halfPending = low != 0;
  return low;
}

// A chain or list is over: a half left in its last word is not read.
void endChain(Source& s) { s.halfPending = false; }

// A style word of a chain before 220 holds the old style code.
int convertedStyle(const Source& s, int style) {
  if (s.full && s.version < yv::old_style::kNewCodesFrom) Convert_Old_Style_Code(style);
  return style;
}

// The bands of dimension words: point codes from B, lines below T in bands
// of L; packed chains had them a hundred times smaller.
struct Dimension_Bands {
  int pointCodes, lineBand, lineLimit;
};
Dimension_Bands dimensionBands(const Source& s) {
  if (packed(s)) return {32000, 15000, 30000};
  return {kPointCodeLimit, kLineBand, kLineRefLimit};
}

// A point reference of a packed symbol's word 6: a half h stands for
// (h mod 16000) + 1600000 (h div 16000), so its unlengthened flag survives.
constexpr int kPackedTieBand = 16000;
int unpackedTie(int h) { return h % kPackedTieBand + kTieFlag * (h / kPackedTieBand); }

// No number is left for the class: the rest of its section is read over.
void skipSection(Source& s) {
  for (int w = word(s); w != kSectionEnd && !s.failed; w = word(s)) {}
}

void storeText(const std::string& t, int& ref) {
  if (t.empty()) {
    ref = 0;
    return;
  }
  Text_Buffers.text.set(t);
  int page = 0, offset = 0;
  Store_Text(static_cast<int>(t.size()), page, offset);
  Pack_Text_Ref(ref, static_cast<int>(t.size()), page, offset);
}

// A full chain's layer count word may carry more than the count: the count
// is the word modulo 10000.
constexpr int kLayerCountModulus = 10000;

bool readLayers(Source& s) {
  int count = word(s);
  if (s.full && count > 0) count %= kLayerCountModulus;
  if (s.failed || !countFits(s, count, layer::kMaxLayers)) return false;
  Layer_Map.layers.assign(static_cast<std::size_t>(count + 1), 1);
  for (int k = 1; k <= count; ++k) {
    std::int32_t r[layer::kWords];
    for (int& w : r) w = word(s);
    if (s.failed) return false;
    // A free slot of the chain's table, and every layer inside a reference
    // symbol without its own layers, go to layer 1.
    constexpr int kFreeSlotWord = 8, kFreeSlot = -9999;
    if (r[kFreeSlotWord] == kFreeSlot ||
        (Refsym_Level() > 0 && Reference_Symbol_State.viewportLayers == 0))
      continue;
    std::string name;
    for (int i = 0; i < layer::kNameWords; ++i) name += store::wordText(r[i]);
    if (yv::trimmedRight(name).empty()) name = yv::fixedField("BASIC", 32);
    const int saved = Layer_Table.current;
    Find_Or_Add_Layer(name, 1);
    const int n = Layer_Table.inHand;
    if (n == 0) continue;
    if (Layer_Table.added == 1) {
      s.addedLayers.push_back(n);
      Put_Store_Record(Layer_Table.store, n, r);
      Set_Layer_State_Word(n, r[layer::kState]);
    }
    Layer_Map.layers[static_cast<std::size_t>(k)] = n;
    Layer_Table.current = saved;
  }
  Refresh_Layer_Indicator();
  return true;
}

// The line-type records: each is taken over by name or added to the table;
// its type gets at least the given usage mark.
bool readLineTypes(Source& s, int usage) {
  const int count = word(s);
  if (s.failed || !countFits(s, count, line_type::kMaxTypes)) return false;
  for (int k = 0; k < count; ++k) {
    Line_Type_Record r;
    for (std::int32_t& w : r.w) w = word(s);
    if (s.failed) return false;
    takeReadLineType(Layer_Map.lineTypes, r, s.version, usage);
  }
  return true;
}

// Points of chains before 600 have no z.
constexpr int kSpacePointsFrom = 600;

// The word after a point: 0 in this program's chains and in every compact
// chain; older full chains kept a point attribute there, which is read over
// (a section end there is a chain cut short).
bool pointEndWord(const Source& s, int w) {
  if (s.full && s.version < kVersion) return w != kSectionEnd;
  return w == kRecordEnd;
}

void readPoints(Source& s, int count) {
  for (int i = 0; i < count && !s.failed; ++i) {
    const double x = real(s), y = real(s);
    const bool plane = s.version < kSpacePointsFrom;
    const double z = plane ? 0.0 : real(s);
    // Every point record ends with a word and holds finite coordinates; a
    // word other than the one expected is a chain cut short or not a
    // drawing at all.
    if (!pointEndWord(s, word(s)) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
      s.failed = true;
    if (s.failed) return;
    // A plane point is at z 0 after the shift.
    double px = x + Merge_State.originShift[0], py = y + Merge_State.originShift[1],
           pz = plane ? 0.0 : z + Merge_State.originShift[2];
    Transform_Read_Point(px, py, pz);
    int status = 0;
    newPointRecord(px, py, pz, status);
    if (status != 0) {
      s.storeFull = true;
      return;
    }
  }
}

// Gives false when the lines ended early (a first point of -999).
bool readLines(Source& s, int count) {
  for (int i = 0; i < count && !s.failed; ++i) {
    int p1 = word(s);
    if (p1 == kSectionEnd) return false;
    const int p2 = secondOfPair(s, p1);
    if (p1 <= 0 || p2 <= 0) continue;
    int style = convertedStyle(s, word(s));
    const int layerWord = s.version >= kLayersFrom ? word(s) : 0;
    if (s.failed) return true;
    int status = 0;
    const int lw = convertedLayer(s, style, layerWord, kWithLineType);
    newLineRecord(pointRef(s, p1), pointRef(s, p2), styleWord(s, style, lw), lw, status);
    if (status != 0) {
      s.storeFull = true;
      return true;
    }
  }
  return true;
}

// Chains before 831 kept markers in a band from 30000000 that now lies
// among the offset points: such a word is recoded into today's markers.
int recodedChainWord(Source& s, int w) {
  const int m = magnitude(s, w);
  if (s.version >= kRecodedBandFrom || m <= kOldBandLow || m >= kFarWord) return w;
  return fitted(s, sign(w) * (static_cast<long long>(kOldBandFactor) * m - kOldBandShift));
}

int chainPointWord(Source& s, int w) {
  w = recodedChainWord(s, w);
  const long long m = magnitude(s, w);
  if (m >= kFarWord) return w;
  if (m < s.circleBand) return fitted(s, sign(w) * (m + s.offset[kPointClass]));
  return fitted(s, sign(w) * (kOffsetPointBase + (m - s.circleBand) + s.offset[kPointClass]));
}

// Curves of kinds 6 and 7 need two points, every other kind three.
int fewestCurvePoints(int kindWord) {
  const int kind = kindWord & 0xffff;
  return kind == 6 || kind == 7 ? 2 : 3;
}

void readAngles(Source& s, std::int32_t* r, int at) {
  for (int i = 0; i < 3; ++i) realTo(s, &r[at + 2 * i]);
  if (Merge_State.transform == 0) return;
  double a[3];
  std::memcpy(a, &r[at], sizeof a);
  Transform_Read_Angles(a[0], a[1], a[2]);
  std::memcpy(&r[at], a, sizeof a);
}

void readCurves(Source& s) {
  for (;;) {
    const int style = word(s);
    if (style == kSectionEnd || s.failed) return;
    int failed = 0, n = 0;
    New_Curve_Numbers(1, failed, n);
    if (failed != 0) {
      skipSection(s);
      return;
    }
    Load_Curve(n);
    auto& r = Current.curve.rec;
    r.w[curve::kStyle] = style < 0 ? 0 : convertedStyle(s, style);
    r.w[curve::kLayer] = convertedLayer(s, r.w[curve::kStyle],
                                        s.version >= kLayersFrom ? word(s) : 0, kWithLineType);
    r.w[curve::kStyle] = styleWord(s, r.w[curve::kStyle], r.w[curve::kLayer]);
    if (s.version >= 604) readAngles(s, r.w, curve::kAngles);
    r.w[curve::kKind] = word(s);
    r.resetExtents(curve::kExtents);
    int node = Chains.curveOffset + n, points = 0;
    std::vector<int> registered;
    for (int w = chainWord(s); w != kRecordEnd && !s.failed; w = chainWord(s)) {
      int t = chainPointWord(s, w);
      if (magnitude(s, t) >= kFarWord && Merge_State.reverseMarkers != 0) t = -t;
      Append_Chain_Word(t, node);
      const int m = magnitude(s, t);
      if (m < kFarWord) {
        ++points;
        registered.push_back(m >= kOffsetPointBase ? m - kOffsetPointBase : m);
      }
    }
    endChain(s);
    if (s.failed) return;
    Put_Curve_J(n, 0);
    for (int p : registered) Add_Curve_Ref_To_Point(p, n);
    // A curve with too few points is no curve: it goes again and its number
    // is given back, so the curves after it are numbered as if it had never
    // been read.
    if (points < fewestCurvePoints(r.w[curve::kKind])) dropLastCurve(n);
  }
}

void readSymbolFiles(Source& s, int count) {
  if (!countFits(s, count, names::kMaxSymbolFiles)) return;
  s.symbolFileMap.assign(static_cast<std::size_t>(count + 1), 1);
  for (int k = 1; k <= count && !s.failed; ++k) {
    const int c = word(s);
    std::string name;
    if (c == 16 || c == 32 || c == 64) {
      name = text(s, 4 * c);
    } else {
      int first = c;
      Read_Chars4_Words_From(8, name, first);
    }
    if (s.failed) return;
    // In explode mode a file missing here becomes the default symbol file.
    s.symbolFileMap[static_cast<std::size_t>(k)] =
        takeReadSymbolFile(name, s.full && Explode_Mode.on != 0);
  }
}

int tieRef(Source& s, int w) {
  if (w == 0) return 0;
  long long m = magnitude(s, w), flag = 0;
  if (m > kTieFlag) {
    m -= kTieFlag;
    flag = kTieFlag;
  }
  return fitted(s, sign(w) * (m + s.offset[kPointClass] + flag));
}

// A symbol read under a placement: its position moves, its plane turns and
// a plain text's size and direction follow the scales.
void placeSymbol(Symbol_Record& r) {
  double x = r.dbl(symbol::kPosition), y = r.dbl(symbol::kPosition + 2),
         z = r.dbl(symbol::kPosition + 4);
  Transform_Read_Point(x, y, z);
  r.setDbl(symbol::kPosition, x);
  r.setDbl(symbol::kPosition + 2, y);
  r.setDbl(symbol::kPosition + 4, z);
  double a1 = r.dbl(symbol::kAngles), a2 = r.dbl(symbol::kAngles + 2),
         a3 = r.dbl(symbol::kAngles + 4);
  double fx = 1, fy = 1, fz = 1;
  Compose_Symbol_Angles(a1, a2, a3, fx, fy, fz);
  const int code = r.w[symbol::kCode];
  double cosine = 1, sine = 0;
  Unpack_Scale_Pair(r.w[symbol::kDirection], cosine, sine);
  if (Symbol_Code_Kind(code) == symbol_kind::kString) {
    double height = r.dbl(symbol::kHeight), width = r.dbl(symbol::kWidthRatio);
    if (std::fabs(height) > 1e-20) {
      // The slant of word 5 follows the ratio of the two scales.
      double slant = 0, spacing = 0;
      Unpack_Milli_Pair(r.w[symbol::kSlantSpacing], slant, spacing);
      Scale_Text_Geometry(sine, cosine, height, width, slant);
      r.setDbl(symbol::kHeight, height);
      r.setDbl(symbol::kWidthRatio, width);
      Pack_Milli_Pair(r.w[symbol::kSlantSpacing], slant, spacing);
    }
    // A turn about z alone goes into the text's direction.
    constexpr double kNoAngle = 1e-6;
    if (std::fabs(a1) > kNoAngle && std::fabs(a2) < kNoAngle && std::fabs(a3) < kNoAngle) {
      const double t = a1 * std::numbers::pi / 180.0;
      const double c = cosine * std::cos(t) - sine * std::sin(t),
                   k = sine * std::cos(t) + cosine * std::sin(t);
      cosine = c;
      sine = k;
      a1 = 0;
    }
  } else if (Refsym_Level() != 0 || Explode_Mode.on != 0 ||
             Symbol_Code_Kind(std::abs(code)) == symbol_kind::kBitmap) {
    // Other symbols keep their sizes in their scales: those grow by the
    // scales the placement applies along the symbol's own axes. A bitmap
    // keeps its width in word 8 and its height in word 18, a reference
    // symbol its y scale and its x scale there.
    const bool bitmap = Symbol_Code_Kind(std::abs(code)) == symbol_kind::kBitmap;
    r.setDbl(symbol::kHeight, r.dbl(symbol::kHeight) * std::fabs(bitmap ? fx : fy));
    r.setDbl(symbol::kWidthRatio, r.dbl(symbol::kWidthRatio) * std::fabs(bitmap ? fy : fx));
    r.setDbl(symbol::kDouble20, r.dbl(symbol::kDouble20) * std::fabs(fz));
  }
  Pack_Scale_Pair(r.w[symbol::kDirection], cosine, sine);
  r.setDbl(symbol::kAngles, a1);
  r.setDbl(symbol::kAngles + 2, a2);
  r.setDbl(symbol::kAngles + 4, a3);
}

// Symbol record words 8 to 47 by layout and version. The oldest symbols
// had five reals, one of them the width ratio (words 18-19 today).
constexpr int kFiveRealsBefore = 575, kFullKindWordsFrom = 702, kCompactTwentyFrom = 732;
constexpr int kFullReals = 11, kOldReals = 16, kCompactReals = 20, kOldestReals = 5;

void readSymbolReals(Source& s, Symbol_Record& r) {
  const int v = s.version;
  int reals = 0;
  if (s.full)
    reals = v < kFiveRealsBefore ? kOldestReals : v < kFullKindWordsFrom ? kOldReals : kFullReals;
  else
    reals = v < kFiveRealsBefore     ? kOldestReals
            : v < kCompactTwentyFrom ? kOldReals
                                     : kCompactReals;
  for (int i = 0; i < reals; ++i) realTo(s, &r.w[symbol::kHeight + 2 * i]);
  if (s.full && v >= kFullKindWordsFrom)
    for (int i = symbol::kKindWords; i < symbol::kExtents; ++i) r.w[i] = word(s);
  if (v < kFiveRealsBefore) {
    // The compact layout kept the width ratio in words 14-15 (its symbols
    // had no z), the full one in its fifth real (words 16-17); the words
    // from there on are cleared but the ratio.
    const int from = s.full ? symbol::kLengthening : symbol::kPosition + 4;
    const double ratio = r.dbl(from);
    std::fill(&r.w[from], &r.w[symbol::kExtents], 0);
    r.setDbl(symbol::kWidthRatio, ratio);
  }
}

// A symbol read is kept when it stands within the coordinate limit, draws
// with one of the 65 pens and has a height; any other becomes a free record.
constexpr int kHighestSymbolPen = 64;
bool symbolKept(const Symbol_Record& r) {
  // Before any scale is set the limit is that of scale 1.
  constexpr double kUnitScaleLimit = 9.9e9;
  const double given = yv::coordinateLimit();
  const double limit = given > 0 ? given : kUnitScaleLimit;
  for (int i = 0; i < 3; ++i)
    if (!(std::fabs(r.dbl(symbol::kPosition + 2 * i)) <= limit)) return false;
  const int pen = r.w[symbol::kStyle] & yv::style::kPenMask;
  return pen <= kHighestSymbolPen && std::fabs(r.dbl(symbol::kHeight)) >= 1e-20;
}

void readSymbols(Source& s) {
  for (;;) {
    int length = word(s);
    if (length == kSectionEnd || s.failed) return;
    // A length beyond any text is no length: the word is passed over.
    while (length > kMaxStoredTextChars && !s.failed) length = word(s);
    if (s.failed) return;
    // A full chain's text is at least one character: a length below that
    // is a chain gone wrong, and the read stops with what it has.
    if (s.full && length < 1) {
      Show_Message_Lines(1, kBadTextLengthMessage, 1);
      s.ended = true;
      return;
    }
    if (length < 0) return;
    int failed = 0, n = 0;
    New_Symbol_Numbers(1, failed, n);
    if (failed != 0) {
      skipSection(s);
      return;
    }
    Load_Symbol(n);
    auto& r = Current.symbol.rec;
    r.zero(0, symbol::kExtents);
    r.resetExtents(symbol::kExtents);
    const int symbolLayer = s.version >= kLayersFrom ? word(s) : 0;
    for (int i = 2; i <= 6; ++i) r.w[i] = word(s);
    r.w[symbol::kLayer] = convertedLayer(s, r.w[symbol::kStyle], symbolLayer, kNoLineType);
    r.w[symbol::kStyle] = convertedStyle(s, r.w[symbol::kStyle]);
    if (s.mapPens) Map_Style_Pen(r.w[symbol::kStyle]);
    if (packed(s)) {
      int h6 = 0, h7 = 0;
      Split_Halves(r.w[symbol::kTie1], h6, h7);
      r.w[symbol::kTie1] = unpackedTie(h6);
      r.w[symbol::kTie2] = unpackedTie(h7);
    } else {
      r.w[symbol::kTie2] = word(s);
    }
    const int code = r.w[symbol::kCode];
    if ((code & 0xffff) == symbol::kBitmapCode) r.w[symbol::kTie1] = 0;
    const int file = (code >> 16) & 0xffff;
    if (file >= 1 && file < static_cast<int>(s.symbolFileMap.size()) &&
        Symbol_Code_Kind(code) == symbol_kind::kString)
      r.w[symbol::kCode] =
          (code & 0xffff) | (s.symbolFileMap[static_cast<std::size_t>(file)] << 16);
    const int w6 = r.w[symbol::kTie1], w7 = r.w[symbol::kTie2];
    r.w[symbol::kTie1] = tieRef(s, w6);
    if (w6 != 0) {
      r.w[symbol::kTie2] = w7 >= 1 && w6 > 0 ? tieRef(s, w7) : (w6 < 0 && w7 > 0 ? 0 : w7);
    } else if (w7 >= s.curveBand && w7 < s.circleBand) {
      r.w[symbol::kTie2] = kCurveBandNew + (w7 - s.curveBand) + s.offset[kCurveClass];
    } else if (w7 == s.circleBand) {
      r.w[symbol::kTie2] = kCircleBandNew;
    }
    readSymbolReals(s, r);
    for (int i = 0; i < 3; ++i)
      if (Merge_State.originShift[i] != 0)
        r.setDbl(symbol::kPosition + 2 * i,
                 r.dbl(symbol::kPosition + 2 * i) + Merge_State.originShift[i]);
    if (Merge_State.transform != 0) placeSymbol(r);
    std::string t = text(s, length);
    // The code and the ties are taken by their magnitude from here on.
    for (int i : {symbol::kCode, symbol::kTie1, symbol::kTie2}) magnitude(s, r.w[i]);
    if (s.failed || failed != 0) {
      // The symbol in hand is no symbol: the refusal takes it out unread.
      r.w[symbol::kCode] = 0;
      return;
    }
    // Older chains kept the control characters of texts in TrueType fonts;
    // today they are the codes the TrueType drawer shows as signs.
    if (s.version < kControlCharactersFrom &&
        Symbol_Code_Kind(r.w[symbol::kCode]) == symbol_kind::kString &&
        Map_TrueType_Font((r.w[symbol::kCode] >> 16) & 0xffff) == 1) {
      int n = static_cast<int>(t.size());
      Expand_Control_Characters(t, n);
    }
    // Symbols of code 999: the user says once per drawing how they are shown.
    if (s.askQuestions && std::abs(r.w[symbol::kCode]) == kCode999 && !Ask_Code_999_Display()) {
      r.w[symbol::kCode] = 0;
      s.cancelled = true;
      s.ended = true;
      return;
    }
    const int kind = Symbol_Code_Kind(std::abs(r.w[symbol::kCode]));
    // A reference symbol's text names the drawing it shows by its file.
    if (s.full && kind == symbol_kind::kReference998)
      t = completedReferenceText(t, Explode_Mode.on != 0);
    // A bitmap's text is its picture file; in picture mode the template's
    // bitmaps and the fields of its texts show the picture.
    if (s.full && kind == symbol_kind::kBitmap)
      t = pictureTemplateBitmap(t.substr(std::min(t.find_first_not_of(' '), t.size())));
    if (s.full && kind == symbol_kind::kString) t = pictureTemplateText(t);
    // Every text but a plain one is a name of 256 characters; a plain one
    // keeps what its text reference can hold.
    const int most = kind == symbol_kind::kString ? yv::text_ref::kLengthMask : kMaxTextChars;
    if (t.size() > static_cast<std::size_t>(most)) t.resize(static_cast<std::size_t>(most));
    storeText(t, r.w[symbol::kText]);
    if (!symbolKept(r) || t.empty()) r.w[symbol::kCode] = 0;
    Put_Symbol(n);
    for (int i : {symbol::kTie1, symbol::kTie2}) {
      const int w = Current.symbol.rec.w[i];
      const int p = magnitude(s, w) % kTieFlag;
      if (w != 0 && p != 0 && (i == symbol::kTie1 || w > 0) && magnitude(s, w) < kCurveBandNew)
        Add_Symbol_Ref_To_Point(p, n);
    }
  }
}

void readCircles(Source& s) {
  for (;;) {
    int c = word(s);
    if (c == kSectionEnd || s.failed) return;
    int failed = 0, n = 0;
    New_Circle_Numbers(1, failed, n);
    if (failed != 0) {
      skipSection(s);
      return;
    }
    Load_Circle(n);
    auto& r = Current.circle.rec;
    const int start = secondOfPair(s, c);
    int end = word(s);
    const int ratio = secondOfPair(s, end);
    r.w[circle::kCentre] = pointRef(s, c);
    r.w[circle::kStart] = pointRef(s, start);
    r.w[circle::kEnd] = pointRef(s, end);
    // A mirrored read turns an arc's sense: its ends change places.
    if (Merge_State.swapArcEnds != 0 && r.w[circle::kEnd] != 0)
      std::swap(r.w[circle::kStart], r.w[circle::kEnd]);
    r.w[circle::kRatio] = ratio < 1 ? circle::kRatioScale : ratio;
    const int axis = word(s);
    r.w[circle::kAxisPoint] = axis == 0 ? r.w[circle::kStart] : pointRef(s, axis);
    word(s);
    r.w[circle::kStyle] = convertedStyle(s, word(s));
    r.w[circle::kLayer] = convertedLayer(s, r.w[circle::kStyle],
                                         s.version >= kLayersFrom ? word(s) : 0, kWithLineType);
    r.w[circle::kStyle] = styleWord(s, r.w[circle::kStyle], r.w[circle::kLayer]);
    int w7 = word(s);
    const int low = w7 & 0xffff;
    if (low < 1 || low > 128) w7 = (w7 & ~0xffff) | circle::kDefaultResolution;
    r.w[circle::kResolution] = w7;
    if (s.version >= 605) readAngles(s, r.w, circle::kAngles);
    if (s.extentsMode > 0) r.w[circle::kStyle] = 0;
    r.resetExtents(circle::kExtents);
    if (s.failed || failed != 0) return;
    const int points[4] = {r.w[circle::kCentre], r.w[circle::kStart], r.w[circle::kEnd],
                           r.w[circle::kAxisPoint]};
    Put_Circle_J(n, 0);
    for (int p : points) Add_Circle_Ref_To_Point(p, n);
  }
}

// A plane bounded by curves is entered in the chains of every point of
// those curves, one bounded by circles in their centres' chains.
void registerPlaneEdges(int n, const std::vector<int>& curves, const std::vector<int>& circles) {
  for (int c : curves)
    if (c >= 1 && c <= Drawing_Counts.highest(kCurveClass)) Update_Plane_Point_Refs(1, c, n);
  for (int c : circles) {
    if (c < 1 || c > Drawing_Counts.highest(kCircleClass)) continue;
    Load_Circle(c);
    if (Current.circle.rec.w[circle::kCentre] > 0)
      Add_Plane_Ref_To_Point(Current.circle.rec.w[circle::kCentre], n);
  }
}

void readPlanes(Source& s) {
  for (;;) {
    const int style = word(s);
    if (style == kSectionEnd || s.failed) return;
    int failed = 0, n = 0;
    New_Plane_Numbers(1, failed, n);
    if (failed != 0) {
      skipSection(s);
      return;
    }
    Load_Plane(n);
    auto& r = Current.plane.rec;
    r.w[plane::kStyle] = style < 0 ? 0 : convertedStyle(s, style);
    r.w[plane::kLayer] = convertedLayer(s, r.w[plane::kStyle],
                                        s.version >= kLayersFrom ? word(s) : 0, kWithLineType);
    r.w[plane::kStyle] = styleWord(s, r.w[plane::kStyle], r.w[plane::kLayer]);
    int w2 = word(s);
    int kind = 0;
    if (w2 < -799 && w2 != plane::kPlain) {
      kind = fitted(s, -static_cast<long long>(w2) - 900);
      if (kind > 1) Mark_Drawing_3D();
    } else if (w2 != plane::kPlain) {
      const int low = static_cast<std::int16_t>(w2 & 0xffff);
      if (low > kPlaneSymbolBase) w2 = (w2 & ~0xffff) | ((low + s.offset[kSymbolClass]) & 0xffff);
    }
    r.w[plane::kKindHatch] = w2;
    int hole = word(s);
    r.w[plane::kSurfaceWord] = secondOfPair(s, hole);
    r.w[plane::kHoleOf] = pointRef(s, hole);
    r.setDbl(plane::kFactor, 1.0);
    if (s.version >= 604) readAngles(s, r.w, plane::kAngles);
    int w = word(s);
    if (s.version >= 720 && w != 0) {
      r.setDbl(plane::kFactor, real(s));
      w = word(s);
    }
    if (Merge_State.scaling != 0 && Merge_State.largestScale > 1e-8)
      r.setDbl(plane::kFactor, r.dbl(plane::kFactor) * Merge_State.largestScale);
    r.resetExtents(plane::kExtents);
    int node = Chains.planeOffset + n;
    // Patches keep their own chain from 421 on; before, every plane had edges.
    const bool surface = (kind == kSurfaceKind63 || kind == kSurfaceKind64) && !packed(s);
    std::vector<int> corners, curveEdges, circleEdges;
    for (w = chainWord(s); w != kRecordEnd && !s.failed; w = chainWord(s)) {
      if (surface || (kind == kPointListKind && s.full)) {
        const int t = w > 0 ? pointRef(s, w) : w;
        Append_Chain_Word(t, node);
        if (w > 0) corners.push_back(t);
        continue;
      }
      if (w > 0) {
        Append_Chain_Word(pointRef(s, w), node);
        corners.push_back(pointRef(s, w));
        continue;
      }
      const int p = pointRef(s, magnitude(s, w));
      Append_Chain_Word(-p, node);
      corners.push_back(p);
      const int e = recodedChainWord(s, chainWord(s));
      if (e == kRecordEnd || s.failed) break;
      int t = e;
      const int edge = magnitude(s, e);
      if (s.failed) break;
      if (edge < kFarWord && e != kEdgeStop && e != kEdgeStop2 && e != kEdgeLost) {
        t = e < 0 ? e - s.offset[kCurveClass] : e + s.offset[kCircleClass];
        (t < 0 ? curveEdges : circleEdges).push_back(std::abs(t));
      } else if (edge >= kFarWord && Merge_State.reverseMarkers != 0)
        t = -e;
      Append_Chain_Word(t, node);
    }
    endChain(s);
    if (s.failed || failed != 0) return;
    Put_Plane_J(n, 0);
    for (int p : corners) Add_Plane_Ref_To_Point(p, n);
    registerPlaneEdges(n, curveEdges, circleEdges);
  }
}

int kindDigit(int kind) { return kind % 10 == 0 ? 10 : kind % 10; }

// An angle code of an older chain.
int recodedAngleCode(int w) {
  return w >= kOldAngleCodeLow && w <= kOldAngleCodeHigh ? kAngleCodeFactor * w - kAngleCodeShift
                                                         : w;
}

// A dimension's style word: before 220 its halves were the other way round.
int dimensionStyle(const Source& s, int style) {
  if (!s.full || s.version >= yv::old_style::kNewCodesFrom || style == 0) return style;
  int low = 0, high = 0;
  Split_Halves(style, low, high);
  Join_Halves(style, high, low);
  return convertedStyle(s, style);
}

// A dimension's link or reference word: a line below T (band and line), a
// code from T; a packed chain's bands become today's.
int lineRef(Source& s, int w) {
  const Dimension_Bands b = dimensionBands(s);
  if (w < 1) return w;
  if (w >= b.pointCodes)
    return fitted(s, static_cast<long long>(w) - b.pointCodes + kPointCodeLimit);
  if (w >= b.lineLimit) return w - b.lineLimit + kLineRefLimit;
  return (w / b.lineBand) * kLineBand + (w % b.lineBand) + s.offset[kLineClass];
}

void readDimensions(Source& s) {
  if (s.skipDimensions) {
    skipSection(s);
    return;
  }
  for (;;) {
    int w0 = word(s);
    if (w0 == kSectionEnd || s.failed) return;
    int failed = 0, n = 0;
    New_Dimension_Numbers(1, failed, n);
    if (failed != 0) {
      skipSection(s);
      return;
    }
    Load_Dimension(n);
    auto& r = Current.dimension.rec;
    const Dimension_Bands bands = dimensionBands(s);
    const int w1 = secondOfPair(s, w0);
    int w2 = word(s);
    int w3 = secondOfPair(s, w2);
    int w4 = word(s);
    r.w[dimension::kWord5] = secondOfPair(s, w4);
    r.w[dimension::kFirstPoint] = pointRef(s, w0);
    const bool secondIsPoint = w1 >= 1 && w1 < bands.pointCodes;
    r.w[dimension::kSecondPoint] = secondIsPoint            ? pointRef(s, w1)
                                   : w1 >= bands.pointCodes ? lineRef(s, w1)
                                                            : w1;
    r.w[dimension::kFurtherCount] = w2;
    r.w[dimension::kTextLengths] = w4;
    int noStyle = 0;  // the dimension's style word follows later in the chain
    r.w[dimension::kLayer] =
        convertedLayer(s, noStyle, s.version >= kLayersFrom ? word(s) : 0, kNoLineType);
    r.w[dimension::kKind] = word(s);
    const int kind = r.w[dimension::kKind] & 0xffff, digit = kindDigit(kind);
    if (kind == 8)
      w3 = w3 == 0 ? 0 : fitted(s, static_cast<long long>(w3) + s.offset[kCircleClass]);
    else if (digit == 9)
      w3 = w3 == 0 ? 0 : fitted(s, static_cast<long long>(w3) + s.offset[kPlaneClass]);
    else
      w3 = lineRef(s, w3);
    if (kind != 8 && digit != 9) w3 = recodedAngleCode(w3);
    r.w[dimension::kReference] = w3;
    const int lengths = magnitude(s, r.w[dimension::kTextLengths]);
    storeText(text(s, lengths / 10000000), r.w[dimension::kText1]);
    storeText(text(s, (lengths / 100000) % 100), r.w[dimension::kText2]);
    if (s.version >= 603) readAngles(s, r.w, dimension::kAngles);
    std::vector<int> points;
    if (digit < 8) {
      // Full chains before 418 counted kind 5 like the others.
      constexpr int kKindFivePairsFrom = 418;
      const bool pairs = digit == 5 && !(s.full && s.version < kKindFivePairsFrom);
      const long long wide = w2;
      const int count = fitted(s, w2 >= 0 || digit == 6 || digit == 7 ? std::llabs(wide)
                                  : pairs                             ? -2 * wide
                                                                      : -1 - 2 * wide);
      // Each word of the list names a point of the chain.
      if (!countFits(s, count, s.filePoints)) return;
      for (int i = 0; i < count && !s.failed; ++i) points.push_back(pointRef(s, chainWord(s)));
      endChain(s);
    }
    const int style = word(s);
    r.w[dimension::kStyle] = dimensionStyle(s, style);
    if (style != 0) {
      realTo(s, &r.w[dimension::kLengths]);
      realTo(s, &r.w[dimension::kLengths + 2]);
      if (Merge_State.scaling != 0)
        for (int i : {dimension::kLengths, dimension::kLengths + 2})
          r.setDbl(i, r.dbl(i) * Merge_State.sy);
      // A word of 0 says that no tolerances follow: it stays 0.
      if (s.mapPens) Map_Style_Pen(r.w[dimension::kStyle]);
    }
    int w13 = word(s);
    if (w13 < 0)
      w13 = fitted(s, static_cast<long long>(w13) - s.offset[kSymbolClass]);
    else
      w13 = recodedAngleCode(lineRef(s, w13));
    r.w[dimension::kReference2] = w13;
    realTo(s, &r.w[dimension::kFactors]);
    if (s.version >= 832) {
      realTo(s, &r.w[dimension::kFactors + 2]);
      realTo(s, &r.w[dimension::kFactors + 4]);
    } else {
      r.setDbl(dimension::kFactors + 2, 1.0);
      r.setDbl(dimension::kFactors + 4, 1.0);
    }
    if (kind == 10)
      realTo(s, &r.w[dimension::kLengths]);
    else
      word(s);
    r.resetExtents(dimension::kExtents);
    if (s.failed || failed != 0) return;
    const int first = r.w[dimension::kFirstPoint], second = r.w[dimension::kSecondPoint];
    int node = Chains.dimensionOffset + n;
    for (int p : points) Append_Chain_Word(p, node);
    Put_Dimension_J(n, 0);
    if (first != 0) Add_Dimension_Ref_To_Point(first, n);
    if (secondIsPoint) Add_Dimension_Ref_To_Point(second, n);
    // A dimension of a line is entered in the chains of both its ends.
    const int ref = r.w[dimension::kReference];
    if (kind != 8 && digit != 9 && ref >= 1 && ref < kLineRefLimit) {
      const int line = ref % kLineBand;
      if (line >= 1 && line <= Drawing_Counts.highest(kLineClass)) {
        int a = 0, b = 0;
        Get_Line_Points(line, a, b);
        for (int p : {a, b})
          if (p > 0) Add_Dimension_Ref_To_Point(p, n);
      }
    }
    for (int p : points)
      if (p != 0) Add_Dimension_Ref_To_Point(std::abs(p), n);
  }
}

// A read attribute is stored with the whole text it was saved with.
void putText(int cls, int n, int code, const std::string& text) {
  Put_NGA(cls, n, code, text, static_cast<int>(text.size()));
}

// The group of an 8-character group name: the drawing's group of that
// name, else a new group; 0 for a blank name.
int groupNamed(const std::string& name) {
  const std::string wanted = yv::fixedField(name, group::kNameBytes);
  if (yv::trimmedRight(wanted).empty()) return 0;
  auto& area = Current.group;
  for (int g = 1; g <= area.highestSeen; ++g) {
    std::string have(group::kNameBytes, ' ');
    Get_Group_Name(have, g);
    if (have == wanted) return g;
  }
  const int g = area.highestSeen + 1;
  Load_Group(g);
  Put_Group(g);
  Put_Group_Name(g, wanted);
  return g;
}

// The attribute control file a chain names: the undefined marks stand for
// NGACONT.YVA, any other name is taken with its folder prefix expanded.
std::string namedControlFile(const std::string& given) {
  const std::string name(yv::trimmedRight(given));
  if (yv::undefinedControlFile(name)) return attribute_file::kDefaultFile;
  std::string field = yv::fixedField(name, names::kNameChars);
  Expand_Folder_Prefix(field);
  return std::string(yv::trimmedRight(field));
}

// The attribute section: heads until a word below 1. A record goes to the
// entity it names, numbered after the entities that were there before. A
// group name (999) puts the entity into the drawing's group of that name.
void readAttributeSection(Source& s) {
  // The attributes of the entity being read so far: numbers in their texts
  // follow the entities' numbers in the drawing.
  std::vector<Stored_Attribute> entity;
  int entityClass = 0, entityNumber = 0;
  Number_Offsets offsets;
  for (int c = 1; c <= kClassCount; ++c) offsets.of[c] = s.offset[c];
  for (int head = word(s); head >= 1 && !s.failed; head = word(s)) {
    int cls = 0, number = 0;
    if (s.version < kAttributeHeadsFrom) {
      cls = head & 0xffff;
      number = (head >> 16) & 0xffff;
    } else {
      cls = head / kAttributeClassFactor;
      number = head % kAttributeClassFactor;
    }
    const int halves = word(s);
    const int code = halves & 0xffff, length = (halves >> 16) & 0xffff;
    const std::string t = text(s, length);
    if (s.failed) return;
    if (cls == 0 && number == kAttributeFileHead) {
      s.controlFileNamed = true;
      s.controlFile = std::string(yv::trimmedRight(t));
      setAttributeControlFile(namedControlFile(s.controlFile));
      continue;
    }
    if (cls < kPointClass || cls > kDimensionClass || number < 1)
      return;  // any other head ends the section
    if (cls != entityClass || number != entityNumber) {
      entity.clear();
      entityClass = cls;
      entityNumber = number;
    }
    if (code == kGroupNameCode) {
      const int g = groupNamed(t);
      if (g != 0) putText(cls, number + s.offset[cls], code, std::to_string(g));
      continue;
    }
    entity.push_back({code, t});
    followNumbers(cls, entity, entity.size() - 1, yv::number_list::kRead, offsets);
    putText(cls, number + s.offset[cls], code, entity.back().text);
  }
}

// Reads the definitions of the control file the chain named. A drawing
// whose control file is not found here keeps naming it (its next save
// writes the same name); the definitions then come from NGACONT.YVA.
void readNamedControlFile(const Source& s) {
  if (!s.controlFileNamed) return;
  const std::string named = namedControlFile(s.controlFile);
  int status = 0;
  Read_NGACONT(1, status);
  if (Attribute_Definition_State.namedFileMissing != 0) setAttributeControlFile(named);
}

void takeOffsets(Source& s) {
  for (int c = 1; c <= kClassCount; ++c) s.offset[c] = Drawing_Counts.highest(c);
}

void setVersion(Source& s, int version) {
  s.version = version;
  if (version > kNewBandsFrom - 1) {
    s.curveBand = kCurveBandNew;
    s.circleBand = kCircleBandNew;
  } else {
    s.curveBand = kCurveBandOld;
    s.circleBand = kCircleBandOld;
  }
  Store_File_State.readHighFirst = Store_File_State.realsHighFirst;
  Store_File_State.readDoubles = version >= 510 ? 1 : 0;
  if (version == 510) Store_File_State.readHighFirst = 0;
  if (version > kVersion && Newer_Version_Warnings < kNewerVersionShownMax) {
    ++Newer_Version_Warnings;
    Show_Message_Lines(1, kNewerVersionMessage,
                       Newer_Version_Warnings == kNewerVersionShownMax ? 2 : 1);
  }
}

constexpr int kMostCount = 30000000;
bool plausibleCount(int n) { return n >= 0 && n <= kMostCount; }

// Reads the entity sections of either layout; false when the chain cannot
// be read.
bool readSections(Source& s, int points, int lines, int symbolFiles) {
  // A new point widens the model extents; in an extents mode other than 0
  // the points read leave them as they were.
  double extentsBefore[6];
  getModelExtents(extentsBefore);
  s.filePoints = points;
  readPoints(s, points);
  if (s.extentsMode != 0) setModelExtents(extentsBefore);
  if (s.failed || s.storeFull) return !s.failed;
  Show_Class_Usage(kPointClass, Drawing_Counts.inUse(kPointClass));
  const bool curves = readLines(s, lines);
  if (s.failed || s.storeFull) return !s.failed;
  if (curves) readCurves(s);
  if (s.failed) return false;
  readSymbolFiles(s, symbolFiles);
  if (s.failed) return false;
  if (s.version >= kLineTypesFrom) {
    fixReadLineTypes(Layer_Map.lineTypes, s.symbolFileMap);
    loadReadLineTypeFonts(Layer_Map.lineTypes);
  }
  readSymbols(s);
  if (s.failed || s.ended) return !s.failed;
  readCircles(s);
  readPlanes(s);
  readDimensions(s);
  return !s.failed;
}

// Runs a reader between a mark and the end: on failure everything read is
// taken out again.
void guardedRead(int& status, const std::function<bool(Source&)>& body) {
  Progress_Counts_Off();
  Drawing_Mark_Record mark;
  Set_Drawing_Mark(mark);
  const Before_Read before;
  const int journalOff = Journal.off;
  Journal.off = 1;
  Source s;
  takeOffsets(s);
  // A read may interrupt another (a reference symbol drawn while a question
  // is open): each keeps its own maps.
  Layer_Map_Record outerMaps = std::move(Layer_Map);
  Layer_Map = Layer_Map_Record{};
  yv::beginLineTypeRead();
  const bool ok = body(s);
  yv::endLineTypeRead();
  Layer_Map = std::move(outerMaps);
  Journal.off = journalOff;
  if (ok && s.cancelled) {
    Remove_Entities_Since_Mark(mark);
    before.restore(s.addedLayers);
    status = kReadCancelled;
    Progress_Counts_On();
    return;
  }
  if (!ok) {
    Remove_Entities_Since_Mark(mark);
    before.restore(s.addedLayers);
    Refresh_Layer_Indicator();
    Store_File_State.wordPos = store::kReadFailed;
    // The loader tells the user, naming the file; what the reader met goes
    // to the trace.
    trcPrintf("drawing reader: %s\n", store::chainFaultText().c_str());
    status = 1;
    Progress_Counts_On();
    return;
  }
  status = s.storeFull ? kStoreFull : 0;
  readNamedControlFile(s);
  // The counts are shown once they are on again: shown while they are off,
  // the status box would keep what it counted before the read.
  Progress_Counts_On();
  Show_All_Class_Usage();
  if (Refsym_Level() == 0 && Slideshow_Player_Active() == 0) Show_Message(kReadDone);
}

}  // namespace

void Read_Drawing(int& extentsMode, int& status, double& sx, double& sy, double& sz, double& ox,
                  double& oy, double& oz, double& a1, double& a2, double& a3, int& loadMode,
                  int& attributesWanted) {
  const double load = Drawing_Scale_Common.sizeFactor;
  yv::setMergePlacement(sx * load, sy * load, sz * load, ox, oy, oz, a1, a2, a3, false);
  guardedRead(status, [&](Source& s) {
    s.full = false;
    s.extentsMode = extentsMode;
    const int first = word(s);
    if (s.failed) return false;
    int points = 0;
    if (first > kCompactBase) {
      setVersion(s, first % kCompactBase);
      points = word(s);
    } else {
      setVersion(s, 601);
      points = first;
    }
    int c[8];
    c[0] = points;
    for (int i = 1; i < 8; ++i) c[i] = word(s);
    for (int v : c)
      if (!plausibleCount(v)) return false;
    if (s.failed) return false;
    // Inside a reference symbol the drawing's model extents stay as they are.
    if (Refsym_Level() == 0) Reset_Model_Extents();
    if (s.version >= kLayersFrom && !readLayers(s)) return false;
    if (s.version < kLayersFrom) Layer_Map.layers.assign(1, 1);
    // A part file opened into an empty drawing: the built-in types take
    // their run-time lengths; its line types count as used.
    constexpr int kPartFileModes[2] = {16, 17};
    const bool partFile = loadMode == kPartFileModes[0] || loadMode == kPartFileModes[1];
    if (partFile && s.offset[kPointClass] == 0 && s.offset[kLineClass] == 0)
      Reset_Builtin_Line_Types();
    if (s.version >= kLineTypesFrom &&
        !readLineTypes(s, partFile ? line_type::kUsed : line_type::kReadIn))
      return false;
    if (!readSections(s, c[0], c[1], c[4])) return false;
    if (attributesWanted == 1) {
      word(s);  // the second -999
      readAttributeSection(s);
    }
    return !s.failed;
  });
  yv::clearMergePlacement();
  // The drawing's hatch spacing words are in force from now on.
  Set_Hatch_Spacings(&Drawing_Counts.w[yv::counts::kHatchPatternBase + 1]);
}

namespace {

// The settings block of a full chain: 40 words, of which word 40 counts the
// words that follow (40 in every chain of this program; fewer leave the
// rest 0, more are read over), then 60 reals and, when real 60 reads
// 9876, 40 more. Without the sign reals 61 to 64 stay the drawing's own and
// 65 to 100 are 0. Chains before 510 hold each real as a single-precision
// word (the store's real reader widens it).
constexpr int kHeadWords = 40, kMoreWordsWord = 40, kMostMoreWords = 4096;
constexpr int kFirstReals = 60, kOwnRealsTo = 64;

bool readSettingsBlock(Source& s, Drawing_Settings_Common& loaded) {
  for (int i = 1; i <= kHeadWords; ++i) loaded.w[i] = word(s);
  if (s.failed) return false;
  const int more = loaded.w[kMoreWordsWord];
  if (!countFits(s, more, kMostMoreWords)) return false;
  for (int i = kHeadWords + 1; i <= kCountsWords; ++i) loaded.w[i] = 0;
  for (int i = 1; i <= more; ++i) {
    const int w = word(s);
    if (kHeadWords + i <= kCountsWords) loaded.w[kHeadWords + i] = w;
  }
  if (s.failed) return false;
  loaded.version = loaded.w[1];
  setVersion(s, loaded.version);
  // The counts of the entities, the layers and the symbol files.
  for (int i = 2; i <= 9; ++i)
    if (!countFits(s, loaded.w[i], kMostCount)) return false;
  for (int i = 1; i <= kFirstReals; ++i) loaded.r[i] = real(s);
  if (s.failed) return false;
  if (std::lround(loaded.r[kRealSaveMark]) == std::lround(kSaveMarkValue)) {
    for (int i = kFirstReals + 1; i <= kReals; ++i) loaded.r[i] = real(s);
  } else {
    for (int i = kFirstReals + 1; i <= kReals; ++i)
      loaded.r[i] = i <= kOwnRealsTo ? Drawing_Counts.real(i) : 0.0;
  }
  return !s.failed;
}

// The stored origin (the current point when the drawing was saved). Before
// 575 it was four words that hold two reals in either word order: the order
// that gives a plausible point is taken. A value beyond 1e20 is no origin.
constexpr int kTwoRealOriginFrom = 575;
constexpr double kFarthestOrigin = 1e20;

constexpr double kNearestOrigin = 1e-20;  // below: the bits of a real in the other word order

bool plausibleOrigin(double v) {
  const double m = std::fabs(v);
  return v == 0 || (std::isfinite(v) && m >= kNearestOrigin && m <= kFarthestOrigin);
}

double joined(std::uint32_t high, std::uint32_t low) {
  const std::uint64_t bits = (std::uint64_t{high} << 32) | low;
  double d = 0;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

void readStoredOrigin(Source& s, double* origin) {
  origin[2] = 0;
  if (s.version >= kTwoRealOriginFrom) {
    for (int i = 0; i < 2; ++i) {
      origin[i] = real(s);
      if (!std::isfinite(origin[i]) || std::fabs(origin[i]) > kFarthestOrigin) origin[i] = 0;
    }
  } else {
    std::uint32_t w[4];
    for (std::uint32_t& v : w) v = static_cast<std::uint32_t>(word(s));
    origin[0] = joined(w[0], w[1]);
    origin[1] = joined(w[2], w[3]);
    if (!plausibleOrigin(origin[0]) || !plausibleOrigin(origin[1])) {
      origin[0] = joined(w[1], w[0]);
      origin[1] = joined(w[3], w[2]);
    }
    for (int i = 0; i < 2; ++i)
      if (!plausibleOrigin(origin[i])) origin[i] = 0;
  }
}

}  // namespace

namespace yv::drawing {

int newerVersionWarnings() { return Newer_Version_Warnings; }

// A name whose first word is its word count when it lies in lo..hi; any
// other first word is the first of the fixed number of words.
std::string countedName(Source& s, int lo, int hi, int fixedWords) {
  const int c = word(s);
  if (c >= lo && c <= hi) return text(s, 4 * c);
  std::string name;
  int first = c;
  Read_Chars4_Words_From(fixedWords, name, first);
  return name;
}

void readFullChain(int& status, bool withNameBlock) {
  Full_Read_Options options;
  options.nameBlock = withNameBlock;
  readFullChain(status, options);
}

void readFullChain(int& status, const Full_Read_Options& options) {
  guardedRead(status, [&](Source& s) {
    s.full = true;
    s.skipDimensions = options.skipDimensions;
    s.mapPens = options.mapPens;
    s.askQuestions = options.askQuestions;
    auto& loaded = Drawing_Settings;
    if (options.pastSettings) {
      // A settings-only read of this chain left the reader after the
      // current point: the entities follow under the settings it kept.
      if (loaded.held == 0) return false;
      setVersion(s, loaded.version);
    } else {
      if (options.nameBlock) {
        // 17 to 64 words follow a count word; any other first word is the
        // first of 16 name words.
        const std::string name = countedName(s, 17, 64, 16);
        const std::string entry = countedName(s, 1, 129, 2);
        if (s.failed) return false;
        s.fileName = std::string(yv::trimmedRight(name));
        s.entryName = std::string(yv::trimmedRight(entry));
        if (options.names) options.names(s.fileName, s.entryName);
      }
      loaded.held = 0;
      if (!readSettingsBlock(s, loaded)) return false;
      settingsToThisVersion(loaded, Drawing_Counts);
      // Zero dash lengths of a drawing that has dashes are the default dash.
      if (std::fabs(loaded.r[settings::kRealDashLengths]) > 1e-20)
        for (int i = 0; i < settings::kDashLengths; ++i) {
          double& d = loaded.r[settings::kRealDashLengths + i];
          if (std::fabs(d) < 1e-20) d = settings::kDefaultDash;
        }
    }
    const std::int32_t* counts = loaded.w;
    const double* reals = loaded.r;
    const bool empty =
        options.settingsOnly || (s.offset[kPointClass] == 0 && s.offset[kLineClass] == 0);
    if (empty && !options.pastSettings) {
      // The drawing's own words and parameters (not its counts).
      for (int i = 1; i <= kCountsWords; ++i)
        if (i < 2 || i > 8) Drawing_Counts.w[i] = counts[i];
      for (int i = 1; i <= kReals; ++i) Drawing_Counts.setReal(i, reals[i]);
    }
    if (!options.pastSettings) {
      if (counts[kOwnPensWord] == kPens && s.version >= kPensFrom) {
        int colours[kPens];
        for (int& c : colours) c = word(s);
        if (s.failed) return false;
        if (options.penColours)
          options.penColours(colours);
        else if (empty && !options.keepColours)
          yv::takePenColours(colours);  // the table and the device's pens alike
      }
      readStoredOrigin(s, loaded.origin);
      if (s.failed) return false;
      if (empty) {
        Current.pointX = loaded.origin[0];
        Current.pointY = loaded.origin[1];
      }
      loaded.held = 1;
    }
    if (options.afterSettings && !options.afterSettings(empty)) {
      s.cancelled = true;
      return true;
    }
    if (options.settingsOnly) return !s.failed;
    // The drawing's own attribute list, read as a placed symbol's list is:
    // kept until its entity is read. When that entity is a symbol, the
    // values the list asks for are asked now.
    std::vector<Stored_Attribute> drawingList, answered;
    const bool symbolList =
        counts[kAttributeClassWord] == kSymbolClass && counts[kAttributeNumberWord] >= 1;
    if (!readAttributeList(drawingList, symbolList, &answered)) return false;
    // Chains before 602 have no layer records: everything is on layer 1.
    if (s.version >= kLayersFrom && !readLayers(s)) return false;
    if (s.version < kLayersFrom) Layer_Map.layers.assign(1, 1);
    if (empty && Refsym_Level() == 0) Reset_Builtin_Line_Types();
    if (s.version >= kLineTypesFrom && !readLineTypes(s, line_type::kReadIn)) return false;
    if (!readSections(s, counts[2], counts[3], counts[9])) return false;
    if (s.storeFull || s.ended) return true;
    const int cls = counts[kAttributeClassWord], n = counts[kAttributeNumberWord];
    if (cls >= kPointClass && cls <= kDimensionClass && n >= 1) {
      for (const Stored_Attribute& a : drawingList) putText(cls, n + s.offset[cls], a.code, a.text);
    }
    if (!readStoredViews(empty)) return false;
    readAttributeSection(s);
    if (s.failed) return false;
    // The section holds the entity's attributes as saved: the values the
    // user gave for the asked ones stay.
    for (const Stored_Attribute& a : answered) putText(cls, n + s.offset[cls], a.code, a.text);
    readChainTrailer(empty);
    return true;
  });
}

}  // namespace yv::drawing
