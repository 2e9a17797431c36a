/*
 * Text helpers without state sit beside two kept values, the last directory and the DirectTTF
 * number. rdwg_make_dir stores the path before trying to create it, so rdwg_last_dir returns the
 * latest path even when creation failed. The reset hook sets both values back to empty and 0.
 */
#include "exchange/reader_small_services.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <strings.h>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/tracing.h"

namespace {

struct Reader_Services_State {
  std::string lastDir;
  int directTtf = 0;
};
Reader_Services_State g_state;
YV_ENGINE_RESET_HOOK([] { g_state = {}; });

}  // namespace

void rdwg_copy_name(char (&dst)[32], const char* src) {
  std::strncpy(dst, src, 31);
  dst[31] = '\0';
}

// dst needs n + 1 bytes, as the terminator goes to dst[n]; a shorter src is zero-padded up to
// there.
void rdwg_copy_text(char* dst, const char* src, int n) {
  if (n < 0) n = 0;
  std::strncpy(dst, src, static_cast<std::size_t>(n));
  dst[n] = '\0';
}

void rdwg_copy_text255(char (&dst)[256], const char* src) {
  std::strncpy(dst, src, 255);
  dst[255] = '\0';
}

void rdwg_make_dir(const char* path, int length, int& status) {
  // Raising a negative length to 0 before the cast keeps it from becoming a huge size.
  const std::size_t n = std::min(std::strlen(path), static_cast<std::size_t>(std::max(length, 0)));
  g_state.lastDir.assign(path, n);
  makeDirectory(g_state.lastDir.c_str(), status);
}

int rdwg_last_dir(char (&buffer)[256]) {
  rdwg_copy_text255(buffer, g_state.lastDir.c_str());
  return static_cast<int>(std::strlen(buffer)) + 1;
}

void rdwg_trace_handle(const char* label, adHandle handle) {
  unsigned b[8];
  // Highest byte first: handle 0x1A2B ends in 1A 2B.
  for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned>((handle >> (8 * (7 - i))) & 0xFF);
  ctracePrintf("%s:OBJHANDLE==%02X %02X %02X %02X %02X %02X %02X %02X\n", label, b[0], b[1], b[2],
               b[3], b[4], b[5], b[6], b[7]);
}

int rdwg_is_layout_name(const std::string& name) {
  constexpr std::size_t kPrefix = 11;  // "paper_space"
  if (name.size() < 1 + kPrefix || strncasecmp(name.c_str() + 1, "paper_space", kPrefix) != 0)
    return 0;
  // Nothing after the prefix also passes: "*Paper_Space" and "*Paper_Space12" give 1,
  // "*Paper_Space1a" gives 0.
  for (std::size_t i = 1 + kPrefix; i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
  return 1;
}

bool rdwg_has_layout_prefix(const std::string& name) {
  constexpr std::size_t kPrefix = 12;  // "*paper_space"
  // The 12 counts the marker, so 11 characters are compared; "*Paper_Space1a" is accepted here.
  return name.size() >= kPrefix && (name[0] == '*' || name[0] == '$') &&
         strncasecmp(name.c_str() + 1, "paper_space", kPrefix - 1) == 0;
}

std::string rdwg_block_header_name(const std::string& name) {
  std::string out;
  std::copy_if(name.begin(), name.end(), std::back_inserter(out),
               [](char c) { return c != '\\' && c != '+'; });
  return out;
}

void rdwg_set_direct_ttf(int value) { g_state.directTtf = value; }
int rdwg_direct_ttf() { return g_state.directTtf; }

int rdwg_close_hook() { return 0; }
int rdwg_noop() { return 0; }
int rdwg_count_skip() { return 0; }
int rdwg_zero_a() { return 0; }
int rdwg_zero_b() { return 0; }
