// The report of a plane: a plain plane with its section properties and
// centroid, a generated surface with the name of its kind; Inquire >
// Surface, and the centroid marker the surface commands show.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "attributes/entity_report_frame.h"
#include "attributes/report_lines.h"
#include "attributes/start_switches.h"
#include "attributes/surface_symbol_reports.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/pick_position.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/plane_measurement.h"
#include "display/plane_words.h"
#include "graphics/point_markers.h"

namespace {

namespace er = yv::entity_report;
namespace rp = yv::report;

// kCodeNames, kStyleNames and kKindNames are bases: a code, variant or place is added to reach the
// message wanted.
constexpr int kHeaderLabel = 2205, kPlainName = 1499, kCodeNames = 3473, kFactorLabel = 2797;
constexpr int kStyleNames = 1422, kCentroidLabel = 2811, kPointCount = 651;
constexpr int kPerimeterLabel = 2809, kAreaLabel = 2803;
constexpr int kIxxLabel = 2812, kIyyLabel = 2813, kVolumeLabel = 2814;
constexpr int kKindNames = 3048, kPickPrompt = 361;
constexpr int kWideLabel = 45, kNameChars = 72, kHeaderNameChars = 40;
constexpr int kMarkerMode = 2, kCentroidMarker = 1;

// Generated kinds in the order their names stand in the catalogue.
constexpr std::array<int, 18> kSurfaceKinds = {1,  71, 72, 41, 51, 11, 12, 21, 27,
                                               31, 61, 62, 43, 44, 81, 82, 84, 91};

// Status 0 means the section values can be reported. Report_Surface drops a free record and treats
// every other status as a generated surface.
struct Section {
  double area = 0, perimeter = 0, sx = 0, sy = 0, ixx = 0, iyy = 0;
  double cx = 0, cy = 0, cz = 0, volume = 0;
  int points = 0, status = 0;
};

Section sectionOf(int n) {
  Section s;
  Plane_Section_Properties(n, 1.0, s.area, s.points, s.perimeter, s.sx, s.sy, s.ixx, s.iyy, s.cx,
                           s.cy, s.cz, s.volume, s.status);
  return s;
}

// Cuts a longer text as well as filling up a shorter one.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Both halves are signed: a half of 0xFFFF reads as -1. The word 0x00020005 has low half 5 and
// high half 2.
int lowHalf(std::int32_t w) { return static_cast<std::int16_t>(w & 0xFFFF); }
int highHalf(std::int32_t w) { return static_cast<std::int16_t>((w >> 16) & 0xFFFF); }
// The layer is the low twelve bits, 0 to 4095, and the line type the ten bits from bit 20. The
// masks keep the word's sign bit out of both.
int layerOf(std::int32_t layerWord) { return layerWord & 0xFFF; }
int lineTypeField(std::int32_t layerWord) { return (layerWord >> 20) & 0x3FF; }

// The name of a generated kind: the catalogue entry of its place in the
// kind table (the first place when it is not there); blank for a kind
// word outside the generated range.
std::string generatedName(int kindWord) {
  // Generated kinds are negative words from -998 to -900. For example, -971 gives 71, second in
  // the table, hence message kKindNames + 2.
  if (kindWord < -998 || kindWord > -900) return std::string(kNameChars, ' ');
  int s = -kindWord - 900;
  // Kinds 9 to 20 share the name of 11, and 44 that of 43. The table entries 12 and 44 are
  // therefore never matched, but they must stay: they hold the places that the names after them
  // are counted from.
  if (s >= 9 && s <= 20) s = 11;
  if (s == 43 || s == 44) s = 43;
  const auto* at = std::find(kSurfaceKinds.begin(), kSurfaceKinds.end(), s);
  const int k = at == kSurfaceKinds.end() ? 1 : static_cast<int>(at - kSurfaceKinds.begin()) + 1;
  return padded(yv::messageText(kKindNames + k), kNameChars);
}

void header(int n, const std::string& name) {
  rp::put("(1x,a,1x,i9,5x,a40)",
          {rp::label(kHeaderLabel), n, std::string_view(name).substr(0, kHeaderNameChars)});
}

// A double takes two words of the record, so the three angles are two apart.
void vectorLine(const Plane_Record& r) {
  Vector_Line(r.dbl(yv::plane::kAngles), r.dbl(yv::plane::kAngles + 2),
              r.dbl(yv::plane::kAngles + 4));
}

// The point numbers of the plane's outline, six to a line.
void tracePointNumbers(int count) {
  // The list is used from element 1 on, and a negative count gives no lines. Fourteen points print
  // as lines of 6, 6 and 2.
  const std::span<const int> all(Plane_Word_Lists.points.data() + 1,
                                 static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t at = 0; at < all.size(); at += 6)
    rp::put("(1x,6i9)", {all.subspan(at, std::min<std::size_t>(6, all.size() - at))});
}

void plainLines(int n, const Plane_Record& r, const Section& s) {
  const std::int32_t layerWord = r.w[yv::plane::kLayer], kindWord = r.w[yv::plane::kKindHatch];
  header(n, padded(yv::messageText(kPlainName), kNameChars));
  er::flagLine(layerWord);
  Layer_Line(layerOf(layerWord));
  Pen_And_Type_Lines(r.w[yv::plane::kStyle], lineTypeField(layerWord));
  // The low half of the kind word is a code, named only from 1 to 50; other codes print no line.
  // The high half decides below whether the factor is worth showing.
  const int code = lowHalf(kindWord);
  if (code >= 1 && code <= 50) rp::put("(1x,a)", {yv::messageText(kCodeNames + code)});
  double h = r.dbl(yv::plane::kFactor);
  // A stored factor of 0 counts as 1, and a factor of 1 is not printed.
  if (h == 0.0) h = 1.0;
  if (highHalf(kindWord) != 0 && h != 1.0)
    rp::put("(1x,a,' = ',g22.10)", {rp::label(kFactorLabel, kWideLabel), h});
  // Bits 16 to 18 of the style word, giving 0 to 7. The unsigned cast matters: a negative word
  // would otherwise give a negative remainder and a message number below the base.
  const int variant =
      static_cast<int>((static_cast<std::uint32_t>(r.w[yv::plane::kStyle]) >> 16) % 8);
  rp::put("(1x,a)", {padded(yv::messageText(kStyleNames + variant), kNameChars)});
  vectorLine(r);
  rp::put("(1x,a,' = ',3f18.6)",
          {rp::label(kCentroidLabel), rp::shown(s.cx, 0), rp::shown(s.cy, 1), rp::shown(s.cz, 2)});
  Show_Message_Int(kPointCount, s.points);
  if (Enquiry_Trace_On() != 0) tracePointNumbers(s.points);
  // Area, moments and volume are printed without their signs; the perimeter is printed as it
  // comes.
  const double area = std::abs(s.area);
  rp::put("(1x,a,' = ',f22.6,';  ',a,' = ',g22.10)",
          {rp::label(kPerimeterLabel), s.perimeter, rp::label(kAreaLabel), area});
  // The moments are about axes in the drawing plane only.
  if (s.cz == 0.0) {
    rp::put("(1x,a,g23.10)", {rp::label(kIxxLabel, kWideLabel), std::abs(s.ixx)});
    rp::put("(1x,a,g23.10)", {rp::label(kIyyLabel, kWideLabel), std::abs(s.iyy)});
    rp::put("(1x,a,' = ',g22.10)", {rp::label(kVolumeLabel, kWideLabel), std::abs(s.volume)});
  }
}

// The shorter form for a surface without usable section values: no flag line, centroid, points or
// areas.
void generatedLines(int n, const Plane_Record& r) {
  const std::int32_t layerWord = r.w[yv::plane::kLayer];
  header(n, generatedName(r.w[yv::plane::kKindHatch]));
  Layer_Line(layerOf(layerWord));
  Pen_And_Type_Lines(r.w[yv::plane::kStyle], lineTypeField(layerWord));
  vectorLine(r);
}

}  // namespace

