/*
 * Records one page by letting the caller's callback draw into a recording context, then replays
 * that recording scaled whenever the preview is painted. run_print_preview puts its state in a
 * local and publishes it through the file-wide pointer current, which both window procedures read.
 * It must therefore be set before the frame is created. The frame's create message records the
 * page and makes the child area that paints it. Destroying the frame posts the quit message that
 * ends the loop, after which the recording is released and the earlier pointer restored.
 */
#include "printlib/print_preview.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi/caps.h"
#include "platform/gdi/draw.h"
#include "platform/print/page_recording.h"
#include "platform/print/printer_dc.h"
#include "platform/window/cursor.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace yvdll {
namespace {

constexpr const char* kFrameClass = "Yorvane PrintPreview Window";
constexpr const char* kAreaClass = "WTL_PrintPreview";
constexpr const char* kFrameCaption = "Print Preview";
constexpr int kPageMargin = 10;
constexpr int kQuitCode = 1;

// The thread's message loop: idle handlers run once whenever the queue is
// empty and something other than mouse moves, paints and timers came since;
// message filters see each message before it is dispatched, the last
// registered first.
class Message_Loop {
 public:
  using Filter = std::function<bool(const pl::Message&)>;
  using Idle = std::function<void()>;
  void addFilter(Filter f) { filters_.push_back(std::move(f)); }
  void addIdleHandler(Idle h) { idle_.push_back(std::move(h)); }

  void run() {
    bool idleDue = true;
    pl::Message m;
    for (;;) {
      // Peeking with keep leaves the message in the queue, so the test only asks whether the queue
      // is empty. Once the idle handlers have run, getMessage waits for the next message.
      if (idleDue && !pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::keep)) {
        for (const Idle& h : idle_) h();
        idleDue = false;
      }
      if (!pl::getMessage(m)) break;
      bool taken = false;
      // The first filter that returns true stops the search, and the message is then neither
      // translated nor dispatched.
      for (auto f = filters_.rbegin(); f != filters_.rend() && !taken; ++f) taken = (*f)(m);
      if (!taken) {
        pl::translateMessage(m);
        pl::dispatchMessage(m);
      }
      // A taken message counts here too. Without the exceptions, a moving mouse or a running timer
      // would start the idle handlers again and again.
      if (!keepsIdle(m.id)) idleDue = true;
    }
  }

 private:
  static bool keepsIdle(std::uint32_t id) {
    return id == pl::msg::mouseMove || id == pl::msg::frameMouseMove || id == pl::msg::paint ||
           id == pl::msg::timer;
  }
  std::vector<Filter> filters_;
  std::vector<Idle> idle_;
};

// One preview: what the caller passed, the recorded page and the printer's
// physical offsets.
struct PrintPreviewFrame {
  void* printer = nullptr;
  void* deviceMode = nullptr;
  DrawPageCallback callback = nullptr;
  std::shared_ptr<const pl::print::PageRecording> page;
  int offsetX = 0, offsetY = 0;
  int pageShown = 0;
  // Set while the child window exists; layOut and the close handling test it before use.
  pl::Window area = pl::kNoWindow;
};

// The frame being built or shown (one preview at a time on the thread).
PrintPreviewFrame* current = nullptr;

