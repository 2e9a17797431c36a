#pragma once
// ROOFC.OUT on unit 10: the borders as the roof command writes them, read
// back by the generator, and the echo with the roof's points and faces that
// the generator writes in their place.
#include <string>

#include "solids/roof_faces.h"

namespace yv::roof {
inline constexpr int kRoofUnit = 10;
// Opens ROOFC.OUT in the work folder on unit 10; false (and reported) when
// it cannot be opened.
bool openRoofFile();
std::string roofFilePath();
// The borders of the tables with their points' coordinates, from the start.
void writeBorderRecords();
// The borders read back from the start of the unit; false with the number
// of the record that does not read (counted from 1) when the file is
// short, edited or holds a bad number or one out of the tables' bounds.
bool readRoofFile(Roof_Borders& borders, int& badRecord);
inline constexpr int kMaxFilePoints = 500;  // 5 borders of 100
// The echo of the borders (as read, before orientation), then the points
// and faces of the result, from the start.
void writeRoofResult(const Roof_Borders& asRead, const Roof_Result& result);
}  // namespace yv::roof

// Reads the borders back from ROOFC.OUT, computes the faces and stores the
// points, planes and lines in one undo step; the file is rewritten with
// the result. A file that does not read gives a message naming its record
// and stores nothing.
void Generate_Roof();
// readRoofFile with its message: total = points + 1 (0 when it failed).
bool Read_Roof_File(yv::roof::Roof_Borders& borders, int& total);