// The section is measured first because its status picks the form of the report. A free record
// returns before the message window is opened.
void Report_Surface(int& n) {
  const Section s = sectionOf(n);
  if (s.status == yv::plane_measure::kFreeRecord) return;
  Load_Plane(n);
  // A copy, so the report keeps to this plane even if a later call loads another record into
  // Current.
  const Plane_Record r = Current.plane.rec;
  Open_Message_Window();
  std::array<er::Marker, 1> markers{};
  // Looks into the local markers array, which must live until chooseAction returns. It stays empty
  // for a generated surface, and then nothing is marked.
  std::span<const er::Marker> marked;
  if (s.status == 0) {
    plainLines(n, r, s);
    markers[0] = {s.cx, s.cy, s.cz, kCentroidMarker};
    marked = markers;
  } else {
    generatedLines(n, r);
  }
  const std::int32_t layerWord = r.w[yv::plane::kLayer];
  er::tagAndAttributes(er::kSurface, n, layerWord);
  if (!marked.empty()) er::markPoints(marked);
  er::chooseAction(er::kSurface, n, layerOf(layerWord), 0, marked);
}

// Repeats until a pick comes back with a status above 2. A pick that found no plane but has a
// lower status just asks again. The position is kept in each case, also for the pick that ends the
// loop.
void Surface_Enquiry() {
  Window_Message(kPickPrompt);
  for (;;) {
    int n = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Pick_Plane(n, x, y, z, status);
    Keep_Pick_Position(x, y, z);
    if (status > 2) return;
    if (n > 0) Report_Surface(n);
  }
}

// Draws nothing, and gives no message, for a plane whose section cannot be measured.
void Mark_Plane_Centroid(int n) {
  const Section s = sectionOf(n);
  if (s.status == 0) Mark_Point(s.cx, s.cy, s.cz, kMarkerMode, kCentroidMarker);
}
