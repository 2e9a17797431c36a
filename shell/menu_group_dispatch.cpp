// The shell's own command groups of the menu: undo and redo now; the edit,
// view, move/copy and compose groups say that they are not available yet
// until their commands are part of the program.
#include <string>

#include "commands/command_end.h"
#include "console/prompt_line.h"
#include "database/journal.h"
#include "links/command_start.h"
#include "shell/menu_routing.h"

namespace {

enum Group {
    kRedo = 5,
    kUndo = 6,
};

void notAvailable(int group) {
    const std::string text = "Command group " + std::to_string(group) + " is not available yet.";
    Put_Message_Line(text, static_cast<int>(text.size()));
}

}  // namespace

void Dispatch_Menu_Group(int& group, int& item) {
    int code = 0;
    Begin_Command(code);
    switch (group) {
    case kRedo:
        Redo_Steps(item);
        break;
    case kUndo:
        Undo_Steps(item);
        break;
    default:
        notAvailable(group);
        break;
    }
    End_Entity_Command();
}
