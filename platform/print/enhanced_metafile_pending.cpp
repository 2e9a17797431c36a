#include "platform/print/enhanced_metafile.h"

namespace pl::print {

// Not written yet: the file is not made.
bool writeEnhancedMetafile(const PageRecording&, const std::string&, std::string& error) {
  error = "EMF files are not written yet";
  return false;
}

}  // namespace pl::print
