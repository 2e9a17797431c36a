// The names of the model exchange file kept for the run: the base file that
// is updated and read, the output file that is written, and the point
// offset of the last read.
#include <string>

#include "attributes/attribute_values.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "database/entity_class.h"
#include "files/model_file.h"

namespace yv::model_file {

Names& names() {
  static Names n;
  return n;
}

int& pointOffset() {
  static int offset = 0;
  return offset;
}

YV_ENGINE_RESET_HOOK([] {
  names() = Names{};
  pointOffset() = 0;
});

std::string outputNameFor(const std::string& base, const std::string& output) {
  const std::string trimmed(yv::trimmedRight(base));
  const std::size_t slash = trimmed.find_last_of("/\\");
  if (slash == std::string::npos) return output;
  return trimmed.substr(0, slash + 1) + "NEW" + trimmed.substr(slash);
}

void takeNamesFromDrawing() {
  const std::string stored(
      yv::trimmedRight(yv::attributeText(kBaseNameAttribute, 1, yv::kPointClass)));
  Names& n = names();
  if (!stored.empty()) n.base = stored;
  n.output = outputNameFor(n.base, n.output);
}

}  // namespace yv::model_file
