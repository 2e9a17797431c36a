#include "files/print_file_page.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "base/box_styles.h"
#include "base/fixed_text.h"
#include "base/system_hooks.h"
#include "console/message_box_texts.h"
#include "base/tracing.h"
#include "files/print_command.h"
#include "graphics/printer_device.h"
#include "graphics/screen_page_device.h"
#include "output/file_page_print.h"
#include "output/print_job_state.h"

namespace {

constexpr std::size_t kNameLimit = 259;
constexpr int kEmfUnwritten = 4332;  // and 4333, its caption
// The longest side a file page may have in pixels: beyond it the page
// cannot be laid out in the print job's integer pixels.
constexpr double kLongestSide = 1000000.0;

double fromHalves(const std::int32_t* halves) {
  if (halves == nullptr) return 0.0;
  const std::uint64_t bits =
      static_cast<std::uint32_t>(halves[0]) |
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(halves[1])) << 32);
  double value = 0.0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// A page the print job can lay out: a resolution, lengths that are numbers
// and not negative, margins that leave a printable area, and a size in
// pixels the job's integers hold.
bool pageLaidOut(int dpi, double width, double height, double left, double top, double right,
                 double bottom) {
  if (dpi < 1) return false;
  for (const double v : {width, height, left, top, right, bottom})
    if (!std::isfinite(v) || v < 0.0) return false;
  if (width / 25.4 * dpi > kLongestSide || height / 25.4 * dpi > kLongestSide) return false;
  // (the file page's resolution is stored first: the pixels are counted in it)
  return mm_to_print_pixels(width - left - right) >= 1 &&
         mm_to_print_pixels(height - top - bottom) >= 1;
}

// The page drawn through the plot item onto dc, which stands in for the
// printer's context meanwhile.
void drawPageOn(std::uint32_t dc) {
  Print_Job_State_Record& s = Print_Job_State;
  const std::uint32_t printerDc = s.printerDc;
  s.printerDc = dc;
  Print_Draw_Page();
  s.printerDc = printerDc;
}

// The metafile page could not be made or written: said once, with the
// reason in the trace, instead of reporting a page that is not there.
void emfUnwritten(const std::string& why) {
  ctracePrintf("print_page_to_file: %s: %s\n", print_file_name().c_str(), why.c_str());
  yv::above::showBox(Message_Text_String(kEmfUnwritten), Message_Caption_String(kEmfUnwritten + 1),
                     yv::box::Ok | yv::box::IconStop);
}

}  // namespace

void set_print_file_page(const std::string& name, int& status, int dpi, double width, double height,
                         double left, double top, double right, double bottom) {
  store_file_page(dpi, width, height, left, top, right, bottom);
  status = 1;
  if (!pageLaidOut(dpi, width, height, left, top, right, bottom)) {
    ctracePrintf("set_print_file_page: no page of %d dpi, %g x %g mm less its margins\n", dpi,
                 width, height);
    return;
  }
  set_print_to_file(name, status);
  if (status != 0) return;
  int sameSetup = 0;
  print_command(sameSetup);
}

void set_print_file_page_f(const char* name, int length, int& status, int& dpi,
                           const std::int32_t* width, const std::int32_t* height,
                           const std::int32_t* left, const std::int32_t* top,
                           const std::int32_t* right, const std::int32_t* bottom) {
  const std::size_t used =
      name == nullptr ? 0 : std::min(static_cast<std::size_t>(std::max(length, 0)), kNameLimit);
  const std::string file =
      yv::usedTextBeforeNul(std::string_view(name == nullptr ? "" : name, used));
  set_print_file_page(file, status, dpi, fromHalves(width), fromHalves(height), fromHalves(left),
                      fromHalves(top), fromHalves(right), fromHalves(bottom));
}

void print_page_to_file() {
  if (Print_Job_State.svgRequested != 0) {
    // The SVG page: the device primitives write their elements into the
    // SVG stream; the context only stands in for the printer's.
    const std::uint32_t dc = yv::printer::createScreenPageDc();
    drawPageOn(dc);
    yv::printer::deleteScreenPageDc(dc);
    return;
  }
  // The EMF page: a metafile on the screen, framed in 0.01 mm from the
  // screen's size and resolution, closed into the file after the page.
  const yv::printer::ScreenSize screen = yv::printer::screenSize();
  const Metafile_Frame f =
      metafile_frame(screen.widthMm, screen.heightMm, screen.widthPixels, screen.heightPixels);
  const std::uint32_t dc =
      yv::printer::createMetafileDc(print_file_name(), {f.left, f.top, f.right, f.bottom});
  if (dc == 0) {
    emfUnwritten("no metafile context");
    return;
  }
  drawPageOn(dc);
  std::string error;
  if (!yv::printer::closeMetafileDc(dc, error)) emfUnwritten(error);
}
