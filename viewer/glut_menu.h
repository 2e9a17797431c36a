#pragma once
// A small wrapper over GLUT's pop-up menus: items remember their text, id,
// check mark and place. GLUT shows no check marks, so the mark is the second
// character of the text ("*" when marked); every text begins with three
// blanks.
#include <string>
#include <vector>

namespace vz {

class CGlutMenuItem {
 public:
  CGlutMenuItem(int id, std::string text) : id_(id), text_(std::move(text)) {}
  virtual ~CGlutMenuItem() = default;
  virtual const std::string& text() const { return text_; }
  virtual int id() const { return id_; }
  virtual bool isMarked() const { return marked_; }
  // On: the mark toggles; off: it is cleared. The entry in the menu selected
  // by the caller is replaced by the new text.
  void setChecked(bool on);
  int position() const { return position_; }
  void setPosition(int position) { position_ = position; }

 private:
  int id_;
  std::string text_;
  bool marked_ = false;
  int position_ = 0;
};

class CGlutMenu {
 public:
  // A new GLUT menu whose choices reach the callback.
  explicit CGlutMenu(void (*callback)(int item));
  virtual ~CGlutMenu();
  CGlutMenu(const CGlutMenu&) = delete;
  CGlutMenu& operator=(const CGlutMenu&) = delete;
  virtual int id() const { return id_; }
  virtual int itemCount() const { return static_cast<int>(items_.size()); }
  // Makes this the right-button menu of the current window, or undoes it.
  virtual void attach();
  virtual void detach();

  void addItem(const CGlutMenuItem& item);
  void addSubMenu(const std::string& text, const CGlutMenu& submenu);
  CGlutMenuItem* findItem(int id);
  // The entry of the item becomes a submenu entry with the item's text.
  void changeToSubMenu(const CGlutMenuItem& item, const CGlutMenu& submenu);
  void uncheckAll();
  // Selects this menu, then sets the mark of its item (see setChecked).
  void check(int id, bool on);
  // Selects this menu as GLUT's current one.
  void select() const;
  const std::vector<CGlutMenuItem>& items() const { return items_; }

 private:
  int id_;
  std::vector<CGlutMenuItem> items_;
};

}  // namespace vz
