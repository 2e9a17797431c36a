// The binary model file of the 3D viewer for 1,000,000 triangles, written
// through the model writers as the facet pass writes it (the colour table,
// one face group per triangle handed over by the extraction, the texture
// table, the file closed), against plain stdio writing the same bytes,
// prepared in memory, to the same folder in the same run; and the text
// model of the same triangles (facets on the scratch stream, then read back
// and transcribed line by line). Each gives millions of triangles a second
// ("M_triangles_per_s"); the model output also its time over the plain
// writer's ("times_plain", the goal is 2 or less). The whole output as
// Draw > Vuzo3D runs it (Model_Output_3D mode 5: the facet pass extracting
// a drawing of 1,000,000 triangular planes) is timed beside the same plain
// writer of its file's bytes ("pass_times_plain").
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/units.h"
#include "database/records.h"
#include "solids/facet_polygon.h"
#include "solids/model_output_3d.h"
#include "solids/model_writers.h"

#include "bench/writer_rates.h"
#include "bench/chain_of_lines.h"
#include "bench/drawing_area.h"
#include "bench/triangle_terrain.h"
#include "bench/fresh_drawing.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kTriangles = 1000000;

struct Triangle {
  double v[9];
  int pen;
};

const std::vector<Triangle>& triangles() {
  static const std::vector<Triangle> all = [] {
    std::mt19937 rng(2026);
    std::uniform_real_distribution<double> x(0, 1000), d(-5, 5);
    std::uniform_int_distribution<int> pen(0, 15);
    std::vector<Triangle> out(kTriangles);
    for (Triangle& t : out) {
      const double cx = x(rng), cy = x(rng), cz = x(rng);
      for (int k = 0; k < 3; ++k) {
        t.v[3 * k] = cx + d(rng);
        t.v[3 * k + 1] = cy + d(rng);
        t.v[3 * k + 2] = cz + d(rng);
      }
      t.pen = pen(rng);
    }
    return out;
  }();
  return all;
}

std::string folder() { return benchdrawing::runFolder(); }

void setUp() {
  static const bool once = [] {
    benchdrawing::freshDrawing();
    const std::string f = folder();
    setSecondDirectory(f.c_str(), static_cast<int>(f.size()));
    return true;
  }();
  (void)once;
}

// The triangles as the extraction hands them to the writers.
void writeFaces() {
  for (const Triangle& t : triangles()) {
    for (int k = 0; k < 3; ++k) {
      auto& b = Facet_Vertex_List.vertex[k + 1];
      b.x = t.v[3 * k];
      b.y = t.v[3 * k + 1];
      b.z = t.v[3 * k + 2];
      b.code = yv::kOrdinaryVertex;
    }
    Current.plane.rec.w[yv::plane::kStyle] = t.pen;
    int culled = 0;
    Write_Face_Facet(3, 0.0, 0.0, 1.0, culled);
  }
}

using benchrates::rates;

void report(benchmark::State& state, const std::string& writer, double seconds,
            const std::string& file) {
  benchrates::report(state, writer, seconds, file, kTriangles, "M_triangles_per_s");
}

std::string binaryFile() { return folder() + "/y3bfile.y3b"; }

