/*
 * Runs the GUI only when the single-instance lock is taken; otherwise it returns 0 before any
 * window opens.
 */
#include "shell/GuiStartup.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QMainWindow>

int RunZenobit(int argc, char **argv)
{
    platform::SingleInstanceLock lock;
    QApplication app(argc, argv);
    if (!lock.acquire(QStringLiteral("ZenobitMutexOrvan")))
        return 0;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zenobit"));
    window.show();
    return app.exec();
}
