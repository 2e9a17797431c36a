/*
 * Splits a text into chunks in one pass while a Markup_Reader is constructed; next then only hands
 * out copies in order. The parser gathers characters in a current chunk and closes it when an
 * escape changes the part or the background. A text without an escape bypasses the parser.
 */
#include "output/truetype_markup.h"

namespace yv::ttf {

namespace {

constexpr char kEscape = 27;

// The length of the escape at i (1 for the character 27, 2 for "[["), or 0.
std::size_t escapeAt(std::string_view t, std::size_t i) {
  if (t[i] == kEscape) return 1;
  if (t[i] == '[' && i + 1 < t.size() && t[i + 1] == '[') return 2;
  return 0;
}

class Parser {
 public:
  explicit Parser(std::string_view t) : t_(t) {}

  std::vector<Markup_Chunk> run() {
    while (i_ < t_.size()) {
      const std::size_t escape = escapeAt(t_, i_);
      if (escape == 0) {
        current_.text += t_[i_++];
        continue;
      }
      // Only the escape itself is consumed here, so a letter after it is text: "H[[D2[[O" gives
      // plain "H", subscript "2" and plain "O".
      if (current_.part != Markup_Part::Plain) {  // the end of a script
        i_ += escape;
        startChunk(Markup_Part::Plain);
        continue;
      }
      const char code = i_ + escape < t_.size() ? t_[i_ + escape] : '\0';
      if (code == 'D' || code == 'U') {
        i_ += escape + 1;
        startChunk(code == 'D' ? Markup_Part::Subscript : Markup_Part::Superscript);
      } else if (code == '!') {
        i_ += escape + 1;
        startChunk(Markup_Part::Plain);
        // startChunk has already copied the old flag into the new chunk, so the lasting flag and
        // this chunk are both set.
        opaque_ = true;
        current_.opaque = true;
      } else if (code == '\\' && i_ + escape + 1 < t_.size() && t_[i_ + escape + 1] == 'S') {
        i_ += escape + 2;
        stack();
      } else if (escape == 2) {  // "[[" before anything else is text
        current_.text += "[[";
        i_ += 2;
      } else {
        // A lone character 27 is dropped and what follows it stays text.
        ++i_;
      }
    }
    startChunk(Markup_Part::Plain);
    return std::move(chunks_);
  }

 private:
  // Closes the current chunk; one without text is dropped, so adjoining escapes leave no empty
  // chunks.
  void startChunk(Markup_Part part) {
    if (!current_.text.empty()) chunks_.push_back(current_);
    current_ = Markup_Chunk{};
    current_.part = part;
    current_.opaque = opaque_;
  }

  std::string until(std::string_view ends) {
    std::string out;
    while (i_ < t_.size() && ends.find(t_[i_]) == std::string_view::npos) out += t_[i_++];
    return out;
  }

  // Pushes both parts directly, even when empty, so a StackLower always follows its StackUpper.
  // "1:a/b;" gives mode 1, upper "a", a bar and lower "b"; without the ";" the lower text runs to
  // the end.
  void stack() {
    startChunk(Markup_Part::Plain);
    Markup_Chunk s;
    s.opaque = opaque_;
    // A digit counts as the mode only with ":" after it: in "1/2;" the 1 is the upper text.
    if (i_ + 1 < t_.size() && t_[i_] >= '0' && t_[i_] <= '2' && t_[i_ + 1] == ':') {
      s.stackMode = t_[i_] - '0';
      i_ += 2;
    }
    s.upper = until("/^");
    if (i_ < t_.size()) {
      s.bar = t_[i_] == '/';
      ++i_;
      if (!s.bar && i_ < t_.size() && t_[i_] == ' ') ++i_;
    }
    s.lower = until(";");
    if (i_ < t_.size()) ++i_;
    s.part = Markup_Part::StackUpper;
    s.text = s.upper;
    chunks_.push_back(s);
    s.part = Markup_Part::StackLower;
    s.text = s.lower;
    chunks_.push_back(s);
  }

  std::string_view t_;
  std::size_t i_ = 0;
  bool opaque_ = false;
  Markup_Chunk current_;
  std::vector<Markup_Chunk> chunks_;
};

}  // namespace

bool hasMarkup(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (escapeAt(text, i) != 0) return true;
  return false;
}

Markup_Reader::Markup_Reader(std::string_view text) {
  if (hasMarkup(text)) {
    chunks_ = Parser(text).run();
  } else if (!text.empty()) {
    chunks_.resize(1);
    chunks_.front().text = text;
  }
}

bool Markup_Reader::next(Markup_Chunk& out) {
  if (at_ >= chunks_.size()) return false;
  out = chunks_[at_++];
  return true;
}

}  // namespace yv::ttf
