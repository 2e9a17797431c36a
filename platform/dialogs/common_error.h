// Setting the reason the last common dialog returned false (internal).
#pragma once

namespace pl::dialogs {
void setCommonDialogError(unsigned code);
}
