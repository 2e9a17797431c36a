#include "desktop/tests/desktop_session.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "platform/window/test.h"
#include "shell/tests/program_environment.h"

namespace desktop {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Where the status box and the text window stand, from the drawing area's
// lower corners: both are docked below it at the right and the left.
constexpr int kStatusBoxWidth = 175, kStatusBoxHeight = 41;
// The text window's scroll bar, between its lines and the status box.
constexpr int kScrollBarWidth = 22;
constexpr pl::Pixel kHighlight = 0x000080;

// Pixels of the screen that are black (the drawing area's background).
bool black(const pl::Surface& s, int x, int y) { return (s.pixel(x, y) & 0xFFFFFF) == 0; }

// The black area around the point: as far as each direction stays black.
pl::Rect blackAround(const pl::Surface& s, int x, int y) {
  int left = x, right = x, top = y, bottom = y;
  while (left > 0 && black(s, left - 1, y)) --left;
  while (right + 1 < s.width() && black(s, right + 1, y)) ++right;
  while (top > 0 && black(s, x, top - 1)) --top;
  while (bottom + 1 < s.height() && black(s, x, bottom + 1)) ++bottom;
  return {left, top, right + 1, bottom + 1};
}

bool samePixels(const pl::Surface& a, const pl::Surface& b) {
  return a.width() == b.width() && a.height() == b.height() && a.pixels() == b.pixels();
}

std::string shellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

Desktop_Session::Desktop_Session(std::string name) {
  // The name goes into file names: a parameterised test's "/" would not.
  for (char c : name) name_ += c == '/' ? '-' : c;
  std::string pattern = (fs::temp_directory_path() / "yvdesktopXXXXXX").string();
  if (::mkdtemp(pattern.data())) dir_ = pattern;
  output_ = YV_DESKTOP_OUTPUT;
  std::error_code ec;
  fs::create_directories(output_, ec);
  log_ = dir_ + "/program.log";
}

Desktop_Session::~Desktop_Session() {
  stop();
  std::error_code ec;
  if (!dir_.empty()) fs::remove_all(dir_, ec);
}

std::string Desktop_Session::x(const std::string& command) { return server_.x(command); }

std::string Desktop_Session::start() {
  if (dir_.empty()) return "no temporary folder for the session";
  // Always under a window manager, as on a user's desktop.
  server_.startWith("openbox");
  if (server_.display().empty()) return "Xvfb did not start a display";
  if (!server_.managed()) return "openbox did not start on " + server_.display();
  if (!screen_.open(server_.display())) return "cannot open " + server_.display();
  fs::create_directories(dir_ + "/home");
  fs::create_directories(dir_ + "/cwd");
  return launch();
}

std::string Desktop_Session::restart() {
  stop();
  // Afresh: what the program left in its work folder (a layout chosen, a
  // journal) stays out of the next start.
  std::error_code ec;
  fs::remove_all(dir_ + "/home", ec);
  fs::create_directories(dir_ + "/home", ec);
  return launch();
}

std::string Desktop_Session::restartKeepingWorkFolder() {
  stop();
  return launch();
}

std::string Desktop_Session::restartAnsweringLogin(const std::string& name) {
  // The windows that every start shows besides the main one (the floating
  // toolboxes), by their titles.
  std::vector<std::string> usual;
  for (const Shown_Window& w : windows())
    if (w.id != main_.id) usual.push_back(w.title);
  stop();
  if (std::string bad = startProgram(); !bad.empty()) return bad;
  // The question is a window of its own over the main one, and it waits.
  auto asking = [&] {
    const Shown_Window main = screen_.mainWindowOf(pid_);
    for (const Shown_Window& w : windows())
      if (main.id != 0 && w.id != main.id && !w.overrideRedirect &&
          std::find(usual.begin(), usual.end(), w.title) == usual.end())
        return w;
    return Shown_Window{};
  };
  Shown_Window question;
  const bool asked = waitUntil(
      [&] {
        question = asking();
        return question.id != 0 || !running();
      },
      120s);
  if (!running()) return failure("the program ended while it started", "login");
  if (!asked) return failure("nothing asked for the user name within 120 s", "login");
  settle();
  if (asking().id != question.id) return failure("the user name was not waited for", "login");
  activate(question.id);
  type(name);
  keys("Return");
  const bool answered = waitUntil([&] { return asking().id == 0; }, 20s);
  if (!answered) return failure("the user name was not taken", "login");
  return waitForMainWindow();
}

std::string Desktop_Session::launch() {
  if (std::string bad = startProgram(); !bad.empty()) return bad;
  return waitForMainWindow();
}

std::string Desktop_Session::startProgram() {
  progenv::Environment env;
  progenv::environmentWith({"DISPLAY=" + server_.display(), "XDG_DATA_HOME=" + dir_ + "/home"},
                           env);
  pid_ = progenv::startProgram(env, log_, dir_ + "/cwd");
  if (pid_ <= 0) return "cannot start " + std::string(YV_INSTALL_DIR) + "/yorvane";
  exitStatus_ = -1;
  return "";
}

std::string Desktop_Session::waitForMainWindow() {
  // A sanitizer build starts slowly on a loaded machine.
  const bool up = waitUntil(
      [&] {
        main_ = screen_.mainWindowOf(pid_);
        return main_.id != 0 || !running();
      },
      120s);
  if (!running()) return failure("the program ended while it started", "start");
  if (!up) return failure("no main window within 120 s", "start");
  // The start-up goes on after the window shows: the bars, the start
  // drawings on the first timer, the window manager's frame. It is done
  // when the text window shows "Ready", the newest message, highlighted.
  std::string missing;
  waitUntil(
      [&] {
        settle(2s);
        missing = findLayout();
        return missing.empty() || !running();
      },
      90s);
  if (std::string bad = checkAnswering("start"); !bad.empty()) return bad;
  return missing.empty() ? missing : failure(missing, "start");
}

// The drawing area (black, around the main window's middle) and the
// highlighted newest message below it; empty, or what is not there yet.
std::string Desktop_Session::findLayout() {
  main_ = screen_.mainWindowOf(pid_);
  const pl::Rect m = main_.rect;
  const pl::Surface shot = screen_.picture(m);
  if (shot.width() == 0) return "no main window";
  drawing_ = blackAround(shot, shot.width() / 2, shot.height() / 2);
  drawing_ = {drawing_.left + m.left, drawing_.top + m.top, drawing_.right + m.left,
              drawing_.bottom + m.top};
  if (drawing_.width() < 300 || drawing_.height() < 300)
    return "no drawing area in the middle of the main window";
  const int column = shot.width() / 4;
  int top = drawing_.bottom - m.top, bottom = 0;
  while (top < shot.height() && shot.pixel(column, top) != kHighlight) ++top;
  for (bottom = top; bottom < shot.height() && shot.pixel(column, bottom) == kHighlight;) ++bottom;
  if (bottom == top) return "no highlighted message in the text window";
  messageLine_ = {m.left + 2, m.top + top, statusBox().left - kScrollBarWidth, m.top + bottom};
  return {};
}

void Desktop_Session::stop() {
  if (pid_ <= 0) return;
  if (running()) {
    ::kill(pid_, SIGTERM);
    if (exitCodeWithin(5s) == -1 && running()) ::kill(pid_, SIGKILL);
  }
  if (running()) ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

bool Desktop_Session::running() {
  if (pid_ <= 0 || exitStatus_ != -1) return false;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) == pid_) {
    exitStatus_ = status;
    return false;
  }
  return true;
}

