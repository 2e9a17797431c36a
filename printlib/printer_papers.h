#pragma once
// The paper names each printer of this system reports: the two file printers
// "PostScript file" and "PDF file" have a fixed list; every other name is a
// queue of the system's print service, whose paper names its printer
// description lists.
#include <string>
#include <string_view>
#include <vector>

namespace yvdll {
std::vector<std::string> printerPaperNames(std::string_view printerName);
}  // namespace yvdll
