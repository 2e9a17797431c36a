/*
 * Turns a printer name and requested settings into a device context whose page size, margins and
 * resolution fit that printer. The built-in file printers use a fixed sheet table, while queues
 * use the text of their description. honoured is the central step: it corrects the settings to
 * what the printer offers and computes the page, and both createPrinterDc and resetPrinterDc
 * refuse when it fails. The corrected settings are kept per context in one table guarded by
 * printerDcMutex, from which printerOfDc and printerDcMode answer.
 */
#include "platform/print/printer_dc.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/gdi/dc_state.h"
#include "platform/print/print_document.h"
#include "platform/print/print_queues.h"

namespace pl::print {
namespace {

constexpr int kFilePrinterResolution = 600;
// Applies to both axes when neither the settings nor the description give a usable resolution.
constexpr int kDefaultResolution = 300;
constexpr int kMaxResolution = 9600;

// A sheet in points (1/72 inch) and its printable area (left, bottom,
// right, top from the lower left corner, as descriptions give it).
struct Sheet {
  double width = 0, height = 0;
  double left = 0, bottom = 0, right = 0, top = 0;
};

struct NamedSheet {
  const char* name;
  double width, height;
};
// Sizes are in points and upright; geometryOf does the turning for landscape.
constexpr std::array<NamedSheet, 8> kFilePrinterSheets = {{{"Letter", 612, 792},
                                                           {"Legal", 612, 1008},
                                                           {"Tabloid", 792, 1224},
                                                           {"A2", 1191, 1684},
                                                           {"A3", 842, 1191},
                                                           {"A4", 595, 842},
                                                           {"A5", 420, 595},
                                                           {"A6", 297, 420}}};
// The order matters: isPdfPrinter takes the entry at index 1.
constexpr const char* kFilePrinters[] = {"PostScript file", "PDF file"};
// Must name an entry of kFilePrinterSheets: honoured falls back to it for an unknown paper and
// would otherwise refuse the settings.
constexpr const char* kFilePrinterDefaultPaper = "A4";

// A field may be filled to its last byte without a terminator, so the search for the end stops at
// size.
std::string fieldText(const char* field, std::size_t size) {
  return std::string(field, ::strnlen(field, size));
}

// Views need not end in a null character, so the lengths are compared first and then limit
// strncasecmp.
bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Numbers of a quoted value such as "18 36 577 806"; false unless there are
// exactly n finite ones.
bool numbers(std::string_view value, double* out, int n) {
  value = trimmed(value);
  if (value.size() < 2 || value.front() != '"') return false;
  // Takes the text between the quotes, or everything after the first one when the closing quote is
  // missing.
  value = value.substr(1, value.find('"', 1) == std::string_view::npos ? std::string_view::npos
                                                                       : value.find('"', 1) - 1);
  std::istringstream in{std::string(value)};
  for (int i = 0; i < n; ++i)
    if (!(in >> out[i]) || !std::isfinite(out[i]) || out[i] < 0 || out[i] > 1e6) return false;
  std::string rest;
  // Anything left after the n numbers makes the value invalid, so a four-number area is not
  // accepted as a two-number size.
  return !(in >> rest);
}

// One "*Keyword option/text: value" line: false for other keywords.
bool entry(std::string_view line, std::string_view keyword, std::string_view& option,
           std::string_view& value) {
  if (line.substr(0, keyword.size()) != keyword) return false;
  line.remove_prefix(keyword.size());
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  // Without a colon right behind it, the keyword must be followed by a blank; this keeps
  // "*PageSize" from matching a longer keyword that begins the same way.
  if (colon > 0 && line.front() != ' ' && line.front() != '\t') return false;
  const std::string_view opt = trimmed(line.substr(0, colon));
  // option and value are views into line, so they are valid only until the caller changes or
  // replaces that string. For "*DefaultPageSize: A4" the option is empty and the value is "A4".
  option = trimmed(opt.substr(0, opt.find('/')));
  value = trimmed(line.substr(colon + 1));
  return true;
}

// "600dpi" or "300x600dpi"; 0 when it is neither.
void parseResolution(std::string_view v, int& x, int& y) {
  int a = 0, b = 0;
  const char* end = v.data() + v.size();
  // x and y are written only when the whole text fits, so callers set them to 0 beforehand.
  // "300x600dpi" gives a = 300 and b = 600; "600dpi" has no 'x', so b keeps the copy of a.
  auto r = std::from_chars(v.data(), end, a);
  if (r.ec != std::errc() || a <= 0) return;
  b = a;
  if (r.ptr != end && *r.ptr == 'x') {
    r = std::from_chars(r.ptr + 1, end, b);
    if (r.ec != std::errc() || b <= 0) return;
  }
  if (std::string_view(r.ptr, end - r.ptr) != "dpi" || a > kMaxResolution || b > kMaxResolution)
    return;
  x = a;
  y = b;
}

// Rounds to the nearest pixel: 595 points at 600 per inch are 4958.33, so 4958, and 842 points are
// 7016.67, so 7017.
int pixels(double points, int ppi) { return static_cast<int>(std::lround(points * ppi / 72.0)); }

DeviceGeometry geometryOf(const Sheet& s, int ppiX, int ppiY, std::int32_t orient) {
  DeviceGeometry g;
  g.technology = technology::RasterPrinter;
  if (orient == orientation::Landscape) {
    // The sheet turned a quarter to the left: its bottom margin is the
    // page's left one and its left margin the page's top one.
    g.pixelsPerInchX = ppiY;
    // The axes trade places together with their resolutions. A 595 x 842 sheet with the area 18 36
    // 577 806 at 300 per inch gets offsetX 150 from the bottom margin of 36 points, offsetY 75
    // from the left one of 18, and a printable area of 3208 x 2329 pixels.
    g.pixelsPerInchY = ppiX;
    g.physicalWidth = pixels(s.height, ppiY);
    g.physicalHeight = pixels(s.width, ppiX);
    g.offsetX = pixels(s.bottom, ppiY);
    g.offsetY = pixels(s.left, ppiX);
    g.width = pixels(s.top - s.bottom, ppiY);
    g.height = pixels(s.right - s.left, ppiX);
  } else {
    g.pixelsPerInchX = ppiX;
    g.pixelsPerInchY = ppiY;
    g.physicalWidth = pixels(s.width, ppiX);
    g.physicalHeight = pixels(s.height, ppiY);
    g.offsetX = pixels(s.left, ppiX);
    // Descriptions measure upwards from the lower edge while the page offset counts from the top:
    // with height 842 and top 806 the margin is 36 points, or 150 pixels at 300 per inch.
    g.offsetY = pixels(s.height - s.top, ppiY);
    g.width = pixels(s.right - s.left, ppiX);
    g.height = pixels(s.top - s.bottom, ppiY);
  }
  return g;
}

int resolutionOf(const DeviceMode* mode, int own) {
  // A request outside 1 to kMaxResolution is ignored rather than clamped, and own is used.
  return mode && mode->resolution > 0 && mode->resolution <= kMaxResolution ? mode->resolution
                                                                            : own;
}

// An empty name means the default paper and an unknown one gives null. The result points into the
// static table, so nobody frees it.
const NamedSheet* filePrinterSheet(std::string_view wanted) {
  if (wanted.empty()) wanted = kFilePrinterDefaultPaper;
  for (const NamedSheet& n : kFilePrinterSheets)
    if (sameName(n.name, wanted)) return &n;
  return nullptr;
}

void setField(char* field, std::size_t size, std::string_view text) {
  // Longer text is cut to leave room for the terminator, so size must be at least 1.
  const std::size_t n = std::min(text.size(), size - 1);
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

// The duplex choices of a description: its *Duplex options.
struct DuplexChoice {
  const char* option;
  std::int32_t mode;
};
constexpr DuplexChoice kDuplexChoices[] = {{"DuplexNoTumble", duplex::Horizontal},
                                           {"DuplexTumble", duplex::Vertical}};

// The settings as the printer can honour them, and the page they give;
// false when the printer has a page neither for them nor for its default
// paper.
bool honoured(std::string_view printer, const DeviceMode* mode, DeviceMode& out,
              DeviceGeometry& page) {
  out = mode ? *mode : DeviceMode{};
  setField(out.deviceName, sizeof out.deviceName, printer);
  if (out.orientation != orientation::Landscape) out.orientation = orientation::Portrait;
  const bool file = isFilePrinter(printer);
  const std::string description = file ? std::string() : queueDescription(printer);
  if (!file && description.empty()) return false;
  // A file printer makes one copy whatever was asked; a queue gets 1 up to the limit of its
  // description.
  out.copies = std::clamp(out.copies, 1, file ? 1 : maxCopiesOfDescription(description));
  // Uses the description already loaded instead of reading the queue's file again for each
  // attempt.
  const auto pageOf = [&](const DeviceMode& m) {
    return file ? printerGeometry(printer, &m, page) : descriptionGeometry(description, &m, page);
  };
  // A paper the printer does not know: its default one.
  if (!pageOf(out)) {
    out.paperName[0] = '\0';
    if (!pageOf(out)) return false;
  }
  // Replaces the requested name with the printer's own spelling, so a paper given by its
  // translation text is stored as its keyword. This comes after pageOf has succeeded, which
  // guarantees that filePrinterSheet finds an entry and does not return null.
  const std::string paper = fieldText(out.paperName, sizeof out.paperName);
  if (file)
    setField(out.paperName, sizeof out.paperName, filePrinterSheet(paper)->name);
  else
    setField(out.paperName, sizeof out.paperName, paperKeywordOfDescription(description, paper));
  const std::vector<std::int32_t> offered =
      file ? std::vector<std::int32_t>{duplex::Simplex} : duplexModesOfDescription(description);
  // A duplex mode the printer does not offer becomes single-sided instead of failing the request.
  if (std::find(offered.begin(), offered.end(), out.duplex) == offered.end())
    out.duplex = duplex::Simplex;
  return true;
}

// The printer and settings of each printer context; entries of deleted
// contexts go when the next context is made.
struct PrinterContext {
  std::string printer;
  DeviceMode mode;
};
std::mutex printerDcMutex;
// Access it only with printerDcMutex held; the same goes for contextOf and for the pointer it
// returns, since another thread could erase the entry after the unlock.
std::map<Hdc, PrinterContext>& printerDcs() {
  static std::map<Hdc, PrinterContext> table;
  return table;
}

// The context's entry, or null (dropped when its context has gone).
PrinterContext* contextOf(Hdc dc) {
  const auto it = printerDcs().find(dc);
  if (it == printerDcs().end()) return nullptr;
  if (!isDc(dc)) {
    printerDcs().erase(it);
    return nullptr;
  }
  return &it->second;
}

}  // namespace

bool isFilePrinter(std::string_view name) {
  const std::string n(name);
  for (const char* p : kFilePrinters)
    if (::strcasecmp(n.c_str(), p) == 0) return true;
  return false;
}

bool isPdfPrinter(std::string_view name) { return sameName(name, kFilePrinters[1]); }

std::string printerOfDc(Hdc dc) {
  std::lock_guard lock(printerDcMutex);
  const PrinterContext* c = contextOf(dc);
  return c ? c->printer : std::string();
}

// out is left untouched when the context is no printer context.
bool printerDcMode(Hdc dc, DeviceMode& out) {
  std::lock_guard lock(printerDcMutex);
  const PrinterContext* c = contextOf(dc);
  if (c) out = c->mode;
  return c != nullptr;
}

// Gives the same context new settings and returns its handle, or 0 with the old settings and page
// still in place. It is refused while a page is open, as that page was started with the present
// geometry.
Hdc resetPrinterDc(Hdc dc, const DeviceMode* mode) {
  // printerOfDc locks printerDcMutex itself, and that mutex is not recursive, so this call must
  // come before the lock taken below.
  const std::string printer = printerOfDc(dc);
  if (printer.empty() || inPage(dc)) return 0;
  DeviceMode settings;
  DeviceGeometry page;
  if (!honoured(printer, mode, settings, page)) return 0;
  const detail::DcPtr d = detail::findDc(dc);
  if (!d) return 0;
  d->device = page;
  std::lock_guard lock(printerDcMutex);
  if (PrinterContext* c = contextOf(dc)) c->mode = settings;
  return dc;
}

// Null for a queue without a readable description. The caller owns the result and hands it back to
// closePrinter.
Printer* openPrinter(std::string_view name) {
  if (!isFilePrinter(name) && queueDescription(name).empty()) return nullptr;
  return new Printer{std::string(name)};
}

void closePrinter(Printer* printer) { delete printer; }

// Only the device name is filled in; the other fields keep DeviceMode's own defaults. An empty
// paper name is later resolved to the printer's default by honoured.
DeviceMode defaultDeviceMode(const Printer& printer) {
  DeviceMode m;
  setField(m.deviceName, sizeof m.deviceName, printer.name);
  return m;
}

std::vector<std::int32_t> duplexModesOfDescription(std::string_view description) {
  // Single-sided is in the list from the start, so the result is never empty, even for an empty
  // description.
  std::vector<std::int32_t> modes{duplex::Simplex};
  std::istringstream lines{std::string(description)};
  std::string_view option, value;
  for (std::string line; std::getline(lines, line);) {
    if (!entry(line, "*Duplex", option, value)) continue;
    for (const DuplexChoice& c : kDuplexChoices)
      if (sameName(option, c.option) &&
          std::find(modes.begin(), modes.end(), c.mode) == modes.end())
        modes.push_back(c.mode);
  }
  return modes;
}

std::int32_t maxCopiesOfDescription(std::string_view description) {
  std::istringstream lines{std::string(description)};
  std::string_view option, value;
  for (std::string line; std::getline(lines, line);) {
    if (!entry(line, "*cupsMaxCopies", option, value)) continue;
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    std::int32_t n = 0;
    const auto r = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole value must be a number of at least 1: "100" is accepted, while "0" or "12x" is
    // passed over and the search goes on. The first valid line decides, capped at kMaxCopies.
    if (r.ec == std::errc() && r.ptr == value.data() + value.size() && n >= 1)
      return std::min(n, kMaxCopies);
  }
  return kMaxCopies;
}

std::int32_t maxCopies(std::string_view printer) {
  if (isFilePrinter(printer)) return 1;
  // A queue without a description yields an empty text and so kMaxCopies.
  return maxCopiesOfDescription(queueDescription(printer));
}

std::vector<std::int32_t> duplexModes(std::string_view printer) {
  if (isFilePrinter(printer)) return {duplex::Simplex};
  return duplexModesOfDescription(queueDescription(printer));
}

std::string paperKeywordOfDescription(std::string_view description, std::string_view paper) {
  std::string defaultPaper;
  std::istringstream lines{std::string(description)};
  std::string_view option, value;
  for (std::string line; std::getline(lines, line);) {
    // An empty paper name needs the whole text read, since the default is only returned after the
    // loop; the last such line counts.
    if (entry(line, "*DefaultPageSize", option, value)) defaultPaper = std::string(value);
    if (paper.empty() || !entry(line, "*PageSize", option, value)) continue;
    // A paper named by its translation text stands for its keyword.
    const std::string_view full = trimmed(std::string_view(line).substr(9, line.find(':') - 9));
    const std::size_t slash = full.find('/');
    // The text is decoded before comparing, so the names that paperNames returns are found here
    // too.
    if (sameName(option, paper) ||
        (slash != std::string_view::npos &&
         sameName(translationText(trimmed(full.substr(slash + 1))), paper)))
      return std::string(option);
  }
  // An unknown paper is returned as given; descriptionGeometry then finds no dimension for it and
  // fails, which makes honoured try the default paper.
  return paper.empty() ? defaultPaper : std::string(paper);
}

bool descriptionGeometry(std::string_view description, const DeviceMode* mode,
                         DeviceGeometry& out) {
  const std::string wanted = paperKeywordOfDescription(
      description, mode ? fieldText(mode->paperName, sizeof mode->paperName) : std::string());
  int ppiX = 0, ppiY = 0;
  std::istringstream lines{std::string(description)};
  // The lines are kept because they are gone through twice, and because option and value point
  // into them.
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  std::string_view option, value;
  for (const std::string& line : all)
    if (entry(line, "*DefaultResolution", option, value)) parseResolution(value, ppiX, ppiY);
  if (wanted.empty()) return false;
  Sheet s;
  bool sized = false, printable = false;
  for (const std::string& line : all) {
    double v[4];
    if (entry(line, "*PaperDimension", option, value) && sameName(option, wanted) &&
        numbers(value, v, 2)) {
      s.width = v[0];
      s.height = v[1];
      sized = true;
    }
    if (entry(line, "*ImageableArea", option, value) && sameName(option, wanted) &&
        numbers(value, v, 4)) {
      s.left = v[0];
      s.bottom = v[1];
      s.right = v[2];
      s.top = v[3];
      printable = true;
    }
  }
  // The size is indispensable: without a positive one there is no page, and out stays unchanged.
  if (!sized || s.width <= 0 || s.height <= 0) return false;
  // A missing or impossible printable area: the whole sheet.
  if (!printable || s.left >= s.right || s.bottom >= s.top || s.right > s.width || s.top > s.height)
    s.left = s.bottom = 0, s.right = s.width, s.top = s.height;
  // parseResolution sets both axes or neither, so testing one is enough.
  if (ppiX <= 0) ppiX = ppiY = kDefaultResolution;
  // Passing 0 as the fallback shows whether the settings ask for a usable resolution; if so, it
  // replaces the description's on both axes, even where those differ.
  if (const int r = resolutionOf(mode, 0); r > 0) ppiX = ppiY = r;
  out = geometryOf(s, ppiX, ppiY, mode ? mode->orientation : orientation::Portrait);
  return true;
}

bool printerGeometry(std::string_view printer, const DeviceMode* mode, DeviceGeometry& out) {
  if (isFilePrinter(printer)) {
    const NamedSheet* n =
        filePrinterSheet(mode ? fieldText(mode->paperName, sizeof mode->paperName) : std::string());
    if (!n) return false;
    // File printers have no margins, so the printable area is the whole sheet: A4 upright at 600
    // per inch gives 4958 x 7017 pixels with offsets of 0.
    const Sheet s{n->width, n->height, 0, 0, n->width, n->height};
    const int ppi = resolutionOf(mode, kFilePrinterResolution);
    out = geometryOf(s, ppi, ppi, mode ? mode->orientation : orientation::Portrait);
    return true;
  }
  const std::string text = queueDescription(printer);
  return !text.empty() && descriptionGeometry(text, mode, out);
}

Hdc createPrinterDc(std::string_view printer, const DeviceMode* mode) {
  DeviceMode settings;
  DeviceGeometry g;
  // Done before the lock is taken, as it may read the queue's description from disk.
  if (!honoured(printer, mode, settings, g)) return 0;
  // The context keeps its drawing calls, which a print job writes into
  // its pages.
  const Hdc dc = detail::createDeviceDc(g, std::make_shared<detail::RecordedPage>());
  std::lock_guard lock(printerDcMutex);
  // Deleted contexts do not report to this table, so their entries are cleared here and it does
  // not grow with each context ever made.
  std::erase_if(printerDcs(), [](const auto& entry) { return !isDc(entry.first); });
  // Assignment also replaces any entry still held under the same handle value.
  printerDcs()[dc] = {std::string(printer), settings};
  return dc;
}

}  // namespace pl::print
