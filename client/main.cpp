#include "app/gui/WindowedStartup.h"

int main(int argc, char **argv) {
    return RunZenobit(argc, argv);
}