// Page 0 recorded on a recording context whose reference is the printer's
// context for the caller's settings (the display when there is none).
void recordPage(PrintPreviewFrame& f) {
  const auto* printer = static_cast<const pl::print::Printer*>(f.printer);
  const auto* mode = static_cast<const pl::print::DeviceMode*>(f.deviceMode);
  // Without a printer the context is 0, so the recording gets no reference frame and both offsets
  // stay 0.
  const pl::Hdc printerDc = printer ? pl::print::createPrinterDc(printer->name, mode) : 0;
  const pl::Rect frame = pl::print::physicalFrame(printerDc);
  const pl::Hdc dc = pl::print::createRecordingDc(printerDc, printerDc ? &frame : nullptr);
  f.offsetX = printerDc ? pl::getDeviceCaps(printerDc, pl::DeviceCap::PhysicalOffsetX) : 0;
  f.offsetY = printerDc ? pl::getDeviceCaps(printerDc, pl::DeviceCap::PhysicalOffsetY) : 0;
  // Whatever the callback changes in the context's state is undone by the restores, innermost
  // first, before the recording is closed.
  const int outer = pl::saveDc(dc);
  const int inner = pl::saveDc(dc);
  // A missing callback records an empty page rather than calling nothing.
  if (f.callback) f.callback(reinterpret_cast<void*>(static_cast<std::uintptr_t>(dc)));
  pl::restoreDc(dc, inner);
  pl::restoreDc(dc, outer);
  f.page = pl::print::closeRecordingDc(dc);
  // The printer context is the recording's reference, so it is deleted only after the recording
  // has been closed.
  if (printerDc) pl::deleteDc(printerDc);
}

void paintArea(pl::Window w, const PrintPreviewFrame& f) {
  const pl::PaintInfo p = pl::beginPaint(w);
  const pl::Rect client = pl::clientRect(w);
  const pl::DeviceGeometry device = f.page ? f.page->device() : pl::DeviceGeometry{};
  const pl::Rect page = previewPageRect(client, device.width, device.height);
  // Only the part outside the page gets the shadow colour, so the page is not painted grey and
  // then white, which would flicker.
  pl::Region surround(client);
  surround = surround.subtract(pl::Region(page));
  for (const pl::Rect& r : surround.rects())
    pl::fillRect(p.dc, r, pl::getSysColourBrush(pl::SysColour::ButtonShadow));
  // The rectangle is empty when the area is too small or a device size is not positive, so the
  // divisions below never see a zero width or height.
  if (!page.empty()) {
    pl::fillRect(p.dc, page, pl::getStockObject(pl::StockObject::WhiteBrush));
    // The printer's unprintable margin is scaled like the page: an offset of 100 on a device 4000
    // wide, shown 400 wide, moves the drawing 10 pixels.
    const int dx = f.offsetX * page.width() / device.width;
    const int dy = f.offsetY * page.height() / device.height;
    // The drawing is shifted but keeps the full page size, so without the clip it would run over
    // the right and bottom edges. Restoring the context deselects the region before it is deleted.
    const pl::Hrgn clip = pl::createRectRgn(page.left, page.top, page.right, page.bottom);
    const int saved = pl::saveDc(p.dc);
    pl::selectObject(p.dc, clip);
    pl::print::playRecording(p.dc, *f.page, page.offset(dx, dy));
    pl::restoreDc(p.dc, saved);
    pl::deleteObject(clip);
  }
  pl::endPaint(w, p);
}

pl::LResult areaProc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  if (m == pl::msg::paint && current) {
    paintArea(w, *current);
    return 0;
  }
  if (m == pl::msg::eraseBackground) return 1;  // the paint covers everything
  return pl::defaultWindowProc(w, m, wp, lp);
}

void layOut(pl::Window frame, PrintPreviewFrame& f) {
  const pl::Rect c = pl::clientRect(frame);
  if (f.area != pl::kNoWindow) pl::moveWindow(f.area, 0, 0, c.width(), c.height());
}

