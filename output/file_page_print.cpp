// Print to a file: the request, the file page's geometry, the SVG
// document's frame and its image elements.
#include "output/file_page_print.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "base/box_styles.h"
#include "base/host_path.h"
#include "base/system_hooks.h"
#include "base/tracing.h"
#include "console/message_box_texts.h"
#include "graphics/device_records.h"
#include "graphics/device_svg.h"
#include "output/file_uri.h"
#include "output/print_job_state.h"
#include "output/svg_output.h"
#include "shell/text_slots.h"

namespace {

constexpr int kSvgUnopened = 4330;  // and 4331, its caption
constexpr int kPictureSlot = 1;

Print_Job_State_Record& job() { return Print_Job_State; }

// The six lines of the SVG document's head; the fourth takes the page's
// width and height in file pixels.
constexpr const char* kHead[] = {
    "<?xml version=\"1.0\" standalone=\"no\"?>\n",
    "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"\n",
    "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n",
    "<svg width=\"%dpx\" height=\"%dpx\" version=\"1.1\"\n",
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\"\n",
    "xmlns=\"http://www.w3.org/2000/svg\">\n",
};

// If the absolute path cannot be formed, the host path is used as it is. The normalising works on
// the text alone, so the file need not exist.
std::string absoluteHostPath(const std::string& name) {
  std::error_code error;
  const std::filesystem::path host = yv::hostFileName(name);
  const std::filesystem::path absolute = std::filesystem::absolute(host, error);
  return (error ? host : absolute).lexically_normal().string();
}

}  // namespace

// During a multi-page job the request is ignored, yet status stays 0. An empty name skips the
// trial opening and still turns printing to a file on.
void set_print_to_file(const std::string& name, int& status) {
  Print_Job_State_Record& s = job();
  status = 0;
  if (s.multiPage != 0) return;
  if (!name.empty()) {
    // Opening for writing proves that the name is usable, but it also creates the file or empties
    // an existing one.
    std::FILE* file = std::fopen(yv::hostFileName(name).c_str(), "wb");
    if (file == nullptr) {
      status = 1;
      return;
    }
    std::fclose(file);
  }
  s.printToFile = 1;
  s.printFileName = name;
}

void set_svg_output() { job().svgRequested = 1; }

void clear_print_to_file() {
  Print_Job_State_Record& s = job();
  if (s.printToFile == 0) return;
  s.printToFile = 0;
  s.svgRequested = 0;
  s.svgActive = 0;
  s.printFileName.clear();
}

int svg_output_active() { return job().svgActive; }

std::string print_file_name() { return job().printFileName; }

// Lengths are in millimetres. The resolution stored here feeds mm_to_print_pixels, so this has to
// run before any pixel size is worked out.
void store_file_page(int dpi, double width, double height, double left, double top, double right,
                     double bottom) {
  Print_Job_State_Record& s = job();
  s.fileDpi = dpi;
  s.fileWidth = width;
  s.fileHeight = height;
  s.fileLeft = left;
  s.fileTop = top;
  s.fileRight = right;
  s.fileBottom = bottom;
}

// Adds a half and cuts toward zero: 210 mm at 300 dpi is 2480.31 pixels, which gives 2480.
int mm_to_print_pixels(double mm) {
  return static_cast<int>(std::trunc(mm / 25.4 * job().fileDpi + 0.5));
}

void svg_begin(int& status) {
  Print_Job_State_Record& s = job();
  status = 0;
  std::FILE* out = std::fopen(yv::hostFileName(s.printFileName).c_str(), "wb");
  if (out == nullptr) {
    status = 1;
    return;
  }
  // Every line gets both sizes; only the fourth has places for them, and fprintf ignores surplus
  // arguments.
  for (const char* line : kHead)
    std::fprintf(out, line, mm_to_print_pixels(s.fileWidth), mm_to_print_pixels(s.fileHeight));
  Svg_Output.stream = out;
  Svg_Output.on = 1;
  yv::device::beginSvgDocument();
  s.svgActive = 1;
}

