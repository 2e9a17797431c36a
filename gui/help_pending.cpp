/*
 * Keeps the name of the current help file: a name is taken once stat finds it, and command kind 2
 * with a nonzero show clears it.
 */
#include <sys/stat.h>

#include <string>

#include "base/pending.h"
#include "gui/help.h"

namespace {
std::string g_helpFile;
}

void hlpCommand(int kind, int /*number*/, const char* /*text*/, int show) {
  YV_PENDING();
  if (kind == 2 && show != 0) g_helpFile.clear();
}

void hlpSetFile(const char* fileName, int& found) {
  YV_PENDING();
  struct stat st {};
  found = fileName && ::stat(fileName, &st) == 0 ? 1 : 0;
  if (found) g_helpFile = fileName;
}

void gxShowHelp() { YV_PENDING(); }
