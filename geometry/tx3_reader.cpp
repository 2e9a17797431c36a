#include "geometry/tx3_reader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/file_reading.h"
#include "database/chains.h"
#include "database/model_entities.h"
#include "database/point_store.h"
#include "geometry/kernel_messages.h"
#include "geometry/nurbs_construction.h"
#include "geometry/nurbs_records.h"
#include "geometry/vector_library.h"
#include "gui/message_boxes.h"

namespace {

using namespace yv::tx3;

constexpr double kPi = 3.141592653589793;
// A curve's kind (10 x its order + 4) is kept in the low half of a word, so
// an order beyond this is no order a curve can have.
constexpr int kHighestCurveOrder = (32767 - 4) / 10;

// What one reading keeps: the file, the line buffer and counter, the map
// from the file's point indices to the drawing's point numbers, and whether
// anything was reported.
struct Reading {
  yv::ReadStream in;
  std::string pending;  // the rest of a physical line longer than the room
  bool pendingLine = false;
  std::string line;
  int lineNumber = 0;
  std::vector<int> points;  // index i (from 1) at entry i - 1
  bool error = false;
  const char* section = "";
  std::uintmax_t fileBytes = 0;
};

// A number of a record line as an int: a value beyond the range is taken
// as the nearest one the range holds, and never as the one int without a
// magnitude (-2147483648), so that every index has an absolute value.
int fitted(long value) {
  return static_cast<int>(std::clamp(value, -long{INT_MAX}, long{INT_MAX}));
}

// The fewest bytes of a POINTS record: five numbers with a blank or the
// line end after each.
constexpr std::uintmax_t kShortestPointRecord = 10;

// Reads the next line (at most kLineRoom characters of it); false at the end.
bool nextLine(Reading& r) {
  if (!r.pendingLine) {
    std::string physical;
    if (!std::getline(r.in, physical)) return false;
    if (!physical.empty() && physical.back() == '\r') physical.pop_back();
    r.pending = physical;
    r.pendingLine = true;
  }
  if (r.pending.size() > static_cast<std::size_t>(kLineRoom)) {
    r.line = r.pending.substr(0, kLineRoom);
    r.pending.erase(0, kLineRoom);
  } else {
    r.line = r.pending;
    r.pendingLine = false;
  }
  ++r.lineNumber;
  return true;
}

bool isHeader(const std::string& line) { return line.rfind("****", 0) == 0; }

void report(Reading& r, const char* format, ...) __attribute__((format(printf, 2, 3)));
void report(Reading& r, const char* format, ...) {
  char text[160];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  char line[224];
  std::snprintf(line, sizeof line, "%s: near line: %d", text, r.lineNumber);
  yv::showKernelText(line);
  r.error = true;
}

// Where a reading stops without one of the messages of its own.
bool stopped(Reading& r, const char* why) {
  report(r, "Reading stopped in %s section: %s", r.section, why);
  return false;
}

// Integers and reals of a record line.
int ints(const std::string& line, int* v, int count) {
  const char* p = line.c_str();
  int n = 0;
  while (n < count) {
    char* end = nullptr;
    const long value = std::strtol(p, &end, 10);
    if (end == p) break;
    v[n++] = fitted(value);
    p = end;
  }
  return n;
}

int reals(const std::string& line, double* v, int count) {
  const char* p = line.c_str();
  int n = 0;
  while (n < count) {
    char* end = nullptr;
    const double value = std::strtod(p, &end);
    if (end == p) break;
    v[n++] = value;
    p = end;
  }
  return n;
}

// count integers, then realCount reals after them on the same line; false
// when the line holds fewer.
bool intsThenReals(const std::string& line, int* v, int count, double* r, int realCount) {
  const char* p = line.c_str();
  for (int n = 0; n < count; ++n) {
    char* end = nullptr;
    v[n] = fitted(std::strtol(p, &end, 10));
    if (end == p) return false;
    p = end;
  }
  return reals(p, r, realCount) == realCount;
}

// The drawing point of file index i; 0 when the file has no such point.
int mapped(const Reading& r, int index) {
  const int i = std::abs(index);
  return (i >= 1 && i <= static_cast<int>(r.points.size())) ? r.points[i - 1] : 0;
}

void xyz(int point, double* p) { Get_Point_Xyz(point, p[0], p[1], p[2]); }

// Checks indices of one record against the points read.
bool pointsKnown(Reading& r, const int* indices, int count) {
  for (int i = 0; i < count; ++i)
    if (mapped(r, indices[i]) == 0) {
      report(r, "Bad point number %d in %s section", indices[i], r.section);
      return false;
    }
  return true;
}

// Skips record lines up to the next header: 1 at a header, 0 at the end.
int skipSection(Reading& r) {
  while (nextLine(r))
    if (isHeader(r.line)) return 1;
  return 0;
}

int readPoints(Reading& r, int count) {
  r.points.clear();
  // The header's count is a hint: never more room than the file has records.
  if (count > 0)
    r.points.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(
        static_cast<std::uintmax_t>(count), r.fileBytes / kShortestPointRecord)));
  while (nextLine(r)) {
    if (isHeader(r.line)) return 1;
    double v[5];
    if (reals(r.line, v, 5) < 5) {
      report(r, "Corrupt point in POINTS section");
      return 0;
    }
    int n = 0;
    New_Point_Unjournalled(v, n);
    if (n == 0) return stopped(r, "no point could be made");
    // More records than the header counted are kept as well.
    r.points.push_back(n);
  }
  return 0;
}

