#pragma once
// The model exchange file (.ZK4): a 3D model of planes (points, normals,
// faces) with the marker groups of the outside model program (handles,
// attachment points, hit points). Written new from the drawing, updated
// from the drawing over an existing file's structure, and read into the
// drawing; reached from the model items of File > Open and File > Save As.
#include <string>
#include <vector>

// The new file MODELOUT.ZK4 (or the derived output name) from the drawing.
void Write_Model_File();
// The base file's structure with the drawing's coordinates, extents and
// marker groups, written to the output name.
void Update_Model_File();
// The base file read into the drawing as new points, planes and markers.
void Read_Model_File();
// One number line of three reals (two when z is -1e19 or less), each text
// followed by a blank; the point form adds the index in five columns.
void Write_Model_Vector(int& unit, double& x, double& y, double& z);
void Write_Model_Point(int& unit, double& x, double& y, double& z, int& index);
// The pen a face of a plane of this pen carries in the file (0 for pens the
// outside program has no colour for).
int Model_File_Pen_Map(int pen);

namespace yv::model_file {
inline constexpr int kReadUnit = 1, kWriteUnit = 4, kFileKind = 35;
inline constexpr int kBaseNameAttribute = 6;
inline constexpr double kOutputScale = 20.0;
inline constexpr double kTwoValues = -1e19;  // a z at or below this writes x and y only

// Record codes.
inline constexpr int kExtentsCode = 1004, kPointsCode = 1001, kNormalsCode = 1002,
                     kTextureCode = 1003, kHandlesCode = 1005, kAttachCode = 1006, kHitCode = 1016,
                     kFacesCode = 1008, kFaceCode = 1007;

// The names kept for the whole run, and the point offset of the last read.
struct Names {
  std::string base = "MODEL.ZK4";
  std::string output = "MODELOUT.ZK4";
};
Names& names();
int& pointOffset();

// The output name for a base name: the base's folder, "NEW", its file name
// (C:\JOBS\ROOF1.ZK4 gives C:\JOBS\NEW\ROOF1.ZK4); without a folder the
// output name given back unchanged.
std::string outputNameFor(const std::string& base, const std::string& output);
// The base name from attribute 6 of point 1 when it has one; then the output
// name derived from it.
void takeNamesFromDrawing();

// A marker group: its main point and markers 1 to 3 (0 when absent).
struct Marker_Group {
  int main = 0;
  int marker[3] = {0, 0, 0};
};
// The groups of the drawing: main points whose attribute 1 (handles) or
// attribute 5 (attachments, hit points) begins with the kind's two letters,
// with markers 1 and 2 at least among the points joined to them by lines.
struct Marker_Groups {
  std::vector<Marker_Group> handles, attachments, hits;
};
Marker_Groups collectMarkerGroups();
// x max, y max, z max, x min, y min, z min of the points that carry planes
// (the reset values when there are none).
void modelExtents(double out[6]);

// Line writers of the record layouts.
void writeHeader(int unit, int code, int size, int count);
void writeFaceHeader(int unit, int count, int pen);
void writeValue(int unit, double value);
void writeIndex(int unit, int value);
// Four vector lines per group: its main point and markers 1, 2 and 3.
void writeGroups(int unit, int code, const std::vector<Marker_Group>& groups);

// Copies the base file open on the read unit to the output open on the
// write unit with the drawing's coordinates, extents and marker groups (the
// update of Update_Model_File after the opens): false when it stopped at a
// record that does not read, after message 101 with the record's code.
bool updateOpenModel();
// Reads the model file open on the read unit into the drawing (the read of
// Read_Model_File after the open): false when it stopped at a record that
// does not read, after message 101 with the record's code.
bool readOpenModel();
}  // namespace yv::model_file
