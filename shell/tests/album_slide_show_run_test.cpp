// An album page and its slide show in the running program, headless, every
// step as the user takes it. The shipped album program (KIRN\DEMO\ALBUM)
// is copied into the work folder, beside a folder of six pictures of our
// own (shell/tests/album_picture_folder.h). Options > Kirn, USER and ALBUM
// chosen in the picker: the program leaves every question to the user, who
// takes the album options and the page options as offered and chooses the
// pictures' folder in the folder dialog. The page holds one bitmap symbol
// and one name label per picture, BEACH's document link, HARBOUR's sound
// link, the title and the slide-show link, and looks as its reference
// picture. It is saved into a store in the pictures' folder (File > Save As
// Sub-Drawing), so that the folder is the drawing's own.
//
// File > Options > Hot Link: a click on a picture shows it with its media
// and caption; the page comes back, and a click on its slide-show link
// starts the show of the drawing's folder. The settings dialog is taken as
// offered; the show runs on the test's clock, which moves on by what each
// wait sleeps: the first picture stays for the step delay, the space bar
// pauses the show ("PAUSED; SPACE=RESUME" on the status line) and resumes
// it at the next picture, Left goes back a picture, + makes every delay
// shorter and Esc ends the show. The page, the screen layout and the link
// history are then back as they were before the show.
//
// Each run ends the process, so it runs in a death test; what it saw goes
// to a report file. YV_UPDATE_REFERENCES=1 writes the references anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "files/drawing_names.h"
#include "files/link_history.h"
#include "graphics/input_state.h"
#include "graphics/tests/screen_pixels.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/directory_chooser.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/menu_test_input.h"
#include "gui/message_line_test_input.h"
#include "gui/toolbar.h"
#include "links/bitmap_symbols.h"
#include "links/hot_link_state.h"
#include "links/picture_media.h"
#include "links/presentation_settings.h"
#include "links/slideshow_state.h"
#include "links/tests/virtual_transition_clock.h"
#include "shell/program_run_state.h"
#include "shell/tests/album_picture_folder.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

namespace fs = std::filesystem;
using frametest::report;
using linktest::Virtual_Transition_Clock;
using ::testing::ExitedWithCode;

constexpr int kOptionsKirn = 571, kSaveAsSubDrawing = 107, kHotLink = 124, kExitCommand = 185;
// The picker's entries: the type USER, then the work folder's one program.
constexpr int kUser = 1, kAlbum = 1;
constexpr const char* kFolderName = "SEASIDE";
constexpr const char* kStoreName = "SEASIDE.DTA";
constexpr const char* kPageEntry = "PAGE";
// The picture the user clicks in hot-link mode: it has the document link.
constexpr const char* kClickedPicture = "BEACH";

std::string reference(const std::string& name) { return std::string(YV_TEST_DATA) + "/" + name; }

struct Run_Paths {
  std::string pictures;  // Linux path of the pictures' folder
};
Run_Paths& paths() {
  static Run_Paths p;
  return p;
}

std::string used(const std::string& text) { return std::string(yv::trimmedRight(text)); }
std::string attribute(int n, int code) {
  return used(yv::attributeText(code, n, yv::kSymbolClass));
}

// ---- the page as the store holds it

// The live symbols, each as "tag:kind:target" of its attributes 1, 5 and
// 119 (the kind of a symbol without one: its text, such as the sheet's
// "PH_FRAME|FRAME"; the target without its folder), sorted.
std::string pageText() {
  std::vector<std::string> items;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    if (Current.symbol.rec.w[yv::symbol::kCode] == 0) continue;
    std::string kind = attribute(n, 5);
    if (kind.empty()) kind = used(yv::symbolText(n));
    std::string target = attribute(n, 119);
    target = target.substr(target.find_last_of("\\/") + 1);
    items.push_back(attribute(n, 1) + ":" + kind + ":" + target);
  }
  std::sort(items.begin(), items.end());
  std::string text;
  for (const std::string& i : items) text += i + "|";
  return text;
}

// The symbol whose attribute 1 is the tag (0 when none).
int symbolTagged(const std::string& tag) {
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    if (Current.symbol.rec.w[yv::symbol::kCode] != 0 && attribute(n, 1) == tag) return n;
  }
  return 0;
}
// The symbol whose target (attribute 119) is the text (0 when none).
int symbolTargeting(const std::string& target) {
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    if (Current.symbol.rec.w[yv::symbol::kCode] != 0 && attribute(n, 119) == target) return n;
  }
  return 0;
}

// The middle of the symbol's box where the drawing window shows it.
void clickOnSymbol(int n) {
  Load_Symbol(n);
  const yv::Extents_Block e = Current.symbol.rec.extents(yv::symbol::kExtents);
  int x = 0, y = 0;
  frametest::modelToClient((e.v[0] + e.v[1]) / 2, (e.v[2] + e.v[3]) / 2, x, y);
  yv::test::clickInDrawingWindow(x, y);
}