int readLines(Reading& r, int) {
  while (nextLine(r)) {
    if (isHeader(r.line)) return 1;
    int v[5];
    if (ints(r.line, v, 5) < 5) {
      report(r, "Corrupt line in LINES section");
      return 1;  // the record stays in the buffer for the header check
    }
    if (!pointsKnown(r, v, 2)) return 0;
    int n = 0;
    Add_Line_Numbers(mapped(r, v[0]), mapped(r, v[1]), n);
    if (n == 0) return stopped(r, "no line could be made");
  }
  return 0;
}

// A full circle about centre through the rim point and the third point: the
// rim point's opposite through the centre makes the three points.
int makeCircle(int centre, int rim, int third) {
  double c[3], p[3], t[3];
  xyz(centre, c);
  xyz(rim, p);
  xyz(third, t);
  const double opposite[3] = {2 * c[0] - p[0], 2 * c[1] - p[1], 2 * c[2] - p[2]};
  int n = 0;
  Store_Circle_3_Points(opposite, p, t, n);
  return n;
}

// An arc about centre from start to end on the circle through start, its
// reflection through the centre (a new point) and end.
int makeArc(int centre, int start, int end, bool minor) {
  double c[3], s[3], e[3];
  xyz(centre, c);
  xyz(start, s);
  xyz(end, e);
  const double reflected[3] = {2 * c[0] - s[0], 2 * c[1] - s[1], 2 * c[2] - s[2]};
  int point = 0;
  New_Point_Unjournalled(reflected, point);
  if (point == 0) return 0;
  int n = 0;
  Store_Arc_3_Points(reflected, s, e, 0, end, minor ? 1 : 0, n);
  return n;
}

int readCircles(Reading& r, int) {
  while (nextLine(r)) {
    if (isHeader(r.line)) return 1;
    int v[7];
    if (ints(r.line, v, 7) < 7) {
      report(r, "Missing data in CIRCLE section");
      return 0;
    }
    const bool arc = v[3] != 0 && v[4] != 0;
    const int used[3] = {v[0], arc ? v[3] : v[1], arc ? v[4] : v[2]};
    if (!pointsKnown(r, used, 3)) return 0;
    // A circle or arc that cannot be made is passed over.
    if (arc)
      makeArc(mapped(r, v[0]), mapped(r, v[3]), mapped(r, v[4]), v[1] != v[3]);
    else
      makeCircle(mapped(r, v[0]), mapped(r, v[1]), mapped(r, v[2]));
  }
  return 0;
}

