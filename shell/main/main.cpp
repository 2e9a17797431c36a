// The program's entry: the words of the command line go to the frame.
#include "shell/program_frame.h"

int main(int argc, char** argv) { return yorvaneMain(argc, argv); }
