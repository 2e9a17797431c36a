#pragma once
// The grid toggle of the tools commands (the toolbox's "SNAP" button): the
// grid off when it is on, else on.
void yvToolsToggle();
