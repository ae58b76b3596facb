#pragma once

struct AppWindows;

// Connects what one window asks for to the window that serves it. This is
// the one place where two windows meet: every path from one window to
// another is a line here. Windows that do not exist (a test may build only
// some) are left out.
void connectWindows(const AppWindows &w);