std::string hundredthsOf(double v) { return std::to_string(std::lround(v * 100.0)); }

std::string historyText() {
  std::string text = std::to_string(Link_History.index) + "/" + std::to_string(Link_History.count);
  for (int i = 1; i <= Link_History.count; ++i) text += "|" + used(Link_History.entries[i]);
  return text;
}

void reportState(const std::string& when) {
  report(when + ".page", pageText());
  report(when + ".drawing", used(std::string(Current_Drawing_Names.nameInStore.view())));
  report(when + ".history", historyText());
  report(when + ".screenMode", get_toolbar_mode());
  report(when + ".symbols", Drawing_Counts.inUse(yv::kSymbolClass));
}

// ---- the show, watched at each sleep of the test's clock

// What the user does during the show, each once the show has come to it.
enum class Show_Step { firstPicture, secondPicture, paused, thirdPicture, backAgain, faster, done };

struct Show_Watch {
  Show_Step step = Show_Step::firstPicture;
  int entry = 0, sleepsInEntry = 0;
  std::int64_t entryShownAt = 0;
  std::int64_t firstShownAt = 0, secondShownAt = 0, resumedAt = 0, thirdShownAt = 0;
  int screenMode = -1;
  double speedBefore = 0, speedAfter = 0;
  std::string firstPicture, paused, back;
  std::string entries;  // the entries in the order the show came to them
};
Show_Watch& watch() {
  static Show_Watch w;
  return w;
}

// The waits sleep in short steps: the user acts half a second into an
// entry, once its picture stands (its transition over), and looks at the
// paused show a little later.
constexpr int kSettledSleeps = 5, kPausedSleeps = 10, kFasterSleeps = 8;

std::string shotAgainst(const char* png) {
  return yv::test::differenceFromReference(yv::test::drawingWindowShot(), reference(png));
}

void atEachSleep() {
  Show_Watch& w = watch();
  if (Slideshow_Player_Active() == 0) return;
  const std::int64_t now = Virtual_Transition_Clock::now;
  if (Slideshow_State.lastEntry != w.entry) {
    w.entry = Slideshow_State.lastEntry;
    w.sleepsInEntry = 0;
    w.entryShownAt = now;
    w.entries += std::to_string(w.entry) + ",";
  }
  ++w.sleepsInEntry;
  const int e = w.entry, k = w.sleepsInEntry;
  switch (w.step) {
    case Show_Step::firstPicture:
      if (e != 1 || k != kSettledSleeps) return;
      w.firstShownAt = w.entryShownAt;
      w.screenMode = get_toolbar_mode();
      w.firstPicture = shotAgainst("album_show_first.png");
      w.step = Show_Step::secondPicture;
      return;
    case Show_Step::secondPicture:
      if (e != 2 || k != kSettledSleeps) return;
      w.secondShownAt = w.entryShownAt;
      yv::test::typeInDrawingWindow(" ");
      w.step = Show_Step::paused;
      return;
    case Show_Step::paused:
      if (e != 2 || k != kPausedSleeps) return;
      w.paused = shotAgainst("album_show_paused.png");
      w.resumedAt = now;
      yv::test::typeInDrawingWindow(" ");
      w.step = Show_Step::thirdPicture;
      return;
    case Show_Step::thirdPicture:
      if (e != 3 || k != kSettledSleeps) return;
      w.thirdShownAt = w.entryShownAt;
      yv::test::keyInDrawingWindow(yv::test::DrawingKey::left);
      w.step = Show_Step::backAgain;
      return;
    case Show_Step::backAgain:
      if (e != 2 || k != kSettledSleeps) return;
      w.back = shotAgainst("album_show_back.png");
      w.speedBefore = Slideshow_Presentation.speedFactor;
      yv::test::typeInDrawingWindow("+");
      w.step = Show_Step::faster;
      return;
    case Show_Step::faster:
      if (k != kFasterSleeps) return;
      w.speedAfter = Slideshow_Presentation.speedFactor;
      yv::test::keyInDrawingWindow(yv::test::DrawingKey::escape);
      w.step = Show_Step::done;
      return;
    case Show_Step::done: return;
  }
}

void watchTheShow() {
  watch() = Show_Watch{};
  Virtual_Transition_Clock::start();
  Virtual_Transition_Clock::atSleep = atEachSleep;
}

