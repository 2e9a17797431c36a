// A DXF file of blocks and inserts opened on a desktop: File > Open > DXF,
// the file's name typed into the file prompt, Enter in the import options
// dialog. Each block with entities is written as a part file into the work
// folder's DF3 folder (the empty block is not), and the drawing area shows
// the inserts as reference symbols (against its reference picture).
#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

class Dxf_Inserts_Road : public Desktop_Test {};

// The names of the non-empty files of the folder, upper-cased.
std::set<std::string> partFiles(const std::string& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& f : std::filesystem::directory_iterator(folder, error)) {
    if (!f.is_regular_file() || f.file_size() == 0) continue;
    std::string name = f.path().filename().string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    names.insert(name);
  }
  return names;
}

TEST_F(Dxf_Inserts_Road, BlocksBecomePartFilesAndInsertsReferenceSymbols) {
  Desktop_Session& s = session();
  const std::string drawingPath = copyImportDrawing("inserts_ac1015.dxf", "INSERTS.DXF");
  auto before = s.windows();
  ASSERT_NO_FATAL_FAILURE(openDxf(drawingPath));
  // The inserts' attributes bring the notes about the attribute control
  // file and its prompt: the file goes beside the drawing.
  const std::string control =
      (std::filesystem::path(drawingPath).parent_path() / "INSERTS.YVA").string();
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"", control}, "the attribute control file"));
  for (int i = 0; i < 200 && !std::filesystem::exists(control); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const std::set<std::string> written = partFiles(programWorkFolder(s) + "/DF3");
  EXPECT_EQ(written.count("DOOR.DF3"), 1u) << "part files: " << written.size();
  EXPECT_EQ(written.count("VALVE.DF3"), 1u);
  EXPECT_EQ(written.count("EMPTY.DF3"), 0u);
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "dxf_blocks_open.png"), "");
}

}  // namespace
}  // namespace desktop
