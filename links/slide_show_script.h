#pragma once
// Slide-show scripts: the transition list a "TRANSITION=" value gives and
// the reset of the settings before a show (with the settings dialog when
// the ask flag is set).
#include <cstddef>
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
}  // namespace yv::slide_script

// A script open for reading (lines of at most 256 characters).
class Slide_Script_File {
 public:
  // status 0 opened, not 0 when the file cannot be read (a message names it).
  void open(const std::string& path, int& status);
  // status kLineRead (line set, without its line end), kEndOfScript or
  // kReadError.
  void next(std::string& line, int& status);
  void rewind();
  void close();
  bool isOpen() const;

 private:
  std::string text_;
  std::size_t at_ = 0;
  bool open_ = false;
};

// A name of the form name + "##" + label + extension: fileName is the name
// without "##" + label, label the text between (at most 20 characters,
// upper-cased), count = the label as an integer (0 when it is no integer);
// hasLabel = 0 and fileName = name otherwise.
void Split_Start_Label(const std::string& name, std::string& fileName, std::string& label,
                       int& count, int& hasLabel);
// Skips forward from a "##START" line: with a count, count - 1 further
// lines (end-of-file marks not counted); otherwise up to a line beginning
// "##" followed by the label. found = 0 when the script ended first.
void Skip_To_Start_Label(Slide_Script_File& script, const std::string& label, int count,
                         int& found);
// Says what |line| is; upper-cases it after the checks that come before
// (so the directive and step texts come back upper-cased), and turns
// skipping on at "~~SKIP" and off at "~~NOSKIP".
yv::slide_script::Line_Kind Classify_Script_Line(std::string& line, int& skipping);
// Applies a directive: |directive| is the line after "~~", upper-cased.
void Slideshow_Directive(const std::string& directive);
// Adds the entries of a step line ("$$CURDIR$$" already expanded) to
// Picture_List with the delays now in force: a drawing, a picture, a
// recorded macro, or the pictures of a folder.
void Collect_Slide_Step(const std::string& step, yv::slide_script::Step_Kind& kind);
