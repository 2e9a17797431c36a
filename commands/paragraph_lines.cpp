#include "commands/paragraph_lines.h"

namespace {
// A character overflows once it reaches a quarter of its own width beyond
// the column.
constexpr double kOverhang = 0.25;
}  // namespace

void Paragraph_Line_Breaker::placeLine(const std::string& line) {
  // A line of nothing (a character wider than the whole column at the
  // start of a line) is not placed as a text.
  if (line.empty()) return;
  place(line, offset_, placed_);
  ++placed_;
}

void Paragraph_Line_Breaker::feed(char c) {
  const bool blank = c == ' ';
  if (blank && afterBlank_) return;
  afterBlank_ = blank;
  const double w = charWidth(c);
  running_ += w;
  // The line grows as long as it fits: a column wider than any fixed
  // number of characters loses none of them.
  const bool full = running_ > width + kOverhang * w || line_.size() >= longest;
  if (full) {
    if (lastBlank_ == 0) lastBlank_ = line_.size() + 1;
    if (blank) {
      placeLine(line_);
      line_.clear();
      running_ = 0.0;
    } else {
      const std::string carried =
          lastBlank_ < line_.size() ? line_.substr(lastBlank_) : std::string();
      placeLine(line_.substr(0, lastBlank_ - 1));
      line_ = carried;
      running_ = carried.empty() ? 0.0 : textWidth(carried);
    }
    offset_ = indent;
    running_ += indent;
    lastBlank_ = 0;
    if (blank) return;
    // The character that overflowed starts the new line with its width,
    // so that the new line is measured whole and keeps to the column too.
    running_ += w;
  }
  line_ += c;
  if (blank) lastBlank_ = line_.size();
}

void Paragraph_Line_Breaker::finish() {
  if (afterBlank_ && !line_.empty() && line_.back() == ' ') line_.pop_back();
  placeLine(line_);
  line_.clear();
  lastBlank_ = 0;
}
