// Lookups, values, texts, selections and focus of the dialogs' widgets.
#include "gui/dlg_values.h"

#include <algorithm>
#include <cstring>

#include "gui/dialog_texts.h"
#include "gui/dlg_widgets.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/window/window.h"

namespace {

constexpr int kLongestLine = 511;
constexpr int kMultipleSelection = 8;

pl::LResult send(GxHandle control, std::uint32_t message, pl::WParam wp = 0, pl::LParam lp = 0) {
  return pl::sendMessage(yv::toWindow(control), message, wp, lp);
}

template <typename Records>
int findId(const Records& records, int id) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].id == id) return static_cast<int>(i);
  }
  return kDlgNoSuchId;
}

// Calls f with the row's array of that kind; false for a kind without one.
template <typename F>
bool withKind(Dlg_Row& r, int kind, F&& f) {
  switch (kind) {
    case kDlgEdit: f(r.editBoxes); return true;
    case kDlgList: f(r.listBoxes); return true;
    case kDlgPushButton: f(r.pushButtons); return true;
    case kDlgCheckBox: f(r.checkBoxes); return true;
    case kDlgRadio: f(r.radioButtons); return true;
    case kDlgOwnerButton: f(r.ownerButtons); return true;
    case kDlgCombo: f(r.comboBoxes); return true;
    case kDlgLabel: f(r.labels); return true;
    case kDlgFrame: f(r.frames); return true;
    case kDlgIcon: f(r.icons); return true;
    case kDlgColourCombo: f(r.colourCombos); return true;
    case kDlgOwnerMenu: f(r.ownerMenus); return true;
    case kDlgStyleList: f(r.styleLists); return true;
    case kDlgGraphicArea: f(r.graphicAreas); return true;
    default: return false;
  }
}

// The record of that kind and id, or nullptr with the lookup code.
template <typename Record>
Record* recordOf(int row, std::vector<Record> Dlg_Row::*records, int id, int* code = nullptr) {
  if (!yv::dialogRowInRange(row)) {
    if (code) *code = kDlgBadRow;
    return nullptr;
  }
  auto& v = dlgTable.rows[static_cast<std::size_t>(row)].*records;
  int k = findId(v, id);
  if (k < 0) {
    if (code) *code = k;
    return nullptr;
  }
  return &v[static_cast<std::size_t>(k)];
}

template <typename Record>
Dlg_Widget* firstIn(std::vector<Record>& v, int id) {
  for (Record& rec : v) {
    if (rec.id == id) return &rec;
  }
  return nullptr;
}

// The first widget of the row with the id, in the order of the records.
Dlg_Widget* firstWidget(int row, int id) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return nullptr;
  Dlg_Widget* w = nullptr;
  auto look = [&](auto& v) {
    if (!w) w = firstIn(v, id);
  };
  look(r->frames);
  look(r->bitmaps);
  look(r->icons);
  look(r->labels);
  look(r->pushButtons);
  look(r->groupBoxes);
  look(r->graphicAreas);
  look(r->ownerButtons);
  look(r->ownerMenus);
  look(r->editBoxes);
  look(r->listBoxes);
  look(r->checkBoxes);
  look(r->spinEdits);
  look(r->radioButtons);
  look(r->comboBoxes);
  look(r->colourCombos);
  look(r->styleLists);
  return w;
}

std::string windowTextOf(GxHandle control) { return pl::windowText(yv::toWindow(control)); }

void setWindowTextOf(GxHandle control, const char* text) {
  pl::setWindowText(yv::toWindow(control), text != nullptr ? text : "");
}

std::string cut(const char* text, int most) {
  std::string s = text != nullptr ? text : "";
  if (static_cast<int>(s.size()) > most) s.resize(static_cast<std::size_t>(most));
  return s;
}

void showCheck(GxHandle control, bool on) {
  send(control, pl::bm::setCheck, on ? pl::bst::checked : pl::bst::unchecked);
}

void repaint(GxHandle control) { pl::invalidateRect(yv::toWindow(control), nullptr, true); }

int latchExclusively(int row, std::vector<Dlg_Owner_Button> Dlg_Row::*records, int id) {
  int code = 0;
  Dlg_Owner_Button* target = recordOf(row, records, id, &code);
  if (!target) return code;
  for (Dlg_Owner_Button& b : dlgTable.rows[static_cast<std::size_t>(row)].*records) {
    if (!b.latched) continue;
    b.latched = 0;
    if (!b.momentary) repaint(b.window);
  }
  if (!target->momentary) {
    target->latched = 1;
    repaint(target->window);
  }
  return id;
}

