#pragma once
// The plot command: the questions of a pen-plotter job, the port and the plot
// file opened and the plotter's initialisation written; and the end of the
// plot.

// result becomes -1 when the plotter is ready (else it is left as it is);
// mode 1 repeats the previous plot's answers (not on the first plot).
void Plot_Command(int& result, int mode);
// The end sequence, then the port and the plot file closed.
void Plot_End();
// The closing label of the compact dialects.
void Plot_Complete_Label();
// Compiled-program built-in 568: the full print options word.
void Set_Full_Print_Options(int value);
