// The dxflib reference of the DXF import benchmark: dxflib's own reader
// (Debian's libdxflib) parses the file through a creation interface that
// counts the points, lines, faces, circles, arcs, polylines, splines, texts
// and multi-line texts it is handed and keeps nothing (their vertices and control points are read
// and passed over).
// Prints the entity count and the seconds the parse took:
//   dxflib_parse FILE
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <chrono>
#include <cstdio>

namespace {

class Counting_Interface : public DL_CreationAdapter {
 public:
  long entities = 0;
  void addPoint(const DL_PointData&) override { ++entities; }
  void addLine(const DL_LineData&) override { ++entities; }
  void add3dFace(const DL_3dFaceData&) override { ++entities; }
  void addCircle(const DL_CircleData&) override { ++entities; }
  void addArc(const DL_ArcData&) override { ++entities; }
  void addPolyline(const DL_PolylineData&) override { ++entities; }
  void addSpline(const DL_SplineData&) override { ++entities; }
  void addText(const DL_TextData&) override { ++entities; }
  void addMText(const DL_MTextData&) override { ++entities; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dxflib_parse FILE\n");
    return 2;
  }
  Counting_Interface counter;
  DL_Dxf dxf;
  const auto start = std::chrono::steady_clock::now();
  const bool read = dxf.in(argv[1], &counter);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!read) {
    std::fprintf(stderr, "dxflib could not open %s\n", argv[1]);
    return 1;
  }
  std::printf("%ld %.6f\n", counter.entities, seconds);
  return 0;
}
