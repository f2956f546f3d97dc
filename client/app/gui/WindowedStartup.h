#pragma once

// Program entry: single-instance test, application start, main window, message loop.
int RunZenobit(int argc, char **argv);
