/*
 * A frame window with a toolbar shows the printed page and sends the toolbar's commands on to the
 * output panel. The page is drawn once into a recording, and each paint replays that onto a white
 * sheet scaled to the window. The window procedures are plain functions, so they reach the object
 * through the pointer current, which create sets and the destructor clears. The order is render,
 * create, run: create already draws the page through the renderer, and run pumps messages until
 * the frame is destroyed.
 */
#include "panel/preview_frame.h"

#include <algorithm>

#include "panel/output_panel.h"
#include "panel/page_recording.h"
#include "platform/controls/controls.h"
#include "platform/controls/image_list.h"
#include "platform/controls/rebar.h"
#include "platform/controls/toolbar.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/objects.h"
#include "platform/print/printer_dc.h"
#include "platform/window/cursor.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace panelos {
namespace {

constexpr const char* kFrameClass = "Panelos PreviewFrame";
constexpr const char* kPreviewClass = "Panelos PreviewPage";
constexpr int kToolbarId = 129;
// Client pixels kept free on each side of the sheet.
constexpr int kPageMargin = 10;
constexpr int kImageSize = 16;

// The frame being shown (one preview at a time on the viewer's thread).
CPanelPreviewFrame* current = nullptr;

// The toolbar's pictures, 16 x 16 each on a grey that is left transparent:
// Print Setup (a sheet with its margins), Print (a printer), two unused
// ones (a magnifier with plus and minus) and Close (a cross).
constexpr pl::Pixel kTransparent = 0xC0C0C0;
constexpr int kImageCount = 5;
// '#' takes the picture's own ink, '.' a grey and 'o' a green; blanks keep the transparent colour.
// Rows must be 16 characters long, as toolbarImages reads them by index.
constexpr const char* kPictures[kImageCount][kImageSize] = {
    {"                ", "   ########     ", "   #      ##    ", "   # .... # #   ",
     "   # .  . ####  ", "   # .  .    #  ", "   # .  .    #  ", "   # .  .    #  ",
     "   # .  .    #  ", "   # .  .    #  ", "   # ......  #  ", "   #         #  ",
     "   #         #  ", "   ###########  ", "                ", "                "},
    {"                ", "     ######     ", "     #    #     ", "     #    #     ",
     "  ############  ", " #............# ", " #............# ", " #.........oo.# ",
     " #............# ", " ############## ", "   #        #   ", "   # ...... #   ",
     "   #        #   ", "   ##########   ", "                ", "                "},
    {"                ", "    #####       ", "   #     #      ", "  #   #   #     ",
     "  #   #   #     ", "  # ##### #     ", "  #   #   #     ", "  #   #   #     ",
     "   #     #      ", "    ######      ", "         ##     ", "          ##    ",
     "           ##   ", "            ##  ", "                ", "                "},
    {"                ", "    #####       ", "   #     #      ", "  #       #     ",
     "  #       #     ", "  # ##### #     ", "  #       #     ", "  #       #     ",
     "   #     #      ", "    ######      ", "         ##     ", "          ##    ",
     "           ##   ", "            ##  ", "                ", "                "},
    {"                ", "                ", "  ##        ##  ", "   ##      ##   ",
     "    ##    ##    ", "     ##  ##     ", "      ####      ", "       ##       ",
     "      ####      ", "     ##  ##     ", "    ##    ##    ", "   ##      ##   ",
     "  ##        ##  ", "                ", "                ", "                "},
};

pl::ImageList toolbarImages() {
  pl::Surface strip(kImageSize * kImageCount, kImageSize, kTransparent);
  const pl::Pixel ink[kImageCount] = {0x000000, 0x000000, 0x000080, 0x000080, 0x800000};
  for (int i = 0; i < kImageCount; ++i)
    for (int y = 0; y < kImageSize; ++y)
      for (int x = 0; x < kImageSize; ++x) {
        // Picture i starts at strip column i * 16: the printer's first 'o', in row 7 at x 11,
        // lands at column 27.
        const char c = kPictures[i][y][x];
        if (c == '#') strip.setPixel(i * kImageSize + x, y, ink[i]);
        if (c == '.') strip.setPixel(i * kImageSize + x, y, 0x808080);
        if (c == 'o') strip.setPixel(i * kImageSize + x, y, 0x00C000);
      }
  const pl::ImageList list = pl::createImageList(kImageSize, kImageSize);
  const pl::Hbitmap bitmap = pl::bitmapFromSurface(std::make_shared<pl::Surface>(strip));
  pl::addImages(list, bitmap, kTransparent);
  // The bitmap only carries the pictures into the list and is deleted here. The list itself passes
  // to the caller, and the frame's destructor destroys it.
  pl::deleteObject(bitmap);
  return list;
}

pl::LResult frameProcedure(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  // Without a current frame, messages get the default handling, so a late one cannot reach an
  // object that has gone.
  if (current != nullptr) return current->frameProc(w, m, wp, lp);
  return pl::defaultWindowProc(w, m, wp, lp);
}

pl::LResult previewProcedure(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  if (m == pl::msg::paint && current != nullptr) {
    current->paintPreview(w);
    return 0;
  }
  if (m == pl::msg::eraseBackground) return 1;  // the paint covers everything
  return pl::defaultWindowProc(w, m, wp, lp);
}

// The classes live as long as a preview: the library is unloaded after
// each panel, and a class must not outlive its procedure.
void registerClasses() {
  pl::WindowClass frame;
  frame.name = kFrameClass;
  frame.proc = frameProcedure;
  frame.background = pl::getSysColour(pl::SysColour::ButtonFace);
  frame.cursor = pl::standardCursor(pl::CursorKind::arrow);
  pl::registerClass(frame);
  pl::WindowClass page;
  page.name = kPreviewClass;
  // The sheet is scaled and centred in the client area, so a change of either dimension moves all
  // of it and the whole window must be repainted.
  page.style = pl::cs::horizontalRedraw | pl::cs::verticalRedraw;
  page.proc = previewProcedure;
  page.cursor = pl::standardCursor(pl::CursorKind::arrow);
  pl::registerClass(page);
}

void unregisterClasses() {
  pl::unregisterClass(kFrameClass);
  pl::unregisterClass(kPreviewClass);
}

}  // namespace

