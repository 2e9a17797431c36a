// Step lines of a slide-show script collected into the picture list: the
// kind of each step, the delays each entry keeps, groups shown together,
// files passed over, folders of pictures and pictures with texts only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/pending_calls.h"
#include "base/text_case.h"
#include "graphics/tests/jpeg_writer.h"
#include "links/picture_list.h"
#include "links/slide_pictures.h"
#include "links/slide_show_script.h"
#include "links/slideshow_state.h"
#include "links/tests/link_target_fixture.h"

using namespace yv::slide_script;

namespace {

// Runs script lines through the classifier, the directive handler and Collect_Slide_Step, then
// compares what stands in the global Picture_List. Directives write the delays and the group mode
// into Slideshow_State, and each collected entry takes its delays from there, so the order of the
// lines decides the result. playLines stands in for the player and empties the list after each
// showing. The folder tests add real files on disk and skip where the listing or the texts are not
// available.
struct Shown_Entry {
  std::string name;
  int stepDelay, soundDelay;
  bool operator==(const Shown_Entry&) const = default;
};
using Shown_List = std::vector<Shown_Entry>;

// Reads only the first count entries, since emptying the list just sets count to 0 and leaves old
// entries in place. Names are held blank-padded, so usedText trims them for comparison.
Shown_List listed() {
  Shown_List out;
  for (int i = 0; i < Picture_List.count; ++i) {
    const Picture_List_Entry& e = Picture_List.entries[static_cast<std::size_t>(i)];
    out.push_back({yv::usedText(e.name), e.stepDelay, e.soundDelay});
  }
  return out;
}

// The lines as the player takes them: directives applied, each step or
// group shown (its list kept here) and the list emptied after it.
std::vector<Shown_List> playLines(const std::vector<std::string>& lines) {
  std::vector<Shown_List> shown;
  int skipping = 0;
  for (std::string line : lines) {
    const Line_Kind kind = Classify_Script_Line(line, skipping);
    if (kind == Line_Kind::Directive) {
      // The two tildes are dropped because the directive keys start right after them: "~~TI=300"
      // is handed on as "TI=300".
      Slideshow_Directive(line.substr(2));
      // Only RANDOM_END sets the mode to -1, so all other directives, RANDOM_START among them,
      // show nothing.
      if (Slideshow_State.groupMode != -1) continue;
      shown.push_back(listed());
      // Left at -1, the mode would make the next directive show another, empty list.
      Slideshow_State.groupMode = 0;
      Picture_List.count = 0;
    } else if (kind == Line_Kind::Step) {
      Step_Kind step = Step_Kind::Nothing;
      Collect_Slide_Step(line, step);
      // Inside an open group the list is neither shown nor emptied, so the next step is added
      // behind this one.
      if (Slideshow_State.groupMode == 1) continue;
      shown.push_back(listed());
      Picture_List.count = 0;
    }
  }
  return shown;
}

// Log lines hold the call with its arguments, such as "Play_Slide_Sound(1,0)", so only the start
// of each line is compared.
bool pending(const char* service) {
  const std::vector<std::string>& log = yv::pendingCallLog();
  return std::any_of(log.begin(), log.end(),
                     [&](const std::string& s) { return s.rfind(service, 0) == 0; });
}

TEST(SlideSteps, EachStepIsADrawingPictureMacroOrNothing) {
  // The part before the bar decides: "PLANS.DTA|GROUND.JPG" is a drawing although the whole text
  // ends in .JPG.
  const struct Case {
    const char* step;
    Step_Kind kind;
    int entries;
  } cases[] = {
      {"PLANS|GROUND", Step_Kind::Drawing, 1},
      {"C:\\TRIP\\PLANS.DTA|GROUND.JPG", Step_Kind::Drawing, 1},
      {"C:\\TRIP\\BEACH.JPG", Step_Kind::Picture, 1},
      {"C:\\TRIP\\WALK.MEX", Step_Kind::Macro, 1},
      {"C:\\TRIP\\NOTES.DOC", Step_Kind::Nothing, 0},
      {"C:\\TRIP\\SONG.WAV", Step_Kind::Nothing, 0},
      {"README.TXT   ", Step_Kind::Nothing, 0},
      {"", Step_Kind::Nothing, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // No case expects Folder, so a call that leaves the kind unset fails here.
    Step_Kind kind = Step_Kind::Folder;
    Collect_Slide_Step(c.step, kind);
    EXPECT_EQ(kind, c.kind);
    // Must stop the test on a mismatch, since entry 0 is read next. No group is open, so a step
    // that is passed over also clears the entry of the case before it: the count goes from 1 for
    // WALK.MEX to 0 for NOTES.DOC.
    ASSERT_EQ(Picture_List.count, c.entries);
    if (c.entries == 1) {
      EXPECT_EQ(Picture_List.entries[0].name, yv::fixedField(yv::usedText(c.step), 256));
    }
  }
}

TEST(SlideSteps, EveryEntryKeepsTheDelaysOfItsLine) {
  const std::vector<Shown_List> shown = playLines({
      "~~TI=300",
      "A.JPG",
      "~~RANDOM_START",
      "B.JPG",
      "C.JPG",
      "~~TI=250",
      "~~S_DELAY=50",
      "D.JPG",
      "~~RANDOM_END",
      "E.JPG",
      "F.DOC",
  });
  // B and C were collected before the delays changed and keep 300 and 0, while D takes 250 and 50
  // in the same group. The new delays outlast the group and reach E.
  const std::vector<Shown_List> expected = {
      {{"A.JPG", 300, 0}},
      {{"B.JPG", 300, 0}, {"C.JPG", 300, 0}, {"D.JPG", 250, 50}},
      {{"E.JPG", 250, 50}},
      {},  // the document: passed over
  };
  EXPECT_EQ(shown, expected);
}

TEST(SlideSteps, AStepOutsideAGroupIsShownAlone) {
  Step_Kind kind = Step_Kind::Nothing;
  Collect_Slide_Step("A.JPG", kind);
  Collect_Slide_Step("B.JPG", kind);
  // Without an open group the second call starts the list again instead of adding to it.
  ASSERT_EQ(Picture_List.count, 1);
  EXPECT_EQ(yv::usedText(Picture_List.entries[0].name), "B.JPG");
}

TEST(SlideSteps, AGroupHoldsAt180Entries) {
  std::vector<std::string> lines = {"~~RANDOM_START"};
  // P0 to P179 fill the 180 places; P180 to P199 are dropped, and the group still closes as one
  // list.
  for (int i = 0; i < 200; ++i) lines.push_back("P" + std::to_string(i) + ".JPG");
  lines.push_back("~~RANDOM_END");
  const std::vector<Shown_List> shown = playLines(lines);
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(shown[0].size(), 180u);
  EXPECT_EQ(shown[0].back().name, "P179.JPG");
}

class SlideFolderSteps : public linktest::Link_Target_Folders {
 protected:
  void SetUp() override {
    Link_Target_Folders::SetUp();
    std::filesystem::create_directories(path("work/PICS"));
    // Written out of name order, so that a listing in order of creation would fail the sorting
    // check.
    for (const char* name : {"B.JPG", "A.JPG", "C.JPG"})
      devicetest::writeJpeg(path("work/PICS/") + name, 8, 6);
    write("work/PICS/A.TXT", "The first picture\n");
    write("work/PICS/NOTES.DOC", "not a picture");
    yv::clearPendingCallLog();
  }
  std::string pictures() const { return yv::upperCase(path("work/PICS")); }
};

TEST_F(SlideFolderSteps, AFolderStepAddsItsPicturesWithTheDelays) {
  Slideshow_State.stepDelay = 250;
  Slideshow_State.soundDelay = 20;
  Step_Kind kind = Step_Kind::Nothing;
  Collect_Slide_Step(pictures(), kind);
  // Checked before the skip, because the kind is set even where the listing itself is only logged
  // as a pending call.
  EXPECT_EQ(kind, Step_Kind::Folder);
  if (pending("Add_Folder_Pictures")) GTEST_SKIP() << "the folder listing is not built here";
  const Shown_List list = listed();
  ASSERT_EQ(list.size(), 3u);
  for (const Shown_Entry& e : list) {
    EXPECT_NE(e.name.find(".JPG"), std::string::npos) << e.name;
    EXPECT_EQ(e.stepDelay, 250);
    EXPECT_EQ(e.soundDelay, 20);
  }
  // All names share one folder, so comparing the full paths orders them by file name.
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                             [](const auto& a, const auto& b) { return a.name < b.name; }));
}

