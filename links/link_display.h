#pragma once
// The link picture state (links/link_picture_state.h): 0 when no link
// picture is being shown or measured.
int Link_Display_State();
