#include "app/gui/GuiStartup.h"

int main(int argc, char **argv) {
    return RunZenobit(argc, argv);
}