// Reads one plane's entry list; 1 ended at a 0, 2 at a header, 0 stop.
int planeEntries(Reading& r, std::vector<int>& entries) {
  while (nextLine(r)) {
    if (isHeader(r.line)) return 2;
    int v[2];
    if (ints(r.line, v, 2) < 2) {
      report(r, "Missing points in PLANE section");
      return 0;
    }
    for (int k = 0; k < 2; ++k) {
      if (v[k] == 0) return 1;
      if (std::abs(v[k]) < kHoleSeparator && mapped(r, v[k]) == 0) {
        report(r, "Bad point number in plane");
        return 0;
      }
      entries.push_back(v[k]);
    }
  }
  report(r, "Missing points in PLANE section");
  return 0;
}

// Appends the words of one plane's entries; false when an arc or circle
// could not be made or the list ended inside one.
bool planeWords(Reading& r, const std::vector<int>& e, int plane, int& node) {
  auto word = [&node](int w) { Append_Chain_Word(w, node); };
  auto registered = [&](int point) { Add_Plane_Ref_To_Point(point, plane); };
  const std::size_t n = e.size();
  const int F0 = mapped(r, e[0]);
  int F = F0, s = F0;
  if (n >= 2 && e[0] < 0 && e[1] < 0 && n >= 5) s = mapped(r, e[3]);
  bool hole = false;
  std::size_t i = 0;
  while (i < n) {
    const int entry = e[i];
    if (entry < 0 && i + 1 < n && e[i + 1] < 0) {
      if (i + 5 > n) {
        report(r, "Incomplete arc in plane");
        return false;
      }
      const int centre = mapped(r, e[i]), marker = std::abs(e[i + 1]);
      const int start = mapped(r, e[i + 3]), end = mapped(r, e[i + 4]);
      const int arc = makeArc(centre, start, end, marker != std::abs(e[i + 3]));
      if (arc == 0) return stopped(r, "an arc of a plane could not be made");
      word(start);
      registered(start);
      word(-end);
      registered(end);
      word(arc);
      i += 5;
    } else if (entry < 0 && i + 1 < n && e[i + 1] > 0) {
      if (i + 3 > n) {
        report(r, "Incomplete circle in plane");
        return false;
      }
      const int P = mapped(r, e[i + 1]);
      const int circle = makeCircle(mapped(r, e[i]), P, mapped(r, e[i + 2]));
      if (circle == 0) return stopped(r, "a circle of a plane could not be made");
      registered(P);
      if (!hole) {
        word(P);
        word(-P);
        F = P;
      } else {
        word(-P);
        word(-kHoleSeparator);
        word(-P);
      }
      word(circle);
      s = -1;
      i += 3;
    } else if (std::abs(entry) >= kHoleSeparator) {
      if (i + 1 < n && e[i + 1] > 0) {
        if (s > 0) {
          word(s);
          if (hole) {
            word(-F);
            word(-kHoleSeparator);
          }
        }
        s = mapped(r, e[i + 1]);
        word(-s);
        registered(s);
        word(-kHoleSeparator);
        i += 2;
      } else {
        ++i;
      }
      hole = true;
    } else {
      const int p = mapped(r, entry);
      word(p);
      registered(p);
      ++i;
    }
  }
  if (s > 0) word(s);
  if (hole) {
    word(-F);
    word(-kHoleSeparator);
  }
  word(0);
  return true;
}

