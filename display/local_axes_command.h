#pragma once
// The local-axes command. Code 999 clears its saved points and returns;
// changed is 1 when the picture must be redrawn.
void Local_Axes_Command(int code, int& changed);
