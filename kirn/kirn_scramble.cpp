// The text scrambler of KIRN programs: a keyed shift of each character
// that a program's data files use to keep texts from plain sight. It hides
// nothing from anyone who has the program or the installation: the default
// key is a data file of the installation.
//
// Commas (the field separators of the files the texts go into) and NULs
// stay where they are and do not use up a key character. Every other byte
// is shifted within the 254 byte values that are neither, so that an
// encoded character is never taken for a comma or a terminator and
// decoding gives back exactly what encoding was given.
#include <array>
#include <fstream>
#include <string>
#include <string_view>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/host_path.h"
#include "console/prompt_line.h"
#include "kirn/kirn_input_builtins.h"

namespace {

constexpr int kKeyFileMessage = 4230;
constexpr int kKeyLimit = 256;
constexpr char kKeyFile[] = "KIRN\\SCRAMBLE.KEY";

// The default key, read from the installation once.
struct Kirn_Scramble_Key_Record {
  bool read = false;
  std::string key;  // empty when the file could not be read
};

bool staysInPlace(unsigned char c) { return c == ',' || c == '\0'; }

// The byte values that are shifted, in order, and the index of each.
struct Alphabet {
  std::array<unsigned char, 254> byIndex{};
  std::array<int, 256> indexOf{};
  Alphabet() {
    int n = 0;
    for (int c = 0; c < 256; ++c) {
      indexOf[static_cast<std::size_t>(c)] = -1;
      if (staysInPlace(static_cast<unsigned char>(c))) continue;
      byIndex[static_cast<std::size_t>(n)] = static_cast<unsigned char>(c);
      indexOf[static_cast<std::size_t>(c)] = n++;
    }
  }
};
const Alphabet& alphabet() {
  static const Alphabet a;
  return a;
}

}  // namespace
YV_ENGINE_RECORD(Kirn_Scramble_Key_Record, Kirn_Scramble_Key);

namespace {

const std::string& defaultKey() {
  Kirn_Scramble_Key_Record& k = Kirn_Scramble_Key;
  if (!k.read) {
    k.read = true;
    std::ifstream in(yv::hostFileName(yv::installDir() + kKeyFile), std::ios::binary);
    std::string line;
    if (in && std::getline(in, line)) {
      while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
      if (line.size() <= static_cast<std::size_t>(kKeyLimit)) k.key = line;
    }
  }
  return k.key;
}

bool blank(std::string_view key) { return key.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

void Kirn_Scramble_Text(std::string_view key, int keyLength, std::string& text, int textLength,
                        int direction, int& status) {
  status = 0;
  std::string_view used =
      key.substr(0, std::min(key.size(), static_cast<std::size_t>(std::max(keyLength, 0))));
  if (used.empty() || blank(used)) {
    used = defaultKey();
    if (used.empty()) {
      Show_Message(kKeyFileMessage);
      status = 1;
      return;
    }
  }
  const int length = static_cast<int>(used.size());
  const int count = std::min(textLength, static_cast<int>(text.size()));
  const Alphabet& a = alphabet();
  constexpr int kSize = static_cast<int>(std::tuple_size_v<decltype(a.byIndex)>);
  int k = length;  // the key is used from its last character backwards
  for (int i = 1; i <= count; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[static_cast<std::size_t>(i - 1)]);
    if (staysInPlace(c)) continue;
    const int shift =
        static_cast<unsigned char>(used[static_cast<std::size_t>(k - 1)]) + (k + i) % 8;
    const int index = a.indexOf[c];
    const int moved =
        direction == 1 ? (index + shift) % kSize : ((index - shift) % kSize + kSize) % kSize;
    text[static_cast<std::size_t>(i - 1)] =
        static_cast<char>(a.byIndex[static_cast<std::size_t>(moved)]);
    k = k == 1 ? length : k - 1;
  }
}
