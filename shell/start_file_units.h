#pragma once
// Opening the start files on unit 1, one at a time, and the settings texts
// of the window layer's INI file.
#include <string>
#include <string_view>

namespace yv::start {
inline constexpr int kStartUnit = 1;

// The start file found by the data-file lookup (the work directory, its
// INIFILES, the installation) opened on unit 1 for reading; false when it
// is not found or does not open. Unit 1 is closed first.
bool openStartFile(std::string_view name);
// The drive-form path the lookup finds for the name, "" when not found.
std::string findStartFile(std::string_view name);
inline constexpr int kStartFileNotRead = 4055;
// Says that the start file of that name stopped reading part way (message
// 4055 with the path it was read from); what it gave so far stays.
void reportUnreadStartFile(std::string_view name);
// A key of the window layer's INI file (the main INI file when it has
// none), trimmed.
std::string settingsText(std::string_view section, std::string_view key,
                         std::string_view defaultValue);
// A key of the main INI file, trimmed.
std::string mainIniText(std::string_view section, std::string_view key,
                        std::string_view defaultValue);
}  // namespace yv::start
