#pragma once
// A cleared drawing with a folder for writable files, the model writers
// driven as the facet pass drives them, and the records of the model files
// framed by hand (4-byte lengths around little-endian data).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/units.h"
#include "database/records.h"
#include "database/tests/drawing_state_reset.h"
#include "files/pen_colour_table.h"
#include "solids/facet_polygon.h"
#include "solids/model_output_3d.h"
#include "solids/model_writers.h"

namespace yv::test::model_files {
namespace fs = std::filesystem;

// Framed records of the binary encoding.
inline std::string framed(const void* data, std::size_t bytes) {
  std::string out(4, '\0');
  const auto n = static_cast<std::uint32_t>(bytes);
  std::memcpy(out.data(), &n, 4);
  out.append(static_cast<const char*>(data), bytes);
  out.append(out.substr(0, 4));
  return out;
}
inline std::string I(std::initializer_list<std::int32_t> v) {
  return framed(v.begin(), v.size() * 4);
}
inline std::string D(std::initializer_list<double> v) { return framed(v.begin(), v.size() * 8); }

// The colour table of a drawing whose pens are all 0 (black).
inline std::string blackColourTable() {
  std::string out = I({128});
  for (int i = 0; i < 128; ++i) out += I({0, 0, 0});
  return out;
}

class ModelFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    clearDrawingState();
    root_ = (fs::temp_directory_path() / ("yv_model_files_" + std::to_string(::getpid()))).string();
    fs::remove_all(root_);
    fs::create_directories(root_);
    useWritable(root_);
    Pen_Colour_Table = Pen_Colour_Table_Record{};
    Start_Model_Writers();
  }
  void TearDown() override {
    yv::closeEveryUnit();
    yv::resetEngineState();
    yv::resetDirectories();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  static void useWritable(const std::string& folder) {
    yv::resetDirectories();
    setSecondDirectory(folder.c_str(), static_cast<int>(folder.size()));
  }
  std::string file(const std::string& name) const { return root_ + "/" + name; }
  std::string bytesOf(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The binary model file after its colour table.
  std::string binaryBody() {
    Close_Unit(yv::model::kRecordUnit);
    const std::string all = bytesOf("y3bfile.y3b");
    const std::string head = blackColourTable();
    EXPECT_EQ(all.substr(0, head.size()), head);
    return all.size() >= head.size() ? all.substr(head.size()) : std::string();
  }
  // Unit 10 as the scratch stream of the screen pass.
  void openScratch() {
    int error = 0;
    Open_Unit_Checked(yv::model::kRecordUnit, file("SCRATCH.TMP"), "UNFORMATTED", "REPLACE", " ",
                      " ", error);
    ASSERT_EQ(error, 0);
  }
  // Every group of the scratch stream, read back from its start.
  std::vector<Model_Group> scratchGroups() {
    Rewind_Unit(yv::model::kRecordUnit);
    std::vector<Model_Group> groups;
    for (Model_Group g; Read_Model_Group(yv::model::kRecordUnit, g, 0);) groups.push_back(g);
    return groups;
  }

 public:
  // Vertices 1..n of the polygon buffer: x, y, z, code.
  static void polygon(std::initializer_list<std::initializer_list<double>> vertices) {
    int i = 0;
    for (const auto& v : vertices) {
      auto& b = Facet_Vertex_List.vertex[++i];
      const double* p = v.begin();
      b = Facet_Vertex_Record{};
      b.x = p[0];
      b.y = p[1];
      b.z = p[2];
      b.code = v.size() > 3 ? p[3] : yv::kOrdinaryVertex;
      b.point = i;
    }
  }
  static void planeStyle(int style) { Current.plane.rec.w[yv::plane::kStyle] = style; }

 protected:
  void startBinary() {
    Model_File_Mode = yv::kBinaryModelFile;
    Write_Colour_Table_Binary();
    ASSERT_EQ(Model_Writer_State.failed, 0);
  }
  std::string root_;
};

}  // namespace yv::test::model_files
