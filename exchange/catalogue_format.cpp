#include "exchange/catalogue_format.h"

#include <cctype>
#include <cstddef>

namespace yv {

namespace {

struct Conversion {
  bool left = false;
  bool zeros = false;
  std::size_t width = 0;
  char kind = 0;        // 'd' or 's'; 0 when the text holds no valid conversion
  std::size_t end = 0;  // position after the conversion
};

// Reads the conversion that starts at the percent sign at position at.
Conversion readConversion(std::string_view f, std::size_t at) {
  Conversion c;
  std::size_t i = at + 1;
  while (i < f.size() && (f[i] == '-' || f[i] == '0')) {
    (f[i] == '-' ? c.left : c.zeros) = true;
    ++i;
  }
  std::size_t digits = 0;
  while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i])) && digits < 3) {
    c.width = c.width * 10 + static_cast<std::size_t>(f[i] - '0');
    ++i;
    ++digits;
  }
  while (i < f.size() && (f[i] == 'h' || f[i] == 'l')) ++i;
  if (i < f.size() && (f[i] == 'd' || f[i] == 'i')) c.kind = 'd';
  if (i < f.size() && f[i] == 's') c.kind = 's';
  c.end = i + 1;
  return c;
}

std::string padded(std::string value, const Conversion& c) {
  if (value.size() >= c.width) return value;
  const std::size_t fill = c.width - value.size();
  if (c.left) return value + std::string(fill, ' ');
  if (c.zeros && c.kind == 'd') {
    const std::size_t sign = (!value.empty() && value[0] == '-') ? 1 : 0;
    return value.insert(sign, fill, '0');
  }
  return std::string(fill, ' ') + value;
}

std::string valueText(const CatalogueArg& arg) {
  return arg.isText ? arg.text : std::to_string(arg.number);
}

}  // namespace

std::string formatCatalogue(std::string_view format, const std::vector<CatalogueArg>& args) {
  std::string out;
  std::size_t next = 0;
  std::size_t i = 0;
  while (i < format.size()) {
    if (format[i] != '%') {
      out += format[i++];
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      i += 2;
      continue;
    }
    const Conversion c = readConversion(format, i);
    if (c.kind == 0 || next >= args.size()) {
      out += format[i++];  // not a conversion, or no value for it: as it stands
      continue;
    }
    out += padded(valueText(args[next++]), c);
    i = c.end;
  }
  return out;
}

}  // namespace yv
