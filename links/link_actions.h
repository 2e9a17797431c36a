#pragma once
// Hot-link actions of link symbols.

// The hot-link action code of link symbol n (0: no keyword and no target).
int Link_Action_Code(int n);