int Desktop_Session::exitCodeWithin(std::chrono::milliseconds limit) {
  waitUntil([&] { return !running(); }, limit);
  if (running() || exitStatus_ == -1) return -1;
  return WIFEXITED(exitStatus_) ? WEXITSTATUS(exitStatus_) : -1;
}

std::string Desktop_Session::checkAnswering(const std::string& step) {
  if (!running()) {
    const std::string how =
        WIFSIGNALED(exitStatus_)
            ? "ended by signal " + std::to_string(WTERMSIG(exitStatus_))
            : "ended with exit code " + std::to_string(WEXITSTATUS(exitStatus_));
    return failure("the program " + how, step);
  }
  const Shown_Window main = screen_.mainWindowOf(pid_);
  if (main.id == 0) return failure("the main window is gone", step);
  if (!screen_.answersPing(main.id, kHangLimit))
    return failure("the program stopped answering for " + std::to_string(kHangLimit.count()) + " s",
                   step);
  return {};
}

std::string Desktop_Session::failure(const std::string& what, const std::string& step) {
  std::string label;
  for (char c : step) label += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  const std::string shot = saveScreenshot(label);
  return what + " after \"" + step + "\"; screenshot " + shot + ", program log " + saveLog();
}

std::string Desktop_Session::saveScreenshot(const std::string& label) {
  const std::string path = output_ + "/" + name_ + "-" + label + ".png";
  pl::test::writePng(screen_.wholeScreen(), path);
  return path;
}