void latchByControl(std::vector<Dlg_Owner_Button> Dlg_Row::*records, int controlUserId) {
  for (int i = 0; i < dlgTable.count; ++i) {
    Dlg_Row* r = yv::dialogRow(i);
    if (!r) continue;
    for (const Dlg_Owner_Button& b : r->*records) {
      if (b.controlUserId == controlUserId) {
        latchExclusively(i, records, b.id);
        return;
      }
    }
  }
}

// Appends a line; on a full list the oldest line makes room.
void addLine(GxHandle list, const char* text, int& index) {
  pl::LParam lp = reinterpret_cast<pl::LParam>(text != nullptr ? text : "");
  pl::LResult r = send(list, pl::lb::addString, 0, lp);
  if (r == pl::lb::err || r == pl::lb::errSpace) {
    send(list, pl::lb::deleteString, 0);
    r = send(list, pl::lb::addString, 0, lp);
  }
  index = static_cast<int>(r);
}

bool itemText(GxHandle control, bool combo, int index, char* buffer, int n, int& data) {
  int count = static_cast<int>(send(control, combo ? pl::cb::getCount : pl::lb::getCount));
  if (index < 0 || index >= count) return false;
  std::string t;
  send(control, combo ? pl::cb::getLBText : pl::lb::getText, static_cast<pl::WParam>(index),
       reinterpret_cast<pl::LParam>(&t));
  yv::copyBounded(t, buffer, n);
  data = static_cast<int>(send(control, combo ? pl::cb::getItemData : pl::lb::getItemData,
                               static_cast<pl::WParam>(index)));
  return true;
}

void emptyBuffer(char* buffer, int n) {
  if (buffer != nullptr && n >= 0) buffer[0] = '\0';
}

// A combo box with the id, or else a colour combo.
GxHandle comboWindow(int row, int id) {
  if (Dlg_Combo_Box* c = recordOf(row, &Dlg_Row::comboBoxes, id)) return c->window;
  if (Dlg_Colour_Combo* c = recordOf(row, &Dlg_Row::colourCombos, id)) return c->window;
  return 0;
}

int findPrefix(GxHandle control, bool combo, const char* text) {
  if (!control) return -1;
  pl::LParam lp = reinterpret_cast<pl::LParam>(text != nullptr ? text : "");
  auto all = static_cast<pl::WParam>(-1);
  int index =
      static_cast<int>(send(control, combo ? pl::cb::findString : pl::lb::findString, all, lp));
  if (index < 0) return -1;
  send(control, combo ? pl::cb::setCurSel : pl::lb::setCurSel, static_cast<pl::WParam>(index));
  return index;
}

void closeUp(GxHandle combo) {
  if (combo && send(combo, pl::cb::getDroppedState)) send(combo, pl::cb::showDropDown, 0);
}

void enableControl(int row, int kind, int id, bool enable) {
  if (kind != kDlgCheckBox && kind != kDlgCombo && kind != kDlgColourCombo && kind != kDlgStyleList)
    return;
  GxHandle window = yv::dialogWidgetWindow(row, kind, id);
  if (window) pl::enableWindow(yv::toWindow(window), enable);
}

}  // namespace

namespace yv {

GxHandle dialogWidgetWindow(int row, int kind, int id) {
  Dlg_Row* r = dialogRow(row);
  if (!r) return 0;
  GxHandle window = 0;
  withKind(*r, kind, [&](auto& v) {
    int k = findId(v, id);
    if (k >= 0) window = v[static_cast<std::size_t>(k)].window;
  });
  return window;
}

int copyBounded(const std::string& text, char* buffer, int n) {
  if (buffer == nullptr || n < 0) return 0;
  int length = std::min(static_cast<int>(text.size()), n);
  std::memcpy(buffer, text.data(), static_cast<std::size_t>(length));
  buffer[length] = '\0';
  return length;
}

}  // namespace yv

// ---- lookups

int dlgFindControl(int row, int kind, int id) {
  if (!yv::dialogRowInRange(row)) return kDlgBadRow;
  Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(row)];
  int k = kDlgNoSuchOperation;
  withKind(r, kind, [&](auto& v) { k = findId(v, id); });
  return k;
}

