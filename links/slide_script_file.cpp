// Reading a slide-show script line by line. The file is read in blocks as
// the show goes on, so that a script of any length costs one block of
// memory, and a read that fails halfway ends the show where it happened.
#include <algorithm>
#include <string>

#include "base/file_reading.h"
#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "database/unit_files.h"
#include "links/slide_show_script.h"

using namespace yv::slide_script;

namespace {

constexpr std::size_t kBlockBytes = 16 * 1024;
constexpr std::size_t kLineChars = 256;

void tell(int message, const std::string& name) {
  Open_Message_Window();
  Show_Message_Text(message, name, static_cast<int>(name.size()));
  Show_Message_Window();
}

}  // namespace

Slide_Script_File::~Slide_Script_File() { close(); }

void Slide_Script_File::open(const std::string& path, int& status) {
  close();
  status = 1;
  std::string name = yv::fixedField(yv::usedText(path), yv::names::kNameChars);
  const std::string asked = yv::usedText(name);
  int result = 1;
  // Unit 0: the name is looked for in the known folders, nothing opened.
  if (!asked.empty()) Open_Named_File(0, name, -yv::names::kTextFileKind, result);
  if (result == 0) {
    name_ = yv::usedText(name);
    file_ = yv::openFileStreamForReading(name_);
  }
  if (file_ == nullptr) {
    name_.clear();
    tell(kScriptNotOpenedMessage, asked);
    return;
  }
  status = 0;
}

bool Slide_Script_File::refill() {
  buffer_.resize(kBlockBytes);
  const std::size_t got = std::fread(buffer_.data(), 1, kBlockBytes, file_);
  buffer_.resize(got);
  at_ = 0;
  if (got == 0 && std::ferror(file_) != 0) fail();
  return got > 0;
}

void Slide_Script_File::fail() {
  if (failed_) return;
  failed_ = true;
  tell(kScriptReadErrorMessage, name_);
}

void Slide_Script_File::next(std::string& line, int& status) {
  line.clear();
  if (file_ == nullptr) {
    status = kEndOfScript;
    return;
  }
  if (failed_) {
    status = kReadError;
    return;
  }
  // One character more than a line keeps, so that a carriage return right
  // after the 256th character is still known as the line's end.
  std::size_t length = 0;
  bool any = false, binary = false;
  for (;;) {
    if (at_ >= buffer_.size() && !refill()) break;
    any = true;
    const std::size_t end = buffer_.find('\n', at_);
    const std::size_t stop = end == std::string::npos ? buffer_.size() : end;
    const std::string_view piece(buffer_.data() + at_, stop - at_);
    if (piece.find('\0') != std::string_view::npos) binary = true;
    if (line.size() <= kLineChars)
      line.append(piece.substr(0, std::min(piece.size(), kLineChars + 1 - line.size())));
    length += piece.size();
    at_ = end == std::string::npos ? buffer_.size() : end + 1;
    if (end != std::string::npos) break;
  }
  if (failed_ || binary) {
    line.clear();
    fail();
    status = kReadError;
    return;
  }
  if (!any) {
    status = kEndOfScript;
    return;
  }
  if (length <= kLineChars + 1 && !line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kLineChars) line.resize(kLineChars);
  status = kLineRead;
}

void Slide_Script_File::rewind() {
  if (file_ == nullptr || failed_) return;
  buffer_.clear();
  at_ = 0;
  if (std::fseek(file_, 0, SEEK_SET) != 0) fail();
}

void Slide_Script_File::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  buffer_.clear();
  at_ = 0;
  failed_ = false;
}

bool Slide_Script_File::isOpen() const { return file_ != nullptr; }

bool Slide_Script_File::failed() const { return failed_; }

const std::string& Slide_Script_File::name() const { return name_; }
