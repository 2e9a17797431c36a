#pragma once
// The engine's trace lines: each formats its values in one fixed form and
// writes the line through the trace echo (nothing while tracing is off).
// Texts are the engine's blank-padded fields; their trailing blanks are not
// written.
#include <string_view>

// "%s\n"
void yvTraceText(std::string_view text);
// "%s %s\n"
void yvTraceTextText(std::string_view first, std::string_view second);
// "%ld\n"
void yvTraceInt(int& value);
// "%s %lf\n"
void yvTraceTextReal(std::string_view text, double& value);
// "%s %ld\n"
void yvTraceTextInt(std::string_view text, int& value);
// "%s %lf, %lf\n"
void yvTraceTextReal2(std::string_view text, double& a, double& b);
// "%s %lf, %lf, %lf\n"
void yvTraceTextReal3(std::string_view text, double& a, double& b, double& c);
// "%s %ld %ld\n"
void yvTraceTextInt2(std::string_view text, int& a, int& b);
