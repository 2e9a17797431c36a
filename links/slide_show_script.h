#pragma once
// Slide-show scripts: the transition list a "TRANSITION=" value gives and
// the reset of the settings before a show (with the settings dialog when
// the ask flag is set).
#include <cstddef>
#include <cstdio>
#include <string>

// Reads "n" or "a TO b": the step effect becomes n (or b) and the numbers a
// to b not yet listed are added to Slideshow_State.transitions (at most
// 102); n below 1 empties the list. status is not 0 when a value does not
// read (nothing then changes).
void Parse_Transition_List(const std::string& value, int& effect, int& status);
// Puts the settings back to their reset values, or, with the ask flag set,
// to the dialog's last answers and shows the dialog; cancelled = 1 when the
// user cancelled it.
void Reset_Slideshow_Settings(int& cancelled);

// Reading a script, line by line. The player (Run_Slide_Show) runs the
// passes; the pieces below say what each line is and what it does.
namespace yv::slide_script {
// What a script line is, in the order the checks are made.
enum class Line_Kind {
  Passed,      // end-of-file mark, blank, comment, or skipped
  StartLabel,  // "##START"
  Skip,        // "~~SKIP": skipping starts
  NoSkip,      // "~~NOSKIP": skipping ends
  Rewind,      // "~~REWIND"
  Directive,   // any other "~~" line
  Step         // a picture, folder, drawing or recorded macro
};
// What a step line gave (Collect_Slide_Step).
enum class Step_Kind { Nothing, Drawing, Picture, Macro, Folder };
// Reading results of Slide_Script_File.
inline constexpr int kLineRead = 0;
inline constexpr int kEndOfScript = 1;
inline constexpr int kReadError = 2;
// Messages naming a script that cannot be opened, and one that cannot be
// read on (the show then ends).
inline constexpr int kScriptNotOpenedMessage = 4385;
inline constexpr int kScriptReadErrorMessage = 4386;
}  // namespace yv::slide_script

// A script open for reading, line by line from the file (lines of at most
// 256 characters: a longer line is cut, its end passed over). A line
// holding a NUL byte is no script text: like a failed read it is a read
// error, told once with a message naming the file; from then on the script
// gives kReadError until it is closed, rewound or not.
class Slide_Script_File {
 public:
  Slide_Script_File() = default;
  ~Slide_Script_File();
  Slide_Script_File(const Slide_Script_File&) = delete;
  Slide_Script_File& operator=(const Slide_Script_File&) = delete;
  // Finds the script as engine files are found (the current drawing's
  // folder, the work and installation folders) and opens it to be read.
  // status 0 opened, not 0 when the file cannot be read (a message names it).
  void open(const std::string& path, int& status);
  // status kLineRead (line set, without its line end), kEndOfScript or
  // kReadError.
  void next(std::string& line, int& status);
  // Back to the first line (a read error stays).
  void rewind();
  void close();
  bool isOpen() const;
  // A read error was met (and told).
  bool failed() const;
  // The file as it was found (for messages).
  const std::string& name() const;

 private:
  bool refill();
  void fail();
  std::FILE* file_ = nullptr;
  std::string name_;
  std::string buffer_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

// A name of the form name + "##" + label + extension: fileName is the name
// without "##" + label, label the text between (at most 20 characters,
// upper-cased), count = the label as an integer (0 when it is no integer);
// hasLabel = 0 and fileName = name otherwise.
void Split_Start_Label(const std::string& name, std::string& fileName, std::string& label,
                       int& count, int& hasLabel);
// Skips forward from a "##START" line: with a count, count - 1 further
// lines (end-of-file marks not counted); otherwise up to a line beginning
// "##" followed by the label. found = 0 when the script ended first (or
// could not be read on: script.failed() tells which).
void Skip_To_Start_Label(Slide_Script_File& script, const std::string& label, int count,
                         int& found);
// Says what |line| is; cuts its trailing blanks, upper-cases it after the
// checks that come before (so the directive and step texts come back
// upper-cased, a directive still with its "~~"), and turns skipping on at
// "~~SKIP" and off at "~~NOSKIP".
yv::slide_script::Line_Kind Classify_Script_Line(std::string& line, int& skipping);
// Applies a directive: |directive| is the line after "~~", upper-cased.
void Slideshow_Directive(const std::string& directive);
// Adds the entries of a step line ("$$CURDIR$$" already expanded) to
// Picture_List with the delays now in force: a drawing, a picture, a
// recorded macro, or the pictures of a folder. Outside a group (group mode
// not 1) the list is emptied first, so that the step is shown alone.
void Collect_Slide_Step(const std::string& step, yv::slide_script::Step_Kind& kind);