double modelOutputOnce(int mode) {
  Start_Model_Writers();
  Model_File_Mode = mode;
  Facet_Count = 1;
  const auto start = Clock::now();
  if (mode == yv::kBinaryModelFile) {
    Write_Colour_Table_Binary();
    writeFaces();
    Write_Texture_Table_Binary();
  } else {
    Write_Colour_Table_Text();
    int error = 0;
    Open_Unit_Checked(yv::model::kRecordUnit, folder() + "/POLYBENCH.TMP", "UNFORMATTED", "REPLACE",
                      " ", " ", error);
    writeFaces();
    Rewind_Unit(yv::model::kRecordUnit);
    for (Model_Group g; Read_Model_Group(yv::model::kRecordUnit, g, yv::model::kTextUnit);) {}
    Write_Texture_Table_Text();
    Close_Unit(yv::model::kTextUnit);
  }
  Close_Unit(yv::model::kRecordUnit);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_ModelOutput(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  setUp();
  triangles();
  double seconds = 0;
  for (auto _ : state) {
    const double s = modelOutputOnce(mode);
    state.SetIterationTime(s);
    seconds += s;
  }
  // The cleaning drops the few triangles whose corners lie in a line.
  const int written = Facet_Count - 1;
  if (Model_Writer_State.failed != 0 || written < kTriangles - kTriangles / 1000) {
    state.SkipWithError("the model output did not write the triangles");
    return;
  }
  state.counters["facets"] = written;
  const bool binary = mode == yv::kBinaryModelFile;
  const std::string writer = binary ? "model_binary" : "model_text";
  report(state, writer, seconds, binary ? binaryFile() : folder() + "/y3dfile.y3d");
  if (binary && rates().count("plain") != 0)
    state.counters["times_plain"] = rates()["plain"] / rates()[writer];
}

// --- the plain reference: the model file's bytes held in memory ------------

// The file split as the writers wrote it: the colour table, then one face
// group of 188 bytes a triangle (seven framed records).
std::vector<std::string> plainGroups(const std::string& bytes) {
  constexpr std::size_t kColourTable = 12 + 128 * 20, kFaceGroup = 12 + 16 + 32 + 4 * 32;
  std::vector<std::string> groups{bytes.substr(0, kColourTable)};
  for (std::size_t at = kColourTable; at < bytes.size(); at += kFaceGroup)
    groups.push_back(bytes.substr(at, kFaceGroup));
  return groups;
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(fs::file_size(path), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void BM_PlainStdio(benchmark::State& state) {
  setUp();
  if (!fs::exists(binaryFile())) modelOutputOnce(yv::kBinaryModelFile);
  const std::string source = fileBytes(binaryFile());
  const std::vector<std::string> groups = plainGroups(source);
  const std::string target = folder() + "/PLAIN.Y3B";
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    std::FILE* out = std::fopen(target.c_str(), "wb");
    if (out == nullptr) {
      state.SkipWithError("the plain writer cannot open its file");
      return;
    }
    for (const std::string& g : groups) std::fwrite(g.data(), 1, g.size(), out);
    std::fclose(out);
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(s);
    seconds += s;
  }
  if (fileBytes(target) != source) {
    state.SkipWithError("the plain writer's bytes differ from the model file's");
    return;
  }
  report(state, "plain", seconds, target);
}

// Writes the bytes to path in one go: the plain writer of a file held in
// memory. Seconds taken, or a negative value when the file cannot be opened.
double plainWrite(const std::string& path, const std::string& bytes) {
  const auto start = Clock::now();
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return -1.0;
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Draw > Vuzo3D's output of a drawing of 1,000,000 triangular planes, and the
// plain writer of the same bytes in the same run.
void BM_ModelOutputPass(benchmark::State& state) {
  constexpr int kWidth = 1280, kHeight = 1024;
  setUp();
  benchdrawing::startDrawingArea(kWidth, kHeight, 1.0);
  const auto t = benchterrain::terrain(kTriangles);
  benchterrain::storeTerrain(t, kWidth, kHeight);
  const std::string f = folder();
  setSecondDirectory(f.c_str(), static_cast<int>(f.size()));
  double pass = 0, plain = 0;
  for (auto _ : state) {
    Model_File_Mode = yv::kBinaryModelFile;
    const auto start = Clock::now();
    int status = 0;
    Model_Output_3D(5, 0, status);
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(s);
    pass += s;
    const double p = plainWrite(f + "/PLAINPASS.Y3B", fileBytes(binaryFile()));
    if (p < 0) {
      state.SkipWithError("the plain writer cannot open its file");
      return;
    }
    plain += p;
  }
  if (Model_Writer_State.failed != 0 || Facet_Count < static_cast<int>(t.size()) / 2) {
    state.SkipWithError("the facet pass did not write the terrain");
    return;
  }
  state.counters["facets"] = Facet_Count;
  state.counters["triangles"] = static_cast<double>(t.size());
  state.counters["plain_ms"] = 1000.0 * plain / static_cast<double>(state.iterations());
  state.counters["pass_times_plain"] = pass / plain;
  state.counters["MB"] = static_cast<double>(fs::file_size(binaryFile())) / 1e6;
}

}  // namespace

// In this order: the model output's ratio takes the plain rate of the run.
BENCHMARK(BM_PlainStdio)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_ModelOutput)
    ->Arg(yv::kBinaryModelFile)
    ->Arg(yv::kTextModelFile)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);
BENCHMARK(BM_ModelOutputPass)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK_MAIN();
