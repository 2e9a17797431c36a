#pragma once
// Window layout facts the console asks the toolkit for.

// True when the text window exists and is shown (callers that report to it
// show their message elsewhere otherwise).
int guiTextWindowVisible();