int dlgFindByHandle(int& row, int& index, GxHandle handle, int kind) {
  row = index = -1;
  switch (kind) {
    case kDlgEdit:
    case kDlgList:
    case kDlgPushButton:
    case kDlgCheckBox:
    case kDlgRadio:
    case kDlgOwnerButton:
    case kDlgLabel:
    case kDlgFrame:
    case kDlgIcon:
    case kDlgGroupBox:
    case kDlgOwnerMenu: break;
    default: return kDlgNoSuchOperation;
  }
  if (!handle) return -1;
  for (int i = 0; i < dlgTable.count; ++i) {
    Dlg_Row* r = yv::dialogRow(i);
    if (!r) continue;
    auto look = [&](auto& v) {
      for (std::size_t k = 0; k < v.size() && index < 0; ++k) {
        if (v[k].window == handle) index = static_cast<int>(k);
      }
    };
    if (kind == kDlgGroupBox) {
      look(r->groupBoxes);
    } else {
      withKind(*r, kind, look);
    }
    if (index >= 0) {
      row = i;
      return i;
    }
  }
  return -1;
}

int* dlgControlColourField(int row, int id) {
  Dlg_Widget* w = firstWidget(row, id);
  return w ? &w->colour : nullptr;
}

GxHandle* dlgControlWindowField(int row, int id) {
  Dlg_Widget* w = firstWidget(row, id);
  return w ? &w->window : nullptr;
}

int dlgFindListIndex(int row, int kind, int id) {
  if (kind != kDlgCombo && kind != kDlgColourCombo && kind != kDlgStyleList) return -1;
  int k = dlgFindControl(row, kind, id);
  return k >= 0 ? k : -1;
}

int dlgKindOfId(int row, int id) {
  static constexpr int kOrder[] = {kDlgFrame,       kDlgIcon,        kDlgLabel,     kDlgPushButton,
                                   kDlgGraphicArea, kDlgOwnerButton, kDlgOwnerMenu, kDlgEdit,
                                   kDlgList,        kDlgCheckBox,    kDlgRadio,     kDlgCombo,
                                   kDlgColourCombo, kDlgStyleList};
  for (int kind : kOrder) {
    if (dlgFindControl(row, kind, id) >= 0) return kind;
  }
  return 0;
}

// ---- texts

int dlgGetText(int row, int id, char* buffer, int n) {
  if (n < 0) n = 0;
  if (!yv::dialogRowInRange(row)) {
    emptyBuffer(buffer, n);
    return kDlgBadRow;
  }
  const Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(row)];
  if (id == 0) return yv::copyBounded(r.title, buffer, n);
  std::string text;
  if (const Dlg_Edit_Box* e = recordOf(row, &Dlg_Row::editBoxes, id)) {
    send(e->window, pl::em::getLine, 0, reinterpret_cast<pl::LParam>(&text));
  } else if (const Dlg_Combo_Box* c = recordOf(row, &Dlg_Row::comboBoxes, id)) {
    text = windowTextOf(c->window);
  } else {
    emptyBuffer(buffer, n);
    return 0;
  }
  if (static_cast<int>(text.size()) > kLongestLine) text.resize(kLongestLine);
  return yv::copyBounded(text, buffer, n);
}

int dlgSetText(int row, int id, const char* text) {
  int code = 0;
  Dlg_Edit_Box* e = recordOf(row, &Dlg_Row::editBoxes, id, &code);
  if (!e) return code;
  setWindowTextOf(e->window, text);
  return 1;
}

int dlgSetTextMsg(int row, int id, int message) {
  std::string t = dlgMsgText(message);
  return dlgSetText(row, id, t.c_str());
}

void dlgSelectText(int row, int id, int from, int to) {
  if (Dlg_Edit_Box* e = recordOf(row, &Dlg_Row::editBoxes, id))
    send(e->window, pl::em::setSel, static_cast<pl::WParam>(from), to);
}

int dlgSetButtonText(int row, int id, const char* text) {
  int code = 0;
  Dlg_Push_Button* b = recordOf(row, &Dlg_Row::pushButtons, id, &code);
  if (!b) return code;
  setWindowTextOf(b->window, text);
  return 1;
}

