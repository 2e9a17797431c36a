#pragma once
// The paper names each printer of this system reports: the two file printers
// "PostScript file" and "PDF file". Other printers report none until the
// system's print service is reached.
#include <string>
#include <string_view>
#include <vector>

namespace yvdll {
std::vector<std::string> printerPaperNames(std::string_view printerName);
}  // namespace yvdll
