// The kit's small services: arcs of bulges, packed dates, the dimension
// style of the header.
#include <cmath>
#include <utility>

#include "platform/dwgkit/drawing.h"

namespace pl {
namespace {

// Header dimension variables and the group code of the same field in a
// dimension style record.
constexpr std::pair<const char*, int> kDimensionFields[] = {
    {"$DIMPOST", 3},    {"$DIMAPOST", 4},   {"$DIMBLK", 5},     {"$DIMBLK1", 6},
    {"$DIMBLK2", 7},    {"$DIMSCALE", 40},  {"$DIMASZ", 41},    {"$DIMEXO", 42},
    {"$DIMDLI", 43},    {"$DIMEXE", 44},    {"$DIMRND", 45},    {"$DIMDLE", 46},
    {"$DIMTP", 47},     {"$DIMTM", 48},     {"$DIMTOL", 71},    {"$DIMLIM", 72},
    {"$DIMTIH", 73},    {"$DIMTOH", 74},    {"$DIMSE1", 75},    {"$DIMSE2", 76},
    {"$DIMTAD", 77},    {"$DIMZIN", 78},    {"$DIMAZIN", 79},   {"$DIMTXT", 140},
    {"$DIMCEN", 141},   {"$DIMTSZ", 142},   {"$DIMALTF", 143},  {"$DIMLFAC", 144},
    {"$DIMTVP", 145},   {"$DIMTFAC", 146},  {"$DIMGAP", 147},   {"$DIMALT", 170},
    {"$DIMALTD", 171},  {"$DIMTOFL", 172},  {"$DIMSAH", 173},   {"$DIMTIX", 174},
    {"$DIMSOXD", 175},  {"$DIMCLRD", 176},  {"$DIMCLRE", 177},  {"$DIMCLRT", 178},
    {"$DIMADEC", 179},  {"$DIMDEC", 271},   {"$DIMTDEC", 272},  {"$DIMALTU", 273},
    {"$DIMALTTD", 274}, {"$DIMAUNIT", 275}, {"$DIMFRAC", 276},  {"$DIMLUNIT", 277},
    {"$DIMDSEP", 278},  {"$DIMTMOVE", 279}, {"$DIMJUST", 280},  {"$DIMSD1", 281},
    {"$DIMSD2", 282},   {"$DIMTOLJ", 283},  {"$DIMTZIN", 284},  {"$DIMALTZ", 285},
    {"$DIMALTTZ", 286}, {"$DIMUPT", 288},   {"$DIMTXSTY", 340}, {"$DIMLDRBLK", 341},
    {"$DIMLWD", 371},   {"$DIMLWE", 372},
};

}  // namespace

bool adArcFromBulge(const adPoint& start, const adPoint& end, double bulge, adPoint* centre,
                    double* radius, double* startang, double* endang) {
  const double dx = end.x - start.x, dy = end.y - start.y;
  const double chord = std::hypot(dx, dy);
  if (bulge == 0 || !std::isfinite(bulge) || chord < 1e-12) return false;
  // The centre lies on the chord's perpendicular bisector, at the distance
  // that gives the included angle 4 atan(bulge).
  const double sagittaRatio = (1 - bulge * bulge) / (4 * bulge);
  const adPoint c{(start.x + end.x) / 2 - dy * sagittaRatio,
                  (start.y + end.y) / 2 + dx * sagittaRatio, start.z};
  if (centre) *centre = c;
  if (radius) *radius = chord * (1 + bulge * bulge) / (4 * std::fabs(bulge));
  if (startang) *startang = std::atan2(start.y - c.y, start.x - c.x);
  if (endang) *endang = std::atan2(end.y - c.y, end.x - c.x);
  return true;
}

double adDateTimePack(int day, int month, int year, int hour, int minute, int second) {
  // The Julian day number of the Gregorian date (Fliegel and Van Flandern).
  const long a = (14 - month) / 12;
  const long y = year + 4800 - a;
  const long m = month + 12 * a - 3;
  const long julianDay = day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
  return static_cast<double>(julianDay) + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

bool adDimstyleFromHeader(const adDrawing* dwg, adDimstyle* style) {
  if (!dwg || !style) return false;
  *style = adDimstyle{};
  style->name = "*HEADER";
  for (const auto& [name, code] : kDimensionFields) {
    const adHeaderVariable* v = adHeaderFind(dwg->header, name);
    if (!v || v->groups.empty()) continue;
    adGroup g = v->groups[0];
    g.code = code;
    if (code == 340) {
      // The style field names the text style by its record.
      g.text = adHandleToHex(adTstyleFindName(dwg, g.text));
    }
    style->groups.push_back(g);
  }
  return true;
}

}  // namespace pl
