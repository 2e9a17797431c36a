/*
 * Binds the library all or nothing: the entry points are published in Yvdll only when each one was
 * found. A non-null library handle marks the bound state, and the load error outlives a failed
 * load so that it can be read afterwards.
 */
#include "output/yvdll_binding.h"

#include "base/engine_reset.h"
#include "base/shared_library.h"
#include "base/tracing.h"

YV_ENGINE_RECORD(Yvdll_Entries, Yvdll);

namespace {
void* library = nullptr;
std::string loadError;

template <typename F>
bool resolve(F& target, const char* name) {
  target = reinterpret_cast<F>(yv::librarySymbol(library, name));
  // Keeps the first miss found; later ones do not overwrite it.
  if (target == nullptr && loadError.empty())
    loadError = std::string("missing entry point ") + name;
  return target != nullptr;
}
}  // namespace

namespace yv {
bool yvdllBound() { return library != nullptr; }
const std::string& yvdllLoadError() { return loadError; }
}  // namespace yv

int yvdllLoad(const std::string& libraryPath) {
  // While bound, the path is not looked at.
  if (library != nullptr) return 1;
  loadError.clear();
  library = yv::openLibrary(libraryPath);
  if (library == nullptr) {
    loadError = yv::libraryError();
    ctracePrintf("yvdllLoad> %s: %s\n", libraryPath.c_str(), loadError.c_str());
    return 0;
  }
  Yvdll_Entries e;
  // The single & looks up all the names even after a miss; && would stop there.
  const bool all = resolve(e.write_jpg, "write_jpg") & resolve(e.dlg_save_jpg, "dlg_save_jpg") &
                   resolve(e.dlg_yv_print_options, "dlg_yv_print_options") &
                   resolve(e.dlg_yv_print_control, "dlg_yv_print_control") &
                   resolve(e.print_preview_win, "print_preview_win") &
                   resolve(e.setup_printer_paper_names, "setup_printer_paper_names") &
                   resolve(e.find_printer_paper_name, "find_printer_paper_name") &
                   resolve(e.free_printer_paper_names, "free_printer_paper_names");
  if (!all) {
    ctracePrintf("yvdllLoad> %s: %s\n", libraryPath.c_str(), loadError.c_str());
    // Clears the handle too, so a later load can try again.
    yvdllFree();
    return 0;
  }
  Yvdll = e;
  return 1;
}

void yvdllFree() {
  if (library != nullptr) yv::closeLibrary(library);
  library = nullptr;
  // Pointers into a closed library must not remain callable.
  Yvdll = Yvdll_Entries();
}