int readPlanes(Reading& r, int) {
  if (!nextLine(r)) return 0;
  while (true) {
    if (isHeader(r.line)) return 1;
    int head = 0;
    if (ints(r.line, &head, 1) < 1) return stopped(r, "a plane line could not be read");
    int plane = 0, node = 0;
    Begin_Mesh_Plane(plane, node, 1);
    std::vector<int> entries;
    const int ended = planeEntries(r, entries);
    if (ended == 0) {
      End_Mesh_Plane(1, plane, 1);
      return 0;
    }
    if (entries.empty()) {
      End_Mesh_Plane(1, plane, 1);
    } else if (!planeWords(r, entries, plane, node)) {
      End_Mesh_Plane(1, plane, 1);
      return 0;
    } else {
      End_Mesh_Plane(0, plane, 1);
    }
    if (ended == 2) return 1;
    if (!nextLine(r)) return 0;
  }
}

int readCurves(Reading& r, int) {
  if (!nextLine(r)) return 0;
  while (true) {
    if (isHeader(r.line)) return 1;
    int v[3];
    if (ints(r.line, v, 3) < 3) return stopped(r, "a curve line could not be read");
    if (v[0] < -kHighestCurveOrder || v[0] > kHighestCurveOrder)
      return stopped(r, "a curve order is out of range");
    int curve = 0, node = 0;
    Begin_Model_Curve(v[0], curve, node);
    if (curve == 0) return stopped(r, "no curve could be made");
    bool more = true, header = false;
    while (more) {
      if (!nextLine(r)) {
        more = false;
        break;
      }
      if (isHeader(r.line)) {
        header = true;
        break;
      }
      int index = 0;
      if (ints(r.line, &index, 1) < 1) {
        End_Model_Curve();
        return stopped(r, "a curve point could not be read");
      }
      if (index == 0) break;
      if (!pointsKnown(r, &index, 1)) {
        End_Model_Curve();
        return 0;
      }
      Add_Curve_Ref_To_Point(mapped(r, index), curve);
      Append_Chain_Word(mapped(r, index), node);
    }
    End_Model_Curve();
    // A header ends the section: it stays in the buffer for the next one.
    if (header) return 1;
    if (!more || !nextLine(r)) return 0;
  }
}

int readRevolutions(Reading& r, int) {
  if (!nextLine(r)) return 0;
  while (true) {
    if (isHeader(r.line)) return 1;
    int v[4];
    double spare[2];
    if (!intsThenReals(r.line, v, 4, spare, 2))
      return stopped(r, "a surface of revolution could not be read");
    if (!nextLine(r) || isHeader(r.line)) return isHeader(r.line) ? 1 : 0;
    double axis[3];
    if (reals(r.line, axis, 3) < 3) return stopped(r, "an axis of revolution could not be read");
    if (!nextLine(r) || isHeader(r.line)) return isHeader(r.line) ? 1 : 0;
    if (!pointsKnown(r, v, 4)) return 0;
    const int a = mapped(r, v[0]), c = mapped(r, v[1]), e = mapped(r, v[2]), s = mapped(r, v[3]);
    const int arc = makeArc(c, s, e, false);
    if (arc == 0) return stopped(r, "an arc of revolution could not be made");
    double pa[3];
    xyz(a, pa);
    const double q[3] = {pa[0] + axis[0], pa[1] + axis[1], pa[2] + axis[2]};
    int Q = 0;
    New_Point_Unjournalled(q, Q);
    if (Q == 0) return stopped(r, "no point could be made");
    int plane = 0, node = 0;
    Begin_Mesh_Plane(plane, node, kRevolutionKind);
    for (int w : {a, Q, s, -arc, e}) Append_Chain_Word(w, node);
    // The points know their plane, and the chain has its end word.
    for (int p : {a, Q, s, e}) Add_Plane_Ref_To_Point(p, plane);
    Append_Chain_Word(0, node);
    End_Mesh_Plane(0, plane, kRevolutionKind);
    if (!nextLine(r)) return 0;
  }
}

