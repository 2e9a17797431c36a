// The registration of each control class, called by registerControlClasses.
#pragma once

namespace pl::controls {
void registerButtonClass();
void registerEditClass();
void registerLabelClass();
void registerListBoxClass();
void registerComboBoxClass();
void registerScrollBarClass();
void registerUpDownClass();
void registerTrackbarClass();
void registerProgressBarClass();
void registerToolbarClass();
void registerStatusBarClass();
void registerRebarClass();
void registerTooltipClass();
}  // namespace pl::controls
