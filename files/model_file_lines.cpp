// The line layouts of the model exchange file: header lines of integers,
// value lines of one number, vector and point lines of three (or two)
// numbers, and the face pens.
#include <cstdio>
#include <string>

#include "base/units.h"
#include "console/conversions.h"
#include "database/point_store.h"
#include "files/model_file.h"

namespace {

using yv::intText;
using yv::realText;

// The texts of a vector line, each followed by one blank.
std::string vectorText(double x, double y, double z) {
  std::string line = realText(x) + " " + realText(y) + " ";
  if (z > yv::model_file::kTwoValues) line += realText(z) + " ";
  return line;
}

// The line as it is, trailing blanks included.
void writeLine(int unit, const std::string& line) {
  int status = 0;
  Unit_Write_Formatted(unit, "(a)", {line}, status);
}

}  // namespace

void Write_Model_Vector(int& unit, double& x, double& y, double& z) {
  writeLine(unit, vectorText(x, y, z));
}

void Write_Model_Point(int& unit, double& x, double& y, double& z, int& index) {
  char column[32];
  std::snprintf(column, sizeof column, "%5d", index);
  writeLine(unit, vectorText(x, y, z) + column);
}

int Model_File_Pen_Map(int pen) {
  struct Row {
    int from, to, written;
  };
  static constexpr Row kRows[] = {{1, 1, 1},   {16, 16, 10}, {22, 22, 9},
                                  {23, 23, 7}, {25, 25, 11}, {29, 29, 1},
                                  {40, 40, 5}, {50, 57, 12}, {61, 61, 6}};
  for (const Row& r : kRows)
    if (pen >= r.from && pen <= r.to) return r.written + (pen - r.from);
  return 0;
}

namespace yv::model_file {

void writeHeader(int unit, int code, int size, int count) {
  writeLine(unit,
            " " + std::to_string(code) + " " + std::to_string(size) + " " + std::to_string(count));
}

void writeFaceHeader(int unit, int count, int pen) {
  writeLine(unit, " " + std::to_string(kFaceCode) + " 4 " + std::to_string(count) + " " +
                      std::to_string(pen));
}

void writeValue(int unit, double value) { writeLine(unit, realText(value)); }

void writeIndex(int unit, int value) { writeLine(unit, intText(value)); }

void writeGroups(int unit, int code, const std::vector<Marker_Group>& groups) {
  constexpr int kGroupSize = 48;
  writeHeader(unit, code, kGroupSize, static_cast<int>(groups.size()));
  for (const Marker_Group& g : groups) {
    const int points[4] = {g.main, g.marker[0], g.marker[1], g.marker[2]};
    for (int p : points) {
      // A group without marker 3 carries its main point in the fourth line,
      // so that every group has its four defined lines.
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(p != 0 ? p : g.main, x, y, z);
      Write_Model_Vector(unit, x, y, z);
    }
  }
}

}  // namespace yv::model_file
