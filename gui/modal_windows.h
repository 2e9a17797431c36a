#pragma once
// The main windows while a modal dialog is up: the main window, the status
// box and every shown toolbox are disabled, and enabled again when it goes
// (toolboxes stay disabled while they are locked).
void guiDisableMainWindows();
void guiEnableMainWindows();
