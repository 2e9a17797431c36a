/*
 * Turns the kit's error codes into message boxes or text lines and tells the caller whether to
 * retry. When the import has to end, that is kept in one flag, which outlives the callback and is
 * handed over once by dwg_kit_import_ended.
 */
#include <string>

#include "base/engine_reset.h"
#include "base/system_hooks.h"
#include "base/tracing.h"
#include "base/text_window.h"
#include "exchange/catalogue_format.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/dwg_messages.h"

namespace {

constexpr int kReadFailedCode = 1;
constexpr int kNoBuffersCode = 2;
constexpr int kReadFailedMessage = 3086;
constexpr int kFatalCaption = 2669;
constexpr int kNoBuffersMessage = 3136;
constexpr int kKitErrorMessage = 3139;
constexpr int kImportEndedMessage = 2421;

bool g_importEnded = false;
YV_ENGINE_RESET_HOOK([] { g_importEnded = false; });

// The kit's error number and text filled into message n after the code.
std::string errorReport(int n, int code) {
  // Read once, so that the number and the text in the report belong to the same error.
  const int error = adLastError();
  return yv::formatCatalogue(dwg_msg_text(n),
                             {code, static_cast<short>(error), adErrorText(error)});
}

// A fatal file error ends the import in hand, not the program: the drawing
// and the session stay as they were.
int endImport() {
  g_importEnded = true;
  dwg_msg_line(kImportEndedMessage);
  return 1;
}

}  // namespace

int dwg_kit_io_error(int code) {
  if (code == kReadFailedCode) {
    const int answer =
        yv::above::showBox(dwg_msg_text(kReadFailedMessage), dwg_msg_text(kFatalCaption),
                           yv::box::YesNo | yv::box::IconExclamation | yv::box::DefaultButton2);
    // Yes gives 0, on which fillBlock reads the block again. The second button is the default, so
    // just confirming the box ends the import.
    return answer == yv::answer::Yes ? 0 : endImport();
  }
  if (code == kNoBuffersCode) {
    yv::above::showBox(errorReport(kNoBuffersMessage, code), dwg_msg_text(kFatalCaption),
                       yv::box::Ok | yv::box::IconExclamation);
    // There is no choice to retry here: the box has only OK, and the import ends after it.
    return endImport();
  }
  return 0;
}

int dwg_kit_error(int code) {
  // Built before the code is tested because the trace below needs it too: a code of -1 writes
  // nothing to the text window but is still traced.
  const std::string text = errorReport(kKitErrorMessage, code);
  if (code >= 0) Write_Text_Window_Line(text, static_cast<int>(text.size()));
  ctracePrintf("i==%d\n", code);
  ctracePrintf("ad_error\n%s\n", text.c_str());
  return 0;
}

int dwg_kit_errno() { return adLastError(); }

bool dwg_kit_import_ended() {
  // The flag is copied before it is cleared, so a second call gives false until another fatal
  // error sets it.
  const bool ended = g_importEnded;
  g_importEnded = false;
  return ended;
}
