#pragma once
// Global records of the drawing database. Each is defined once, in
// records.cpp.
#include <cstdint>
#include <cstring>

#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/group_record.h"
#include "database/paged_store.h"
#include "database/plane_record.h"
#include "database/symbol_record.h"
#include "database/word_record.h"

// Coordinates of one point.
struct Point_Record {
  double x, y, z;
};

namespace yv {
// Points 1 .. kFixedPointLast lie in the fixed array; later points in the
// point store (32-byte records, 128 a page), point N at record N - kFixedPoints.
inline constexpr int kFixedPoints = 2730;
inline constexpr int kFixedPointLast = 2729;
inline constexpr int kPointRecordBytes = 32, kPointsPerPage = 128;
}  // namespace yv

// The point coordinates: the fixed array (static, never cleared) and the
// handle of the paged point store.
struct Point_Tables {
  Point_Record fixed[yv::kFixedPoints];
  Store_Handle store;
};
extern Point_Tables Point_Data;

// One current-record area per record kind, the current point and the
// current attribute pair of lines.
struct Current_Records {
  yv::Record_Area<yv::circle::kWords> circle;
  yv::Record_Area<yv::curve::kWords> curve;
  yv::Record_Area<yv::plane::kWords> plane;
  yv::Record_Area<yv::dimension::kWords> dimension;
  yv::Record_Area<yv::symbol::kWords> symbol;
  yv::Record_Area<yv::group::kWords> group;
  double pointX, pointY, pointZ;  // the current point
  double further[6];              // the further row of current doubles
  std::int32_t furtherFlag;
  // Current attribute pair: the layer word is the current attribute word
  // new entities receive; the layer filter mode is two words after it.
  std::int32_t attrStyleWord;
  std::int32_t attrLayerWord;
  std::int32_t attrSpare;
  std::int32_t layerFilterMode;
  // The fill word new planes receive in the high half of their style word
  // (0 after the drawing is cleared).
  std::int32_t planeFillWord;
  // Added to every coordinate the enquiries show (0 after a clear).
  double coordinateOffset[3];
  // Where the user picked the last entity: the base of a move or copy
  // started from an entity report.
  double pickX, pickY, pickZ;
  // 1 while a move or copy started from an entity report runs.
  std::int32_t reportFollowUp;
};
extern Current_Records Current;

namespace yv::counts {
inline constexpr int kWords = 321;  // words 0 .. 320
inline constexpr int kVersion = 1;  // 970
inline constexpr int kProgramVersion = 970;
inline constexpr int kInUseBase = 1;  // in-use count of class k: word 1 + k
inline constexpr int kSymbolFileCount = 9;
inline constexpr int kHatchPatternBase = 23;  // pattern k: word 23 + k (k 1..5)
inline constexpr int kModelWindow = 47;       // doubles x min, x max, y min, y max, z min, z max
inline constexpr int kModelWindowOn = 65;
inline constexpr int kGridWord = 76;
inline constexpr int kOwnPens = 80;
inline constexpr int kStateBase = 80;        // drawing-state word k: word 80 + k
inline constexpr int kStateHighestBase = 3;  // highest number of class k: state word 3 + k
inline constexpr int kStateNextNode = 11;
inline constexpr int kStateFirstBase = 11;  // first number of class k: state word 11 + k
inline constexpr int kStateComposition = 21;
inline constexpr int kStatePrintPlot = 23;
inline constexpr int kStateTypedCoords = 24;
inline constexpr int kStateUnitIndex = 30;
inline constexpr int kRealBase = 119;           // double i: words 119 + 2i, 120 + 2i
inline constexpr int kRealReferencePoints = 1;  // doubles 1-3 and 4-6: the two reference points
inline constexpr int kRealGridX = 46;
inline constexpr int kRealModelLimit = 49;
inline constexpr int kRealModelExtents = 52;  // doubles 52-57, extents order
inline constexpr int kRealSaveMark = 60;
// Doubles 91-96: the two triples the local-axes command keeps with the
// drawing; while the last of them is not 0 no axes can be defined.
inline constexpr int kRealAxesTriples = 91, kAxesTripleReals = 6;
}  // namespace yv::counts

// The drawing's counts block: words 1-80 and the 100 real parameters are
// kept with the drawing; words 81-112 are the drawing-state words.
struct Drawing_Counts_Common {
  std::int32_t w[yv::counts::kWords];

  std::int32_t& inUse(int cls) { return w[yv::counts::kInUseBase + cls]; }
  std::int32_t& stateWord(int k) { return w[yv::counts::kStateBase + k]; }
  std::int32_t& highest(int cls) { return stateWord(yv::counts::kStateHighestBase + cls); }
  std::int32_t& first(int cls) { return stateWord(yv::counts::kStateFirstBase + cls); }
  double real(int i) const {
    double x;
    std::memcpy(&x, &w[yv::counts::kRealBase + 2 * i], sizeof x);
    return x;
  }
  void setReal(int i, double x) { std::memcpy(&w[yv::counts::kRealBase + 2 * i], &x, sizeof x); }
  // Model window pair j (0 x, 1 y, 2 z): minimum and maximum.
  double windowMin(int j) const { return wordDouble(yv::counts::kModelWindow + 4 * j); }
  double windowMax(int j) const { return wordDouble(yv::counts::kModelWindow + 4 * j + 2); }
  void setWindow(int j, double lo, double hi) {
    std::memcpy(&w[yv::counts::kModelWindow + 4 * j], &lo, sizeof lo);
    std::memcpy(&w[yv::counts::kModelWindow + 4 * j + 2], &hi, sizeof hi);
  }
  double wordDouble(int word) const {
    double x;
    std::memcpy(&x, &w[word], sizeof x);
    return x;
  }
};
extern Drawing_Counts_Common Drawing_Counts;

// The stores of the drawing (record index = entity number).
namespace yv {
inline constexpr int kChainBands = 8;
inline constexpr int kNgaBands = 10;
inline constexpr int kWorkArrays = 9;  // 1-7 per class, 8 symbol source map, 9 display list
}  // namespace yv
struct Entity_Stores {
  Store_Handle circles, curves, planes, symbols, dimensions;
  Store_Handle linePoints, lineAttrs;
  Store_Handle chainBands[yv::kChainBands];
  Store_Handle ngaBands[yv::kNgaBands];
  Store_Handle groups, groupNames;
  Store_Handle workArrays[yv::kWorkArrays];
};
extern Entity_Stores Stores;

// Numbering state per class 1..7 (index 0 unused).
struct Entity_Numbering {
  std::int32_t capacity[8];
  std::int32_t threshold[8];
  std::int32_t warned[8];
  std::int32_t showUsage;
};
extern Entity_Numbering Numbering;
