#pragma once
// What every fuzz target shares: the libFuzzer entry point, a private folder
// for the files the readers are given, and the installed data the engine
// reads beside them (the prompt file for its messages).
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace yv::fuzz {

// A folder of this process's own, made on first use and removed at exit;
// the environment is set up then as the tests have it (headless, the
// installation folder named).
const std::string& scratchFolder();

// The path of a file in the private folder.
std::string scratchPath(const std::string& name);

// Writes the input as the file of that name in the private folder (the
// old content replaced) and gives its path.
std::string writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);

// The folder of the installed data (the prompt file lives in its INIFILES/).
std::string installFolder();

}  // namespace yv::fuzz