int dlgSetButtonTextMsg(int row, int id, int message) {
  std::string t = dlgMsgText(message);
  return dlgSetButtonText(row, id, t.c_str());
}

int dlgSetLabel(int row, int id, const char* text) {
  int code = 0;
  Dlg_Label* l = recordOf(row, &Dlg_Row::labels, id, &code);
  if (!l) return code;
  setWindowTextOf(l->window, text);
  l->text = cut(text, kDlgCaptionChars);
  return 1;
}

int dlgSetLabelMsg(int row, int id, int message) {
  std::string t = dlgMsgText(message);
  return dlgSetLabel(row, id, t.c_str());
}

int dlgSetCheckText(int row, int id, const char* text) {
  int code = 0;
  if (Dlg_Check_Box* c = recordOf(row, &Dlg_Row::checkBoxes, id, &code)) {
    setWindowTextOf(c->window, text);
    c->caption = cut(text, kDlgCheckCaptionChars);
    return 1;
  }
  if (code == kDlgBadRow) return code;
  Dlg_Radio_Button* b = recordOf(row, &Dlg_Row::radioButtons, id, &code);
  if (!b) return code;
  setWindowTextOf(b->window, text);
  b->caption = cut(text, kDlgCheckCaptionChars);
  return 1;
}

int dlgSetCheckTextMsg(int row, int id, int message) {
  std::string t = dlgMsgText(message);
  return dlgSetCheckText(row, id, t.c_str());
}

// ---- check boxes and radio buttons

int dlgToggleCheck(int row, int id) {
  int code = 0;
  Dlg_Check_Box* c = recordOf(row, &Dlg_Row::checkBoxes, id, &code);
  if (!c) return code;
  c->checked = c->checked ? 0 : 1;
  showCheck(c->window, c->checked != 0);
  return id;
}

int dlgSetCheck(int row, int id, int flag) {
  int code = 0;
  Dlg_Check_Box* c = recordOf(row, &Dlg_Row::checkBoxes, id, &code);
  if (!c) return code;
  c->checked = flag != 0 ? 1 : 0;
  showCheck(c->window, c->checked != 0);
  return id;
}

int dlgCheckState(int row, int id) {
  int code = 0;
  if (const Dlg_Check_Box* c = recordOf(row, &Dlg_Row::checkBoxes, id, &code)) return c->checked;
  if (code == kDlgBadRow) return code;
  const Dlg_Radio_Button* b = recordOf(row, &Dlg_Row::radioButtons, id, &code);
  return b ? b->checked : code;
}

int dlgSetRadio(int row, int group, int id) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return kDlgNoSuchRadio;
  for (std::size_t k = 0; k < r->radioButtons.size(); ++k) {
    if (r->radioButtons[k].group == group && r->radioButtons[k].id == id) {
      dlgCheckRadio(row, static_cast<int>(k));
      return id;
    }
  }
  return kDlgNoSuchRadio;
}

void dlgCheckRadio(int row, int index) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r || index < 0 || index >= static_cast<int>(r->radioButtons.size())) return;
  Dlg_Radio_Button& target = r->radioButtons[static_cast<std::size_t>(index)];
  for (Dlg_Radio_Button& b : r->radioButtons) {
    if (b.group == target.group && b.checked) {
      b.checked = 0;
      showCheck(b.window, false);
    }
  }
  target.checked = 1;
  showCheck(target.window, true);
}

// ---- owner buttons and owner menus

int dlgLatchOwnerButton(int row, int id) {
  return latchExclusively(row, &Dlg_Row::ownerButtons, id);
}
int dlgLatchOwnerMenu(int row, int id) { return latchExclusively(row, &Dlg_Row::ownerMenus, id); }

void dlgLatchOwnerButtonByControl(int controlUserId) {
  latchByControl(&Dlg_Row::ownerButtons, controlUserId);
}

void dlgLatchOwnerMenuByControl(int controlUserId) {
  latchByControl(&Dlg_Row::ownerMenus, controlUserId);
}

int dlgOwnerButtonLatched(int controlUserId) {
  for (int i = 0; i < dlgTable.count; ++i) {
    const Dlg_Row* r = yv::dialogRow(i);
    if (!r) continue;
    for (const Dlg_Owner_Button& b : r->ownerButtons) {
      if (b.controlUserId == controlUserId) return b.latched;
    }
  }
  return 0;
}

