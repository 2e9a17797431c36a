// Where the files a drawing refers to are found: beside the file being
// read, beside the top-level import's file, or by the name resolved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/engine_reset.h"
#include "exchange/import_open.h"
#include "exchange/import_ref_files.h"

namespace {

namespace fs = std::filesystem;

// Builds a small folder tree and checks which file the lookups return for names as drawings store
// them. The importing files' paths go into the global Dwg_Import_Paths, one in "top" and one in
// "nested", and the lookups work from them. Both importing files are only named, not created. The
// engine state is reset before and after each test so the paths do not leak.
class ImportRefFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    root_ = fs::temp_directory_path() / ("yv_ref_files_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "top");
    fs::create_directories(root_ / "nested");
    fs::create_directories(root_ / "refs");
    // Each file lies in one folder only, so the path returned tells which place was searched with
    // success.
    touch(root_ / "top" / "beside_top.dwg");
    touch(root_ / "nested" / "beside_current.dwg");
    touch(root_ / "refs" / "far.dwg");
    Dwg_Import_Paths.topLevel = (root_ / "top" / "site.dxf").string();
    Dwg_Import_Paths.current = (root_ / "nested" / "house.dxf").string();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
    yv::resetEngineState();
  }
  static void touch(const fs::path& p) { std::ofstream(p) << "0\nEOF\n"; }

  fs::path root_;
};

TEST_F(ImportRefFiles, ReferencesAreLookedForBesideCurrentThenTopLevelThenResolved) {
  // The old folder in "C:\OLD\PLANS" is ignored and the bare name found in "nested". far.dwg lies
  // beside neither importing file, so it is found only through its own path.
  struct Case {
    std::string name;
    int found;
    std::string expectedFile;  // the folder/name that the path ends in
  } cases[] = {
      {"C:\\OLD\\PLANS\\beside_current.dwg", 1, "nested/beside_current.dwg"},
      {"X:\\beside_top.dwg", 1, "top/beside_top.dwg"},
      {"..\\refs\\far.dwg", 1, "refs/far.dwg"},
      {(root_ / "refs" / "far.dwg").string(), 1, "refs/far.dwg"},
      {"..\\refs\\missing.dwg", 0, ""},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    std::string path;
    EXPECT_EQ(rdwg_find_ref_file(c.name, path), c.found) << c.name;
    if (c.found == 0) continue;
    std::string linux = path;
    for (char& ch : linux)
      if (ch == '\\') ch = '/';
    // The length is checked first; a shorter path would make the start position wrap round and
    // compare throw.
    EXPECT_TRUE(
        linux.size() >= c.expectedFile.size() &&
        linux.compare(linux.size() - c.expectedFile.size(), std::string::npos, c.expectedFile) == 0)
        << c.name << " gave " << path;
  }
}

TEST_F(ImportRefFiles, AFileBesideIsTheCurrentFilesNeighbourOnly) {
  std::string path;
  EXPECT_EQ(rdwg_find_file_beside("Q:\\ANY\\beside_current.dwg", path), 1);
  EXPECT_NE(path.find("beside_current.dwg"), std::string::npos);
  // Beside the top-level file is not beside the current one.
  EXPECT_EQ(rdwg_find_file_beside("beside_top.dwg", path), 0);
  // path still held the first find, so this shows that a miss empties it.
  EXPECT_TRUE(path.empty());
}

}  // namespace