TEST_F(SlideFolderSteps, OnlyPicturesWithATextWhenAsked) {
  // SetUp writes A.TXT beside A.JPG and no text for B, so the two differ only in having a text.
  const std::string a = pictures() + "/A.JPG", b = pictures() + "/B.JPG";
  Slideshow_State.onlyWithText = 1;
  Slideshow_State.textAssociation = 0;
  Step_Kind kind = Step_Kind::Folder;
  Collect_Slide_Step(a, kind);
  EXPECT_EQ(kind, Step_Kind::Nothing) << "no text without the text association";
  Slideshow_State.textAssociation = 1;
  Collect_Slide_Step(b, kind);
  EXPECT_EQ(kind, Step_Kind::Nothing) << "B has no text";
  std::string text(256, ' ');
  int found = 0;
  // Asks for A's text directly first, so that a text that cannot be found here skips the test
  // rather than looking like a wrong step kind.
  Picture_Has_Text(a, text, 1, found);
  if (found == 0) GTEST_SKIP() << "the picture texts are not found here";
  Collect_Slide_Step(a, kind);
  EXPECT_EQ(kind, Step_Kind::Picture);
  EXPECT_EQ(Picture_List.count, 1);
  Slideshow_State.onlyWithText = 0;
  Collect_Slide_Step(b, kind);
  EXPECT_EQ(kind, Step_Kind::Picture) << "every picture again";
}

}  // namespace
