// Window classes: registration by name, and handing a message to a
// procedure taken from another class.
#include "platform/window/state.h"

namespace pl {

using namespace detail;

bool registerClass(const WindowClass& wc) {
  if (wc.name.empty() || !wc.proc) return false;
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  const auto key = lowerCase(wc.name);
  if (r.classes.count(key)) return false;
  auto c = std::make_shared<ClassData>();
  c->wc = wc;
  r.classes.emplace(key, std::move(c));
  return true;
}

bool unregisterClass(std::string_view name) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.classes.find(lowerCase(name));
  if (it == r.classes.end()) return false;
  // A class with windows stays until they are gone.
  for (const auto& [id, d] : r.windows)
    if (d->cls == it->second) return false;
  r.classes.erase(it);
  return true;
}

std::optional<WindowClass> classInfo(std::string_view name) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.classes.find(lowerCase(name));
  if (it == r.classes.end()) return std::nullopt;
  return it->second->wc;
}

LResult callWindowProc(WindowProc proc, Window w, std::uint32_t message, WParam wp, LParam lp) {
  return proc ? proc(w, message, wp, lp) : 0;
}

}  // namespace pl
