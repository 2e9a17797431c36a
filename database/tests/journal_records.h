#pragma once
// Reading the journal file back in tests: each record's framing and words.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/units.h"
#include "database/journal.h"

namespace yv::test {

// The bytes of the journal file at path, with what the journal's unit still
// holds back written to it first.
inline std::vector<unsigned char> journalFileBytes(const std::string& path) {
  int error = 0;
  Flush_Unit(yv::journal::kUnit, error);
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
}

struct Journal_Entry {
  std::vector<std::int32_t> words;  // N, code, entity, data..., sequence
  int count() const { return words[0]; }
  int code() const { return words[1]; }
  int entity() const { return words[2]; }
  std::int32_t data(int i) const { return words[2 + i]; }
  int sequence() const { return words.back(); }
};

// The records of the file after the start and filler records.
inline std::vector<Journal_Entry> journalEntries(const std::string& path) {
  const std::vector<unsigned char> bytes = journalFileBytes(path);
  std::vector<Journal_Entry> out;
  std::size_t at = 0;
  while (at + 8 <= bytes.size()) {
    std::uint32_t head = 0;
    std::memcpy(&head, &bytes[at], 4);
    Journal_Entry e;
    e.words.resize(head / 4);
    std::memcpy(e.words.data(), &bytes[at + 4], head);
    at += 8 + head;
    if (e.sequence() != -999) out.push_back(e);
  }
  return out;
}

inline std::vector<int> journalCodes(const std::string& path) {
  std::vector<int> codes;
  for (const Journal_Entry& e : journalEntries(path)) codes.push_back(e.code());
  return codes;
}

}  // namespace yv::test
