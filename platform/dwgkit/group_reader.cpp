/*
 * Cuts the bytes of a DXF file into groups, choosing the ASCII or binary form once from the first
 * bytes and then parsing on demand. next hands out a group given back by unget first; otherwise it
 * runs nextAscii or nextBinary until something other than a comment comes out. Both find the
 * value's type from the code through valueType, fill the caller's adGroup and move the shared
 * position pos_ on. What does not fit ends in fail, which throws a ReadError with the place kept
 * in groupStart_.
 */
#include "platform/dwgkit/group_reader.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/dwgkit/codepage.h"
#include "platform/dwgkit/errors.h"

namespace pl::dwgkit {
namespace {

// The length is given because the literal holds a zero byte of its own, at which a view made from
// the bare pointer would stop.
constexpr std::string_view kSentinel{"AutoCAD Binary DXF\r\n\x1a\0", 22};

struct CodeRange {
  int first, last;
  ValueType type;
};
// Group code ranges and the types of their values; codes not listed are texts.
constexpr CodeRange kRanges[] = {
    {10, 59, ValueType::Real},       {60, 79, ValueType::Int16},    {90, 99, ValueType::Int32},
    {110, 149, ValueType::Real},     {160, 169, ValueType::Int64},  {170, 179, ValueType::Int16},
    {210, 239, ValueType::Real},     {270, 289, ValueType::Int16},  {290, 299, ValueType::Bool},
    {310, 319, ValueType::Binary},   {370, 389, ValueType::Int16},  {400, 409, ValueType::Int16},
    {420, 429, ValueType::Int32},    {440, 459, ValueType::Int32},  {460, 469, ValueType::Real},
    {1004, 1004, ValueType::Binary}, {1010, 1059, ValueType::Real}, {1060, 1070, ValueType::Int16},
    {1071, 1071, ValueType::Int32},
};

// Upper bound for the codes both parsers accept, and the size of the table in valueType.
constexpr int kLargestCode = 1071;

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Quotes input for a message: control characters become '?' and at most 40 characters are kept, so
// a damaged file cannot make the report long or break its line.
std::string shown(std::string_view s) {
  std::string out = "\"";
  for (char c : s.substr(0, 40)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
  return out + (s.size() > 40 ? "...\"" : "\"");
}

// from_chars takes the usual forms without copying or allocating; what it
// leaves (a leading '+', hexadecimal reals) goes to the C library, so the
// accepted forms stay those of strtoll and strtod.
bool parseIntegerSlow(std::string_view text, std::int64_t& value) {
  // strtoll needs a terminating zero, which a view into the file does not have.
  const std::string s(text);
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  // errno catches overflow, and the end test refuses leftovers: "+5" passes, "5x" and a lone "+"
  // do not.
  if (errno != 0 || *end != '\0') return false;
  value = v;
  return true;
}

bool parseInteger(std::string_view text, std::int64_t& value) {
  const std::string_view s = trim(text);
  if (s.empty()) return false;
  std::int64_t v = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
  // A number too large for 64 bits would fail in strtoll as well, so the slow way is skipped.
  if (error == std::errc::result_out_of_range) return false;
  if (error != std::errc{} || end != s.data() + s.size()) return parseIntegerSlow(s, value);
  value = v;
  return true;
}

bool parseRealSlow(std::string_view text, double& value) {
  const std::string s(text);
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // An overflow such as "1e400" comes back from strtod as infinity and is refused here.
  if (*end != '\0' || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool parseReal(std::string_view text, double& value) {
  const std::string_view s = trim(text);
  if (s.empty()) return false;
  double v = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Unlike in parseInteger, a range error also goes the slow way: strtod can still give a finite
  // value for a number too small for from_chars, such as "1e-400".
  if (error != std::errc{} || end != s.data() + s.size()) return parseRealSlow(s, value);
  if (!std::isfinite(v)) return false;
  value = v;
  return true;
}

// Returns -1 for a character that is no hexadecimal digit; callers test for it before they use the
// value.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Empties a group for the next value, keeping the room its text had.
void clearGroup(adGroup& group, int code) {
  group.code = code;
  group.text.clear();
  group.real = 0;
  group.integer = 0;
}

const char* typeName(ValueType type) {
  switch (type) {
    case ValueType::Real: return "a real";
    case ValueType::Int16:
    case ValueType::Int32:
    case ValueType::Int64:
    case ValueType::Bool: return "an integer";
    case ValueType::Binary: return "hexadecimal bytes";
    case ValueType::Text: break;
  }
  return "a text";
}

}  // namespace

ValueType valueType(int code) {
  // Asked for every group: the ranges laid out once as a table by code.
  static const auto types = [] {
    std::array<ValueType, kLargestCode + 1> t{};
    t.fill(ValueType::Text);
    for (const CodeRange& r : kRanges) {
      // No range ends beyond kLargestCode, which keeps the index inside the table; a range added
      // past it needs that constant raised too.
      for (int c = r.first; c <= r.last; ++c) t[c] = r.type;
    }
    return t;
  }();
  if (code < 0 || code > kLargestCode) return ValueType::Text;
  return types[code];
}

// The reader keeps a view and no copy, so the bytes must outlive it. Input shorter than the
// sentinel compares unequal and is read as ASCII.
GroupReader::GroupReader(std::string_view bytes) : bytes_(bytes) {
  if (bytes.substr(0, kSentinel.size()) == kSentinel) {
    binary_ = true;
    pos_ = kSentinel.size();
    // Release 12 and older write one-byte group codes: the first group (0
    // SECTION) is then a zero byte followed by the letter S.
    shortCodes_ = bytes.size() > pos_ + 1 && bytes[pos_ + 1] != '\0';
  } else if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    // Some writers begin a text file with the UTF-8 byte order mark.
    pos_ = 3;
  }
}

// Takes effect for groups parsed from now on. One waiting from unget comes back as it stands, so
// it is not converted twice.
void GroupReader::setUtf8(bool on, const std::string& codepage) {
  utf8_ = on;
  codepage_ = codepage;
}

std::string GroupReader::where() const {
  return (binary_ ? "byte offset " : "line ") + std::to_string(groupStart_);
}

void GroupReader::fail(int number, const std::string& what) const {
  throw ReadError(number, where() + ": " + what);
}

void GroupReader::convertText(adGroup& group) const {
  if (!utf8_) return;
  // Handles and the code of a record are ASCII already.
  group.text = utf8ToCodePage(group.text, codepage_);
}

// There is one place for a group given back: a second unget before the next call replaces the
// first.
bool GroupReader::next(adGroup& group) {
  if (pushedBack_) {
    pushedBack_ = false;
    group = std::move(last_);
    return true;
  }
  for (;;) {
    const bool got = binary_ ? nextBinary(group) : nextAscii(group);
    if (!got) return false;
    if (group.code != 999) break;
  }
  return true;
}

// The last line counts even without a line break, and a break at the very end adds no empty line
// after it. Line numbers start at 1, since line_ goes up as the line is taken.
bool GroupReader::readLine(std::string_view& line) {
  if (pos_ >= bytes_.size()) return false;
  const std::size_t end = bytes_.find('\n', pos_);
  const std::size_t stop = end == std::string_view::npos ? bytes_.size() : end;
  line = bytes_.substr(pos_, stop - pos_);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  pos_ = end == std::string_view::npos ? bytes_.size() : end + 1;
  ++line_;
  return true;
}

bool GroupReader::nextAscii(adGroup& group) {
  std::string_view codeLine;
  // Blank lines at the very end of a file are no group.
  for (;;) {
    if (!readLine(codeLine)) return false;
    if (!trim(codeLine).empty() || pos_ < bytes_.size()) break;
  }
  groupStart_ = line_;
  std::int64_t code = 0;
  // The range is checked on the 64-bit value, before the cast to int could change it.
  if (!parseInteger(codeLine, code) || code < 0 || code > kLargestCode)
    fail(AD_ERR_GROUP_CODE, "a group code expected, found " + shown(codeLine));
  clearGroup(group, static_cast<int>(code));
  std::string_view value;
  if (!readLine(value))
    fail(AD_ERR_CUT, "the value of group " + std::to_string(code) + " expected, the file ends");
  // From here a failure names the line of the value, no longer that of the code.
  groupStart_ = line_;
  const ValueType type = valueType(group.code);
  bool ok = true;
  switch (type) {
    case ValueType::Text:
      // Record and section names are words: some writers pad them.
      group.text.assign(group.code == 0 ? trim(value) : value);
      if (group.code != 0) convertText(group);
      break;
    case ValueType::Real: ok = parseReal(value, group.real); break;
    case ValueType::Int16:
    case ValueType::Int32:
    case ValueType::Int64:
    case ValueType::Bool:
      ok = parseInteger(value, group.integer);
      // The number is put in both fields, so a caller may read an integer group through real as
      // well.
      group.real = static_cast<double>(group.integer);
      break;
    case ValueType::Binary: {
      const std::string_view hex = trim(value);
      ok = hex.size() % 2 == 0;
      // Two digits make one byte: "1F" gives 1 * 16 + 15 = 31. An odd number of digits is refused
      // before the loop, and the first bad pair stops it.
      for (std::size_t i = 0; ok && i < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
        ok = hi >= 0 && lo >= 0;
        group.text += static_cast<char>(hi * 16 + lo);
      }
      break;
    }
  }
  if (!ok)
    fail(AD_ERR_VALUE, std::string(typeName(type)) + " expected for group " +
                           std::to_string(group.code) + ", found " + shown(value));
  return true;
}

// False means the bytes ended exactly between two groups; an end anywhere inside a group throws.
bool GroupReader::nextBinary(adGroup& group) {
  if (pos_ >= bytes_.size()) return false;
  groupStart_ = pos_;
  const auto need = [&](std::size_t n, const char* what) {
    // pos_ does not pass the size, so this subtraction cannot wrap, whereas pos_ + n against the
    // size could overflow for a huge n.
    if (bytes_.size() - pos_ < n) fail(AD_ERR_CUT, std::string(what) + " expected, the file ends");
  };
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes_[i]); };
  int code = 0;
  if (shortCodes_) {
    code = byteAt(pos_++);
    // 255 announces a two-byte code, low byte first: FF E8 03 is 232 + 3 * 256 = 1000.
    if (code == 255) {
      need(2, "a group code");
      code = byteAt(pos_) | (byteAt(pos_ + 1) << 8);
      pos_ += 2;
    }
  } else {
    need(2, "a group code");
    code = byteAt(pos_) | (byteAt(pos_ + 1) << 8);
    pos_ += 2;
  }
  // The code is put together from unsigned bytes and cannot be negative, so the upper bound is
  // enough.
  if (code > kLargestCode)
    fail(AD_ERR_GROUP_CODE, "a group code expected, found " + std::to_string(code));
  clearGroup(group, code);
  // The message is made only when it is needed: this runs for every group.
  const auto cut = [&] {
    fail(AD_ERR_CUT, "the value of group " + std::to_string(code) + " expected, the file ends");
  };
  const auto needValue = [&](std::size_t n) {
    if (bytes_.size() - pos_ < n) cut();
  };
  // Builds the value by shifts, so the result does not depend on the byte order of the machine: 34
  // 12 gives 0x1234.
  const auto little = [&](std::size_t n) {
    needValue(n);
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i)
      v |= static_cast<std::uint64_t>(byteAt(pos_ + i)) << (8 * i);
    pos_ += n;
    return v;
  };
  switch (valueType(code)) {
    case ValueType::Text: {
      const std::size_t end = bytes_.find('\0', pos_);
      // cut throws, so below this line end is a real position.
      if (end == std::string_view::npos) cut();
      group.text.assign(bytes_.substr(pos_, end - pos_));
      pos_ = end + 1;
      if (code != 0) convertText(group);
      break;
    }
    case ValueType::Real: {
      const std::uint64_t bits = little(8);
      // Copies the bit pattern of the IEEE double; a cast would convert the integer's value
      // instead.
      std::memcpy(&group.real, &bits, sizeof group.real);
      if (!std::isfinite(group.real))
        fail(AD_ERR_VALUE, "a real expected for group " + std::to_string(code));
      break;
    }
    // The narrow cast brings the sign back: FF FF is read as 65535 and becomes -1.
    case ValueType::Int16: group.integer = static_cast<std::int16_t>(little(2)); break;
    case ValueType::Int32: group.integer = static_cast<std::int32_t>(little(4)); break;
    case ValueType::Int64: group.integer = static_cast<std::int64_t>(little(8)); break;
    case ValueType::Bool: group.integer = static_cast<std::int64_t>(little(1)); break;
    case ValueType::Binary: {
      // One length byte, so a chunk holds at most 255 bytes; zero gives an empty text.
      const std::size_t n = little(1);
      needValue(n);
      group.text.assign(bytes_.substr(pos_, n));
      pos_ += n;
      break;
    }
  }
  if (valueType(code) != ValueType::Text && valueType(code) != ValueType::Real &&
      valueType(code) != ValueType::Binary)
    group.real = static_cast<double>(group.integer);
  return true;
}

}  // namespace pl::dwgkit
