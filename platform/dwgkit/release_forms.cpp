/*
 * Rewrites a list of entity records into kinds that AC1009 can hold. releaseForms walks the list
 * in order, sends each entity by its kind to a converter, leaves out the kinds laterKind names and
 * copies the rest as they are. The converters read groups through realOf and pointOf and append
 * finished records to the one output list; ellipses and splines are first sampled into points and
 * then share pointPolyline. Records built by made get new handles from the SaveContext, and the
 * main record is given the entity's own handle afterwards.
 */
#include "platform/dwgkit/release_forms.h"

#include <cmath>

#include "platform/dwgkit/entity_form.h"

namespace pl::dwgkit {
namespace {

using Groups = std::vector<adGroup>;

adGroup realGroup(int code, double v) { return adGroup{code, "", v, 0}; }
// Fills both the real and the integer field, so that the value reads the same through either one.
adGroup intGroup(int code, std::int64_t v) { return adGroup{code, "", static_cast<double>(v), v}; }

// Keeps just the groups entityHeaderCode accepts, so that each record made from an entity shares
// its common properties but none of its geometry.
Groups headerOf(const Record& e) {
  Groups out;
  for (const adGroup& g : e.groups) {
    if (entityHeaderCode(g.code)) out.push_back(g);
  }
  return out;
}

// The first group with the code wins. Flags and counts are read through here too and cast back to
// int by the callers.
double realOf(const Record& e, int code, double otherwise) {
  for (const adGroup& g : e.groups) {
    if (g.code == code) return g.real;
  }
  return otherwise;
}

// The y and z codes lie 10 and 20 above the x code: 11 reads 11, 21 and 31, and 210 reads 210, 220
// and 230. Each coordinate falls back on its own.
adPoint pointOf(const Record& e, int code, adPoint otherwise = {}) {
  return {realOf(e, code, otherwise.x), realOf(e, code + 10, otherwise.y),
          realOf(e, code + 20, otherwise.z)};
}

// The header groups come first and the kind's own groups after them. Extended data is not carried
// over; a caller that wants it on the record copies it itself.
Record made(SaveContext& c, const Record& from, const char* kind, Groups own) {
  Record r;
  r.dxfname = kind;
  r.handle = c.make();
  r.groups = headerOf(from);
  r.groups.insert(r.groups.end(), own.begin(), own.end());
  return r;
}

void addVertex(SaveContext& c, const Record& from, std::vector<Record>& out, const adPoint& p,
               int flag, Groups extra = {}) {
  Groups own = {realGroup(10, p.x), realGroup(20, p.y), realGroup(30, p.z), intGroup(70, flag)};
  own.insert(own.end(), extra.begin(), extra.end());
  out.push_back(made(c, from, "VERTEX", own));
}

void lwpolyline(SaveContext& c, const Record& e, std::vector<Record>& out) {
  const double elevation = realOf(e, 38, 0);
  // Keeps bits 1 (closed) and 128 (continuous linetype pattern), which mean the same in a
  // POLYLINE; a flag of 129 passes whole, other bits are dropped.
  const int flag = static_cast<int>(realOf(e, 70, 0)) & (1 | 128);
  Groups head = {intGroup(66, 1), realGroup(10, 0), realGroup(20, 0), realGroup(30, elevation),
                 intGroup(70, flag)};
  // A constant width becomes the default start and end width of the whole polyline.
  if (const double w = realOf(e, 43, 0); w != 0) {
    head.push_back(realGroup(40, w));
    head.push_back(realGroup(41, w));
  }
  Record poly = made(c, e, "POLYLINE", head);
  poly.xdata = e.xdata;
  out.push_back(poly);
  // Each group 10 begins a vertex; 20, 40, 41 and 42 after it are its own.
  Groups vertex;
  const auto flush = [&] {
    // The first group 10 finds no vertex to write, and an entity without vertices writes none at
    // the end either.
    if (vertex.empty()) return;
    out.push_back(made(c, e, "VERTEX", vertex));
    vertex.clear();
  };
  for (const adGroup& g : e.groups) {
    if (g.code == 10) {
      flush();
      // The order matters: the y value that follows is stored by position into vertex[1]. Until it
      // arrives y is 0, and z is the elevation throughout.
      vertex = {g, realGroup(20, 0), realGroup(30, elevation), intGroup(70, 0)};
    } else if (!vertex.empty() && g.code == 20) {
      vertex[1].real = g.real;
    } else if (!vertex.empty() && (g.code == 40 || g.code == 41 || g.code == 42)) {
      vertex.push_back(g);
    }
  }
  // No further group 10 follows the last vertex, so it is written here.
  flush();
  out.push_back(made(c, e, "SEQEND", {}));
}

adPoint cross(const adPoint& a, const adPoint& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Flag 8 marks a 3D polyline and 32 its vertices; a closed one gets 8 | 1 = 9. The POLYLINE must
// go out first, since releaseForms puts the entity's handle on the first record, and SEQEND must
// end the run.
void pointPolyline(SaveContext& c, const Record& e, const std::vector<adPoint>& points, bool closed,
                   std::vector<Record>& out) {
  Record poly = made(c, e, "POLYLINE",
                     {intGroup(66, 1), realGroup(10, 0), realGroup(20, 0), realGroup(30, 0),
                      intGroup(70, 8 | (closed ? 1 : 0))});
  poly.xdata = e.xdata;
  out.push_back(poly);
  for (const adPoint& p : points) addVertex(c, e, out, p, 32);
  out.push_back(made(c, e, "SEQEND", {}));
}

void ellipse(SaveContext& c, const Record& e, std::vector<Record>& out) {
  const adPoint centre = pointOf(e, 10), major = pointOf(e, 11);
  const adPoint normal = pointOf(e, 210, {0, 0, 1});
  const double ratio = realOf(e, 40, 1);
  double start = realOf(e, 41, 0), end = realOf(e, 42, 2 * M_PI);
  while (end <= start) end += 2 * M_PI;
  // The tolerance lets a full turn that rounding left slightly short still count as whole.
  const bool whole = end - start >= 2 * M_PI - 1e-9;
  const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
  adPoint minor = cross(normal, major);
  // cross(normal, major) is as long as the major axis times the normal's length, so dividing by
  // that length leaves just the ratio to apply. Normal (0,0,1), major (2,0,0) and ratio 0.5 give
  // (0,2,0) and then (0,1,0).
  const double k = length > 0 ? ratio / length : ratio;
  minor = {minor.x * k, minor.y * k, minor.z * k};
  // 64 steps for a full turn and in proportion for an arc, but at least 8: a half turn gets 32.
  const int steps = std::max(8, static_cast<int>(std::ceil(64 * (end - start) / (2 * M_PI))));
  std::vector<adPoint> points;
  // A whole ellipse leaves out the end point, which would repeat the first, and is closed by its
  // flag. An arc needs both ends: 32 steps make 33 points.
  for (int i = 0; i < (whole ? steps : steps + 1); ++i) {
    const double t = start + (end - start) * i / steps;
    points.push_back({centre.x + std::cos(t) * major.x + std::sin(t) * minor.x,
                      centre.y + std::cos(t) * major.y + std::sin(t) * minor.y,
                      centre.z + std::cos(t) * major.z + std::sin(t) * minor.z});
  }
  pointPolyline(c, e, points, whole, out);
}

// A point of the rational B-spline of the degree, knots, control points
// and weights at parameter t (de Boor's algorithm in homogeneous form).
adPoint splinePoint(int degree, const std::vector<double>& knots, const std::vector<adPoint>& ctrl,
                    const std::vector<double>& weights, double t) {
  const int n = static_cast<int>(ctrl.size());
  // The span stops at n - 1, so the end parameter still falls into the last span. With degree 3,
  // four control points and knots 0 0 0 0 1 1 1 1 it stays 3 even at t = 1.
  int span = degree;
  while (span < n - 1 && knots[span + 1] <= t) ++span;
  std::vector<std::array<double, 4>> d(degree + 1);
  for (int j = 0; j <= degree; ++j) {
    const int i = span - degree + j;
    // A missing or non-positive weight counts as 1.
    const double w = i < static_cast<int>(weights.size()) && weights[i] > 0 ? weights[i] : 1;
    d[j] = {ctrl[i].x * w, ctrl[i].y * w, ctrl[i].z * w, w};
  }
  for (int r = 1; r <= degree; ++r) {
    // Runs downwards because d[j] needs d[j - 1] from the previous round; upwards it would read a
    // value already overwritten.
    for (int j = degree; j >= r; --j) {
      const int i = span - degree + j;
      const double span_ = knots[i + degree - r + 1] - knots[i];
      // Repeated knots give a zero interval, which must not be divided by.
      const double a = span_ > 0 ? (t - knots[i]) / span_ : 0;
      for (int k = 0; k < 4; ++k) d[j][k] = (1 - a) * d[j - 1][k] + a * d[j][k];
    }
  }
  const double w = d[degree][3] != 0 ? d[degree][3] : 1;
  return {d[degree][0] / w, d[degree][1] / w, d[degree][2] / w};
}

void spline(SaveContext& c, const Record& e, std::vector<Record>& out) {
  std::vector<double> knots, weights;
  std::vector<adPoint> ctrl, fit;
  for (std::size_t i = 0; i < e.groups.size(); ++i) {
    const adGroup& g = e.groups[i];
    const auto at = [&](int code) {
      adPoint p{g.real, 0, 0};
      // Looks no further than the next two groups, so a point without y or z does not take them
      // from a later point.
      for (std::size_t k = i + 1; k < e.groups.size() && k <= i + 2; ++k) {
        if (e.groups[k].code == code + 10) p.y = e.groups[k].real;
        if (e.groups[k].code == code + 20) p.z = e.groups[k].real;
      }
      return p;
    };
    if (g.code == 40) knots.push_back(g.real);
    if (g.code == 41) weights.push_back(g.real);
    if (g.code == 10) ctrl.push_back(at(10));
    if (g.code == 11) fit.push_back(at(11));
  }
  const int degree = static_cast<int>(realOf(e, 71, 3));
  const bool closed = (static_cast<int>(realOf(e, 70, 0)) & 1) != 0;
  std::vector<adPoint> points;
  // splinePoint indexes knots and control points without checks, so these conditions must hold
  // before it is called.
  const bool usable = degree >= 1 && static_cast<int>(ctrl.size()) > degree &&
                      knots.size() == ctrl.size() + degree + 1;
  if (usable) {
    const double t0 = knots[degree], t1 = knots[ctrl.size()];
    // Four control points give 64 steps and 65 points, both ends included.
    const int steps = 16 * static_cast<int>(ctrl.size());
    for (int i = 0; i <= steps; ++i)
      points.push_back(splinePoint(degree, knots, ctrl, weights, t0 + (t1 - t0) * i / steps));
  } else {
    // Without a usable curve the fit points are joined directly, or the control points if there
    // are none.
    points = fit.empty() ? ctrl : fit;
  }
  pointPolyline(c, e, points, closed, out);
}

void mtext(SaveContext& c, const Record& e, std::vector<Record>& out) {
  std::string words;
  for (const adGroup& g : e.groups) {
    // Long text is split over several groups; the pieces are joined in the order they stand.
    if (g.code == 3 || g.code == 1) words += g.text;
  }
  // Paragraph breaks become spaces: a text holds one line.
  for (std::size_t at = words.find("\\P"); at != std::string::npos; at = words.find("\\P", at))
    words.replace(at, 2, " ");
  Groups own = {realGroup(10, realOf(e, 10, 0)), realGroup(20, realOf(e, 20, 0)),
                realGroup(30, realOf(e, 30, 0)), realGroup(40, realOf(e, 40, 1)),
                adGroup{1, words, 0, 0}};
  if (const double angle = realOf(e, 50, 0); angle != 0) own.push_back(realGroup(50, angle));
  for (const adGroup& g : e.groups) {
    if (g.code == 7) own.push_back(g);
  }
  Record text = made(c, e, "TEXT", own);
  // Replaces the handle that made has just drawn, so references to the entity still find its text.
  text.handle = e.handle;
  text.xdata = e.xdata;
  out.push_back(text);
}

// A paper-space viewport keeps its frame in its own groups; its view goes
// into the extended data of application ACAD ("MVIEW"), where AC1009 keeps it.
void viewport(const Record& e, std::vector<Record>& out) {
  Record v;
  v.dxfname = e.dxfname;
  v.handle = e.handle;
  for (const adGroup& g : e.groups) {
    if (entityHeaderCode(g.code) || g.code == 10 || g.code == 20 || g.code == 30 || g.code == 40 ||
        g.code == 41 || g.code == 68 || g.code == 69)
      v.groups.push_back(g);
  }
  const auto text = [](int code, const char* t) { return adGroup{code, t, 0, 0}; };
  const auto real = [&](int code, int from, double otherwise) {
    return realGroup(code, realOf(e, from, otherwise));
  };
  const int flags = static_cast<int>(realOf(e, 90, 0));
  const auto bit = [&](int mask) { return intGroup(1070, (flags & mask) ? 1 : 0); };
  // The codes 1040 and 1070 recur throughout, so only its position tells what a value is: keep the
  // order, and the braces balanced.
  v.xdata = {text(1001, "ACAD"),
             text(1000, "MVIEW"),
             text(1002, "{"),
             intGroup(1070, 16),
             real(1010, 17, 0),
             real(1020, 27, 0),
             real(1030, 37, 0),
             real(1010, 16, 0),
             real(1020, 26, 0),
             real(1030, 36, 1),
             real(1040, 51, 0),
             real(1040, 45, 1),
             real(1040, 12, 0),
             real(1040, 22, 0),
             real(1040, 42, 50),
             real(1040, 43, 0),
             real(1040, 44, 0),
             intGroup(1070, flags & 31),
             intGroup(1070, static_cast<int>(realOf(e, 72, 1000))),
             bit(128),
             intGroup(1070, (flags & 32) ? 1 : 0),
             bit(256),
             bit(512),
             bit(1024),
             intGroup(1070, 0),
             real(1040, 50, 0),
             real(1040, 13, 0),
             real(1040, 23, 0),
             real(1040, 14, 1),
             real(1040, 24, 1),
             real(1040, 15, 10),
             real(1040, 25, 10),
             bit(2048),
             text(1002, "{"),
             text(1002, "}"),
             text(1002, "}")};
  // The viewport's own extended data follows the ACAD block.
  for (const adGroup& g : e.xdata) v.xdata.push_back(g);
  out.push_back(std::move(v));
}

// Kinds of AC1012 on that AC1009 has nothing like: left out of its files.
bool laterKind(const std::string& kind) {
  static const char* const kinds[] = {
      "HATCH", "IMAGE", "WIPEOUT", "OLE2FRAME", "3DSOLID",   "REGION",         "BODY",
      "RAY",   "XLINE", "MLINE",   "LEADER",    "TOLERANCE", "ARCALIGNEDTEXT", "RTEXT"};
  for (const char* k : kinds) {
    if (kind == k) return true;
  }
  return false;
}

}  // namespace

std::vector<Record> releaseForms(SaveContext& c, const std::vector<Record>& list) {
  std::vector<Record> out;
  out.reserve(list.size());
  for (const Record& e : list) {
    // An index rather than a reference, because the output can outgrow the reserved size and move
    // while a converter appends.
    const std::size_t first = out.size();
    if (laterKind(e.dxfname)) continue;
    if (e.dxfname == "LWPOLYLINE") {
      lwpolyline(c, e, out);
    } else if (e.dxfname == "ELLIPSE") {
      ellipse(c, e, out);
    } else if (e.dxfname == "SPLINE") {
      spline(c, e, out);
    } else if (e.dxfname == "MTEXT") {
      mtext(c, e, out);
    } else if (e.dxfname == "VIEWPORT") {
      viewport(e, out);
      continue;
    } else {
      out.push_back(e);
      continue;
    }
    // The polyline that stands for the entity keeps its handle.
    if (e.dxfname != "MTEXT") out[first].handle = e.handle;
  }
  return out;
}

}  // namespace pl::dwgkit