void reportTheShow() {
  Virtual_Transition_Clock::stop();
  const Show_Watch& w = watch();
  report("show.reached", static_cast<int>(w.step));
  report("show.entries", w.entries);
  report("show.firstToSecondMs", static_cast<int>(w.secondShownAt - w.firstShownAt));
  report("show.resumedToThirdMs", static_cast<int>(w.thirdShownAt - w.resumedAt));
  report("show.screenMode", w.screenMode);
  report("show.firstPicture", w.firstPicture);
  report("show.paused", w.paused);
  report("show.back", w.back);
  report("show.speedBefore", hundredthsOf(w.speedBefore));
  report("show.speedAfter", hundredthsOf(w.speedAfter));
}

// ---- the run's steps

bool answered() { return yv::test::dialogStepsLeft() == 0; }
bool ringEmpty() { return Input_State.eventRead == Input_State.eventWrite; }
bool idle() {
  return Program_Run_State.state == 0 && Input_State.waitingForLocator == 0 && answered() &&
         ringEmpty();
}
// The program ready for the next command: nothing left to answer or take.
bool ready() { return Program_Run_State.state == 0 && answered() && ringEmpty(); }
bool hotLinkWaits() {
  return Hot_Link_State.word == yv::hot_link::kWaiting && Input_State.waitingForLocator != 0 &&
         ringEmpty() && answered();
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// Options > Kirn with USER and ALBUM chosen. The album options are taken
// as offered; the pictures' folder, chosen before, heads the folder
// dialog's history: a click on it, then OK; the page options as offered;
// the picker, which comes again, is left with Escape.
void startTheProgram() {
  namespace D = yv::directory_chooser;
  iniWriteString("SubDir", "hist0", albumrun::driveForm(paths().pictures).c_str(),
                 yv::mainIniFile());
  yv::test::recordMessageLine();
  yv::test::chooseInDialog(kUser);
  yv::test::chooseInDialog(kAlbum);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::selectInDialog(D::kHistoryList, 0);
  yv::test::clickInDialog(D::kOkButton);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::chooseInDialog(0);
  report("chosen", yv::test::chooseMainMenuItem(kOptionsKirn));
}

// The page built: what it holds and how it looks; then saved into a new
// store in the pictures' folder.
void saveThePage() {
  reportState("built");
  report("builtPicture", yv::test::drawingWindowDifference(reference("album_page.png")));
  yv::test::answerInDialog(paths().pictures + "/" + kStoreName);
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);
  yv::test::answerInDialog(kPageEntry);
  // The pictures are named by their whole paths: Cancel on the first
  // warning ends the warnings of this save.
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  yv::test::postMenuCommand(kSaveAsSubDrawing);
}
bool pageSaved() {
  return ready() && used(std::string(Current_Drawing_Names.nameInStore.view())) == kPageEntry;
}

void hotLinkMode() {
  reportState("saved");
  yv::test::postMenuCommand(kHotLink);
}

void clickThePicture() {
  const int n = symbolTagged(std::string(kClickedPicture) + "#T");
  report("clickedPicture", n);
  clickOnSymbol(n);
}
bool pictureShown() { return hotLinkWaits() && Bitmap_Display_Mode_Word.shownPicture != 0; }

int layerOn(const char* name) {
  const int n = Layer_Number_Of(name);
  return n > 0 ? Layer_State(n) & 1 : -1;
}

// The picture shown with its media: then back to the whole page, where the
// slide-show link is clicked with the settings dialog's answers ready.
void afterThePicture() {
  report("shown.picture", Bitmap_Display_Mode_Word.shownPicture);
  report("shown.caption", used(Shown_Picture_Caption.text));
  report("shown.document", layerOn("F_DOC"));
  report("shown.sound", layerOn("F_SOUND"));
  report("shown.movie", layerOn("F_MOVIE"));
  // The shown picture's view is the whole page: the sheet's own layers
  // hold nothing more to show.
  report("shown.look", yv::test::drawingWindowDifference(reference("album_page.png")));
  reportState("beforeShow");
  watchTheShow();
  yv::test::clickInDialog(kDlgOkId);  // the show's settings as offered
  clickOnSymbol(symbolTargeting("YSH_CURDIR.TXT"));
}
bool showEnded() {
  return watch().step == Show_Step::done && Slideshow_Player_Active() == 0 && hotLinkWaits();
}

void afterTheShow() {
  reportTheShow();
  reportState("afterShow");
  report("afterShowPicture", yv::test::drawingWindowDifference(reference("album_page.png")));
  report("reached", "end");
  yv::test::clickInDrawingWindow(10, 10, 2);
  frametest::runWhen(idle, leave);
}

void runTheAlbum() {
  static constexpr frametest::Stage kStages[] = {
      {[] { return true; }, startTheProgram},
      {idle, saveThePage},
      {pageSaved, hotLinkMode},
      {hotLinkWaits, clickThePicture},
      {pictureShown, afterThePicture},
      {showEnded, afterTheShow},
  };
  frametest::runStages(kStages);
}

// ---- the test side

class AlbumSlideShowRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    fs::create_directories(work());
    // The album program as the installation ships it.
    const fs::path shipped = fs::path(YV_INSTALL_DIR) / "KIRN" / "DEMO";
    for (const char* file : {"ALBUM.Y2X", "ALBUM.MAP"})
      fs::copy_file(shipped / file, fs::path(work()) / file);
    // The sheets and link symbols the page places.
    for (const char* store : {"PH_FRAME.DTA", "LINK_SYM.DTA"})
      fs::copy_file(fs::path(YV_INSTALL_DIR) / store, installFile(store));
    paths().pictures = work() + "/" + kFolderName;
    albumrun::makePictureFolder(paths().pictures);
    frametest::runWatchdogLimits().stepHeldMs = 60000;
  }
  std::map<std::string, std::string> ran() {
    EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(runTheAlbum); }), ExitedWithCode(0),
                "");
    return reported();
  }
};

// What the page holds, in the order pageText sorts it: per picture its
// bitmap symbol ("#T": a framed page) and name label, BEACH's document
// link (BEACH's picture targets its text too) and HARBOUR's sound link; the
// sheet, the title block, the title, the slide-show link and the back
// arrow's two glyphs.
std::string expectedPage() {
  const std::string text = albumrun::kTextPicture, sound = albumrun::kSoundPicture;
  std::vector<std::string> items = {":%:",
                                    ":%:",
                                    ":LINK_SYM|SLIDESHOW:YSH_CURDIR.TXT",
                                    ":PH_FRAME|FRAME:",
                                    ":PH_FRAME|TBLOCK2:",
                                    ":TITLE:",
                                    text + "_D:LINK_SYM|DOC:" + text + ".TXT",
                                    sound + "_S:LINK_SYM|SOUND:" + sound + ".WAV"};
  for (const albumrun::Fixture_Picture& p : albumrun::kPictures) {
    const std::string name = p.name;
    items.push_back(name + "#T:IMAGE:" + (name == text ? text + ".TXT" : std::string()));
    items.push_back(name + "_N:IM_NAME:");
  }
  std::sort(items.begin(), items.end());
  std::string page;
  for (const std::string& i : items) page += i + "|";
  return page;
}

TEST_F(AlbumSlideShowRun, ThePageItsPicturesAndItsSlideShowComeBackToThePage) {
  const auto r = ran();
  ASSERT_TRUE(r.count("built.page"))
      << "no page was built; reported: " << ::testing::PrintToString(r);
  EXPECT_EQ(r.at("chosen"), "1");
  EXPECT_EQ(r.at("built.page"), expectedPage());
  EXPECT_EQ(r.at("builtPicture"), "");
  ASSERT_TRUE(r.count("shown.picture")) << "the picture was not shown";
  EXPECT_EQ(r.at("shown.picture"), r.at("clickedPicture"));
  EXPECT_EQ(r.at("shown.caption"), kClickedPicture);
  EXPECT_EQ(r.at("shown.document"), "1") << "BEACH has a text";
  EXPECT_EQ(r.at("shown.sound"), "0");
  EXPECT_EQ(r.at("shown.movie"), "0");
  EXPECT_EQ(r.at("shown.look"), "");
  ASSERT_TRUE(r.count("reached")) << "the show did not end; reported: "
                                  << ::testing::PrintToString(r);
  // Left on the third picture goes back to the second.
  EXPECT_EQ(r.at("show.entries"), "1,2,3,2,");
  EXPECT_NE(r.at("show.screenMode"), r.at("beforeShow.screenMode")) << "the show is full screen";
  // The settings dialog offers 4 seconds a picture; resumed with the key
  // help on, the show goes on to the next picture at once.
  EXPECT_EQ(r.at("show.firstToSecondMs"), "4000");
  EXPECT_LE(std::stoi(r.at("show.resumedToThirdMs")), 200);
  EXPECT_EQ(r.at("show.firstPicture"), "");
  EXPECT_EQ(r.at("show.paused"), "") << "PAUSED; SPACE=RESUME on the status line";
  EXPECT_EQ(r.at("show.back"), "");
  EXPECT_EQ(r.at("show.speedBefore"), "100");
  EXPECT_EQ(r.at("show.speedAfter"), "83") << "+ divides the delays by 1.2";
  // Everything as it was before the show.
  EXPECT_EQ(r.at("afterShow.page"), r.at("built.page"));
  EXPECT_EQ(r.at("afterShow.drawing"), kPageEntry);
  EXPECT_EQ(r.at("afterShow.history"), r.at("beforeShow.history"));
  EXPECT_EQ(r.at("afterShow.screenMode"), r.at("beforeShow.screenMode"));
  EXPECT_EQ(r.at("afterShowPicture"), "");
}

}  // namespace
