/*
 * Keeps a list of items in step with a GLUT menu, so an entry can be found by id and rewritten by
 * its place. GLUT edits whichever menu is current, so the CGlutMenu methods that edit call
 * select() first.
 */
#include "viewer/glut_menu.h"

#include "viewer/glut_seam.h"

namespace vz {

void CGlutMenuItem::setChecked(bool on) {
  if (text_.size() < 2) text_.resize(2, ' ');
  // With on, "   Grid" becomes " * Grid", and a second call with on clears the star again.
  marked_ = on && text_[1] != '*';
  text_[1] = marked_ ? '*' : ' ';
  glutSeam()->changeToMenuEntry(position_, text_, id_);
}

CGlutMenu::CGlutMenu(void (*callback)(int)) : id_(glutSeam()->createMenu(callback)) {}

CGlutMenu::~CGlutMenu() {
  if (glutSeam() != nullptr) glutSeam()->destroyMenu(id_);
}

void CGlutMenu::select() const { glutSeam()->setMenu(id_); }

void CGlutMenu::attach() {
  select();
  glutSeam()->attachMenu(glut::kRightButton);
}

void CGlutMenu::detach() {
  select();
  glutSeam()->detachMenu(glut::kRightButton);
}

void CGlutMenu::addItem(const CGlutMenuItem& item) {
  select();
  glutSeam()->addMenuEntry(item.text(), item.id());
  items_.push_back(item);
  // The count already includes the new item, so the first one gets place 1.
  items_.back().setPosition(itemCount());
}

void CGlutMenu::addSubMenu(const std::string& text, const CGlutMenu& submenu) {
  select();
  glutSeam()->addSubMenu(text, submenu.id());
  // Id 0 stands for a submenu entry; uncheckAll() skips it, as setChecked() would turn it into a
  // plain entry.
  items_.emplace_back(0, text);
  items_.back().setPosition(itemCount());
}

CGlutMenuItem* CGlutMenu::findItem(int id) {
  for (CGlutMenuItem& item : items_)
    if (item.id() == id) return &item;
  return nullptr;
}

void CGlutMenu::changeToSubMenu(const CGlutMenuItem& item, const CGlutMenu& submenu) {
  select();
  glutSeam()->changeToSubMenu(item.position(), item.text(), submenu.id());
}

void CGlutMenu::uncheckAll() {
  select();
  for (CGlutMenuItem& item : items_)
    if (item.id() != 0) item.setChecked(false);
}

void CGlutMenu::check(int id, bool on) {
  CGlutMenuItem* item = findItem(id);
  if (item == nullptr) return;
  select();
  item->setChecked(on);
}

}  // namespace vz
