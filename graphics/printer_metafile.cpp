// Metafile contexts: page recordings on the screen, written as enhanced
// metafiles when they are closed.
#include "graphics/printer_metafile.h"

#include <map>
#include <mutex>
#include <string>

#include "graphics/printer_device.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/dc.h"
#include "platform/print/enhanced_metafile.h"
#include "platform/print/page_recording.h"

namespace yv::printer {

namespace {

// Guards the list of open files; each function that touches the list takes this lock first.
std::mutex openMutex;
// The file each open metafile context is closed into.
std::map<std::uint32_t, std::string>& openFiles() {
  static std::map<std::uint32_t, std::string> files;
  return files;
}

// The file name of an open metafile context, taken off the list.
bool takeName(std::uint32_t dc, std::string& name) {
  // Finding and erasing happen under one lock, so of two callers closing the same context just one
  // gets the name.
  std::lock_guard lock(openMutex);
  const auto it = openFiles().find(dc);
  if (it == openFiles().end()) return false;
  name = it->second;
  openFiles().erase(it);
  return true;
}

}  // namespace

ScreenSize screenSize() {
  // A temporary context without a surface is enough to ask for the screen's measures, and it is
  // deleted before returning.
  const pl::Hdc screen = pl::createSurfaceDc(nullptr);
  ScreenSize s;
  s.widthMm = pl::getDeviceCaps(screen, pl::DeviceCap::HorzSize);
  s.heightMm = pl::getDeviceCaps(screen, pl::DeviceCap::VertSize);
  s.widthPixels = pl::getDeviceCaps(screen, pl::DeviceCap::HorzRes);
  s.heightPixels = pl::getDeviceCaps(screen, pl::DeviceCap::VertRes);
  pl::deleteDc(screen);
  return s;
}

std::uint32_t createMetafileDc(const std::string& name, const Frame& frame) {
  if (name.empty()) return 0;
  const pl::Rect f{frame.left, frame.top, frame.right, frame.bottom};
  const pl::Hdc dc = pl::print::createRecordingDc(0, &f);
  if (dc == 0) return 0;
  std::lock_guard lock(openMutex);
  // This entry is what marks the context as a metafile's; without it the document calls and
  // deleteDc would treat it as a printer's.
  openFiles()[dc] = name;
  return dc;
}

bool isMetafileDc(std::uint32_t dc) {
  std::lock_guard lock(openMutex);
  return dc != 0 && openFiles().count(dc) != 0;
}

bool closeMetafileDc(std::uint32_t dc, std::string& error) {
  std::string name;
  // The name is taken off the list first, so the context stops being a metafile's even if a later
  // step fails, and a second close is refused.
  if (!takeName(dc, name)) {
    error = "This device context is no metafile's.";
    return false;
  }
  const auto page = pl::print::closeRecordingDc(dc);
  if (!page) {
    error = "The metafile's recording was lost.";
    return false;
  }
  return pl::print::writeEnhancedMetafile(*page, name, error);
}

void dropMetafileDc(std::uint32_t dc) {
  std::string name;
  // The returned recording is discarded, which is what leaves the file unwritten. Other contexts
  // are ignored.
  if (takeName(dc, name)) pl::print::closeRecordingDc(dc);
}

}  // namespace yv::printer
