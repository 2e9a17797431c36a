// Cleaning a store on a desktop: PLANS.DTA of the suite's data in the
// program's work folder, File > Options > Clean by X input events (the
// first kind in the list, the store's and the new file's names typed,
// Enter in the sort form, Escape at the question whether to reload every
// sub-drawing, so that only the companions follow), and Escape to whatever
// asks after it. The new store is a compact one: its header's next free
// record is one past its last, its index block 2 at record 25.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::int32_t headerWord(const std::string& file, int word) {
  std::ifstream in(file, std::ios::binary);
  in.seekg((word - 1) * 4);
  unsigned char b[4] = {};
  in.read(reinterpret_cast<char*>(b), 4);
  return static_cast<std::int32_t>((std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                                   (std::uint32_t{b[2]} << 8) | b[3]);
}

class Store_Cleaning_Road : public Desktop_Test {
 protected:
  void beforeStart(const std::string& work) override {
    fs::copy_file(std::string(YV_TEST_DATA) + "/PLANS.DTA", work + "/PLANS.DTA",
                  fs::copy_options::overwrite_existing);
  }
};

TEST_F(Store_Cleaning_Road, CleanWritesACompactStore) {
  Desktop_Session& s = session();
  const std::string work = programWorkFolder(s);
  const std::string target = work + "/CLEAN.DTA";
  auto before = s.windows();
  choose("File > Options > Clean");
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab space", "kinds of file"));
  // The prompt that follows is up before the list's going is seen: the
  // windows before the list are the ones to look beyond.
  const auto beforeNames = before;
  ASSERT_NO_FATAL_FAILURE(
      answerPrompts(before, {work + "/PLANS.DTA", target, ""}, "the names and the sort form"));
  ASSERT_TRUE(s.waitUntil([&] { return fs::exists(target); }, std::chrono::seconds(20)))
      << "no store was written; screenshot " << s.saveScreenshot("no_target");
  // The question whether to reload every sub-drawing, then the report and
  // the question whether to clean another file: Escape to each.
  for (int i = 0; i < 3; ++i) {
    const Shown_Window w = nextWindow(beforeNames, std::chrono::seconds(3));
    if (w.id == 0) break;
    if (!w.overrideRedirect) s.activate(w.id);
    s.keys("Escape");
    windowGone(w);
    s.settle();
  }
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Options > Clean"));
  const auto bytes = static_cast<std::int32_t>(fs::file_size(target));
  EXPECT_EQ(headerWord(target, 121), bytes / 512 + 1) << "one past the last record";
  EXPECT_EQ(headerWord(target, 124), 25);
  EXPECT_LE(fs::file_size(target), fs::file_size(work + "/PLANS.DTA"));
}

}  // namespace
}  // namespace desktop
