// One group of the model record stream read back (a group mark or a facet),
// each record also written as its text line when asked: the transcription
// of the text model and the shading's read-back share it.
#include <cstring>

#include "base/units.h"
#include "solids/model_records.h"
#include "solids/model_writers.h"

namespace {

constexpr int kRecordRoom = 64;  // bytes: the longest record is five doubles

// Reads one record of exactly `count` integers or doubles from `unit`;
// false at the end, on a read error or on a record of another length.
class Record_Reader {
 public:
  Record_Reader(int unit, int textUnit) : unit_(unit), textUnit_(textUnit) {}

  bool ints(int* values, int count) {
    if (!read(values, count * 4)) return false;
    if (textUnit_ > 0) yv::model::textInts(textUnit_, values, count);
    return true;
  }
  bool doubles(double* values, int count) {
    if (!read(values, count * 8)) return false;
    if (textUnit_ > 0) yv::model::textDoubles(textUnit_, values, count);
    return true;
  }

 private:
  bool read(void* into, int bytes) {
    unsigned char buffer[kRecordRoom];
    int got = 0, status = 0;
    Unit_Read_Record(unit_, buffer, kRecordRoom, got, status);
    if (status != 0 || got != bytes) return false;
    std::memcpy(into, buffer, static_cast<std::size_t>(bytes));
    return true;
  }
  int unit_, textUnit_;
};

bool readMark(Record_Reader& in, Model_Group& g) {
  g.mark = true;
  int sm[2];
  if (!in.ints(sm, 2)) return false;
  g.markSign = sm[0];
  g.markMode = sm[1];
  if (g.markSign != 0 || g.markMode != 1) return true;
  for (auto& triple : g.markTriples)
    if (!in.doubles(triple, 3)) return false;
  return true;
}

bool readFacet(Record_Reader& in, Model_Group& g) {
  if (g.colour < 0) {
    if (!in.ints(&g.mix, 1)) return false;
    if (g.mix == -1 && !in.ints(g.rgb, 3)) return false;
  }
  int pair[2];
  if (!in.ints(pair, 2)) return false;
  g.transparency = pair[0];
  g.lineStyle = pair[1];
  int head[6];
  if (!in.ints(head, 6)) return false;
  g.loops = head[0];
  g.vertices = head[1];
  g.visibility = head[2];
  g.reversed = head[3];
  g.vertexNormals = head[4];
  g.vertexIds = head[5];
  if (g.loops < 1 || g.vertices < 1) return false;
  if (g.loops != 1)
    for (int i = 0; i < g.loops; ++i) {
      int size = 0;
      if (!in.ints(&size, 1)) return false;
      g.loopSizes.push_back(size);
    }
  if (!g.edge() && !in.doubles(g.normal, 3)) return false;
  const bool textured = g.colour < 0;
  // Every vertex is its own record: a count the stream cannot hold ends at
  // the end of the stream, nothing is reserved for it.
  for (int i = 0; i < g.vertices; ++i) {
    double v[5];
    if (!in.doubles(v, textured ? 5 : 3)) return false;
    g.xyz.insert(g.xyz.end(), v, v + 3);
    if (textured) g.uv.insert(g.uv.end(), v + 3, v + 5);
  }
  if (g.vertexNormals == 1) {
    for (int i = 0; i < g.vertices; ++i) {
      double n[3];
      if (!in.doubles(n, 3)) return false;
      g.normals.insert(g.normals.end(), n, n + 3);
    }
  } else if (g.vertexIds == 1) {
    for (int i = 0; i < g.vertices; ++i) {
      int id = 0;
      if (!in.ints(&id, 1)) return false;
      g.ids.push_back(id);
    }
  }
  return true;
}

}  // namespace

bool Read_Model_Group(int unit, Model_Group& group, int textUnit) {
  group = Model_Group{};
  Record_Reader in(unit, textUnit);
  int first = 0;
  if (!in.ints(&first, 1)) return false;
  if (first == yv::model::kGroupMark) return readMark(in, group);
  group.colour = first;
  return readFacet(in, group);
}
