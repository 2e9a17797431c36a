#pragma once
// How the import's settings readers name what they could not read: a value
// of dxf.ini or a line of a mapping file, with its file and line number, in
// the message window; the reader then takes the default.
#include <functional>
#include <string>
#include <vector>

namespace yv::import_ini {

// The number of the line that holds the key of the section (names in any
// case, as the settings reads take them); 0 when the file has none.
int keyLine(const std::string& path, const std::string& section, const std::string& key);
// Names "[section] key=value" of dxf.ini, with its line.
void badValue(const std::string& path, const std::string& section, const std::string& key,
              const std::string& value);
// Names a line of a mapping file.
void badLine(const std::string& path, int line, const std::string& text);
// Each line of a mapping file in turn, with its number, until the end of the
// file, a line that begins with "*" or until `take` gives false; empty lines
// are skipped. Nothing when the file does not open.
void forEachMapLine(const std::string& path,
                    const std::function<bool(const std::string& text, int line)>& take);
// The fields of a line between blanks and tabs.
std::vector<std::string> words(const std::string& line);

}  // namespace yv::import_ini