int readCylinders(Reading& r, int) {
  if (!nextLine(r)) return 0;
  while (true) {
    if (isHeader(r.line)) return 1;
    int v[3];
    double angle = 0;
    if (!intsThenReals(r.line, v, 3, &angle, 1)) {
      report(r, "Corrupted cylinder in CYLIN section");
      return 0;
    }
    if (!nextLine(r) || isHeader(r.line)) {
      report(r, "Missing cylinder axis in CYLIN section");
      return 0;
    }
    double axis[3];
    if (reals(r.line, axis, 3) < 3) {
      report(r, "Corrupted cylinder axis in CYLIN section");
      return 0;
    }
    if (!nextLine(r) || isHeader(r.line)) {
      report(r, "Missing cylinder attributes in CYLIN section");
      return 0;
    }
    if (!pointsKnown(r, v, 3)) return 0;
    const double vv = axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2];
    if (vv == 0.0) {
      report(r, "Corrupted cylinder axis in CYLIN section");
      return 0;
    }
    const int a = mapped(r, v[0]), b = mapped(r, v[1]), c = mapped(r, v[2]);
    double pa[3], pb[3], pc[3];
    xyz(a, pa);
    xyz(b, pb);
    xyz(c, pc);
    auto foot = [&](const double* p, double* f) {
      const double t =
          ((p[0] - pa[0]) * axis[0] + (p[1] - pa[1]) * axis[1] + (p[2] - pa[2]) * axis[2]) / vv;
      for (int k = 0; k < 3; ++k) f[k] = pa[k] + t * axis[k];
    };
    double f1[3], f2[3];
    foot(pb, f1);
    foot(pc, f2);
    const bool full = std::fabs(angle - kFullTurn) < kFullTurnTolerance;
    const int kind = full ? kFullCylinderKind : kPartCylinderKind;
    int F1 = 0, F2 = 0;
    New_Point_Unjournalled(f1, F1);
    New_Point_Unjournalled(f2, F2);
    if (F1 == 0 || F2 == 0) return stopped(r, "no point could be made");
    int plane = 0, node = 0;
    Begin_Mesh_Plane(plane, node, kind);
    for (int p : {F1, F2, b, c}) {
      Append_Chain_Word(p, node);
      Add_Plane_Ref_To_Point(p, plane);
    }
    if (!full) {
      const double turn = angle > kPi ? angle - 2 * kPi : angle;
      double m[16];
      Axis_Rotation_Transform(f1, axis, pb, turn, m);
      double e[3] = {pb[0], pb[1], pb[2]};
      Mat4_Transform_Point(e, m);
      int E = 0;
      New_Point_Unjournalled(e, E);
      if (E == 0) {
        End_Mesh_Plane(1, plane, kind);
        return stopped(r, "no point could be made");
      }
      Append_Chain_Word(E, node);
      Add_Plane_Ref_To_Point(E, plane);
    }
    Append_Chain_Word(0, node);
    End_Mesh_Plane(0, plane, kind);
    if (!nextLine(r)) return 0;
  }
}

int readSurfaces(Reading& r, int) {
  if (!nextLine(r)) return 0;
  while (true) {
    if (isHeader(r.line)) return 1;
    int v[4];
    if (ints(r.line, v, 4) < 4) return stopped(r, "a surface line could not be read");
    const int count_a = v[0], count_b = v[1], order_a = v[2], order_b = v[3];
    if (count_a < 1 || count_b < 1 || static_cast<long>(count_a) * count_b > 1000000 ||
        order_a < yv::nurbs::kMinOrder || order_a > yv::nurbs::kMaxOrder ||
        order_b < yv::nurbs::kMinOrder || order_b > yv::nurbs::kMaxOrder) {
      report(r, "Bad surface (%d x %d, orders %d, %d) in BS SUR section", count_a, count_b, order_a,
             order_b);
      return 0;
    }
    std::vector<int> points;
    for (long i = 0; i < static_cast<long>(count_a) * count_b; ++i) {
      if (!nextLine(r) || isHeader(r.line))
        return stopped(r, "the surface has fewer points than it says");
      int index = 0;
      if (ints(r.line, &index, 1) < 1) return stopped(r, "a surface point could not be read");
      if (!pointsKnown(r, &index, 1)) return 0;
      points.push_back(mapped(r, index));
    }
    if (Nurbs_Surface_From_Points(count_b, count_a, order_b, order_a, points.data()) == 0)
      return stopped(r, "no surface could be made");
    if (!nextLine(r)) return 0;
    if (isHeader(r.line)) return 1;
    if (!nextLine(r)) return 0;
  }
}

