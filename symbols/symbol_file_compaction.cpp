#include "symbols/symbol_file_compaction.h"

#include <map>
#include <utility>

namespace yv {
namespace {
using namespace symfile;

// The symbol's word range [first, last] when its directory word points
// inside the words in use; {0, 0} otherwise.
std::pair<int, int> rangeOf(const Symbol_File_Image_Record& image, int index) {
  const int word = image.definitions[index - 1];
  const int first = lowHalf(word), last = highHalf(word);
  if (word == 0 || first <= kSymbols || last < first || last > image.count) return {0, 0};
  return {first, last};
}

// The words of an attribute-prompt run that starts at word k: each marker
// word followed by the words of its packed name, up to the first word that
// is no marker.
int promptRunLength(const Symbol_File_Image_Record& image, int k) {
  int n = k;
  while (n > kSymbols && n <= image.count && lowHalf(image.definitions[n - 1]) == kPromptMarker) {
    const int length = highHalf(image.definitions[n - 1]) & 0xFF;
    n += 1 + (length > 0 ? (length - 1) / 4 + 1 : 0);
  }
  return n > image.count + 1 ? 0 : n - k;
}

class Packer {
 public:
  Packer(const Symbol_File_Image_Record& from, Symbol_File_Image_Record& to)
      : from_(from), to_(to) {}

  // Copies words [first, last] once; the same run asked again gives the
  // place of its first copy.
  int place(int first, int last) {
    const auto known = placed_.find({first, last});
    if (known != placed_.end()) return known->second;
    // Runs copied twice (a prompt run inside another symbol's words) can
    // never run past the area: what does not fit is dropped.
    if (next_ + last - first > kDefinitionWords) return 0;
    const int at = next_;
    for (int k = first; k <= last; ++k) to_.definitions[next_++ - 1] = from_.definitions[k - 1];
    placed_.emplace(std::make_pair(first, last), at);
    return at;
  }
  int next() const { return next_; }

 private:
  const Symbol_File_Image_Record& from_;
  Symbol_File_Image_Record& to_;
  std::map<std::pair<int, int>, int> placed_;
  int next_ = kEmptyCount;
};

}  // namespace

void compactSymbolImage(const Symbol_File_Image_Record& from, Symbol_File_Image_Record& to) {
  to = from;
  for (int& word : to.definitions) word = 0;
  for (int& prompt : to.prompts) prompt = 0;
  Packer packer(from, to);
  for (int index = 1; index <= kSymbols; ++index) {
    const auto [first, last] = rangeOf(from, index);
    int at = 0;
    if (first != 0) {
      at = packer.place(first, last);
      if (at != 0) to.definitions[index - 1] = packHalves(at, at + last - first);
    }
    const int prompt = from.prompts[index - 1];
    if (prompt <= 0) continue;
    if (at != 0 && prompt >= first && prompt <= last) {
      to.prompts[index - 1] = at + prompt - first;
    } else if (const int run = promptRunLength(from, prompt); run > 0) {
      // Prompts kept apart from the strokes travel as a run of their own.
      to.prompts[index - 1] = packer.place(prompt, prompt + run - 1);
    }
  }
  to.count = packer.next();
}

std::vector<int> symbolDefinitionWords(const Symbol_File_Image_Record& image, int index) {
  if (index < 1 || index > kSymbols) return {};
  const auto [first, last] = rangeOf(image, index);
  if (first == 0) return {};
  return {image.definitions + first - 1, image.definitions + last};
}

}  // namespace yv