void dlgSetOwnerButtonLatched(int controlUserId) {
  for (int i = 0; i < dlgTable.count; ++i) {
    Dlg_Row* r = yv::dialogRow(i);
    if (!r) continue;
    for (Dlg_Owner_Button& b : r->ownerButtons) {
      if (b.controlUserId == controlUserId) b.latched = 1;
    }
  }
}

// ---- push buttons

void dlgSetButtonValue(int row, int id, int value) {
  if (Dlg_Push_Button* b = recordOf(row, &Dlg_Row::pushButtons, id)) b->value = value;
}

int dlgButtonValueOfHandle(GxHandle handle) {
  int row = 0, index = 0;
  if (dlgFindByHandle(row, index, handle, kDlgPushButton) < 0) return 0;
  return dlgTable.rows[static_cast<std::size_t>(row)]
      .pushButtons[static_cast<std::size_t>(index)]
      .value;
}

void dlgSetButtonStyle(GxHandle handle, int type) {
  if (!handle) return;
  std::uint32_t style = yv::pushButtonStyle(type) & pl::bs::kindMask;
  send(handle, pl::bm::setStyle, style, 1);
}

void yvDlgSetButtonStyle(int& row, int& id, int& type) {
  if (Dlg_Push_Button* b = recordOf(row, &Dlg_Row::pushButtons, id)) {
    dlgSetButtonStyle(b->window, type);
    b->flags = type;
  } else if (Dlg_Edit_Box* e = recordOf(row, &Dlg_Row::editBoxes, id)) {
    e->style = type;
  }
}

GxHandle dlgDefaultButton(int& id) {
  id = 0;
  Dlg_Row* r = yv::dialogRow(dlgCurrentRow());
  if (!r) return 0;
  for (const Dlg_Push_Button& b : r->pushButtons) {
    if (b.flags == kDlgButtonDefault) {
      id = b.id;
      return b.window;
    }
  }
  return 0;
}

// ---- list boxes

int dlgListAdd(int row, int id, const char* text, int scroll) {
  int code = 0;
  Dlg_List_Box* l = recordOf(row, &Dlg_Row::listBoxes, id, &code);
  if (!l) return code;
  int count = static_cast<int>(send(l->window, pl::lb::getCount));
  int index = 0;
  addLine(l->window, text, index);
  if (index >= 0 && static_cast<int>(send(l->window, pl::lb::getCount)) > count) l->itemCount += 1;
  if (index >= 0 && scroll) send(l->window, pl::lb::setTopIndex, static_cast<pl::WParam>(index));
  return 1;
}

int dlgListSelect(int row, int id, int index) {
  int code = 0;
  Dlg_List_Box* l = recordOf(row, &Dlg_Row::listBoxes, id, &code);
  if (!l) return code;
  send(l->window, pl::lb::setCurSel, static_cast<pl::WParam>(index));
  return 0;
}

void dlgListReset(int row, int id) {
  Dlg_List_Box* l = recordOf(row, &Dlg_Row::listBoxes, id);
  if (!l) return;
  send(l->window, pl::lb::resetContent);
  l->itemCount = 0;
}

int dlgListFill(int row, int id, const char* const* texts, int n) {
  if (n < 1 || texts == nullptr) return kDlgFewItems;
  int code = 0;
  Dlg_List_Box* l = recordOf(row, &Dlg_Row::listBoxes, id, &code);
  if (!l) return code;
  send(l->window, pl::ctl::setRedraw, 0);
  for (int i = 0; i < n; ++i) {
    if (i == n - 1) send(l->window, pl::ctl::setRedraw, 1);
    int index = 0;
    addLine(l->window, texts[i], index);
  }
  return 1;
}

void dlgListFillMsg(int row, int id, int first, int n) {
  Dlg_List_Box* l = recordOf(row, &Dlg_Row::listBoxes, id);
  if (!l) return;
  send(l->window, pl::lb::resetContent);
  l->itemCount = 0;
  if (n < 1) return;
  send(l->window, pl::ctl::setRedraw, 0);
  for (int i = 0; i < n; ++i) {
    if (i == n - 1) send(l->window, pl::ctl::setRedraw, 1);
    int index = 0;
    addLine(l->window, dlgMsgText(first + i), index);
  }
}

