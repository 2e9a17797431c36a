// Failure numbers and their texts.
#include <map>

#include "platform/dwgkit/dwgkit.h"
#include "platform/dwgkit/errors.h"

namespace pl {
namespace {

// Number and text change together in setError, so adErrorText can tell by the number whether the
// stored text belongs to it.
int lastNumber = AD_ERR_NONE;
std::string lastText;

// A local static is built at the first call, so a caller that runs during start-up still finds the
// table filled.
const std::map<int, const char*>& texts() {
  static const std::map<int, const char*> t = {
      {AD_ERR_NONE, "No error"},
      {AD_ERR_OPEN, "The file cannot be opened"},
      {AD_ERR_EMPTY, "The file is empty"},
      {AD_ERR_GROUP_CODE, "A group code was expected"},
      {AD_ERR_CUT, "The file ends inside a group"},
      {AD_ERR_VALUE, "A value does not fit its group code"},
      {AD_ERR_STRUCTURE, "The sections of the file are out of order"},
      {AD_ERR_NO_EOF, "The file ends before its end"},
      {AD_ERR_TOO_LARGE, "The file is too large"},
      {AD_ERR_NOT_DXF, "The file is no DXF file"},
      {AD_ERR_NOT_BUILT, "Drawings cannot be written yet"},
      {AD_ERR_BAD_ARGUMENT, "No drawing, list or blob was given"},
      {AD_ERR_DUPLICATE, "The table holds a record of that name already"},
      {AD_ERR_NO_RECORD, "No record of that handle"},
      {AD_ERR_WRITE, "The file cannot be written"},
      {AD_ERR_DWG, "DWG cannot be written"},
      {AD_ERR_RELEASE, "The kit does not write that release"},
  };
  return t;
}

}  // namespace

namespace dwgkit {

void setError(int number, const std::string& text) {
  lastNumber = number;
  lastText = text;
}

// The empty text sends adErrorText to the table, which gives "No error".
void clearError() { setError(AD_ERR_NONE, ""); }

}  // namespace dwgkit

int adLastError() { return lastNumber; }

const char* adErrorText(int n) {
  if (n == lastNumber && !lastText.empty()) return lastText.c_str();
  const auto it = texts().find(n);
  return it != texts().end() ? it->second : "Unknown error";
}

}  // namespace pl
