#include "console/prompt_line.h"

#include "base/pending.h"

// The prompt line is not built yet: the message is not shown anywhere.
void Prompt_Message(int /*n*/) { YV_PENDING(); }

// Not shown anywhere until the prompt line exists.
void Prompt_Message_Text(int /*n*/, std::string_view /*text*/, int /*length*/) { YV_PENDING(); }
void Prompt_Message_Int(int /*n*/, int /*value*/) { YV_PENDING(); }
void Show_Message_Int(int /*n*/, int /*i*/) { YV_PENDING(); }
void Show_Message_Text(int /*n*/, std::string_view /*text*/, int /*length*/) { YV_PENDING(); }
void Open_Message_Window() { YV_PENDING(); }
void Update_Status_Line() { YV_PENDING(); }
void Show_Message_Lines(int /*k*/, int /*n*/, int /*mode*/) { YV_PENDING(); }
void Put_Message_Line(std::string_view /*text*/, int /*length*/) { YV_PENDING(); }
