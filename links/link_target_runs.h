#pragma once
// The starts behind Open_Link_File's kinds of target: a program, a KIRN
// program and a document or web address handed to its program. Each start
// is an argument vector.
#include <string>

namespace yv::link_targets {

// A ".EXE" target: the program (without ".EXE") and its arguments (the text
// after ".EXE"), found and agreed to; messages 623 and 3427 when it is not
// found. True when it was started.
bool startProgramTarget(const std::string& target, int extensionPosition);
// A KIRN program target (.Y2X, .Y2C): the program without its extension and
// the text after the extension as its arguments, run from the link.
void runKirnTarget(const std::string& target, int extensionPosition);
// A document or web address: the program of its extension started with the
// target as its one argument. False when the user cancelled the question.
bool openWithAssociation(const std::string& target, const std::string& extension, bool web);

}  // namespace yv::link_targets
