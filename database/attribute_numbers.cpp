#include "database/attribute_numbers.h"

#include <string>

#include "attributes/attribute_display.h"
#include "attributes/nga.h"
#include "console/conversions.h"

namespace {
constexpr int kNumberChars = 20;
constexpr int kChooseAttribute = -1;
}  // namespace

bool Attribute_Number(int cls, int n, int attr, double& value) {
  std::string text;
  int length = 0;
  Get_NGA(cls, n, attr, text, length);
  if (length <= 0) return false;
  std::string head = text.substr(0, static_cast<std::size_t>(kNumberChars));
  const auto first = head.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  head = head.substr(first, head.find_last_not_of(' ') - first + 1);
  int status = 0;
  Parse_Real_Checked(head, value, status);
  return status == 0;
}

// The attribute picked from the control file's list; 0 when none was picked
// or the file cannot be read.
int Choose_Attribute() {
  int word = 0;
  Attach_NGA_Command(kChooseAttribute, word);
  return word > 0 ? word : 0;
}
