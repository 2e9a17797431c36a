#pragma once
// A slide show as a user sees it: the installation and work folders, the
// dialogs, a headless drawing window that takes the user's keys and
// clicks, and the transition clock as the virtual clock. The user's input
// is given as a timetable: each key or click is typed into the drawing
// window when the show's clock reaches its time.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "base/text_case.h"
#include "base/text_window.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "graphics/device_services.h"
#include "graphics/input_state.h"
#include "graphics/popup_drawing_window.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/tests/jpeg_writer.h"
#include "gui/drawing_test_input.h"
#include "links/current_drawing.h"
#include "links/picture_list.h"
#include "links/presentation_settings.h"
#include "links/slide_show.h"
#include "links/slide_show_settings.h"
#include "links/slideshow_state.h"
#include "links/tests/link_target_fixture.h"
#include "links/tests/virtual_transition_clock.h"

namespace slidetest {

class Slide_Show : public linktest::Link_Target_Folders {
 public:
  // The fixture's helpers are the user's hands: the timetable calls them.
  static constexpr int kWidth = 320, kHeight = 240;
  void SetUp() override {
    Link_Target_Folders::SetUp();
    shown_.clear();
    named_ = 0;
    timetable_.clear();
    const auto window = yv::openPopupDrawingWindow(40, 30, kWidth, kHeight);
    devicetest::resetRecords();
    yv::noteDrawingWindow(static_cast<std::uint32_t>(window));
    ASSERT_NE(yv::drawingWindowWord(), 0u);
    yv::noteScreenSize(1280, 1024);
    inityv(1);
    inputtest::resetInput();
    inputtest::drainMessages();
    Clear_Input_Rings();
    Screen_Setup.twoButtons = 0;  // the middle button is its own
    yv::test::recordDrawingWindowTexts();
    // The show's link lies in a drawing of the work folder.
    yv::setCurrentDrawingFolder(path("work/"));
    linktest::Virtual_Transition_Clock::start();
    linktest::Virtual_Transition_Clock::atSleep = [this] { typeWhatIsDue(); };
  }
  void TearDown() override {
    linktest::Virtual_Transition_Clock::stop();
    yv::setCurrentDrawingFolder("");
    closeg();
    devicetest::resetRecords();
    inputtest::resetInput();
    yv::useTimingClock(nullptr);
    Link_Target_Folders::TearDown();
  }

  // ---- The user's input, by the show's clock (ms since the show began).
  struct Input {
    std::int64_t atMs;
    std::function<void(Slide_Show&)> give;
  };
  void at(std::int64_t ms, std::function<void(Slide_Show&)> give) {
    timetable_.push_back({start_ + ms, std::move(give)});
  }
  void typed(const std::string& text) { yv::test::typeInDrawingWindow(text); }
  void key(yv::test::DrawingKey key) { yv::test::keyInDrawingWindow(key); }
  // Buttons: 1 left, 2 right, 3 middle.
  void click(int button) { yv::test::clickInDrawingWindow(kWidth / 2, kHeight / 2, button); }
  // Escape late in the show, so that no test can run for ever.
  void escapeAt(std::int64_t ms) {
    at(ms, [](Slide_Show& s) { s.key(yv::test::DrawingKey::escape); });
  }

  // ---- The show's files.
  // A picture of the work folder (a small JPEG of our own); its full name.
  std::string picture(int n) {
    const std::string name = path("work") + "/P" + (n < 10 ? "0" : "") + std::to_string(n) + ".JPG";
    devicetest::writeJpeg(name, 16, 12);
    return name;
  }
  std::string script(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    write("work/" + name, text);
    return path("work") + "/" + name;
  }

  // Plays the show as a link without the settings question starts it.
  void play(const std::string& name) {
    Slide_Show_Display.runWord = 0;
    yv::clearTextWindowLines();
    Run_Slide_Show(name);
  }

  // The entries shown, in order, as the message line named them (upper
  // case, as the script's lines are read).
  static std::vector<std::string> entriesShown() {
    std::vector<std::string> out;
    for (const std::string& l : yv::textWindowLines())
      if (l.rfind("File:", 0) == 0) out.push_back(l.substr(l.find_first_not_of(' ', 5)));
    return out;
  }
  // Whether a message window or the text window showed a line with every
  // one of the parts.
  static bool told(const std::vector<std::string>& parts) {
    const auto holds = [&](const auto& lines) {
      for (const std::string& line : lines) {
        bool all = true;
        for (const std::string& p : parts) all = all && line.find(p) != std::string::npos;
        if (all) return true;
      }
      return false;
    };
    return holds(yv::textWindowLines()) || holds(yv::shownMessageLines());
  }
  // The texts drawn in the drawing window, in order.
  static std::vector<std::string> textsDrawn() { return yv::test::drawingWindowTextsShown(); }
  // Each entry shown (its number in the list) and when (ms since the show
  // began), as the waits after it saw it.
  struct Shown {
    int entry;
    std::int64_t atMs;
    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& s, std::ostream* os) {
      *os << "entry " << s.entry << " at " << s.atMs << " ms";
    }
  };
  const std::vector<Shown>& shownEntries() const { return shown_; }
  // The show's clock in ms since the show began.
  std::int64_t showMs() const { return linktest::Virtual_Transition_Clock::now - start_; }

 private:
  void typeWhatIsDue() {
    noteEntryShown();
    for (Input& i : timetable_) {
      if (i.give && linktest::Virtual_Transition_Clock::now >= i.atMs) {
        auto give = std::move(i.give);
        i.give = nullptr;
        give(*this);
      }
    }
  }
  // A new entry names itself on the message line.
  void noteEntryShown() {
    if (Slideshow_Player_Active() == 0) return;
    const std::size_t named = entriesShown().size();
    if (named == named_) return;
    named_ = named;
    shown_.push_back({Slideshow_State.lastEntry, Slideshow_State.stepMark * 10 - start_});
  }
  std::size_t named_ = 0;
  std::int64_t start_ = 100000;
  std::vector<Shown> shown_;
  std::vector<Input> timetable_;
};

}  // namespace slidetest
