#pragma once
// The polyline readers over the drawing write_polyline_fixture.py wrote:
// each entity lies on a layer named after what it shows, and the walk is
// taken up to the item on a given layer.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/curve_accessors.h"
#include "exchange/curve_readers.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/import_accessors.h"
#include "exchange/import_header_state.h"
#include "exchange/import_readers.h"
#include "exchange/polyline_readers.h"
#include "exchange/polyline_state.h"
#include "exchange/tests/reader_fixture.h"

namespace yv::test {

inline std::string polylineFixture(const std::string& name) {
  std::ifstream in(std::string(YV_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Xyz {
  double x, y, z;
};

class PolylineTest : public ReaderTest {
 protected:
  // Opens the ezdxf drawing as release 2000 drawings are read.
  void openFixture(const std::string& name = "polylines_ac1015.dxf") {
    const std::string text = polylineFixture(name);
    ASSERT_FALSE(text.empty()) << name;
    open(text);
    Dwg_Header_State.releaseCode =
        dwg_release_code(name.find("ac1009") == std::string::npos ? "AC1015" : "AC1009");
  }
  // The code of the first item on the layer; ITYPE_EOF when none.
  int seek(const std::string& layer) {
    for (int i = 0; i < 200; ++i) {
      const int code = next();
      if (code == ITYPE_ENDSEC || code == ITYPE_EOF) return ITYPE_EOF;
      if (layerName(rdwg_get_layer()) == layer) return code;
    }
    return ITYPE_EOF;
  }
  static std::vector<Rdwg_Vertex> vertices() {
    return {Rdwg_Vertices.entries.begin(), Rdwg_Vertices.entries.begin() + Rdwg_Vertices.count};
  }
  // The next batch of the streamed polyline in hand.
  static std::vector<Xyz> batch(int& more) {
    double rotation[3];
    std::vector<double> points;
    int count = 0, layer, pen, style, width, error = ITYPE_3DPOLYLINE, pending;
    double defaultWidth = 0;
    rdwg_get_polyline_points(rotation, points, count, layer, pen, style, width, defaultWidth, more,
                             error, pending);
    std::vector<Xyz> out;
    for (int i = 0; i < count; ++i)
      out.push_back({points[3 * i], points[3 * i + 1], points[3 * i + 2]});
    return out;
  }
};

inline void expectPoints(const std::vector<Xyz>& got, const std::vector<Xyz>& want,
                         const std::string& label) {
  ASSERT_EQ(got.size(), want.size()) << label;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << label << " point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << label << " point " << i;
    EXPECT_NEAR(got[i].z, want[i].z, 1e-9) << label << " point " << i;
  }
}

}  // namespace yv::test