// Works without an open stream too, as after a failed svg_begin: nothing is written and only the
// state is cleared. Clearing the record also makes later svg_image calls return at once.
void svg_end() {
  Print_Job_State_Record& s = job();
  if (Svg_Output.stream != nullptr) {
    // A clip group still open is closed first: the document stays well formed.
    yv::device::writeSvgClipEnd();
    std::fputs("</svg>", Svg_Output.stream);
    std::fclose(Svg_Output.stream);
  }
  Svg_Output = Svg_Output_Record{};
  s.svgActive = 0;
}

// Here y counts upward from the bottom of the current viewport and names the picture's lower edge.
// With top 100 and height 400, y = 0 gives dy = 499. SVG places an image by its upper left corner,
// hence the height taken off after svg_y.
void svg_image(int x, int y, int width, int height) {
  std::FILE* out = Svg_Output.stream;
  if (out == nullptr) return;
  const Viewport_Entry& v = Viewport_Table.entry[Viewport_Table.current];
  const int dx = v.left + x;
  const int dy = v.top + v.height - y - 1;
  // The picture's address is a proper file URI of its absolute path,
  // escaped for the attribute: a name may hold any character.
  const std::string href =
      yv::xmlEscaped(yv::fileUri(absoluteHostPath(yv::textSlot(kPictureSlot))));
  std::fprintf(out, "<image x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" xlink:href=\"%s\"/>\n",
               svg_x(dx), svg_y(dy) - height, width, height, href.c_str());
}

// Fills the job's page measures from the stored file page, in pixels. Margins come off in
// millimetres before the rounding: 210 mm with 10 mm on either side at 300 dpi gives a page width
// of 2244, a physical width of 2480 and an offset of 118.
void take_file_page_metrics() {
  Print_Job_State_Record& s = job();
  s.dpiX = s.dpiY = s.fileDpi;
  s.pageWidth = mm_to_print_pixels(s.fileWidth - s.fileLeft - s.fileRight);
  s.pageHeight = mm_to_print_pixels(s.fileHeight - s.fileTop - s.fileBottom);
  s.physicalWidth = mm_to_print_pixels(s.fileWidth);
  s.physicalHeight = mm_to_print_pixels(s.fileHeight);
  s.offsetX = mm_to_print_pixels(s.fileLeft);
  s.offsetY = mm_to_print_pixels(s.fileTop);
}

// Opens the SVG document only when printing to a file with SVG requested and no preview running;
// otherwise it does nothing and status is 0. A failed opening is traced and shown here, and status
// stays 1 for the caller.
void file_page_begin(int& status) {
  status = 0;
  const Print_Job_State_Record& s = job();
  if (s.printToFile == 0 || s.svgRequested == 0 || s.previewing != 0) return;
  svg_begin(status);
  if (status == 0) return;
  ctracePrintf("svg_begin: %s cannot be opened\n", s.printFileName.c_str());
  yv::above::showBox(Message_Text_String(kSvgUnopened), Message_Caption_String(kSvgUnopened + 1),
                     yv::box::Ok | yv::box::IconStop);
}

// The test is on the request, not on an open document, so this relies on svg_end coping with a
// null stream.
void file_page_end() {
  if (job().svgRequested != 0) svg_end();
}

// Gives the page's edges in hundredths of a millimetre as the reference device measures them, with
// the origin at the corner inside the top and left margins; those two edges are therefore zero or
// negative for ordinary margins. A resolution of zero or less returns the default frame and avoids
// the division.
Metafile_Frame metafile_frame(int horzSizeMm, int vertSizeMm, int horzRes, int vertRes) {
  const Print_Job_State_Record& s = job();
  Metafile_Frame f;
  if (horzRes <= 0 || vertRes <= 0) return f;
  // Integer arithmetic in 64 bits: a large page at a fine resolution would
  // overflow 32.
  auto scaled = [](double mm, long long size, long long res) {
    // For example, 2480 pixels on a device 320 mm and 1920 pixels wide give 2480 * 100 * 320 /
    // 1920 = 41333.
    return static_cast<int>(mm_to_print_pixels(mm) * 100LL * size / res);
  };
  f.top = scaled(-s.fileTop, vertSizeMm, vertRes);
  f.left = scaled(-s.fileLeft, horzSizeMm, horzRes);
  f.bottom = scaled(s.fileHeight - s.fileTop, vertSizeMm, vertRes);
  f.right = scaled(s.fileWidth - s.fileLeft, horzSizeMm, horzRes);
  return f;
}