std::string Desktop_Session::saveLog() {
  const std::string path = output_ + "/" + name_ + ".log";
  std::error_code ec;
  fs::copy_file(log_, path, fs::copy_options::overwrite_existing, ec);
  return path;
}

void Desktop_Session::keys(const std::string& keys) {
  x("xdotool key --clearmodifiers --delay 8 " + keys + " 2>/dev/null");
}

void Desktop_Session::type(const std::string& text) {
  x("xdotool type --delay 15 -- " + shellQuoted(text) + " 2>/dev/null");
}

void Desktop_Session::hold(const std::string& key, std::chrono::milliseconds held) {
  x("xdotool keydown " + key + " 2>/dev/null");
  std::this_thread::sleep_for(held);
  x("xdotool keyup " + key + " 2>/dev/null");
}

void Desktop_Session::click(int px, int py, int button) {
  moveTo(px, py);
  clickHere(button);
}

void Desktop_Session::clickHere(int button) {
  x("xdotool click " + std::to_string(button) + " 2>/dev/null");
}

void Desktop_Session::moveTo(int px, int py) {
  // xdotool's --sync waits for a motion, and a move to where the pointer
  // already is makes none: it would wait 15 s.
  const std::string at = x("xdotool getmouselocation 2>/dev/null");
  const std::string here = "x:" + std::to_string(px) + " y:" + std::to_string(py) + " ";
  if (at.rfind(here, 0) == 0) return;
  x("xdotool mousemove --sync " + std::to_string(px) + " " + std::to_string(py) + " 2>/dev/null");
}

void Desktop_Session::activate(unsigned long window) {
  if (screen_.focus() == window) return;
  x("timeout 5 xdotool windowactivate --sync " + std::to_string(window) + " 2>/dev/null");
}

bool Desktop_Session::waitUntil(const std::function<bool()>& pred,
                                std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!pred()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

void Desktop_Session::settle(std::chrono::milliseconds limit) {
  // Each answered ping means the program came back to read its events:
  // after two, what it was sent before the first has been taken. The
  // screen has settled when two looks a moment apart show the same.
  const auto end = std::chrono::steady_clock::now() + limit;
  pl::Surface before;
  while (std::chrono::steady_clock::now() < end && running()) {
    const Shown_Window main = screen_.mainWindowOf(pid_);
    if (main.id == 0 || !screen_.answersPing(main.id, 2s) || !screen_.answersPing(main.id, 2s))
      continue;
    std::this_thread::sleep_for(60ms);
    pl::Surface now = screen_.wholeScreen();
    if (samePixels(now, before)) return;
    before = std::move(now);
  }
}

pl::Rect Desktop_Session::statusBox() const {
  return {drawing_.right - kStatusBoxWidth, drawing_.bottom, drawing_.right,
          drawing_.bottom + kStatusBoxHeight};
}

pl::Rect Desktop_Session::lineAboveLastMessage() const {
  const int h = messageLine_.height();
  return {messageLine_.left, messageLine_.top - h, messageLine_.right, messageLine_.bottom - h};
}

std::string differenceFromGolden(Desktop_Session& s, const pl::Rect& area,
                                 const std::string& golden) {
  const pl::Surface seen = s.screen().picture(area);
  const std::string path = std::string(YV_TEST_DATA) + "/" + golden;
  std::string bad = pl::test::differenceFromReference(seen, path);
  if (bad.empty()) return bad;
  const std::string kept = s.outputFolder() + "/seen-" + golden;
  pl::test::writePng(seen, kept);
  return golden + ": " + bad + " (seen: " + kept + ")";
}

}  // namespace desktop
