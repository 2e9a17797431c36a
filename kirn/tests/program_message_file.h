#pragma once
// A program message file of a test's own: text k of the list is program
// message k (catalogue message 20000 + k), as a program's .MSG file holds.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/message_codec.h"
#include "console/messages.h"

namespace yv::test {

inline void useProgramMessages(const std::filesystem::path& path,
                               const std::vector<std::string>& texts) {
  {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& text : texts) {
      const auto record = encodeMessageRecord(text);
      out.write(record.data(), static_cast<std::streamsize>(record.size()));
    }
  }
  Set_Program_Message_File(path.string());
}

}  // namespace yv::test
