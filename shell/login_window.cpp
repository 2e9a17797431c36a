// The start window and the login questions asked in it.
#include "shell/login_window.h"

#include <algorithm>
#include <vector>

#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/message_boxes.h"
#include "gui/toolkit_icons.h"
#include "shell/start_window.h"

namespace {

namespace L = yv::login;

constexpr int kPasswordStyle = 2;  // the edit box shows a mark for each character
constexpr int kPlainStyle = 1;
constexpr int kIconSide = 16;
constexpr int kLineHeight = 8;
constexpr int kEditHeight = 12;
constexpr int kLabelWidth = 70;
constexpr int kEditX = 86;
constexpr int kNameY = 36, kPasswordY = 54, kMessageY = 72;
constexpr int kOkY = 100, kOkWidth = 40, kOkHeight = 14;
constexpr int kBottomFrameY = 130, kBottomLinesY = 136;

int g_row = -1;
bool g_shown = false;
std::string g_message;

// Overwrites a buffer that held a typed password.
void wipe(std::vector<char>& buffer) {
  volatile char* p = buffer.data();
  for (std::size_t i = 0; i < buffer.size(); ++i) p[i] = '\0';
}

void show() {
  if (g_row < 0) return;
  dlgShow(g_row, 1);
  g_shown = true;
}

}  // namespace

bool yv::startWindowPossible() { return dlgTable.up != 0; }

int yv::makeStartWindow() {
  if (g_row >= 0 && yv::dialogRow(g_row) != nullptr) return g_row;
  g_row = -1;
  g_shown = false;
  g_message.clear();
  if (!startWindowPossible()) return -1;
  const Start_Message_Dialog_Record& d = Start_Message_Dialog;
  const int w = std::max(d.width, yv::start::kStartWindowLeastWidth);
  const int h = d.height > 0 ? d.height : yv::start::kStartWindowHeight;
  const int row = dlgCreate(d.caption.c_str(), kDlgCentred, kDlgCentred, w, h, nullptr, nullptr);
  if (row < 0) return -1;
  dlgIcon(row, nullptr, kProgramIcon, 10, 8, kIconSide, kIconSide);
  dlgLabel(row, d.title.c_str(), 1, 0, 34, 12, w - 44, kLineHeight);
  dlgFrame(row, 0, 0, 0, 6, 30, w - 12, 62);
  dlgLabel(row, d.lines[0].c_str(), 1, 0, 12, kNameY + 2, kLabelWidth, kLineHeight);
  dlgEditBox(row, " ", kPlainStyle, L::kNameEditId, kEditX, kNameY, w - kEditX - 12, kEditHeight);
  dlgLabel(row, d.lines[1].c_str(), 1, 0, 12, kPasswordY + 2, kLabelWidth, kLineHeight);
  dlgEditBox(row, " ", kPasswordStyle, L::kPasswordEditId, kEditX, kPasswordY, w - kEditX - 12,
             kEditHeight);
  dlgLabel(row, " ", 1, L::kMessageId, 12, kMessageY, w - 24, kLineHeight);
  dlgPushButtonMsg(row, kDlgOkMessage, kDlgButtonDefault, L::kOkId, (w - kOkWidth) / 2, kOkY,
                   kOkWidth, kOkHeight);
  dlgFrame(row, 0, 0, 0, 6, kBottomFrameY, w - 12, h - kBottomFrameY - 6);
  dlgLabel(row, d.lines[2].c_str(), 1, 0, 12, kBottomLinesY, w - 24, kLineHeight);
  dlgLabel(row, d.lines[3].c_str(), 1, 0, 12, kBottomLinesY + 12, w - 24, kLineHeight);
  g_row = row;
  return row;
}

bool yv::askInStartWindow(bool password, std::string& typed) {
  typed.clear();
  if (makeStartWindow() < 0) return false;
  const int edit = password ? L::kPasswordEditId : L::kNameEditId;
  dlgSetText(g_row, edit, "");
  yv::beginDialogBox(Start_Message_Dialog.caption.c_str(), Start_Message_Dialog.width,
                     Start_Message_Dialog.height);
  show();
  dlgSetFocus(g_row, kDlgEdit, edit);
  const int id = yv::waitDialogBox(g_row, {L::kOkId, kDlgCancelId}, L::kOkId);
  std::vector<char> buffer(L::kAnswerChars + 1, '\0');
  if (id == L::kOkId) {
    dlgGetText(g_row, edit, buffer.data(), L::kAnswerChars);
    typed.assign(buffer.data());
  }
  wipe(buffer);
  // The password never stays in the window.
  if (password) dlgSetText(g_row, edit, "");
  return id == L::kOkId;
}

void yv::showStartWindowMessage(const std::string& text) {
  if (makeStartWindow() < 0) return;
  g_message = text;
  dlgSetLabel(g_row, L::kMessageId, text.c_str());
  show();
}

bool yv::startWindowShown() { return g_row >= 0 && g_shown; }
int yv::startWindowRow() { return g_row; }
const std::string& yv::startWindowMessage() { return g_message; }

void yv::closeStartWindow() {
  if (g_row >= 0 && yv::dialogRow(g_row) != nullptr) dlgDestroy(g_row);
  g_row = -1;
  g_shown = false;
}
