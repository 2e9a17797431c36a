#pragma once
// Planes for the export's plane step: outlines built from points, planes of
// a code word, and the file saved and read by the referee.
#include <string>
#include <vector>

#include "database/plane_record.h"
#include "exchange/export_planes.h"
#include "exchange/tests/export_referee.h"
#include "exchange/tests/export_walk_fixture.h"

namespace yv::test {

class ExportPlanesTest : public ExportWalkTest {
 protected:
  static constexpr int kPlaneLayer = 3;

  // A plane of the code word with the outline words, pen 5 on layer 3.
  static int plane(int code, const std::vector<int>& words) {
    const Building building;
    return makePlaneWithChain(code, words, [](Plane_Record& r) {
      r.w[yv::plane::kStyle] = styleWord(5, 0);
      r.w[yv::plane::kLayer] = layerWord(kPlaneLayer);
    });
  }
  static int point(double x, double y, double z = 0.0) {
    const Building building;
    return makePoint(x, y, z);
  }
  // The square of corners (x, y) and (x + side, y + side), anticlockwise.
  static std::vector<int> square(double x, double y, double side) {
    return {point(x, y), point(x + side, y), point(x + side, y + side), point(x, y + side)};
  }
  // The outline words of loops, each closed on its first point; the second
  // and later loops begin with a loop break.
  static std::vector<int> outline(const std::vector<std::vector<int>>& loops) {
    std::vector<int> words;
    for (std::size_t i = 0; i < loops.size(); ++i) {
      const std::vector<int>& loop = loops[i];
      for (std::size_t k = 0; k < loop.size(); ++k) {
        if (i > 0 && k == 0) {
          words.push_back(-loop[k]);
          words.push_back(-32000);
        } else {
          words.push_back(loop[k]);
        }
      }
      words.push_back(loop[0]);
    }
    return words;
  }
  // Plane n is passed over by later plane steps.
  static void passOver(int n) {
    Load_Plane(n);
    Current.plane.rec.w[yv::plane::kStyle] = yv::plane::kFree;
    Put_Plane(n);
  }
  // The drawing written to the output (binary with BinaryDxf) and refereed.
  Referee_Verdict saved(int binary = 0) {
    Export_Settings.binaryDxf = binary;
    return savedAndRefereed(output_);
  }
  // The values and extended data of the referee's HATCH lines.
  static std::vector<std::string> hatches(const Referee_Verdict& v) {
    std::vector<std::string> out;
    for (const std::string& l : linesStarting(v, "ENT\t*MODEL\tHATCH\t")) {
      // ENT owner kind layer colour values xdata
      std::vector<std::string> f;
      std::size_t at = 0;
      for (std::size_t tab = l.find('\t'); tab != std::string::npos; tab = l.find('\t', at)) {
        f.push_back(l.substr(at, tab - at));
        at = tab + 1;
      }
      f.push_back(l.substr(at));
      out.push_back(f.size() > 6 ? f[5] + (f[6].empty() ? "" : " | " + f[6]) : l);
    }
    return out;
  }
};

}  // namespace yv::test
