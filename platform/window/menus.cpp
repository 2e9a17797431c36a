// Menus built at run time, tracked pop-ups and accelerator tables.
#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include "platform/window/menu.h"
#include "platform/window/menu_bar.h"
#include "platform/window/state.h"
#include "platform/window/test.h"

namespace pl {

using namespace detail;

namespace {

// One entry of a menu. A popup keeps its sub-menu's number in id, so a search for a command must
// skip popups.
struct Item {
  unsigned flags = 0;
  std::uintptr_t id = 0;  // command id, or the sub-menu
  std::string text;
  bool isPopup() const { return flags & mf::popup; }
};

struct MenuData {
  bool bar = false;
  std::vector<Item> items;
};

// Shared by the whole process and guarded by the registry mutex. The helpers findMenu, locate,
// validItem and pathTo take no lock themselves: the caller holds it for as long as it uses what
// they return.
struct MenuState {
  std::map<std::uint32_t, MenuData> menus;
  std::uint32_t next = 1;
  std::map<std::string, std::function<Menu()>> resources;
  std::map<std::uint32_t, std::vector<Accelerator>> tables;
  std::uint32_t nextTable = 1;
  std::map<std::string, std::vector<Accelerator>> accelResources;
  std::map<std::string, Accelerators> accelLoaded;
  std::deque<int> popupAnswers;
  std::vector<test::ShownPopup> shownPopups;
};

MenuState& state() {
  static MenuState s;
  return s;
}

MenuData* findMenu(Menu m) {
  auto& s = state();
  auto it = s.menus.find(static_cast<std::uint32_t>(m));
  return it == s.menus.end() ? nullptr : &it->second;
}

// Valid only under the lock it was found with: menu points into the map, and index shifts when
// items come or go.
struct Found {
  MenuData* menu;
  std::size_t index;
};

// A position counts within m alone; a command id is also looked for in the menus below it.
std::optional<Found> locate(Menu m, unsigned item, unsigned flags) {
  MenuData* d = findMenu(m);
  if (!d) return std::nullopt;
  if (flags & mf::byPosition) {
    if (item >= d->items.size()) return std::nullopt;
    return Found{d, item};
  }
  // The menu's own commands come first, so an item here beats one with the same id in a sub-menu,
  // even if that sub-menu stands earlier in the list.
  for (std::size_t i = 0; i < d->items.size(); ++i) {
    const Item& it = d->items[i];
    if (!it.isPopup() && !(it.flags & mf::separator) && it.id == item) return Found{d, i};
  }
  for (std::size_t i = 0; i < d->items.size(); ++i) {
    if (!d->items[i].isPopup()) continue;
    if (auto f = locate(Menu{static_cast<std::uint32_t>(d->items[i].id)}, item, flags)) return f;
  }
  return std::nullopt;
}

// byPosition says how to find an item, not what it is, so it is dropped and menuState does not
// report it.
Item makeItem(unsigned flags, std::uintptr_t idOrMenu, std::string_view text) {
  return Item{flags & ~mf::byPosition, idOrMenu, std::string(text)};
}

bool validItem(unsigned flags, std::uintptr_t idOrMenu) {
  return !(flags & mf::popup) || findMenu(Menu{static_cast<std::uint32_t>(idOrMenu)});
}

// The path of sub-menus from m down to the menu holding command id.
bool pathTo(Menu m, int id, std::vector<Menu>& path) {
  MenuData* d = findMenu(m);
  if (!d) return false;
  // m goes on the path before its items are searched and comes off if nothing matched, so a failed
  // search leaves path as it was.
  path.push_back(m);
  // Unlike locate, this takes items strictly in order and enters a sub-menu as it meets it. If
  // command 5 is in a sub-menu and again after it in m, the path ends at the sub-menu, while
  // locate picks the item in m.
  for (const Item& it : d->items) {
    if (!it.isPopup() && !(it.flags & mf::separator) && static_cast<int>(it.id) == id) return true;
    if (it.isPopup() && pathTo(Menu{static_cast<std::uint32_t>(it.id)}, id, path)) return true;
  }
  path.pop_back();
  return false;
}

bool usable(unsigned flags) { return !(flags & (mf::grayed | mf::disabled | mf::separator)); }

}  // namespace

namespace detail {
void resetMenus() {
  std::lock_guard lock(registry().mutex);
  // Numbering starts at 1 again too, so a handle kept from before can come to name a new menu or
  // table.
  state() = MenuState{};
}
}  // namespace detail

namespace {
Menu newMenu(bool bar) {
  std::lock_guard lock(registry().mutex);
  auto& s = state();
  const std::uint32_t id = s.next++;
  s.menus[id].bar = bar;
  return Menu{id};
}
}  // namespace

Menu createMenu() { return newMenu(true); }
Menu createPopupMenu() { return newMenu(false); }

// Destroys the menu and the tree below it. Each recursive call takes the mutex itself, so the
// sub-menus are noted first and the lock released.
bool destroyMenu(Menu m) {
  std::vector<Menu> subs;
  {
    std::lock_guard lock(registry().mutex);
    MenuData* d = findMenu(m);
    if (!d) return false;
    for (const Item& it : d->items)
      if (it.isPopup()) subs.push_back(Menu{static_cast<std::uint32_t>(it.id)});
    // Erased before the sub-menus are visited: a menu reached a second time, say through two
    // parents, is no longer found and that call returns false.
    state().menus.erase(static_cast<std::uint32_t>(m));
  }
  for (Menu s : subs) destroyMenu(s);
  return true;
}

bool isMenu(Menu m) {
  std::lock_guard lock(registry().mutex);
  return findMenu(m) != nullptr;
}

bool appendMenu(Menu m, unsigned flags, std::uintptr_t idOrMenu, std::string_view text) {
  std::lock_guard lock(registry().mutex);
  MenuData* d = findMenu(m);
  if (!d || !validItem(flags, idOrMenu)) return false;
  d->items.push_back(makeItem(flags, idOrMenu, text));
  return true;
}

bool insertMenu(Menu m, unsigned item, unsigned flags, std::uintptr_t idOrMenu,
                std::string_view text) {
  std::lock_guard lock(registry().mutex);
  MenuData* d = findMenu(m);
  if (!d || !validItem(flags, idOrMenu)) return false;
  // By position, m itself is meant, and a position past the end appends: 10 in a menu of 3 items
  // becomes 3.
  if (flags & mf::byPosition) {
    const std::size_t pos = std::min<std::size_t>(item, d->items.size());
    d->items.insert(d->items.begin() + static_cast<std::ptrdiff_t>(pos),
                    makeItem(flags, idOrMenu, text));
    return true;
  }
  // By command, the new item goes just before the one found, which may lie in a sub-menu of m.
  auto f = locate(m, item, flags);
  if (!f) return false;
  f->menu->items.insert(f->menu->items.begin() + static_cast<std::ptrdiff_t>(f->index),
                        makeItem(flags, idOrMenu, text));
  return true;
}

// Replaces the whole item, flags included, so a check mark or grayed state that is not passed
// again is gone.
bool modifyMenu(Menu m, unsigned item, unsigned flags, std::uintptr_t idOrMenu,
                std::string_view text) {
  std::lock_guard lock(registry().mutex);
  auto f = locate(m, item, flags);
  if (!f || !validItem(flags, idOrMenu)) return false;
  f->menu->items[f->index] = makeItem(flags, idOrMenu, text);
  return true;
}

// Takes out the entry alone. A sub-menu it opened keeps its handle and contents, whereas
// deleteMenu destroys it.
bool removeMenu(Menu m, unsigned item, unsigned flags) {
  std::lock_guard lock(registry().mutex);
  auto f = locate(m, item, flags);
  if (!f) return false;
  f->menu->items.erase(f->menu->items.begin() + static_cast<std::ptrdiff_t>(f->index));
  return true;
}

bool deleteMenu(Menu m, unsigned item, unsigned flags) {
  std::optional<Menu> sub;
  {
    std::lock_guard lock(registry().mutex);
    auto f = locate(m, item, flags);
    if (!f) return false;
    const Item it = f->menu->items[f->index];
    if (it.isPopup()) sub = Menu{static_cast<std::uint32_t>(it.id)};
    f->menu->items.erase(f->menu->items.begin() + static_cast<std::ptrdiff_t>(f->index));
  }
  if (sub) destroyMenu(*sub);
  return true;
}

// Returns the grayed and disabled bits as they were, or -1 for no such item. Both are replaced
// together, so flags with neither bit enables the item.
int enableMenuItem(Menu m, unsigned item, unsigned flags) {
  std::lock_guard lock(registry().mutex);
  auto f = locate(m, item, flags);
  if (!f) return -1;
  Item& it = f->menu->items[f->index];
  const int before = static_cast<int>(it.flags & (mf::grayed | mf::disabled));
  it.flags = (it.flags & ~(mf::grayed | mf::disabled)) | (flags & (mf::grayed | mf::disabled));
  return before;
}

int checkMenuItem(Menu m, unsigned item, unsigned flags) {
  std::lock_guard lock(registry().mutex);
  auto f = locate(m, item, flags);
  if (!f) return -1;
  Item& it = f->menu->items[f->index];
  const int before = static_cast<int>(it.flags & mf::checked);
  it.flags = (it.flags & ~mf::checked) | (flags & mf::checked);
  return before;
}

// Test the result for a negative value before looking at bits, since -1 has them all set.
int menuState(Menu m, unsigned item, unsigned flags) {
  std::lock_guard lock(registry().mutex);
  auto f = locate(m, item, flags);
  return f ? static_cast<int>(f->menu->items[f->index].flags) : -1;
}

int menuItemCount(Menu m) {
  std::lock_guard lock(registry().mutex);
  MenuData* d = findMenu(m);
  return d ? static_cast<int>(d->items.size()) : -1;
}

int menuItemId(Menu m, int position) {
  std::lock_guard lock(registry().mutex);
  MenuData* d = findMenu(m);
  if (!d || position < 0 || position >= static_cast<int>(d->items.size())) return -1;
  const Item& it = d->items[static_cast<std::size_t>(position)];
  if (it.isPopup() || (it.flags & mf::separator)) return -1;
  return static_cast<int>(it.id);
}

Menu subMenu(Menu m, int position) {
  std::lock_guard lock(registry().mutex);
  MenuData* d = findMenu(m);
  if (!d || position < 0 || position >= static_cast<int>(d->items.size())) return kNoMenu;
  const Item& it = d->items[static_cast<std::size_t>(position)];
  return it.isPopup() ? Menu{static_cast<std::uint32_t>(it.id)} : kNoMenu;
}

std::string menuString(Menu m, unsigned item, unsigned flags) {
  std::lock_guard lock(registry().mutex);
  auto f = locate(m, item, flags);
  return f ? f->menu->items[f->index].text : std::string{};
}

void drawMenuBar(Window w) {
  if (WindowData* d = find(w)) markDirty(d->handle);
}

// With returnCommand the result is the command itself; otherwise the command is posted to owner
// and the result is 1. In both forms 0 means nothing was chosen or a handle was bad.
int trackPopupMenu(Menu m, unsigned flags, int x, int y, Window owner) {
  if (!isMenu(m) || !isWindow(owner)) return 0;
  // Sent first and without the lock, so the owner can still gray, check or add items; the state
  // that decides below is read afterwards.
  sendMessage(owner, msg::initMenuPopup, static_cast<WParam>(m), 0);
  int answer = 0;
  {
    std::lock_guard lock(registry().mutex);
    auto& s = state();
    s.shownPopups.push_back({m, Point{x, y}, owner, flags});
    if (!s.popupAnswers.empty()) {
      answer = s.popupAnswers.front();
      s.popupAnswers.pop_front();
    }
  }
  // An answer of 0 counts as none, so a queued 0 also leads to the on-screen menu where there is
  // one.
  if (answer == 0 && menusTrackedOnScreen()) answer = trackPopupInteractively(m, {x, y}, owner);
  int chosen = 0;
  // The answer must name an item that exists and can be chosen. If the owner grayed command 40
  // above, an answer of 40 leaves chosen at 0 and nothing is posted.
  if (answer != 0) {
    const int st = menuState(m, static_cast<unsigned>(answer), mf::byCommand);
    if (st >= 0 && usable(static_cast<unsigned>(st)) && !(st & static_cast<int>(mf::popup)))
      chosen = answer;
  }
  sendMessage(owner, msg::menuSelect, makeWParam(0xFFFF, 0xFFFF), 0);
  if (flags & tpm::returnCommand) return chosen;
  if (chosen == 0) return 0;
  postMessage(owner, msg::command, makeWParam(chosen, 0), 0);
  return 1;
}

void registerMenuResource(std::string_view name, std::function<Menu()> build) {
  std::lock_guard lock(registry().mutex);
  state().resources[lowerCase(name)] = std::move(build);
}

Menu loadMenu(std::string_view name) {
  std::function<Menu()> build;
  {
    std::lock_guard lock(registry().mutex);
    auto it = state().resources.find(lowerCase(name));
    if (it == state().resources.end()) return kNoMenu;
    // Copied so that it can run without the lock, because a builder calls createMenu, appendMenu
    // and the like, which take the mutex.
    build = it->second;
  }
  return build ? build() : kNoMenu;
}

Accelerators createAcceleratorTable(const std::vector<Accelerator>& entries) {
  std::lock_guard lock(registry().mutex);
  auto& s = state();
  // Starts at 1, which leaves 0 to mean no table, as loadAccelerators returns for an unknown name.
  const std::uint32_t id = s.nextTable++;
  s.tables[id] = entries;
  return Accelerators{id};
}

bool destroyAcceleratorTable(Accelerators a) {
  std::lock_guard lock(registry().mutex);
  return state().tables.erase(static_cast<std::uint32_t>(a)) > 0;
}

void registerAcceleratorResource(std::string_view name, const std::vector<Accelerator>& entries) {
  std::lock_guard lock(registry().mutex);
  state().accelResources[lowerCase(name)] = entries;
}

Accelerators loadAccelerators(std::string_view name) {
  std::vector<Accelerator> entries;
  const auto key = lowerCase(name);
  {
    std::lock_guard lock(registry().mutex);
    auto& s = state();
    if (auto it = s.accelLoaded.find(key); it != s.accelLoaded.end()) return it->second;
    auto it = s.accelResources.find(key);
    if (it == s.accelResources.end()) return Accelerators{0};
    entries = it->second;
  }
  // createAcceleratorTable locks the mutex itself, hence the copied entries and the lock taken
  // anew afterwards.
  Accelerators a = createAcceleratorTable(entries);
  std::lock_guard lock(registry().mutex);
  state().accelLoaded[key] = a;
  return a;
}

bool translateAccelerator(Window w, Accelerators a, const Message& m) {
  if (!isWindow(w)) return false;
  const bool keyMsg = m.id == msg::keyDown || m.id == msg::sysKeyDown;
  const bool charMsg = m.id == msg::character || m.id == msg::sysCharacter;
  if (!keyMsg && !charMsg) return false;
  std::vector<Accelerator> entries;
  {
    std::lock_guard lock(registry().mutex);
    auto it = state().tables.find(static_cast<std::uint32_t>(a));
    if (it == state().tables.end()) return false;
    // A copy, since the handlers run by sendMessage below may create or destroy tables.
    entries = it->second;
  }
  const bool shift = isKeyDown(key::shift), ctrl = isKeyDown(key::control),
             alt = isKeyDown(key::alt);
  for (const Accelerator& e : entries) {
    // Virtual-key entries need the exact set of modifiers: one for Ctrl+S does not fire on
    // Ctrl+Shift+S.
    if (e.flags & fv::virtualKey) {
      if (!keyMsg || static_cast<int>(m.wparam) != e.key) continue;
      if (shift != bool(e.flags & fv::shift) || ctrl != bool(e.flags & fv::control) ||
          alt != bool(e.flags & fv::alt))
        continue;
    } else {
      if (!charMsg || static_cast<int>(m.wparam) != e.key) continue;
      // Shift and Ctrl have already had their effect on which character arrived, so only Alt is
      // compared.
      if (bool(e.flags & fv::alt) != alt) continue;
    }
    const Menu bar = menuOf(w);
    if (bar != kNoMenu) {
      sendMessage(w, msg::initMenu, static_cast<WParam>(bar), 0);
      const int st = menuState(bar, static_cast<unsigned>(e.command), mf::byCommand);
      // A command that is not in the bar gives -1 and is still sent; a grayed or disabled one is
      // swallowed, and the key counts as handled.
      if (st >= 0 && (st & static_cast<int>(mf::grayed | mf::disabled))) return true;
    }
    // The 1 in the high word tells an accelerator from a menu choice, which carries 0.
    sendMessage(w, msg::command, makeWParam(e.command, 1), 0);
    return true;
  }
  return false;
}

namespace test {

void answerPopupMenu(int commandId) {
  std::lock_guard lock(registry().mutex);
  state().popupAnswers.push_back(commandId);
}

std::vector<ShownPopup> shownPopupMenus() {
  std::lock_guard lock(registry().mutex);
  return state().shownPopups;
}

bool chooseMenuItem(Window w, int commandId) {
  const Menu bar = menuOf(w);
  if (bar == kNoMenu) return false;
  std::vector<Menu> path;
  {
    std::lock_guard lock(registry().mutex);
    if (!pathTo(bar, commandId, path)) return false;
  }
  sendMessage(w, msg::initMenu, static_cast<WParam>(bar), 0);
  // path[0] is the bar, already announced by initMenu. If the path is bar, File, Recent, the two
  // sub-menus are announced in that order, outermost first.
  for (std::size_t i = 1; i < path.size(); ++i)
    sendMessage(w, msg::initMenuPopup, static_cast<WParam>(path[i]), 0);
  // Read after the handlers ran, and from the menu at the end of the path, so that its own item
  // answers before one with the same id elsewhere. Negative if a handler removed the item.
  const int st = menuState(path.back(), static_cast<unsigned>(commandId), mf::byCommand);
  sendMessage(w, msg::menuSelect, makeWParam(commandId, st < 0 ? 0 : st),
              static_cast<LParam>(path.back()));
  sendMessage(w, msg::menuSelect, makeWParam(0xFFFF, 0xFFFF), 0);
  if (st < 0 || !usable(static_cast<unsigned>(st))) return false;
  return postMessage(w, msg::command, makeWParam(commandId, 0), 0);
}

}  // namespace test

}  // namespace pl