bool dlgListItem(int row, int id, int index, char* buffer, int n, int& data) {
  data = 0;
  GxHandle list = 0;
  if (Dlg_List_Box* l = recordOf(row, &Dlg_Row::listBoxes, id)) {
    list = l->window;
  } else if (Dlg_Style_List* s = recordOf(row, &Dlg_Row::styleLists, id)) {
    list = s->window;
  }
  if (!list || !itemText(list, false, index, buffer, n, data)) {
    emptyBuffer(buffer, n);
    return false;
  }
  return true;
}

int dlgListSelectRange(int row, int id, int from, int to, int flag) {
  int k = dlgFindControl(row, kDlgList, id);
  if (k < 0) return k;
  Dlg_List_Box& l =
      dlgTable.rows[static_cast<std::size_t>(row)].listBoxes[static_cast<std::size_t>(k)];
  if (!(l.extraStyle & kMultipleSelection)) return k;
  send(l.window, pl::lb::selItemRange, flag ? 1 : 0, pl::makeLParam(from, to));
  send(l.window, pl::lb::setTopIndex, static_cast<pl::WParam>(flag ? to : from));
  return 0;
}

bool dlgListIsSelected(int row, int id, int index) {
  GxHandle list = 0;
  if (Dlg_Style_List* s = recordOf(row, &Dlg_Row::styleLists, id)) {
    list = s->window;
  } else if (Dlg_List_Box* l = recordOf(row, &Dlg_Row::listBoxes, id)) {
    list = l->window;
  }
  return list && send(list, pl::lb::getSel, static_cast<pl::WParam>(index)) > 0;
}

int dlgListSelection(int row, int id) {
  int code = 0;
  Dlg_List_Box* l = recordOf(row, &Dlg_Row::listBoxes, id, &code);
  if (!l) return code;
  return static_cast<int>(send(l->window, pl::lb::getCurSel));
}

// ---- style lists

void dlgStyleListReset(int row, int id) {
  if (Dlg_Style_List* s = recordOf(row, &Dlg_Row::styleLists, id))
    send(s->window, pl::lb::resetContent);
}

int dlgStyleListSelect(int row, int id, int index) {
  if (Dlg_Style_List* s = recordOf(row, &Dlg_Row::styleLists, id))
    send(s->window, pl::lb::setCurSel, static_cast<pl::WParam>(index));
  return index;
}

int dlgStyleListFind(int row, int id, const char* text) {
  Dlg_Style_List* s = recordOf(row, &Dlg_Row::styleLists, id);
  return s ? findPrefix(s->window, false, text) : -1;
}

int dlgStyleListFill(int row, int id, const Dlg_Style_Item* items, int n) {
  if (n < 1 || items == nullptr) return kDlgFewItems;
  Dlg_Style_List* s = recordOf(row, &Dlg_Row::styleLists, id);
  if (!s) return n;
  for (int i = 0; i < n; ++i) {
    std::string t(items[i].text, strnlen(items[i].text, sizeof items[i].text));
    pl::LResult index =
        send(s->window, pl::lb::addString, 0, reinterpret_cast<pl::LParam>(t.c_str()));
    if (index >= 0)
      send(s->window, pl::lb::setItemData, static_cast<pl::WParam>(index), items[i].data);
  }
  return n;
}

// ---- combo boxes and colour combos

int dlgComboAdd(int row, int id, const char* text) {
  if (GxHandle c = comboWindow(row, id))
    send(c, pl::cb::addString, 0, reinterpret_cast<pl::LParam>(text != nullptr ? text : ""));
  return 0;
}

void dlgComboReset(int row, int id) {
  if (GxHandle c = comboWindow(row, id)) send(c, pl::cb::resetContent);
}

int dlgComboSelect(int row, int id, int index) {
  if (GxHandle c = comboWindow(row, id)) send(c, pl::cb::setCurSel, static_cast<pl::WParam>(index));
  return index;
}

void dlgColourComboSelect(int row, int id, int index) {
  if (Dlg_Colour_Combo* c = recordOf(row, &Dlg_Row::colourCombos, id))
    send(c->window, pl::cb::setCurSel, static_cast<pl::WParam>(index));
}

int dlgComboFind(int row, int id, const char* text) {
  return findPrefix(comboWindow(row, id), true, text);
}

int dlgColourComboFind(int row, int id, const char* text) {
  Dlg_Colour_Combo* c = recordOf(row, &Dlg_Row::colourCombos, id);
  return c ? findPrefix(c->window, true, text) : -1;
}