CPanelPreviewFrame::~CPanelPreviewFrame() {
  // The frame goes first, while current still leads its messages to frameProc, and its child
  // windows go with it. Only then can the image list used by the toolbar be destroyed and the
  // window classes be unregistered.
  if (pl::isWindow(frame_)) pl::destroyWindow(frame_);
  if (images_ != 0) pl::destroyImageList(images_);
  // An object whose create was refused because another preview is up must leave that preview's
  // pointer and classes alone.
  if (current == this) {
    current = nullptr;
    unregisterClasses();
  }
  renderer_.release();
}

bool CPanelPreviewFrame::render(pl::Window progressBar) {
  const vz::IntPair size = renderer_.fitSize(true, 0, 0);
  return renderer_.render(size.x, size.y, progressBar, nullptr);
}

bool CPanelPreviewFrame::create(pl::Window owner) {
  if (current != nullptr) return false;
  // Set before the window is made, because createWindow already sends messages that frameProc
  // should get. If the window cannot be made, current stays set until the destructor clears it and
  // unregisters the classes.
  current = this;
  registerClasses();
  pl::CreateParams p;
  p.className = kFrameClass;
  p.title = kPreviewTitle;
  p.style = pl::ws::caption | pl::ws::systemMenu | pl::ws::sizingFrame | pl::ws::maximizeBox;
  p.parent = owner;
  frame_ = pl::createWindow(p);
  if (frame_ == pl::kNoWindow) return false;
  // layOut comes last because it needs the bar's height and gives the preview window its real
  // size.
  makeBars();
  setUpPreview();
  layOut();
  return true;
}

