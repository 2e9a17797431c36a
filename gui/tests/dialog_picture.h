#pragma once
// A dialog drawn headless and compared with its reference picture; "" when
// they match (YV_UPDATE_REFERENCES=1 writes the reference anew).
#include <string>

#include "gui/dlg_table.h"
#include "gui/event_reader.h"
#include "gui/window_table.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace guitest {

inline std::string dialogPictureDifference(int row, const std::string& referencePng) {
  const pl::Window dialog{gxWindowHandle(dlgRowWindow(row))};
  for (pl::Window c : pl::childrenOf(dialog)) pl::updateWindow(c);
  pl::updateWindow(dialog);
  gxFlushMessages();
  return pl::test::differenceFromReference(pl::test::windowPixels(dialog), referencePng);
}

}  // namespace guitest
