// The relay name offered next: the trailing number of the last name one
// higher, and what a symbol's attributes make of it.
#include <gtest/gtest.h>

#include <string>

#include "attributes/tests/cross_references_fixture.h"

namespace x6xreftest {

// The last case shows the limit of 12 characters: 99 becomes 100, which would make 13, and the
// final digit is dropped, giving ABCDEFGHIJ10. Trailing blanks are ignored, a name without a
// number stays as it is, and 123456789012 shows that the number may exceed a 32-bit integer.
TEST(X6NextDeviceName, TheTrailingNumberGoesUpByOne) {
  struct Case {
    const char* name;
    const char* next;
  } cases[] = {{"1K1", "1K2"},
               {"1K9", "1K10"},
               {"K", "K"},
               {"", ""},
               {"2K099", "2K100"},
               {"1K1   ", "1K2"},
               {"MOTOR-12", "MOTOR-13"},
               {"123456789012", "123456789013"},
               {"ABCDEFGHIJ99", "ABCDEFGHIJ10"}};
  for (const Case& c : cases) {
    // A value no case expects, so even the empty name must be written.
    std::string next = "?";
    Next_Device_Name(c.name, next);
    EXPECT_EQ(next, c.next) << c.name;
  }
}

class X6ContactInfo : public X6Schematic {};

// RELAYS still counts as a relay, but the shortened OPE is no contact. Symbols of code 998 or 994
// are neither, whatever their attribute says.
TEST_F(X6ContactInfo, ContactsAndRelaysAreKnownByTheirKindAttribute) {
  struct Case {
    const char* kind;
    int code;
    bool relay, contact;
  } cases[] = {{"OPEN", 1, false, true},     {"CLOSED", 1, false, true}, {"RELAY", 1, true, false},
               {"RELAYS", 1, true, false},   {"TERM", 1, false, false},  {"OPE", 1, false, false},
               {"RELAY", 998, false, false}, {"OPEN", 994, false, false}};
  for (const Case& c : cases) {
    const int n = placeSymbol(c.code, 10, 10);
    Put_NGA(yv::kSymbolClass, n, yv::schematic::kKindAttribute, c.kind,
            static_cast<int>(std::string(c.kind).size()));
    Put_NGA(yv::kSymbolClass, n, yv::schematic::kDeviceAttribute, "3K4", 3);
    int result = 7;
    std::string name = "?";
    Contact_Info(n, result, name);
    // A relay is reported as its own number negated, which cannot be mistaken for 1 or 0.
    const int expected = c.relay ? -n : c.contact ? 1 : 0;
    EXPECT_EQ(result, expected) << c.kind << " " << c.code;
    EXPECT_EQ(name, expected != 0 ? "3K4" : "") << c.kind << " " << c.code;
  }
}

}  // namespace x6xreftest
