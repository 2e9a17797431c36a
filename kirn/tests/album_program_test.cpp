// The shipped album program KIRN\DEMO\ALBUM, chosen in the KIRN picker
// and answered as a user answers it: the page options with the time label
// clicked on, the folder of three pictures reached by clicking through the
// folder chooser from the drive's root, and the page layout as preset
// (photo frames, back arrow, slide-show link).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "base/directories.h"
#include "base/host_path.h"
#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "graphics/tests/jpeg_writer.h"
#include "gui/directory_chooser.h"
#include "gui/dlg_table.h"
#include "kirn/program_picker.h"
#include "kirn/tests/album_kinds.h"
#include "kirn/tests/kirn_drawing_run.h"
#include "links/album_page.h"
#include "links/album_rearrangement.h"

namespace yv::test {
namespace {

namespace fs = std::filesystem;
namespace chooser = yv::directory_chooser;

constexpr int kUser = 1, kTimeLabel = 2;

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The folders from the root to the folder, one a click.
std::vector<std::string> componentsOf(const fs::path& folder) {
  std::vector<std::string> parts;
  for (const fs::path& p : folder.relative_path()) parts.push_back(p.string());
  return parts;
}

// Each look finds the next folder of the way in the chooser's list and
// clicks it; at the end it accepts the folder, then the page layout.
struct Folder_Walk {
  std::vector<std::string> way;
  std::size_t next = 0;
  bool lost = false;
  void step(int row) {
    if (next == way.size()) {
      clickInDialog(chooser::kOkButton);
      clickInDialog(kDlgOkId);  // the page layout as preset
      return;
    }
    const std::vector<std::string> lines = linesShown(row, kDlgList, chooser::kFolderList);
    const auto at = std::find_if(lines.begin() + 1, lines.end(), [&](const std::string& l) {
      return upper(l) == upper(way[next]);
    });
    if (at == lines.end()) {
      lost = true;
      clickInDialog(chooser::kCancelButton);
      return;
    }
    selectInDialog(chooser::kFolderList, static_cast<int>(at - lines.begin()));
    ++next;
    lookAtDialog([this](int r) { step(r); });
  }
};

class AlbumProgram : public KirnDrawingRun {
 protected:
  void SetUp() override {
    KirnDrawingRun::SetUp();
    yv::resetLayerTable();
    work_ = yv::hostFileName(yv::workDir());
    pictures_ = fs::path(work_) / ("ALBUMPICS" + std::to_string(::getpid()));
    fs::remove_all(pictures_);
    fs::create_directories(pictures_);
    for (const char* name : {"BEACH.JPG", "HILLS.JPG", "TOWN.JPG"})
      devicetest::writeJpeg((pictures_ / name).string(), 60, 40);
    for (const char* file : {"ALBUM.Y2X", "ALBUM.MAP"})
      fs::copy_file(std::string(YV_INSTALL_DIR) + "/KIRN/DEMO/" + file, fs::path(work_) / file,
                    fs::copy_options::overwrite_existing);
  }
  void TearDown() override {
    fs::remove_all(pictures_);
    for (const char* file : {"ALBUM.Y2X", "ALBUM.MAP"}) fs::remove(fs::path(work_) / file);
    KirnDrawingRun::TearDown();
  }
  static std::vector<std::string> attributeFives() {
    std::vector<std::string> kinds;
    for (const auto& [n, k] : symbolAlbumKinds())
      kinds.push_back(k.empty() ? yv::symbolText(n) : k);
    return kinds;
  }
  std::string work_;
  fs::path pictures_;
};

TEST_F(AlbumProgram, TheUserAnswersEveryQuestionAndThePageIsMade) {
  chooseInDialog(kUser);
  std::vector<std::string> programs;
  lookAtDialog([&](int row) { programs = textsShown(row); });
  chooseInDialog(1);  // the work folder's one program
  std::string name;
  int key = 0;
  Kirn_Pick_Program(name, key);
  ASSERT_LE(key, 2);
  EXPECT_TRUE(std::find(programs.begin(), programs.end(), "ALBUM") != programs.end());
  EXPECT_EQ(upper(name), upper(yv::workDir() + "ALBUM"));

  std::vector<std::string> optionsShown;
  lookAtDialog([&](int row) { optionsShown = textsShown(row); });
  clickInDialog(kTimeLabel);
  clickInDialog(kDlgOkId);
  Folder_Walk walk{componentsOf(pictures_)};
  lookAtDialog([&](int row) { walk.step(row); });
  ASSERT_EQ(Load_Run_Kirn(name), 1) << allShown();
  EXPECT_FALSE(walk.lost) << "the folder chooser showed no " << walk.way[walk.next];
  EXPECT_EQ(dialogStepsLeft(), 0);
  ASSERT_FALSE(optionsShown.empty());
  EXPECT_EQ(optionsShown.front(), message(3734));

  const std::vector<std::string> kinds = attributeFives();
  const auto count = [&](const std::string& k) {
    return std::count(kinds.begin(), kinds.end(), k);
  };
  EXPECT_EQ(count("IMAGE"), 3);
  EXPECT_EQ(count("IM_NAME"), 3);
  EXPECT_EQ(count("IM_TIME"), 3) << "the time label the user clicked on";
  EXPECT_EQ(count("TITLE"), 1);
  EXPECT_EQ(count("PH_FRAME|FRAME"), 1);
  EXPECT_EQ(count("PH_FRAME|TBLOCK2"), 1);
  EXPECT_EQ(count("LINK_SYM|SLIDESHOW"), 1);
  EXPECT_EQ(Kirn_Machine.sp, 0) << "the folder's string is left on the stack";
}

// The shipped ALBUMCMP compacts the page: its options asked, then the
// pictures moved together.
TEST_F(AlbumProgram, TheCompactingProgramAsksItsOptionsAndCompactsThePage) {
  Photo_Album_Command(pictures_.string(), 0, 0);
  ASSERT_EQ(dialogStepsLeft(), 0);
  ASSERT_EQ(Album_State_Of_Drawing(), yv::album_state::kNoAlbum) << "a plain page, not compacted";
  for (const char* file : {"ALBUMCMP.Y2X", "ALBUMCMP.MAP"})
    fs::copy_file(std::string(YV_INSTALL_DIR) + "/KIRN/DEMO/" + file, fs::path(work_) / file,
                  fs::copy_options::overwrite_existing);
  std::vector<std::string> asked;
  lookAtDialog([&](int row) { asked = textsShown(row); });
  clickInDialog(kDlgOkId);
  EXPECT_EQ(Load_Run_Kirn(yv::workDir() + "ALBUMCMP"), 1) << allShown();
  for (const char* file : {"ALBUMCMP.Y2X", "ALBUMCMP.MAP"}) fs::remove(fs::path(work_) / file);
  EXPECT_EQ(dialogStepsLeft(), 0);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front(), message(3743));
  EXPECT_EQ(Album_State_Of_Drawing(), yv::album_state::kCompacted);
}

}  // namespace
}  // namespace yv::test
