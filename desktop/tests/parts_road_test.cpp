// Symbol > Manage Parts > Copy Part to DF3 on a desktop, driven by X input:
// BRACKET of PARTS.DTA (the suite's data, saved by the program itself with
// its library PARTS.PTA) is opened, which brings its part PLATE into the
// working parts file; the "??PLATE" symbol is clicked where it shows, the
// new part file's name typed and Enter pressed. The file written holds the
// part's three records exactly, linked 2, 3, 0.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kPartRecords = 3;

// The part as the store's save filed it: word i of record k is k * 1000 + i
// in the machine's order, word 128 the next record, most significant byte
// first.
std::vector<char> expectedPart() {
  std::vector<char> bytes;
  for (int k = 1; k <= kPartRecords; ++k) {
    std::array<std::int32_t, 128> r{};
    for (int i = 0; i < 127; ++i) r[static_cast<std::size_t>(i)] = k * 1000 + i;
    const char* b = reinterpret_cast<const char*>(r.data());
    bytes.insert(bytes.end(), b, b + 127 * 4);
    const std::uint32_t next = k < kPartRecords ? static_cast<std::uint32_t>(k + 1) : 0;
    for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<char>((next >> shift) & 0xff));
  }
  return bytes;
}

bool isRed(pl::Pixel p) {
  const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
  return r >= 0x80 && g < 0x60 && b < 0x60;
}

std::vector<char> bytesOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Parts_Road : public Desktop_Test {
 protected:
  // The library beside the store; File > Open copies the store itself.
  void beforeStart(const std::string& work) override {
    fs::copy_file(std::string(YV_TEST_DATA) + "/PARTS.PTA", work + "/PARTS.PTA",
                  fs::copy_options::overwrite_existing);
  }
};

TEST_F(Parts_Road, CopyPartToDf3WritesThePartOfAnOpenedSubDrawing) {
  Desktop_Session& s = session();
  const std::string copy = programWorkFolder(s) + "/COPY.DF3";
  redrawWithPointerAway();
  const pl::Surface empty = drawing();
  ASSERT_NO_FATAL_FAILURE(openStoreDrawing("PARTS.DTA"));
  redrawWithPointerAway();
  // The symbol's text is drawn in red, right of the origin's axes mark
  // (which the opened view moves too): its rightmost red pixel that the
  // open added lies on a stroke of the text, where a pick finds it.
  const pl::Surface opened = drawing();
  int hitX = -1, hitY = -1;
  for (int y = 0; y < opened.height(); ++y)
    for (int x = 0; x < opened.width(); ++x) {
      const pl::Pixel p = opened.pixel(x, y);
      if (p == empty.pixel(x, y) || !isRed(p)) continue;
      if (x > hitX) {
        hitX = x;
        hitY = y;
      }
    }
  ASSERT_GE(hitX, 0) << "the symbol is not drawn; screenshot " << s.saveScreenshot("no_symbol");

  choose("Symbol > Manage Parts  (1) > Copy Part to DF3");
  auto before = s.windows();
  ASSERT_NO_FATAL_FAILURE(clickInDrawing(hitX, hitY));
  // The file's name, then Enter to make the new file.
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {copy, ""}, "the part file's name"));
  ASSERT_TRUE(s.waitUntil([&] { return fs::exists(copy); }, std::chrono::seconds(20)))
      << "no part file was written; screenshot " << s.saveScreenshot("no_part_file");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Symbol > Manage Parts  (1) > Copy Part to DF3"));
  EXPECT_EQ(fs::file_size(copy), static_cast<std::uintmax_t>(kPartRecords) * 512);
  EXPECT_TRUE(bytesOf(copy) == expectedPart()) << "the records differ from the part's";
}

}  // namespace
}  // namespace desktop
