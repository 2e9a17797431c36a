#include "base/pending.h"
#include "gui/program_resources.h"
#include "platform/window/menu.h"
#include "platform/window/resources.h"

// The menu catalogue is not built yet: the main menu holds File > Exit
// (command 185) and the accelerator table its key, Alt+F4.
namespace {
constexpr int kExitCommand = 185;
constexpr int kF4Key = 0x73;
}  // namespace

void gxRegisterProgramResources() {
  YV_PENDING();
  pl::registerMenuResource("yorvane", [] {
    pl::Menu bar = pl::createMenu();
    pl::Menu file = pl::createPopupMenu();
    pl::appendMenu(file, pl::mf::string, kExitCommand, "E&xit\tAlt+F4");
    pl::appendMenu(bar, pl::mf::popup, static_cast<std::uintptr_t>(file), "&File");
    return bar;
  });
  pl::registerAcceleratorResource("100", {{pl::fv::virtualKey | pl::fv::alt, kF4Key, kExitCommand}});
}
