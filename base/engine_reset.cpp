#include "base/engine_reset.h"

#include <vector>

namespace yv {
namespace {

struct Engine_Reset_Entry {
  const char* name;
  Engine_Reset reset;
};

using Engine_Reset_List = std::vector<Engine_Reset_Entry>;

// Function-local lists: files register during static initialisation, before
// any namespace-scope list of this file could be relied on.
Engine_Reset_List& records() {
  static Engine_Reset_List list;
  return list;
}
Engine_Reset_List& hooks() {
  static Engine_Reset_List list;
  return list;
}
Engine_Reset_List& releases() {
  static Engine_Reset_List list;
  return list;
}

bool add(Engine_Reset_List& list, const char* name, Engine_Reset reset) {
  list.push_back({name, reset});
  return true;
}

void run(const Engine_Reset_List& list) {
  for (const Engine_Reset_Entry& e : list) e.reset();
}

}  // namespace

bool registerEngineRecord(const char* name, Engine_Reset reset) {
  return add(records(), name, reset);
}
bool registerEngineHook(const char* name, Engine_Reset reset) { return add(hooks(), name, reset); }
bool registerEngineRelease(const char* name, Engine_Reset reset) {
  return add(releases(), name, reset);
}

// Releases first: a file is closed while the state that names it is intact.
void resetEngineState() {
  run(releases());
  run(hooks());
  run(records());
}

void releaseEngineResources() { run(releases()); }

int engineRecordCount() { return static_cast<int>(records().size()); }
int engineHookCount() { return static_cast<int>(hooks().size()); }
int engineReleaseCount() { return static_cast<int>(releases().size()); }

}  // namespace yv