void CPanelPreviewFrame::makeBars() {
  pl::CreateParams r;
  r.className = pl::controlClass::rebar;
  r.parent = frame_;
  // noParentAlign here, and noResize on the toolbar, keep the bars from placing themselves; layOut
  // sets the rebar's position and size.
  r.style = pl::ws::child | pl::ws::visible | pl::ws::clipSiblings | pl::ws::clipChildren |
            pl::rbs::variableHeight | pl::rbs::bandBorders | pl::ccs::noDivider |
            pl::ccs::noParentAlign;
  r.width = pl::clientRect(frame_).width();
  rebar_ = pl::createWindow(r);
  pl::CreateParams t;
  t.className = pl::controlClass::toolbar;
  t.parent = rebar_;
  t.id = kToolbarId;
  t.style = pl::ws::child | pl::ws::visible | pl::tbstyle::flat | pl::ccs::noDivider |
            pl::ccs::noParentAlign | pl::ccs::noResize;
  // Room for the seven entries at 32 pixels each and 16 to spare: 240 in all.
  t.width = 7 * 32 + 16;
  t.height = 30;
  toolbar_ = pl::createWindow(t);
  images_ = toolbarImages();
  pl::sendMessage(toolbar_, pl::tbm2::setImageList, 0, static_cast<pl::LParam>(images_));
  pl::sendMessage(toolbar_, pl::tbm2::setButtonSize, 0, pl::makeLParam(32, 24));
  struct Entry {
    int image, command;
  };
  // An image of -1 makes a separator, which has no command.
  const Entry entries[] = {
      {0, kPreviewPrintSetup}, {1, kPreviewPrint}, {-1, 0}, {2, 2022}, {3, 2023}, {-1, 0},
      {4, kPreviewClose}};
  std::vector<pl::ToolbarButton> buttons;
  for (const Entry& e : entries) {
    pl::ToolbarButton b;
    b.image = e.image;
    b.command = e.command;
    b.style = e.image < 0 ? pl::btns::separator : pl::btns::button;
    buttons.push_back(b);
  }
  // The message passes a bare pointer, which is sound because sendMessage returns only after the
  // toolbar has handled it; a posted message would find the vector gone.
  pl::sendMessage(toolbar_, pl::tbm2::addButtons, buttons.size(),
                  reinterpret_cast<pl::LParam>(buttons.data()));
  pl::RebarBand band;
  band.child = toolbar_;
  band.id = kToolbarId;
  band.style = pl::rbbs::childEdge | pl::rbbs::noGripper;
  // Index -1 appends the band at the end.
  pl::sendMessage(rebar_, pl::rbm::insertBand, static_cast<pl::WParam>(-1),
                  reinterpret_cast<pl::LParam>(&band));
}

// The page number is ignored: the same picture is drawn for any page. draw receives the edges of
// the rectangle inside the margins, not its width and height.
bool CPanelPreviewFrame::printPage(int, pl::Hdc dc) {
  const PageRect& page = panel_.pageRect();
  return renderer_.draw(dc, page.left, page.top, page.right, page.bottom);
}

void CPanelPreviewFrame::setUpPreview() {
  // The page is drawn once for the printer and page chosen now, and played
  // at whatever size the preview has.
  const pl::Hdc printerDc = panel_.createPageDc();
  // Without a printer context, or when drawing fails, page_ is null and the preview shows an empty
  // white sheet. The context is needed only while recording and is deleted right after.
  page_ = recordPage(printerDc, [this](pl::Hdc dc) { return printPage(0, dc); });
  if (printerDc != 0) pl::deleteDc(printerDc);
  pl::CreateParams p;
  p.className = kPreviewClass;
  p.parent = frame_;
  p.id = kPreviewPageId;
  p.style = pl::ws::child | pl::ws::visible | pl::ws::clipSiblings;
  p.x = p.y = 0;
  // A placeholder size: whoever calls this must call layOut next.
  p.width = p.height = 1;
  preview_ = pl::createWindow(p);
}

void CPanelPreviewFrame::layOut() {
  // Size messages can arrive while createWindow is still running and frame_ is not yet assigned;
  // they are passed over here.
  if (!pl::isWindow(frame_)) return;
  const pl::Rect c = pl::clientRect(frame_);
  int top = 0;
  if (pl::isWindow(rebar_)) {
    // barHeight leaves out the rebar's own border, so that is measured and added. With a bar of 34
    // and a border of 2, the preview starts at 36 and gets 564 of a client height of 600.
    const int border = pl::windowRect(rebar_).height() - pl::clientRect(rebar_).height();
    top = static_cast<int>(pl::sendMessage(rebar_, pl::rbm::barHeight, 0, 0)) + border;
    pl::moveWindow(rebar_, 0, 0, c.width(), top);
  }
  if (pl::isWindow(preview_))
    pl::moveWindow(preview_, 0, top, c.width(), std::max(0, c.height() - top));
}