pl::LResult frameProc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  PrintPreviewFrame* f = current;
  switch (m) {
    case pl::msg::create: {
      if (!f) return -1;
      // The page is recorded before the area window exists, so its first paint already finds the
      // recording.
      recordPage(*f);
      const pl::Rect c = pl::clientRect(w);
      pl::CreateParams area;
      area.className = kAreaClass;
      area.style = pl::ws::child | pl::ws::visible | pl::ws::clipSiblings | pl::ws::clipChildren;
      area.x = 0;
      area.y = 0;
      area.width = c.width();
      area.height = c.height();
      area.parent = w;
      f->area = pl::createWindow(area);
      layOut(w, *f);
      return 0;
    }
    case pl::msg::size:
      if (f && static_cast<int>(wp) != pl::sizekind::minimized) layOut(w, *f);
      return 0;
    case pl::msg::close:
      // The handle is cleared once the area is gone, so a later size message cannot move a
      // destroyed window.
      if (f && f->area != pl::kNoWindow) pl::destroyWindow(f->area);
      if (f) f->area = pl::kNoWindow;
      pl::destroyWindow(w);
      return 0;
    case pl::msg::destroy: pl::postQuitMessage(kQuitCode); return 0;
    default: return pl::defaultWindowProc(w, m, wp, lp);
  }
}

void registerClasses() {
  // The static initialiser runs once per process, so later previews reuse the registered classes.
  static const bool registered = [] {
    pl::WindowClass frame;
    frame.name = kFrameClass;
    frame.proc = frameProc;
    frame.background = pl::getSysColour(pl::SysColour::Window);
    frame.cursor = pl::standardCursor(pl::CursorKind::arrow);
    pl::registerClass(frame);
    pl::WindowClass area;
    area.name = kAreaClass;
    // A new size rescales the whole page, so any change of width or height must repaint the entire
    // area, not just the uncovered strip.
    area.style = pl::cs::horizontalRedraw | pl::cs::verticalRedraw;
    area.proc = areaProc;
    area.cursor = pl::standardCursor(pl::CursorKind::arrow);
    pl::registerClass(area);
    return true;
  }();
  (void)registered;
}

}  // namespace

pl::Rect previewPageRect(const pl::Rect& client, int deviceWidth, int deviceHeight) {
  const int w = std::max(0, client.width() - 2 * kPageMargin);
  const int h = std::max(0, client.height() - 2 * kPageMargin);
  if (w == 0 || h == 0 || deviceWidth <= 0 || deviceHeight <= 0) return {};
  // The full width is tried first, and the height limits the page only if that is too tall. A
  // client of 820 by 620 leaves 800 by 600; a 2100 by 2970 device would need a height of 1131, so
  // the page becomes 424 by 600 with its left edge at 10 + 376 / 2 = 198. The products are
  // computed in long long so that they do not overflow an int.
  const long long byWidth = static_cast<long long>(w) * deviceHeight / deviceWidth;
  int pw = w, ph = static_cast<int>(byWidth);
  if (byWidth > h) {
    ph = h;
    pw = static_cast<int>(static_cast<long long>(h) * deviceWidth / deviceHeight);
  }
  const int left = client.left + kPageMargin + (w - pw) / 2;
  const int top = client.top + kPageMargin + (h - ph) / 2;
  return {left, top, left + pw, top + ph};
}

void run_print_preview(void* printer, void* deviceMode, DrawPageCallback callback) {
  registerClasses();
  Message_Loop loop;
  PrintPreviewFrame frame;
  frame.printer = printer;
  frame.deviceMode = deviceMode;
  frame.callback = callback;
  // The earlier pointer is kept so that a preview started while another is open hands control back
  // to it.
  PrintPreviewFrame* outer = current;
  current = &frame;
  // The frame's filter passes messages through its accelerator table, which
  // is empty: it takes nothing. Its idle handler does nothing.
  loop.addFilter([](const pl::Message&) { return false; });
  loop.addIdleHandler([] {});
  pl::CreateParams p;
  p.className = kFrameClass;
  p.title = kFrameCaption;
  p.style = pl::ws::caption | pl::ws::systemMenu | pl::ws::sizingFrame | pl::ws::maximizeBox;
  p.parent = pl::activeWindow();
  const pl::Window w = pl::createWindow(p);
  if (w != pl::kNoWindow) {
    pl::showWindow(w, pl::sw::show);
    loop.run();
  }
  frame.page.reset();
  current = outer;
}

}  // namespace yvdll
