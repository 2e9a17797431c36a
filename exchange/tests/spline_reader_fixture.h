#pragma once
// The spline readers' tests: a fixture drawing of exchange/tests/data opened
// for the readers, and what each item read left in the polyline vertex
// array and the spline words.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/import_settings.h"
#include "exchange/polyline_state.h"
#include "exchange/tests/reader_fixture.h"

namespace yv::test {

struct Read_Spline {
  int code = 0;
  std::string layer;
  int degree = 0;
  int converted = 0, closedSampled = 0, nonPlanar = 0;
  std::vector<Rdwg_Vertex> vertices;
};

inline std::string fixtureText(const std::string& name) {
  std::ifstream in(std::string(YV_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SplineReaderTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    savedMaxSegs = Dxf_Import_Settings.maxSplineSegs;
  }
  void TearDown() override {
    Dxf_Import_Settings.maxSplineSegs = savedMaxSegs;
    ReaderTest::TearDown();
  }
  // Every item of the drawing up to the end of model space, as read.
  std::vector<Read_Spline> readAll() {
    std::vector<Read_Spline> out;
    for (int i = 0; i < 200; ++i) {
      const int code = next();
      if (code == ITYPE_ENDSEC || code == ITYPE_EOF) break;
      Read_Spline r;
      r.code = code;
      r.layer = Rdwg_Resolved.layerName;
      r.degree = Rdwg_Spline.degree;
      r.converted = Rdwg_Spline.converted;
      r.closedSampled = Rdwg_Spline.closedSampled;
      r.nonPlanar = Rdwg_Spline.nonPlanar;
      r.vertices.assign(Rdwg_Vertices.entries.begin(),
                        Rdwg_Vertices.entries.begin() + Rdwg_Vertices.count);
      out.push_back(r);
    }
    return out;
  }
  // Walks model space to its first entity of the kit kind, which becomes
  // the entity in hand as the walk leaves it to a reader. False when there
  // is none.
  static bool onFirst(int kind) {
    adDrawing* dwg = Dwg_Handle_Table.drawing;
    adBlkhdr block;
    if (!adSeekBlockheader(dwg, adIsSpaceBlock(dwg, 1), &block)) return false;
    adEntList* list = adBlkhdrEntList(dwg, &block);
    if (!list || !adEntListRewind(list)) return false;
    Rdwg_Traversal.list = list;
    while (adEntListNext(list, rdwg_entity_header(), rdwg_entity_record()))
      if (rdwg_entity_header()->enttype == kind) return true;
    return false;
  }
  static const Read_Spline* onLayer(const std::vector<Read_Spline>& read,
                                    const std::string& layer) {
    for (const Read_Spline& r : read)
      if (r.layer == layer) return &r;
    return nullptr;
  }
  int savedMaxSegs = 64;
};

}  // namespace yv::test
