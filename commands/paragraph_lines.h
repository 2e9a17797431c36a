#pragma once
// The line breaking of the paragraph reflow: characters fed one by one are
// set into lines no wider than the column, broken after the last blank that
// fits (a word wider than the column where it overflows, without a hyphen).
// Runs of blanks count as one and no line starts with a blank. Each full
// line goes to the placer with its offset (0 for the first line, the indent
// afterwards) and its line number (0 first).
#include <functional>
#include <string>

struct Paragraph_Line_Breaker {
  std::function<double(char)> charWidth;                       // width of one character
  std::function<double(const std::string&)> textWidth;         // width of a run of characters
  std::function<void(const std::string&, double, int)> place;  // line, offset, line number
  double width = 0.0;                                          // the column
  double indent = 0.0;  // offset and width taken by every line after the first
  // The longest line a text may hold: a line that reaches it is full
  // whatever its width.
  std::size_t longest = 511;

  // The next character of the paragraph.
  void feed(char c);
  // Places what is still open (the closing blank dropped).
  void finish();
  int linesPlaced() const { return placed_; }

 private:
  void placeLine(const std::string& line);
  std::string line_;
  std::size_t lastBlank_ = 0;  // 1-based position of the line's last blank, 0 none
  double running_ = 0.0;       // width of the line so far
  double offset_ = 0.0;        // offset of the current line
  bool afterBlank_ = true;     // at the start and after a blank
  int placed_ = 0;
};
