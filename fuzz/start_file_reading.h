#pragma once
// The start-up side of the fuzz targets: a start file written into the work
// folder, where the start-file lookup finds it before the installation's,
// and a reader run on the engine as at start-up. A start file that does not
// hold together may stop the program, with its message, as start-up does;
// the stop is caught here so that the next input is read by the same
// process.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace yv::fuzz {

// The engine as at start-up (every record reset, the layer table the
// start-up makes before it reads the start files), the main INI file an
// empty one of the private folder; then the input written as the start
// file of that name in the work folder. Gives its path.
std::string startWithStartFile(const std::string& name, const std::uint8_t* data, std::size_t size);

// Runs the reader; true when it returned, false when it stopped the
// program (the stop's messages shown, the close-down begun).
bool runUntilStop(const std::function<void()>& reader);

}  // namespace yv::fuzz