pl::Rect CPanelPreviewFrame::sheetRect(const pl::Rect& client) const {
  const pl::DeviceGeometry& sheet = panel_.pageGeometry();
  const int w = std::max(0, client.width() - 2 * kPageMargin);
  const int h = std::max(0, client.height() - 2 * kPageMargin);
  // No room between the margins, or a sheet without a size, gives an empty rectangle; this also
  // keeps the divisions below from dividing by zero.
  if (w == 0 || h == 0 || sheet.physicalWidth <= 0 || sheet.physicalHeight <= 0) return {};
  // The full width is tried first, and the height sets the scale if that comes out too tall. A
  // 2100 x 2970 sheet in a 620 x 420 client has 600 x 400 to fill: 848 is too high, so it becomes
  // 282 x 400 with its left edge at 10 + 318 / 2 = 169.
  long long pw = w, ph = static_cast<long long>(w) * sheet.physicalHeight / sheet.physicalWidth;
  if (ph > h) {
    ph = h;
    pw = static_cast<long long>(h) * sheet.physicalWidth / sheet.physicalHeight;
  }
  const int left = client.left + kPageMargin + (w - static_cast<int>(pw)) / 2;
  const int top = client.top + kPageMargin + (h - static_cast<int>(ph)) / 2;
  return {left, top, left + static_cast<int>(pw), top + static_cast<int>(ph)};
}

void CPanelPreviewFrame::paintPreview(pl::Window w) {
  const pl::PaintInfo p = pl::beginPaint(w);
  const pl::Rect client = pl::clientRect(w);
  const pl::Rect sheet = sheetRect(client);
  pl::Region surround(client);
  // Taking the sheet out of the surround means the grey is never painted under the white, which
  // would flicker on each repaint. With an empty sheet the grey covers the whole client area.
  surround = surround.subtract(pl::Region(sheet));
  for (const pl::Rect& r : surround.rects())
    pl::fillRect(p.dc, r, pl::getSysColourBrush(pl::SysColour::ButtonShadow));
  if (!sheet.empty()) {
    pl::fillRect(p.dc, sheet, pl::getStockObject(pl::StockObject::WhiteBrush));
    if (page_) playPageOnSheet(p.dc, *page_, sheet);
  }
  pl::endPaint(w, p);
}

pl::LResult CPanelPreviewFrame::frameProc(pl::Window w, std::uint32_t m, pl::WParam wp,
                                          pl::LParam lp) {
  switch (m) {
    case pl::msg::size:
      // A minimised frame has no useful client area, so the last layout is kept until it is
      // restored.
      if (static_cast<int>(wp) != pl::sizekind::minimized) layOut();
      return 0;
    case pl::msg::command:
      switch (pl::loWord(wp)) {
        case kPreviewPrintSetup:
          // The page anew for the printer, paper and margins now chosen.
          panel_.printSetup(panel_.window());
          // The old preview window and recording are replaced whatever printSetup did, even when
          // nothing was changed. setUpPreview overwrites preview_, so the old window must be
          // destroyed before it.
          if (pl::isWindow(preview_)) pl::destroyWindow(preview_);
          setUpPreview();
          layOut();
          return 0;
        case kPreviewPrint: panel_.print(panel_.window()); return 0;
        case kPreviewClose:
          if (pl::isWindow(preview_)) pl::destroyWindow(preview_);
          preview_ = pl::kNoWindow;
          // Posted rather than sent, so that this command has returned through the toolbar's own
          // code before the frame and its children are destroyed.
          pl::postMessage(w, pl::msg::close, 0, 0);
          return 0;
        default: return pl::defaultWindowProc(w, m, wp, lp);
      }
    case pl::msg::close: pl::destroyWindow(w); return 0;
    case pl::msg::destroy:
      // Clearing frame_ keeps the destructor and layOut from using a dead window, and the quit
      // message ends the loop in run.
      frame_ = pl::kNoWindow;
      pl::postQuitMessage(0);
      return 0;
    default: return pl::defaultWindowProc(w, m, wp, lp);
  }
}

void CPanelPreviewFrame::run() {
  // After a failed create there is no frame and so nothing that would post the quit message; the
  // loop would wait for it forever.
  if (!pl::isWindow(frame_)) return;
  pl::showWindow(frame_, pl::sw::show);
  pl::Message m;
  while (pl::getMessage(m)) {
    pl::translateMessage(m);
    pl::dispatchMessage(m);
  }
}

}  // namespace panelos
