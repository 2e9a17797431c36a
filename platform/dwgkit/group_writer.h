#pragma once
// The groups of a DXF file put out one at a time, ASCII or binary, in the
// form the release asks: texts in UTF-8 from AC1021 on (the drawing keeps
// them in Windows-1252), reals with a chosen number of digits after the
// point (ASCII), group codes of two bytes from AC1012 on, one before
// (binary).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dwgkit/dwgkit.h"

namespace pl::dwgkit {

struct WriteForm {
  int release = 12;  // adReleaseCode numbers: 4 "AC1009" ... 12 "AC1032"
  bool binary = false;
  int decimals = 16;  // ASCII reals: digits after the point
};

class GroupWriter {
 public:
  explicit GroupWriter(const WriteForm& form);
  const WriteForm& form() const { return form_; }
  // A group of any code: its value taken from the field its code's type gives.
  void put(const adGroup& g);
  void text(int code, std::string_view value);
  void real(int code, double value);
  void integer(int code, std::int64_t value);
  void handle(int code, adHandle h);
  void point(int code, const adPoint& p, bool withZ = true);
  const std::string& bytes() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  void code(int c);
  // The low size bytes of bits, least significant first.
  void little(std::uint64_t bits, int size);
  void line(std::string_view value);
  WriteForm form_;
  std::string out_;
};

// The 22 bytes that begin a binary DXF file.
std::string_view binarySentinel();
// A real with decimals digits after the point, trailing zeros dropped
// (one kept after the point).
std::string realText(double value, int decimals);
// The Windows-1252 text in UTF-8; "\U+XXXX" escapes become their characters.
std::string codePageToUtf8(std::string_view text);

}  // namespace pl::dwgkit
