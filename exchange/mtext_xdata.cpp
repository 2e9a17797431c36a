// The line spacing that R14 drawings keep in an MTEXT's extended data of
// the application "ACAD", between "MTEXTBEGIN" and "MTEXTEND".
#include <string>

#include "base/text_case.h"
#include "exchange/import_item_state.h"
#include "exchange/mtext_layout.h"

namespace {

constexpr int kApplication = 1001;
constexpr int kString = 1000;
constexpr int kSpacingFactorCode = 44;
constexpr int kSpacingStyleCode = 73;

bool isInteger(int code) { return code == 1070 || code == 1071; }
bool isReal(int code) { return code >= 1040 && code <= 1042; }

}  // namespace

// Walks the entity's extended data once as a small state machine. Both outputs keep the caller's
// values unless a matching pair turns up, and a later pair overwrites an earlier one.
void rdwg_mtext_xdata(double& spacingFactor, int& spacingStyle) {
  adDrawing* dwg = rdwg_drawing();
  const adenhd* h = rdwg_entity_header();
  if (!dwg || !h || !h->xdata) return;
  const adBlob blob = adBlobOpenRead(dwg, h);
  if (blob == 0) return;
  bool acad = false, inside = false;
  int expecting = 0;  // the code whose value comes next
  adGroup item;
  while (adBlobGetXdataItem(blob, &item)) {
    // A 1001 item starts an application's section, so the begin mark must be met again before
    // values count.
    if (item.code == kApplication) {
      acad = yv::sameIgnoringCase(item.text, "ACAD");
      inside = false;
      expecting = 0;
      continue;
    }
    if (!acad) continue;
    if (item.code == kString) {
      if (item.text == "MTEXTBEGIN") inside = true;
      if (item.text == "MTEXTEND") inside = false;
      expecting = 0;
      continue;
    }
    if (!inside) continue;
    // Values come as pairs, an integer item naming the code and then the value: 1070/44 followed
    // by 1040/1.5 sets spacingFactor to 1.5. The awaited value is tested before a new code, so an
    // integer that answers 73 is taken as the style whatever its number.
    if (expecting == kSpacingFactorCode && isReal(item.code)) {
      spacingFactor = item.real;
      expecting = 0;
    } else if (expecting == kSpacingStyleCode && isInteger(item.code)) {
      spacingStyle = static_cast<int>(item.integer);
      expecting = 0;
    } else if (isInteger(item.code) &&
               (item.integer == kSpacingFactorCode || item.integer == kSpacingStyleCode)) {
      expecting = static_cast<int>(item.integer);
    } else {
      expecting = 0;
    }
  }
  adBlobFree(blob);
}
