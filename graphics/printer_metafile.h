#pragma once
// Inside the printer interface: the metafile contexts that are open.
#include <cstdint>

namespace yv::printer {

// Deletes a metafile context without writing its file.
void dropMetafileDc(std::uint32_t dc);

}  // namespace yv::printer
