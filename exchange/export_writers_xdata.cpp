// Extended data: the program's attributes, "name=value", under the
// registered application of the export, attached to the next entity.
#include "exchange/export_setup.h"
#include "exchange/export_writer_state.h"
#include "exchange/export_writers.h"
#include "shell/text_slots.h"

namespace {

bool put(adBlob blob, int code, const std::string& text, std::int64_t integer = 0) {
  const adGroup item{code, text, 0, integer};
  return adBlobPutXdataItem(blob, &item);
}

}  // namespace

void wdwg_pending_attr(int n) {
  if (n < 1 || n > kPendingXdataTexts) return;
  std::string text = yv::textSlot(1) + "=" + yv::textSlot(2);
  if (text.size() > kPendingXdataLength) text.resize(kPendingXdataLength);
  Pending_Xdata.text[n - 1] = text;
  Pending_Xdata.count = n;
}

void wdwg_xdata(adenhd& header, adEntityRecord& /*record*/) {
  const int count = Pending_Xdata.count;
  if (count <= 0) return;
  Pending_Xdata.count = 0;
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  if (!dwg) return;
  const adBlob blob = adBlobCreate(dwg);
  if (!blob) return;
  bool written = adBlobOpenWrite(blob);
  // An application named by its handle: the text stays empty.
  written = written && put(blob, 1001, "", static_cast<std::int64_t>(Export_Setup_State.regapp));
  written = written && put(blob, 1002, "{");
  for (int i = 0; i < count && written; ++i) written = put(blob, 1000, Pending_Xdata.text[i]);
  written = written && put(blob, 1002, "}");
  adBlobCloseWrite(blob);
  if (!written) {
    adBlobFree(blob);
    return;
  }
  header.xdatablob = blob;
}
