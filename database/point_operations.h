#pragma once
// Points and lines made and moved by the commands, the registration of
// entities in the reference chains of their points, and planes stored from
// their outlines; each change with its undo record.
#include <cmath>
#include <cstdint>

#include "database/journal.h"  // Journal_Step, the start of an undo step
#include "geometry/view_records.h"

// Switches of point and line storing.
struct Point_Store_Switches {
  int pointMerge;           // reuse an existing point at a new position (1 on)
  int lineMerge;            // reuse an existing line between the same points
  int definitionLoadDepth;  // > 0 while a symbol definition is loaded: no registration
  int bulkLoad;             // on while whole drawings are appended: no registration
  int pointMoveErased;      // one-shot: the dragging command erased the entities already
  int mergeTolerance;       // fixed merge tolerance in thousandths of a unit, 0 off
};
extern Point_Store_Switches Point_Switches;

// The last point handled by Store_Point, and the further words kept with it.
struct Last_Point_Common_Record {
  double x, y, z;
  std::int32_t words[16];
};
extern Last_Point_Common_Record Last_Point_Common;

namespace yv {
inline constexpr double kFlatZ = 0.00001;           // |z| up to this is 0
inline constexpr double kRelativeTolerance = 0.02;  // |t| up to this is relative
inline constexpr double kToleranceFactor = 0.001;
inline constexpr double kNoMergeTolerance = 1e-8;
inline constexpr int kJournalPointNew = 101, kJournalPointMarked = 111, kJournalPointMove = 103,
                     kJournalPointRecordMove = 104;
inline constexpr int kJournalLineNew = 201, kJournalLineEnds = 205, kJournalLineEndsQuiet = 206;
inline constexpr int kSamePointsMessage = 203, kLineExistsMessage = 133;
// A point's height as it is stored: |z| up to kFlatZ is 0; above it the
// drawing becomes 3D.
inline double flatPointZ(double z) {
  if (std::fabs(z) > kFlatZ) {
    View3D_State.drawing3D = 1;
    return z;
  }
  return 0.0;
}
// The journal record of a move of point n to (x, y, z): its 12 words are
// the coordinates it has now, then the new ones.
void journalPointMove(int code, int n, double x, double y, double z);
// Plane outline words: the end of an arc announcement and the band of
// words that stay in the chain without further meaning.
inline constexpr int kOutlineStop = -32000;
inline constexpr int kOutlineFarWord = 350000000;
}  // namespace yv

// Points.
void Store_Point(double& x, double& y, double z, int& number, double tolerance);
void New_Point_Record(double x, double y, double z, int& number, int& status);
void Put_Scratch_Point(double x, double y, double z, int& number);
void Set_Point_Position(double& x, double& y, double& z, int& number, double tolerance);
void Move_Point_Record(double x, double y, double z, int number);
// The coincident point within the merge tolerance (0 none); its coordinates
// replace x, y, z, which become the last point in every case.
void Find_Merge_Point(double& x, double& y, double& z, int& found, double factor);
void Set_Merge_Tolerance(double value);

// Lines.
void Add_Line(const int* points, int& line, int& status);
void Add_Line_Current_Pen(const int* points, int& line, int& status);
void Add_Line_By_Coordinates(double x1, double y1, double z1, double x2, double y2, double z2,
                             int& line, int& status);
void Add_Line_Between_Points(const int* points, int styleWord, int noMerge, int currentAttributes,
                             int draw, int& line, int& status);
void New_Line_Record(int& line, const int* points, int styleWord, int draw, int layerFlag,
                     int& status);
void Set_Line_End_Points(int line, const int* points);
void Replace_Line_Points(int line, const int* points);

// Registration in point chains.
void Add_Ref_To_Point(int point, int entityWord);
void Add_Line_Ref_To_Points(const int* points, int line);
void Add_Curve_Ref_To_Point(int point, int n);
void Add_Circle_Ref_To_Point(int point, int n);
void Add_Arc_Ref_To_Points(int centre, int start, int end, int n);
void Add_Symbol_Ref_To_Point(int point, int n);
void Add_Plane_Ref_To_Point(int point, int n);
void Add_Dimension_Ref_To_Point(int point, int n);
void Store_Dimension_Point_Chain(const int* points, int n, int count, int& node);
void Append_Dimension_Points(const int* points, int n, int count, int& node);

// A plane from its outline words.
void Store_Plane_Record(const int* words, int count, int hideBorder, int mark, int& plane,
                        int kind);
// The style word with line-style code 8 (its pen and auxiliary code kept).
void Set_Background_Style(int& styleWord);
