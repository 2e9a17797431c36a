/*
 * Turns the leading part of a path into an existing directory, missing parents included, and on
 * failure leaves the previously remembered folder in place.
 */
#include "exchange/export_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Export_Folder_Record, Export_Folder);

void Make_Export_Folder(const std::string& path, int length, int& status) {
  // A negative length counts as 0 and ends in invalid_argument; one beyond the path takes all of
  // it.
  const std::string folder =
      path.substr(0, length < 0 ? 0 : std::min<std::size_t>(length, path.size()));
  std::error_code ec;
  if (folder.empty()) {
    status = static_cast<int>(std::errc::invalid_argument);
    return;
  }
  std::filesystem::create_directories(folder, ec);
  if (!ec && !std::filesystem::is_directory(folder, ec))
    ec = std::make_error_code(std::errc::not_a_directory);
  status = ec ? (ec.value() != 0 ? ec.value() : 1) : 0;
  if (status == 0) Export_Folder.dwgFolder = folder;
}
