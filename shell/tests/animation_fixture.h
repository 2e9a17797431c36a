#pragma once
// The drawing the animation runs work on: a reference symbol showing a
// small cube of six planes (saved as CUBE of a store in the work folder)
// and a path curve of five points (a polyline, curve kind 6) beside it.
// The user's data folder, and so the work folder, has blanks in its path.
// Call useDataFolderWithBlanks before the run starts and buildAnimationDrawing
// inside the run (the engine up, before the command loop's first step).
#include <cstdlib>
#include <string>
#include <vector>

#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/curve_record.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "shell/tests/sub_drawing_save.h"
#include "symbols/symbol_record_store.h"

namespace frametest::animation {

inline constexpr double kCubeSide = 10.0;
// The cube's faces are filled, so that the drawing window shows them.
inline constexpr int kCubeFill = 1;
// Where the symbol stands and the path's points (x, y; z 0): the path
// starts away from the symbol, so a frame shows the symbol following the
// path's shape from where it stands, not the path's own points.
inline constexpr double kSymbolAt[3] = {20.0, 20.0, 0.0};
inline constexpr double kPath[5][2] = {{40, 20}, {60, 20}, {80, 40}, {80, 60}, {100, 60}};
inline constexpr const char* kStoreName = "cube parts";  // the store "cube parts.DTA"
inline constexpr const char* kEntryName = "CUBE";

// The data folder given to the program (XDG_DATA_HOME) under root.
inline std::string dataFolder(const std::string& root) { return root + "/user data"; }
inline std::string workFolder(const std::string& root) {
  return dataFolder(root) + "/yorvane/work";
}
inline void useDataFolderWithBlanks(const std::string& root) {
  ::setenv("XDG_DATA_HOME", dataFolder(root).c_str(), 1);
}

struct Animation_Drawing {
  int symbol = 0;  // the reference symbol of the cube
  int path = 0;    // the path curve
  std::string store;
};

// A cube of six planes standing on the plan with a corner at the origin.
inline void buildCube(double side) {
  int p[8];
  for (int i = 0; i < 8; ++i)
    p[i] = yv::test::makePoint((i & 1) ? side : 0.0, (i & 2) ? side : 0.0, (i & 4) ? side : 0.0);
  const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                           {1, 3, 7, 5}, {3, 2, 6, 7}, {2, 0, 4, 6}};
  for (const auto& f : faces)
    yv::test::makeFilledPlane({p[f[0]], p[f[1]], p[f[2]], p[f[3]], p[f[0]]}, kCubeFill);
}

// The path curve of the fixture's five points.
inline int buildPath() {
  std::vector<int> points;
  for (const auto& xy : kPath) points.push_back(yv::test::makePoint(xy[0], xy[1], 0.0));
  return yv::test::makeCurve(points);
}

// Saves the cube into the work folder's store, clears the drawing and
// builds the reference symbol and the path. Returns their numbers.
inline Animation_Drawing buildAnimationDrawing(const std::string& work) {
  Animation_Drawing d;
  d.store = work + "/" + kStoreName;  // named without its extension
  Clear_Drawing(yv::clear::kFull);
  buildCube(kCubeSide);
  saveIntoNewStore(d.store + ".DTA", kEntryName);
  Clear_Drawing(yv::clear::kFull);
  Store_Symbol_Record(d.symbol, d.store + "|" + kEntryName, kSymbolAt[0], kSymbolAt[1],
                      kSymbolAt[2], 1.0, 1.0, 1.0, 0, 0, 0, -1, 998, -1, 0);
  // On layer 1 with its extents to be found, as a placed symbol stands.
  Load_Symbol(d.symbol);
  Current.symbol.rec.w[yv::symbol::kLayer] = 1;
  Current.symbol.rec.resetExtents(yv::symbol::kExtents);
  Put_Symbol(d.symbol);
  d.path = buildPath();
  Load_Curve(d.path);
  Current.curve.rec.w[yv::curve::kLayer] = 1;
  Put_Curve(d.path);
  return d;
}

}  // namespace frametest::animation
