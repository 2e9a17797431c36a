// One session of the desktop suite: an X server of its own with a window
// manager, the installed program started on it in a fresh work folder and a
// fresh current folder, and a user's hands: keys, typing and clicks as X
// input events (xdotool), never a hook inside the program. Every wait has a
// limit; after a step the program must still run and answer a ping within
// ten seconds, else the step fails with a screenshot and the program's log
// saved in the suite's output folder.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "desktop/tests/x_screen.h"
#include "platform/gdi/surface.h"
#include "shell/tests/own_x_server.h"

namespace desktop {

// How long the program may go without answering before it is taken as hung.
inline constexpr std::chrono::seconds kHangLimit{10};

class Desktop_Session {
 public:
  // name: the test's, for the files it leaves in the output folder.
  explicit Desktop_Session(std::string name);
  Desktop_Session(const Desktop_Session&) = delete;
  Desktop_Session& operator=(const Desktop_Session&) = delete;
  ~Desktop_Session();

  // Starts the server and the program and waits until its main window is
  // up and settled; empty, or what went wrong.
  std::string start();
  // The program again, in a fresh work folder (after it ended or hung).
  std::string restart();
  // The program again in the same work folder: what it wrote there (its
  // settings files) is what it finds at this start.
  std::string restartKeepingWorkFolder();
  // The same, for a start that asks for the user name first: the name is
  // typed into the window that asks (fails when none comes up).
  std::string restartAnsweringLogin(const std::string& name);
  // Ends the program (SIGTERM) if it still runs.
  void stop();

  // The program still runs and answers; else what is wrong, with the
  // screenshot and the log saved and named. step names what was done last.
  std::string checkAnswering(const std::string& step);
  bool running();
  // The exit status once the program ended (waits up to limit); -1 when it
  // still runs or ended by a signal.
  int exitCodeWithin(std::chrono::milliseconds limit);

  // Input as a user gives it.
  void keys(const std::string& keys);  // xdotool key names: "alt+f Down Return"
  void type(const std::string& text);  // typed characters
  // The key pressed and held down that long (past the display's repeat
  // delay, it repeats), then let go.
  void hold(const std::string& key, std::chrono::milliseconds held);
  void click(int x, int y, int button = 1);  // screen coordinates
  void clickHere(int button);                // where the pointer is
  void moveTo(int x, int y);
  // Gives the keyboard to the window, as a click on its frame would.
  void activate(unsigned long window);

  // Waits until the program has taken what it was sent and the screen has
  // stopped changing (at most limit).
  void settle(std::chrono::milliseconds limit = std::chrono::milliseconds(4000));
  // Waits until pred holds (at most limit); false when it never did.
  bool waitUntil(const std::function<bool()>& pred, std::chrono::milliseconds limit);

  X_Screen& screen() { return screen_; }
  const Shown_Window& mainWindow() const { return main_; }
  std::vector<Shown_Window> windows() { return screen_.windowsOf(pid_); }
  // The drawing area as the program showed it at its start (black, right of
  // the side toolbar, between status line 1 and the text window).
  const pl::Rect& drawingArea() const { return drawing_; }
  // The status box's counts, docked right of the text window.
  pl::Rect statusBox() const;
  // The text window's last line (the newest message, highlighted: "Ready"
  // once a command is done), and the line above it.
  const pl::Rect& lastMessageLine() const { return messageLine_; }
  pl::Rect lineAboveLastMessage() const;

  // Saves the whole screen as <name>-<label>.png in the output folder; the path.
  std::string saveScreenshot(const std::string& label);
  // Copies the program's log into the output folder; the path.
  std::string saveLog();
  const std::string& outputFolder() const { return output_; }
  const std::string& workFolder() const { return dir_; }  // holds home/ and cwd/
  // The X display the session runs on (":12").
  const std::string& display() const { return server_.display(); }

 private:
  std::string launch();
  std::string startProgram();  // the process alone; empty, or why it did not start
  std::string waitForMainWindow();
  std::string findLayout();
  std::string failure(const std::string& what, const std::string& step);
  std::string x(const std::string& command);

  std::string name_, dir_, output_, log_;
  xserver::OwnServer server_;
  X_Screen screen_;
  pid_t pid_ = -1;
  int exitStatus_ = -1;
  Shown_Window main_;
  pl::Rect drawing_, messageLine_;
};

// The picture of a part of the screen against its reference PNG in the
// suite's data folder (YV_UPDATE_REFERENCES=1 writes it anew): empty when it
// matches (at most 1 % of the pixels differ by more than 64 in a channel),
// else what differs and where the picture seen was saved.
std::string differenceFromGolden(Desktop_Session& s, const pl::Rect& area,
                                 const std::string& golden);

}  // namespace desktop
