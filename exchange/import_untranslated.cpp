#include "exchange/import_untranslated.h"

#include "base/engine_reset.h"

namespace {
std::map<std::string, int> g_untranslated;
YV_ENGINE_RESET_HOOK([] { g_untranslated.clear(); });
}  // namespace

namespace yv {
const std::map<std::string, int>& importUntranslated() { return g_untranslated; }
void countUntranslated(const std::string& kind) { ++g_untranslated[kind]; }
void clearUntranslated() { g_untranslated.clear(); }
}  // namespace yv