int readEnd(Reading&, int) { return 0; }

using Section_Reader = int (*)(Reading&, int);
struct Section {
  const char* name;
  Section_Reader read;
};
int skip(Reading& r, int) { return skipSection(r); }
constexpr Section kSections[] = {
    {"FVIEWS", skip},
    {"COLOUR", skip},
    {"LIGHTS", skip},
    {"POINTS", readPoints},
    {"SUBFIL", skip},
    {"SUBPAR", skip},
    {"LINES ", readLines},
    {"CIRCLE", readCircles},
    {"PLANES", readPlanes},
    {"CURVES", readCurves},
    {"ARC RV", readRevolutions},
    {"CYLINS", readCylinders},
    {"PATHS ", skip},
    {"BS SUR", readSurfaces},
    {"END   ", readEnd},
};

// Checks the header in the buffer; false (reported) when it is not the one.
bool header(Reading& r, const Section& s, int& count) {
  const std::string& line = r.line;
  if (!isHeader(line)) {
    report(r, "Expecting '****' found: %s", line.c_str());
    return false;
  }
  if (line.size() < 11) {
    report(r, "Missing section name");
    return false;
  }
  if (ints(line.substr(11), &count, 1) < 1) {
    report(r, "Missing section count");
    return false;
  }
  const std::string name = line.substr(5, 6);
  if (name != s.name) {
    report(r, "Section out of sequence: %s", name.c_str());
    return false;
  }
  return true;
}

}  // namespace

int Read_TX3_File(const char* path) {
  Reading r;
  r.in.open(path, false);
  std::error_code size;
  r.fileBytes = std::filesystem::file_size(path, size);
  if (size) r.fileBytes = 0;
  if (!r.in) {
    char text[320];
    std::snprintf(text, sizeof text, "Could not open file: %s (%s)", path,
                  std::strerror(r.in.error()));
    yv::showKernelText(text);
    return 0;
  }
  if (!nextLine(r) || !isHeader(r.line)) {
    report(r, "Could not find section header");
  } else {
    for (const Section& s : kSections) {
      int count = 0;
      if (!header(r, s, count)) break;
      r.section = s.name;
      if (s.read == readEnd) break;
      if (s.read(r, count) == 0) {
        if (!r.error && r.in.eof()) report(r, "The file ends before its END section");
        break;
      }
    }
  }
  if (r.error) {
    const char* lines[2] = {"Error encountered when reading TX3 file.",
                            "Drawing may be incomplete."};
    dlgNoticeLines("Yorvane", lines, 2);
  }
  return 1;
}

void Axis_Rotation_Transform(const double* F, const double* v, const double* /*b*/, double angle,
                             double* m) {
  double u[3] = {v[0], v[1], v[2]};
  const double length = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  Mat4_Identity(m);
  if (length == 0.0) return;
  for (double& c : u) c /= length;
  const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  // The rotation about u (column form R); rows of the row-vector matrix are its columns.
  const double R[3][3] = {
      {t * u[0] * u[0] + c, t * u[0] * u[1] - s * u[2], t * u[0] * u[2] + s * u[1]},
      {t * u[0] * u[1] + s * u[2], t * u[1] * u[1] + c, t * u[1] * u[2] - s * u[0]},
      {t * u[0] * u[2] - s * u[1], t * u[1] * u[2] + s * u[0], t * u[2] * u[2] + c}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[4 * i + j] = R[j][i];
  for (int j = 0; j < 3; ++j) m[12 + j] = F[j] - (F[0] * R[j][0] + F[1] * R[j][1] + F[2] * R[j][2]);
}
