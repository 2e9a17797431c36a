#pragma once
// The hot-link display state: 0 while no linked drawing is being shown.
int Link_Display_State();
