#include <gtest/gtest.h>

#include <string>

#include "base/serial_port.h"

namespace {

std::string decoded(const std::string& text) {
  char buffer[128] = {};
  text.copy(buffer, 120);
  Decode_Serial_Escapes(buffer);
  return buffer;
}

TEST(SerialEscapes, DecodeAsTheTabletExpects) {
  const struct {
    std::string text, bytes;
  } cases[] = {
      {"AB\\r\\n", "AB\r\n"},
      {"A B", "A"},
      {"\\065", "A"},
      {"\\XYZ", "XYZ"},
      {"\\\\", "\\"},
      {"a\\tb", "a\tb"},
      {"a\\ b", "a b"},
      {"\\^Q", std::string("\x1EQ")},
      {"\\^ x", std::string("\x1E")},
      {"\\12x", std::string("\x0C")},
      {"\\7", std::string("\x07")},
      {"x\\", "x"},
      {" lead", ""},
      {"", ""},
      {"\\1", std::string("\x01")},
      {"\\-1", std::string("\xFF")},
      {"\\256", ""},  // byte 0 ends the text
  };
  for (const auto& c : cases) EXPECT_EQ(decoded(c.text), c.bytes) << c.text;
}

TEST(SerialEscapes, OnlyTheFirstEightyCharactersAreScanned) {
  EXPECT_EQ(decoded(std::string(100, 'Z')), std::string(80, 'Z'));
  // A backslash as the 80th character is taken as it is.
  EXPECT_EQ(decoded(std::string(79, 'Z') + "\\n"), std::string(79, 'Z') + "\\");
  EXPECT_EQ(decoded(std::string(78, 'Z') + "\\n"), std::string(78, 'Z') + "\n");
  // A number escape near the end takes only what is left of the 80.
  EXPECT_EQ(decoded(std::string(78, 'Z') + "\\65"), std::string(78, 'Z') + "\x06");
}

}  // namespace
