// File > Options > View on a desktop: the kind of file chosen from the
// list with the keyboard, the file's name typed and given with Enter
// (pressed, and held down a moment), the file listed in a dialog that
// stays until its button is clicked; then the kinds list again, and Escape
// ends the viewer.
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;

constexpr const char* kKindsTitle = "Show a text file";
constexpr const char* kNameTitle = "File name";
// The kinds list has the keyboard on its Cancel button, the last of its
// focus order: Tab goes round to the first kind, and on to the text files.
constexpr const char* kToTextFiles = "Tab Tab Tab";
constexpr const char* kFile = "NOTES.TXT";

// The face of the dialogs, and what is darker than it: text and frames.
bool dark(pl::Pixel p) {
  const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
            b = static_cast<int>(p & 0xFF);
  return r + g + b < 3 * 96;
}

class Text_File_View : public Desktop_Test {
 protected:
  void SetUp() override {
    Desktop_Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    file_ = session().workFolder() + "/cwd/" + kFile;
    std::ofstream(file_) << "Kitchen\n\twest wall\nLast line\n";
  }
  // The next window of the program that comes up, which must have the
  // title (or contain it).
  Shown_Window expectWindow(const std::vector<Shown_Window>& before, const std::string& title,
                            const std::string& step) {
    const Shown_Window w = nextWindow(before);
    EXPECT_NE(w.id, 0u) << "no window came up after " << step;
    EXPECT_NE(w.title.find(title), std::string::npos)
        << "\"" << w.title << "\" came up after " << step << ", not \"" << title << "\"";
    return w;
  }
  bool shown(const Shown_Window& w) {
    for (const Shown_Window& now : session().windows())
      if (now.id == w.id) return true;
    return false;
  }
  // The middle of the listing, where its lines and its button stand: the
  // dialog is as wide as its title, which names the file in a folder of
  // its own each time, and what it holds stays in the middle.
  static pl::Rect linesOf(const Shown_Window& listing) {
    constexpr int kHalfWidth = 110;
    const int middle = (listing.rect.left + listing.rect.right) / 2;
    return {middle - kHalfWidth, listing.rect.top, middle + kHalfWidth, listing.rect.bottom};
  }
  // The middle of the listing's button: the lowest dark row of the
  // dialog's middle column is the button's lower frame.
  pl::Point buttonOf(const Shown_Window& listing) {
    const pl::Surface seen = session().screen().picture(listing.rect);
    const int x = seen.width() / 2;
    for (int y = seen.height() - 1; y > 0; --y)
      if (dark(seen.pixel(x, y))) return {listing.rect.left + x, listing.rect.top + y - 5};
    return {};
  }
  std::string file_;
};

TEST_F(Text_File_View, TheListingStaysUntilItsButtonAndTheKindsComeBack) {
  Desktop_Session& s = session();
  auto before = s.windows();
  choose("File > Options > View");
  Shown_Window kinds = expectWindow(before, kKindsTitle, "File > Options > View");
  ASSERT_FALSE(HasFailure());
  // The name given with Enter as a user presses it, then with Enter held
  // down a moment (the display repeats it).
  for (const bool held : {false, true}) {
    const std::string how = held ? " (Enter held)" : "";
    before = s.windows();
    s.keys(kToTextFiles);
    s.keys("Return");
    s.settle();
    const Shown_Window name = expectWindow(before, kNameTitle, "the text files chosen" + how);
    ASSERT_FALSE(HasFailure());

    before = s.windows();
    s.type(file_);
    if (held)
      s.hold("Return", 1500ms);
    else
      s.keys("Return");
    s.settle();
    const Shown_Window listing = expectWindow(before, kFile, "the name given" + how);
    ASSERT_FALSE(HasFailure());
    // It stays, alone: the name question gone, the kinds not back.
    std::this_thread::sleep_for(1500ms);
    s.settle();
    ASSERT_TRUE(shown(listing)) << "the listing went by itself" << how << "; screenshot "
                                << s.saveScreenshot("listing_gone");
    EXPECT_FALSE(shown(name)) << how;
    EXPECT_EQ(windowsAdded(before, s.windows()).size(), 1u) << how;
    EXPECT_EQ(differenceFromGolden(s, linesOf(listing), "text_file_listing.png"), "") << how;
    ASSERT_NO_FATAL_FAILURE(expectAnswering("the listing shown" + how));

    // Its button closes it, and the kinds are asked again.
    before = s.windows();
    const pl::Point ok = buttonOf(listing);
    ASSERT_NE(ok.x, 0) << "no button in the listing" << how;
    s.click(ok.x, ok.y);
    s.settle();
    EXPECT_FALSE(shown(listing)) << "the listing's button did not close it" << how;
    const Shown_Window again = expectWindow(before, kKindsTitle, "the listing's button" + how);
    ASSERT_FALSE(HasFailure());
    EXPECT_NE(again.id, kinds.id);
    kinds = again;
  }
  // Escape ends the viewer.
  before = s.windows();
  s.keys("Escape");
  s.settle();
  EXPECT_FALSE(shown(kinds)) << "Escape left the kinds list up";
  EXPECT_EQ(windowsAdded(before, s.windows()).size(), 0u) << "a window came after Escape";
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Escape in the kinds list"));
}

}  // namespace
}  // namespace desktop
