// The print and print set-up dialogs.
#include "platform/dialogs/print_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/up_down.h"
#include "platform/dialogs/common_error.h"
#include "platform/dialogs/hook_first.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/printers.h"

namespace pl {

namespace {

namespace pid = printDialogId;

LParam textParam(const std::string& s) { return reinterpret_cast<LParam>(s.c_str()); }

std::string selectedText(Window combo) {
  std::string t;
  sendMessage(combo, cb::getLBText, static_cast<WParam>(sendMessage(combo, cb::getCurSel, 0, 0)),
              reinterpret_cast<LParam>(&t));
  return t;
}

void fillPrinters(Window dlg, const std::string& current) {
  const Window combo = dialogItem(dlg, pid::printer);
  sendMessage(combo, cb::resetContent, 0, 0);
  for (const std::string& p : printerNames()) sendMessage(combo, cb::addString, 0, textParam(p));
  LResult at = sendMessage(combo, cb::findStringExact, static_cast<WParam>(-1), textParam(current));
  sendMessage(combo, cb::setCurSel, static_cast<WParam>(std::max<LResult>(0, at)), 0);
}

void fillPapers(Window dlg, const std::string& printer, const std::string& current) {
  const Window combo = dialogItem(dlg, pid::paper);
  if (combo == kNoWindow) return;
  sendMessage(combo, cb::resetContent, 0, 0);
  for (const PaperSize& p : printerPapers(printer))
    sendMessage(combo, cb::addString, 0, textParam(p.name));
  LResult at = sendMessage(combo, cb::findStringExact, static_cast<WParam>(-1), textParam(current));
  sendMessage(combo, cb::setCurSel, static_cast<WParam>(std::max<LResult>(0, at)), 0);
}

DialogTemplate setupLayout(const PrintDialogInfo& p) {
  using namespace controlClass;
  const std::uint32_t tab = ws::tabStop, grp = ws::group;
  DialogTemplate t;
  t.title = p.title.empty() || !(p.flags & pd::printSetup) ? "Print Setup" : p.title;
  t.width = 260;
  t.height = 120;
  t.items = {
      {button, "Printer", 0, bs::groupBox, 0, 7, 4, 246, 34},
      {label, "&Name:", 0, ss::left, 0, 13, 18, 30, 9},
      {comboBox, "", pid::printer, cbs::dropDownList | tab | grp, 0, 46, 16, 200, 80},
      {button, "Paper", 0, bs::groupBox, 0, 7, 42, 140, 50},
      {label, "Si&ze:", 0, ss::left, 0, 13, 56, 30, 9},
      {comboBox, "", pid::paper, cbs::dropDownList | tab | grp, 0, 46, 54, 94, 100},
      {button, "Orientation", 0, bs::groupBox, 0, 153, 42, 100, 50},
      {button, "P&ortrait", pid::portrait, bs::autoRadioButton | tab | grp, 0, 160, 56, 80, 10},
      {button, "&Landscape", pid::landscape, bs::autoRadioButton, 0, 160, 72, 80, 10},
  };
  int buttonsTop = 100;
  if (p.flags & pd::margins) {
    t.height += 46;
    buttonsTop += 46;
    t.items.push_back({button, "Margins (millimetres)", 0, bs::groupBox, 0, 7, 96, 246, 42});
    struct Field {
      const char* label;
      int id, x, y;
    };
    const Field fields[] = {{"&Left:", pid::marginLeft, 13, 108},
                            {"&Right:", pid::marginRight, 133, 108},
                            {"&Top:", pid::marginTop, 13, 122},
                            {"&Bottom:", pid::marginBottom, 133, 122}};
    for (const Field& f : fields) {
      t.items.push_back({label, f.label, 0, ss::left, 0, f.x, f.y + 2, 30, 9});
      t.items.push_back({edit, "", f.id, tab | grp, wsx::clientEdge, f.x + 34, f.y, 50, 12});
    }
  }
  t.items.push_back(
      {button, "OK", pid::ok, bs::defPushButton | tab | grp, 0, 143, buttonsTop, 52, 14});
  t.items.push_back(
      {button, "Cancel", pid::cancel, bs::pushButton | tab, 0, 201, buttonsTop, 52, 14});
  return t;
}

// The four margin fields: their numbers and the members they edit.
struct MarginField {
  int id;
  int PageMarginsMm100::*member;
};
constexpr MarginField kMarginFields[] = {{pid::marginLeft, &PageMarginsMm100::left},
                                         {pid::marginTop, &PageMarginsMm100::top},
                                         {pid::marginRight, &PageMarginsMm100::right},
                                         {pid::marginBottom, &PageMarginsMm100::bottom}};

DialogTemplate printLayout(const PrintDialogInfo& p) {
  using namespace controlClass;
  const std::uint32_t tab = ws::tabStop, grp = ws::group;
  DialogTemplate t;
  t.title = p.title.empty() ? "Print" : p.title;
  t.width = 260;
  t.height = 146;
  t.items = {
      {button, "Printer", 0, bs::groupBox, 0, 7, 4, 246, 48},
      {label, "&Name:", 0, ss::left, 0, 13, 18, 30, 9},
      {comboBox, "", pid::printer, cbs::dropDownList | tab | grp, 0, 46, 16, 140, 80},
      {button, "&Setup...", pid::setup, bs::pushButton | tab | grp, 0, 192, 15, 54, 14},
      {button, "Print to fi&le", pid::printToFile, bs::autoCheckBox | tab | grp, 0, 46, 34, 100,
       10},
      {button, "Print range", 0, bs::groupBox, 0, 7, 56, 140, 64},
      {button, "&All", pid::all, bs::autoRadioButton | tab | grp, 0, 13, 68, 60, 10},
      {button, "Pa&ges", pid::pages, bs::autoRadioButton, 0, 13, 84, 40, 10},
      {button, "S&election", pid::selection, bs::autoRadioButton, 0, 13, 100, 60, 10},
      {label, "&from:", 0, ss::right, 0, 54, 84, 20, 9},
      {edit, "", pid::from, es::number | tab | grp, wsx::clientEdge, 76, 82, 24, 12},
      {label, "&to:", 0, ss::right, 0, 102, 84, 12, 9},
      {edit, "", pid::to, es::number | tab | grp, wsx::clientEdge, 116, 82, 24, 12},
      {button, "Copies", 0, bs::groupBox, 0, 153, 56, 100, 64},
      {label, "Number of &copies:", 0, ss::left, 0, 159, 70, 60, 9},
      {edit, "", pid::copies, es::number | tab | grp, wsx::clientEdge, 219, 68, 28, 12},
      {upDown, "", pid::copiesUpDown,
       uds::setBuddyInt | uds::alignRight | uds::arrowKeys | uds::autoBuddy, 0, 240, 68, 9, 12},
      {button, "C&ollate", pid::collate, bs::autoCheckBox | tab | grp, 0, 159, 90, 60, 10},
      {button, "OK", pid::ok, bs::defPushButton | tab | grp, 0, 143, 126, 52, 14},
      {button, "Cancel", pid::cancel, bs::pushButton | tab, 0, 201, 126, 52, 14},
  };
  return t;
}

struct PrintState {
  PrintDialogInfo* info = nullptr;
  PrintDialogInfo working;  // what set-up changed before OK
};

LResult setupProc(PrintState& s, Window dlg, std::uint32_t m, WParam wp, LParam lp) {
  PrintDialogInfo& p = s.working;
  if (s.info->hook && m != ctl::initDialog && (s.info->flags & pd::printSetup)) {
    const LResult r = s.info->hook(dlg, m, wp, lp);
    if (r) return r;
  }
  switch (m) {
    case ctl::initDialog:
      fillPrinters(dlg, p.printer);
      fillPapers(dlg, selectedText(dialogItem(dlg, pid::printer)), p.paper);
      checkRadioButton(dlg, pid::portrait, pid::landscape,
                       p.orientation == Orientation::landscape ? pid::landscape : pid::portrait);
      if (p.flags & pd::margins)
        for (const MarginField& f : kMarginFields)
          setDialogItemText(dlg, f.id, marginText(p.margins.*f.member));
      return 1;
    case msg::command: {
      const int id = loWord(wp);
      const int code = static_cast<std::int16_t>(hiWord(wp));
      if (id == pid::printer && code == cbn::selChange) {
        fillPapers(dlg, selectedText(dialogItem(dlg, pid::printer)), p.paper);
        return 1;
      }
      if (id == pid::ok && code == bn::clicked) {
        PageMarginsMm100 margins = p.margins;
        if (p.flags & pd::margins)
          for (const MarginField& f : kMarginFields)
            if (!parseMargin(dialogItemText(dlg, f.id), margins.*f.member)) {
              messageBox(dlg, "Enter each margin in millimetres, from 0 to 1000.", "Print Setup",
                         mb::ok | mb::iconExclamation);
              return 1;
            }
        p.margins = margins;
        p.printer = selectedText(dialogItem(dlg, pid::printer));
        p.paper = selectedText(dialogItem(dlg, pid::paper));
        p.orientation = isDialogButtonChecked(dlg, pid::landscape) ? Orientation::landscape
                                                                   : Orientation::portrait;
        endDialog(dlg, id::ok);
        return 1;
      }
      return 0;
    }
    default: return 0;
  }
}

bool runSetup(PrintState& s, Window owner) {
  const PrintDialogInfo before = s.working;
  auto* state = &s;
  const LResult r = dialogBox(setupLayout(s.working), owner,
                              [state](Window dlg, std::uint32_t m, WParam wp, LParam lp) {
                                return setupProc(*state, dlg, m, wp, lp);
                              });
  if (r != id::ok) s.working = before;
  return r == id::ok;
}

LResult printProc(PrintState& s, Window dlg, std::uint32_t m, WParam wp, LParam lp) {
  PrintDialogInfo& p = s.working;
  if (const LResult r = dialogs::hookFirst(s.info->hook, dlg, m, wp, lp)) return r;
  switch (m) {
    case ctl::initDialog: {
      fillPrinters(dlg, p.printer);
      checkDialogButton(dlg, pid::printToFile, (p.flags & pd::printToFile) ? 1 : 0);
      if (p.flags & pd::disablePrintToFile) enableWindow(dialogItem(dlg, pid::printToFile), false);
      if (p.flags & pd::hidePrintToFile) showWindow(dialogItem(dlg, pid::printToFile), sw::hide);
      const int range = (p.flags & pd::selection)  ? pid::selection
                        : (p.flags & pd::pageNums) ? pid::pages
                                                   : pid::all;
      checkRadioButton(dlg, pid::all, pid::selection, range);
      if (p.flags & pd::noSelection) enableWindow(dialogItem(dlg, pid::selection), false);
      if (p.flags & pd::noPageNums)
        for (int id : {pid::pages, pid::from, pid::to}) enableWindow(dialogItem(dlg, id), false);
      setDialogItemInt(dlg, pid::from, p.fromPage);
      setDialogItemInt(dlg, pid::to, p.toPage);
      sendDialogItemMessage(dlg, pid::copiesUpDown, udm::setRange32, 1, 999);
      sendDialogItemMessage(dlg, pid::copiesUpDown, udm::setPos32, 0, std::clamp(p.copies, 1, 999));
      checkDialogButton(dlg, pid::collate, (p.flags & pd::collate) ? 1 : 0);
      if (s.info->hook) s.info->hook(dlg, ctl::initDialog, wp, reinterpret_cast<LParam>(s.info));
      return 1;
    }
    case msg::command: {
      const int id = loWord(wp);
      const int code = static_cast<std::int16_t>(hiWord(wp));
      if ((id == pid::from || id == pid::to) && code == en::change &&
          !isDialogButtonChecked(dlg, pid::pages) && focusWindow() == dialogItem(dlg, id)) {
        checkRadioButton(dlg, pid::all, pid::selection, pid::pages);
        return 1;
      }
      if (id == pid::setup && code == bn::clicked) {
        p.printer = selectedText(dialogItem(dlg, pid::printer));
        if (runSetup(s, dlg)) fillPrinters(dlg, p.printer);
        return 1;
      }
      if (id == pid::ok && code == bn::clicked) {
        bool okFrom = true, okTo = true, okCopies = true;
        const int from = dialogItemInt(dlg, pid::from, okFrom),
                  to = dialogItemInt(dlg, pid::to, okTo);
        const int copies = dialogItemInt(dlg, pid::copies, okCopies);
        const bool pages = isDialogButtonChecked(dlg, pid::pages);
        if (pages && (!okFrom || !okTo || from < p.minPage || to > p.maxPage || from > to)) {
          messageBox(dlg,
                     "Enter page numbers between " + std::to_string(p.minPage) + " and " +
                         std::to_string(p.maxPage) + ".",
                     "Print", mb::ok | mb::iconExclamation);
          return 1;
        }
        if (!okCopies || copies < 1 || copies > 999) {
          messageBox(dlg, "Enter a number of copies between 1 and 999.", "Print",
                     mb::ok | mb::iconExclamation);
          return 1;
        }
        p.printer = selectedText(dialogItem(dlg, pid::printer));
        if (p.paper.empty() || printerPapers(p.printer).empty()) {
          const auto papers = printerPapers(p.printer);
          if (!papers.empty() &&
              std::none_of(papers.begin(), papers.end(),
                           [&](const PaperSize& z) { return z.name == p.paper; }))
            p.paper = papers.front().name;
        }
        p.flags &= ~(pd::selection | pd::pageNums | pd::printToFile | pd::collate);
        if (pages) {
          p.flags |= pd::pageNums;
          p.fromPage = from;
          p.toPage = to;
        }
        if (isDialogButtonChecked(dlg, pid::selection)) p.flags |= pd::selection;
        if (isDialogButtonChecked(dlg, pid::printToFile)) p.flags |= pd::printToFile;
        if (isDialogButtonChecked(dlg, pid::collate)) p.flags |= pd::collate;
        p.copies = copies;
        endDialog(dlg, id::ok);
        return 1;
      }
      return 0;
    }
    default: return 0;
  }
}

void fillDefaults(PrintDialogInfo& p) {
  const std::vector<std::string> names = printerNames();
  if (p.printer.empty() || std::find(names.begin(), names.end(), p.printer) == names.end())
    p.printer = defaultPrinter();
  const std::vector<PaperSize> papers = printerPapers(p.printer);
  if (!papers.empty() && std::none_of(papers.begin(), papers.end(),
                                      [&](const PaperSize& z) { return z.name == p.paper; }))
    p.paper = papers.front().name;
}

}  // namespace

bool printDialog(PrintDialogInfo& p) {
  dialogs::setCommonDialogError(0);
  auto s = std::make_shared<PrintState>();
  s->info = &p;
  s->working = p;
  fillDefaults(s->working);
  if (p.flags & pd::returnDefault) {
    p.printer = s->working.printer;
    p.paper = s->working.paper;
    return true;
  }
  bool ok;
  if (p.flags & pd::printSetup) {
    ok = runSetup(*s, p.owner);
  } else {
    const LResult r =
        dialogBox(printLayout(p), p.owner, [s](Window dlg, std::uint32_t m, WParam wp, LParam lp) {
          return printProc(*s, dlg, m, wp, lp);
        });
    if (r < 0) dialogs::setCommonDialogError(cderr::dialogFailure);
    ok = r == id::ok;
  }
  if (ok) {
    DialogProc hook = p.hook;
    p = s->working;
    p.hook = hook;
  }
  return ok;
}

std::string marginText(int hundredths) {
  std::string text = std::to_string(hundredths / 100);
  const int rest = std::abs(hundredths % 100);
  if (rest != 0) {
    text += '.';
    text += static_cast<char>('0' + rest / 10);
    if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
  }
  return text;
}

bool parseMargin(const std::string& text, int& hundredths) {
  // Digits, then at most two decimals after a point; blanks around.
  const std::size_t begin = text.find_first_not_of(' ');
  const std::size_t end = text.find_last_not_of(' ');
  if (begin == std::string::npos) return false;
  long whole = 0;
  int decimals = 0, fraction = 0, digits = 0;
  bool point = false;
  for (std::size_t i = begin; i <= end; ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      if (point) {
        if (++decimals > 2) return false;
        fraction = fraction * 10 + (c - '0');
      } else {
        whole = whole * 10 + (c - '0');
        if (whole > 1000) return false;
      }
      ++digits;
    } else {
      return false;
    }
  }
  if (digits == 0) return false;
  if (decimals == 1) fraction *= 10;
  const long value = whole * 100 + fraction;
  if (value > 100000) return false;
  hundredths = static_cast<int>(value);
  return true;
}

bool printSetupDialog(PrintDialogInfo& p) {
  const unsigned before = p.flags;
  p.flags |= pd::printSetup;
  const bool ok = printDialog(p);
  p.flags = (p.flags & ~pd::printSetup) | (before & pd::printSetup);
  return ok;
}

namespace test {

void answerPrintDialog(const std::string& printer, int copies) {
  answerDialog([printer, copies](Window dlg) {
    const Window combo = dialogItem(dlg, printDialogId::printer);
    const LResult at = sendMessage(combo, cb::findStringExact, static_cast<WParam>(-1),
                                   reinterpret_cast<LParam>(printer.c_str()));
    if (at >= 0) sendMessage(combo, cb::setCurSel, static_cast<WParam>(at), 0);
    if (dialogItem(dlg, printDialogId::copies) != kNoWindow)
      setDialogItemInt(dlg, printDialogId::copies, copies);
    sendMessage(dlg, msg::command, makeWParam(printDialogId::ok, bn::clicked),
                static_cast<LParam>(dialogItem(dlg, printDialogId::ok)));
  });
}

}  // namespace test

}  // namespace pl
