#include "gui/trace_bridges.h"

#include <string>

#include "base/fixed_text.h"
#include "base/tracing.h"

namespace {
std::string used(std::string_view text) { return yv::usedText(text); }
}  // namespace

void yvTraceText(std::string_view text) { trcEcho("%s\n", used(text).c_str()); }

void yvTraceTextText(std::string_view first, std::string_view second) {
  trcEcho("%s %s\n", used(first).c_str(), used(second).c_str());
}

void yvTraceInt(int& value) { trcEcho("%ld\n", static_cast<long>(value)); }

void yvTraceTextReal(std::string_view text, double& value) {
  trcEcho("%s %lf\n", used(text).c_str(), value);
}

void yvTraceTextInt(std::string_view text, int& value) {
  trcEcho("%s %ld\n", used(text).c_str(), static_cast<long>(value));
}

void yvTraceTextReal2(std::string_view text, double& a, double& b) {
  trcEcho("%s %lf, %lf\n", used(text).c_str(), a, b);
}

void yvTraceTextReal3(std::string_view text, double& a, double& b, double& c) {
  trcEcho("%s %lf, %lf, %lf\n", used(text).c_str(), a, b, c);
}

void yvTraceTextInt2(std::string_view text, int& a, int& b) {
  trcEcho("%s %ld %ld\n", used(text).c_str(), static_cast<long>(a), static_cast<long>(b));
}