int dlgComboFill(int row, int id, const Dlg_Combo_Item* items, int n) {
  if (n < 1 || items == nullptr) return kDlgFewItems;
  if (Dlg_Combo_Box* c = recordOf(row, &Dlg_Row::comboBoxes, id)) {
    for (int i = 0; i < n; ++i)
      send(c->window, pl::cb::addString, 0,
           reinterpret_cast<pl::LParam>(items[i].text != nullptr ? items[i].text : ""));
  }
  return n;
}

int dlgColourComboFill(int row, int id, const Dlg_Combo_Item* items, int n) {
  if (n < 1 || items == nullptr) return kDlgFewItems;
  if (Dlg_Colour_Combo* c = recordOf(row, &Dlg_Row::colourCombos, id)) {
    for (int i = 0; i < n; ++i) {
      pl::LResult index =
          send(c->window, pl::cb::addString, 0,
               reinterpret_cast<pl::LParam>(items[i].text != nullptr ? items[i].text : ""));
      if (index >= 0)
        send(c->window, pl::cb::setItemData, static_cast<pl::WParam>(index), items[i].data);
    }
  }
  return n;
}

void dlgComboFillMsg(int row, int id, int first, int n) {
  GxHandle c = comboWindow(row, id);
  if (!c) return;
  send(c, pl::cb::resetContent);
  for (int i = 0; i < n; ++i)
    send(c, pl::cb::addString, 0, reinterpret_cast<pl::LParam>(dlgMsgText(first + i)));
}

int dlgComboSelection(int row, int kind, int id) {
  if (kind != kDlgCombo) return 0;
  Dlg_Combo_Box* c = recordOf(row, &Dlg_Row::comboBoxes, id);
  if (!c) return -1;
  return static_cast<int>(send(c->window, pl::cb::getCurSel));
}

bool dlgComboItem(int row, int id, int index, int n, char* buffer, int& data) {
  data = 0;
  GxHandle c = comboWindow(row, id);
  if (!c || !itemText(c, true, index, buffer, n, data)) {
    emptyBuffer(buffer, n);
    return false;
  }
  return true;
}

void dlgComboCloseUp(int row, int id) { closeUp(comboWindow(row, id)); }

void dlgColourComboCloseUp(int row, int id) {
  if (Dlg_Colour_Combo* c = recordOf(row, &Dlg_Row::colourCombos, id)) closeUp(c->window);
}

// ---- enabled state, focus and pointer

void dlgDisableControl(int row, int kind, int id) { enableControl(row, kind, id, false); }
void dlgEnableControl(int row, int kind, int id) { enableControl(row, kind, id, true); }

int dlgSetFocus(int row, int kind, int id) {
  switch (kind) {
    case kDlgEdit:
    case kDlgList:
    case kDlgPushButton:
    case kDlgCheckBox:
    case kDlgRadio:
    case kDlgOwnerButton:
    case kDlgCombo:
    case kDlgOwnerMenu: break;
    default: return kDlgNoSuchOperation;
  }
  int k = dlgFindControl(row, kind, id);
  GxHandle window = k >= 0 ? yv::dialogWidgetWindow(row, kind, id) : 0;
  if (!window) {
    gxSetFocus(kMainWindowIndex);
    return k >= 0 ? kDlgNoSuchId : k;
  }
  pl::setFocus(yv::toWindow(window));
  return 1;
}

void dlgMoveCursorTo(int row, int kind, int id, int dx, int dy) {
  if (kind != kDlgEdit && kind != kDlgPushButton) return;
  GxHandle window = yv::dialogWidgetWindow(row, kind, id);
  if (!window) return;
  const Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(row)];
  pl::Rect at = pl::windowRect(yv::toWindow(window));
  pl::setCursorPosition({at.left + dx * r.baseX / r.divisorX, at.top + dy * r.baseY / r.divisorY});
}

// ---- the engine bridge's item readers

bool dlgGetListItem(int dialog, int control, int index, char* buffer, int length) {
  int data = 0;
  return dlgListItem(dialog, control, index, buffer, length, data);
}

bool dlgGetComboItem(int dialog, int control, int index, char* buffer, int length) {
  int data = 0;
  return dlgComboItem(dialog, control, index, length, buffer, data);
}
