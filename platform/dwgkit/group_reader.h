#pragma once
// The groups of a DXF file, ASCII or binary, one at a time: each a code and
// a value of the type its code gives. Comments (group 999) are passed over.
// A malformed group is thrown as a ReadError naming the line (binary: the
// byte offset) and what was expected there.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/dwgkit/dwgkit.h"

namespace pl::dwgkit {

enum class ValueType { Text, Real, Int16, Int32, Int64, Bool, Binary };
ValueType valueType(int code);

class GroupReader {
 public:
  explicit GroupReader(std::string_view bytes);
  bool binary() const { return binary_; }
  // The next group; false at the end of the file (before a group code).
  bool next(adGroup& group);
  // Gives back the group last read (its caller's copy): the next call
  // gives it again.
  void unget(adGroup group) {
    last_ = std::move(group);
    pushedBack_ = true;
  }
  // Where the group last read began: "line 12", "byte offset 345".
  std::string where() const;
  // Texts from here on are UTF-8 and turned into the code page.
  void setUtf8(bool on, const std::string& codepage);

 private:
  bool nextAscii(adGroup& group);
  bool nextBinary(adGroup& group);
  bool readLine(std::string_view& line);
  [[noreturn]] void fail(int number, const std::string& what) const;
  void convertText(adGroup& group) const;

  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::size_t line_ = 0;        // lines read so far (ASCII)
  std::size_t groupStart_ = 0;  // line or offset of the last group
  bool binary_ = false;
  bool shortCodes_ = false;  // binary R12: one-byte group codes
  bool pushedBack_ = false;
  bool utf8_ = false;
  std::string codepage_;
  adGroup last_;  // the group given back by unget
};

}  // namespace pl::dwgkit
