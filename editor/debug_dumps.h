// Dumps of the paragraph store and the format-setting store into text files,
// for inspection: mode 0 writes the file afresh, 1 appends to it, any other
// mode writes nothing. Each returns 0 when the file cannot be opened.
#pragma once

#include <string>

namespace yve {

inline constexpr const char* kParagraphDumpFile = "zx_text_debug.txt";
inline constexpr const char* kFormatDumpFile = "zx_format_debug.txt";

int dump_paragraphs(const std::string& file_name, int mode);
int dump_format_settings(const std::string& file_name, int mode);

}  // namespace yve
