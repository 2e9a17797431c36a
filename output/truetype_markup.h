#pragma once
// The markup of TrueType texts read into chunks: runs of characters drawn
// alike, in the order they are drawn.
#include <string>
#include <string_view>
#include <vector>

namespace yv::ttf {

enum class Markup_Part { Plain, Subscript, Superscript, StackUpper, StackLower };

struct Markup_Chunk {
  Markup_Part part = Markup_Part::Plain;
  std::string text;
  bool opaque = false;  // an opaque background was switched on before it
  // Of both parts of a stack: its texts, the bar and the alignment mode.
  std::string upper, lower;
  bool bar = false;
  int stackMode = 0;
};

// True when the text holds an escape (the character 27 or "[["): a text
// without one is a single plain chunk.
bool hasMarkup(std::string_view text);

class Markup_Reader {
 public:
  explicit Markup_Reader(std::string_view text);
  // The next chunk; false after the last.
  bool next(Markup_Chunk& out);

 private:
  std::vector<Markup_Chunk> chunks_;
  std::size_t at_ = 0;
};

}  // namespace yv::ttf
