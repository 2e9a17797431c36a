#pragma once
// The writers of the model files the 3D viewer reads: the colour table, one
// record group per edge or face facet on unit 10 (the binary model file, or
// the scratch file the text model and the shading read back), the textures
// and the texture table, and the transcription of the record stream.
#include <string>
#include <vector>

namespace yv::model {
// The binary model file or the scratch file. Not unit 10: the drawing store
// is read there, and a reference symbol drawn during the pass would close
// the model file under the writers.
inline constexpr int kRecordUnit = 37;
inline constexpr int kTextUnit = 24;  // the text model file
inline constexpr int kTextureRoom = 200;
inline constexpr int kGroupMark = -999, kTextureTableMark = -9999;
}  // namespace yv::model

void Write_Colour_Table_Text();
void Write_Colour_Table_Binary();
void Write_Edge_Facet(double x1, double y1, double z1, double x2, double y2, double z2);
// Vertices 1..count of Facet_Vertex_List as one face group.
void Write_Face_Facet(int count, double dx, double dy, double dz, int& culled);
void Load_Plane_Texture(int plane);
void Prepare_Texture_Mapping();
void Texture_Coordinates(int& counter, double x, double y, double z, double& u, double& v);
void Write_Texture_Table_Text();
void Write_Texture_Table_Binary();
// A group mark of a symbol instance: m 1 start (scale, translation and
// rotations follow), 2 end.
void Write_Model_Group_Mark(int m, const double* scale, const double* translation,
                            const double* rotation);

// The textures of one model output.
struct Texture_Table_Record {
  std::vector<std::string> names;  // 256-character blank-padded fields
  int current = 0;                 // 0 none
  std::string currentName;         // the current-name field (attribute 81)
};
extern Texture_Table_Record Texture_Table;

// The run state of the writers. `failed` is set when a model file (unit 24,
// or the records of unit 10) could not be opened or written: its message has
// been shown once and every later write does nothing; the facet pass ends its
// run when it finds it set (it keeps what was written and shows no picture).
// The colour-table writers and Start_Model_Writers clear it.
struct Model_Writer_State_Record {
  int failed = 0;
  int textureOverflowShown = 0;  // the message of a 201st texture name, once a run
};
extern Model_Writer_State_Record Model_Writer_State;
// The start of a model output: no texture, none current, the writers ready.
void Start_Model_Writers();
// Closes a model file's unit (24 the text model, 10 the binary one); a close
// that fails (records that never reached the file) is a failed write.
void Close_Model_File(int unit);

// One group read back from the record stream: a group mark or a facet.
struct Model_Group {
  bool mark = false;
  int markSign = 0, markMode = 0;  // [s, m] of a mark
  double markTriples[3][3] = {};   // scale, translation, rotations (m = 1)
  int colour = 0;                  // colour row; -texture for textured faces
  int mix = 0;                     // textured: colour word (-1: rgb follows)
  int rgb[3] = {0, 0, 0};
  int transparency = 0, lineStyle = 0;
  int loops = 1, vertices = 0, visibility = 0, reversed = 0, vertexNormals = 0, vertexIds = 0;
  std::vector<int> loopSizes;
  double normal[3] = {0, 0, 0};
  std::vector<double> xyz;      // 3 per vertex
  std::vector<double> uv;       // 2 per vertex when textured
  std::vector<double> normals;  // 3 per vertex when vertexNormals
  std::vector<int> ids;         // when vertexIds
  bool edge() const { return loops == 1 && vertices == 2 && !mark; }
};
// Reads the next group from unit `unit`; with textUnit > 0 every record read
// is also written there as its text line. False at the end of the stream or
// on a read error (the group is then incomplete).
bool Read_Model_Group(int unit, Model_Group& group, int textUnit);
