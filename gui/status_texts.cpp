// The status line's texts as the display start-up and the engine's bridges
// set them: the information pane's captions and fields by field number.
#include "gui/bar_fields.h"
#include "gui/status_panes.h"
#include "gui/text_window.h"
#include "gui/toolkit_startup.h"

namespace {
constexpr int kReadyMessage = 2749;
// Field numbers of the engine's bridges.
constexpr int kStatusMessageField = 10, kLayerNameField = 15, kSymbolFileField = 20,
              kUnitField = 35, kScaleField = 90;
}  // namespace

void gxInitStatusTexts() {
  guiInitStatusLabels();
  guiSetStatusMessage(dlgMsgText(kReadyMessage));
}

void gxSetStatusField(int field, const char* text) {
  switch (field) {
    case kStatusMessageField: guiSetStatusMessage(text); break;
    case kLayerNameField: guiSetStatusField15(text); break;
    case kSymbolFileField: guiSetStatusField20(text); break;
    case kUnitField: guiSetUnitField(text); break;
    case kScaleField: guiSetScaleField(text); break;
    default: break;
  }
}

void gxShowMessageLineNow() {
  guiPaintStatusMessageNow();
  guiPaintTextWindowNow();
}
