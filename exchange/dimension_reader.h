#pragma once
// The DIMENSION in hand: its definition points, kind, angles, style with
// the overrides applied and override text, as the reader leaves them for
// the engine side (a rebuilt dimension record or a reference symbol of the
// dimension's block).
#include <string>

#include "exchange/dimension_styles.h"

namespace yv::dimension_read {
// Results of rdwg_read_dimension besides 2 (not translated).
inline constexpr int kRebuild = 9, kShowBlock = 209;
// DIMENSION types (group 70, low three bits).
inline constexpr int kRotated = 0, kAligned = 1, kAngular = 2, kDiameter = 3, kRadius = 4,
                     kAngular3Point = 5, kOrdinate = 6;
// Program dimension kinds the import makes.
inline constexpr int kSingleKind = 1, kStandardKind = 4, kAngularKind = 7;
inline constexpr int kDefaultGap = -6;
inline constexpr double kMostGap = 124;  // |gap| x 4 stays below the format's step of 500
inline constexpr std::size_t kMaxOverrideText = 127, kMaxBlockText = 64, kMaxBlockName = 31;
}  // namespace yv::dimension_read

struct Rdwg_Current_Dimension_Record {
  double points[7][3]{};  // groups 10 to 16, minus the block base point
  int type = 0;
  double rotation = 0, textRotation = 0, horizontal = 0, oblique = 0;  // degrees
  std::string styleName = "*UNNAMED";
  std::string blockName = "*D";
  Rdwg_Dim_Style style;  // its DIMCLRD and DIMCLRT colour line and text
  std::string overrideText;
  int hasOverrideText = 0;
};
extern Rdwg_Current_Dimension_Record Rdwg_Current_Dimension;

// What rdwg_dim_values hands to the engine.
struct Rdwg_Dim_Values {
  int pen = 0;
  double textHeight = 0;
  double gap = 0;  // DIMGAP and DIMTZIN pass through
  int zeroSuppression = 0;
  int terminatorKind = 3;
  double terminatorSize = 3.0;
  double lengthFactor = 1.0;
  double scale = 1.0;
  int textForm = 0;  // 0 plain, 1 tolerances, 2 limits
  double tolerance[2]{};
};

// What rdwg_dim_geometry hands to the engine: P1 to P6 (P2 the text point
// and P3 the dimension-line point are handed over but not stored).
struct Rdwg_Dim_Geometry {
  double points[6][3]{};
  int gap = yv::dimension_read::kDefaultGap;
  int kind = yv::dimension_read::kStandardKind;
  int type = 0;
  double rotation = 0;
  int aligned = 0;
  double oblique = 0;
  double angles[3]{};
  int layer = 0;
};

// Reads the current DIMENSION: 2 not translated, 9 rebuilt as a program
// dimension, 209 shown through its block (block_index its block entry).
int rdwg_read_dimension(int& block_index, int& error);
void rdwg_dim_values(Rdwg_Dim_Values& values);
void rdwg_dim_geometry(Rdwg_Dim_Geometry& geometry);
// The insert values of the dimension's block: its insertion point (group
// 12), scales 1, the three angles, the attributes, and the insert pen when
// the line and text colours agree.
struct Rdwg_Insert_Values;
void rdwg_dim_block_values(Rdwg_Insert_Values& values);
// The override text split at its first "<>": prefix and suffix (at most 127
// characters each); replace 1 when the text stands in for the measurement.
void rdwg_dim_text_parts(std::string& prefix, int& prefix_length, std::string& suffix,
                         int& suffix_length, int& replace);
// The terminator kind (1 to 15) of an arrow block name; 3 for any other.
int rdwg_arrow_terminator_kind(const std::string& block);
// The dimension text kept for a block-table index (empty when none).
std::string rdwg_dim_block_text(int block_index);
