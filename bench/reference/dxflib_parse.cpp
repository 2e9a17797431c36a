// The dxflib reference of the DXF import benchmark: dxflib's own reader
// (Debian's libdxflib) parses the file through a creation interface that
// counts the points, lines, faces, circles, arcs, polylines, splines,
// texts, multi-line texts and inserts it is handed outside block
// definitions and keeps nothing (their vertices and control points are
// read and passed over).
// Prints the entity count and the seconds the parse took:
//   dxflib_parse FILE
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <chrono>
#include <cstdio>

namespace {

// The entities of the drawing itself are counted; those of block
// definitions are parsed all the same.
class Counting_Interface : public DL_CreationAdapter {
 public:
  long entities = 0;
  void addPoint(const DL_PointData&) override { count(); }
  void addLine(const DL_LineData&) override { count(); }
  void add3dFace(const DL_3dFaceData&) override { count(); }
  void addCircle(const DL_CircleData&) override { count(); }
  void addArc(const DL_ArcData&) override { count(); }
  void addPolyline(const DL_PolylineData&) override { count(); }
  void addSpline(const DL_SplineData&) override { count(); }
  void addText(const DL_TextData&) override { count(); }
  void addMText(const DL_MTextData&) override { count(); }
  void addInsert(const DL_InsertData&) override { count(); }
  void addHatch(const DL_HatchData&) override { count(); }
  void addBlock(const DL_BlockData&) override { inBlock = true; }
  void endBlock() override { inBlock = false; }

 private:
  bool inBlock = false;
  void count() {
    if (!inBlock) ++entities;
  }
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
