// Builds the prompt file from the message catalogue source.
//
//   write_prompt_file <catalogue source> <prompt file>
//
// The source holds one message a line, "number|text" (numbers 1 to 5000, texts
// of at most 72 printable characters); lines beginning with "#" and blank
// lines are ignored. The prompt file has one 72-byte record per number up to
// the highest one, record n holding message n in its stored form; numbers
// without a message are records of fill bytes.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "console/message_codec.h"

namespace {

constexpr int kHighest = 5000;

bool parseLine(const std::string& line, int lineNumber, std::map<int, std::string>& messages) {
  const std::size_t bar = line.find('|');
  if (bar == std::string::npos || bar == 0) {
    std::cerr << "line " << lineNumber << ": expected number|text\n";
    return false;
  }
  const std::string number = line.substr(0, bar);
  if (number.find_first_not_of("0123456789") != std::string::npos) {
    std::cerr << "line " << lineNumber << ": bad message number '" << number << "'\n";
    return false;
  }
  // More digits than the highest number has (leading zeros aside) are out of
  // range before they are converted: no number of the source overflows.
  const std::size_t first = std::min(number.find_first_not_of('0'), number.size());
  const bool tooLong = number.size() - first > std::to_string(kHighest).size();
  const int n = tooLong ? 0 : std::stoi(number);
  std::string text = line.substr(bar + 1);
  if (!text.empty() && text.back() == '\r') text.pop_back();
  if (n < 1 || n > kHighest) {
    std::cerr << "line " << lineNumber << ": message number " << number << " outside 1 to "
              << kHighest << "\n";
    return false;
  }
  if (text.size() > static_cast<std::size_t>(yv::kMessageRecordLength)) {
    std::cerr << "line " << lineNumber << ": message " << n << " is longer than 72 characters\n";
    return false;
  }
  for (const char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u > 126) {
      std::cerr << "line " << lineNumber << ": message " << n
                << " holds a character that is not printable\n";
      return false;
    }
  }
  if (!messages.emplace(n, text).second) {
    std::cerr << "line " << lineNumber << ": message " << n << " is given twice\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_prompt_file <catalogue source> <prompt file>\n";
    return 2;
  }
  std::ifstream source(argv[1]);
  if (!source) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  std::map<int, std::string> messages;
  std::string line;
  int lineNumber = 0;
  bool good = true;
  while (std::getline(source, line)) {
    ++lineNumber;
    if (line.empty() || line[0] == '#' || line.find_first_not_of(" \r") == std::string::npos)
      continue;
    good = parseLine(line, lineNumber, messages) && good;
  }
  if (!good) return 1;
  const std::string target = argv[2];
  const std::string temporary = target + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      std::cerr << "cannot write " << temporary << "\n";
      return 1;
    }
    const int highest = messages.empty() ? 0 : messages.rbegin()->first;
    for (int n = 1; n <= highest; ++n) {
      const auto it = messages.find(n);
      const auto record =
          yv::encodeMessageRecord(it == messages.end() ? std::string() : it->second);
      out.write(record.data(), static_cast<std::streamsize>(record.size()));
    }
    if (!out) {
      std::cerr << "cannot write " << temporary << "\n";
      return 1;
    }
  }
  // The finished file replaces the old one in one step.
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    std::cerr << "cannot replace " << target << "\n";
    return 1;
  }
  return 0;
}
