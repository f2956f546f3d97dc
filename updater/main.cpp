#include "Parameters.h"
#include "Updater.h"
#include "gui/UpdaterWindow.h"
#include "platform/UpdaterPlatform.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (freshet::IsSelfReplace(arguments)) {
        const bool replaced =
            freshet::Updater::selfReplace(freshet::platform::ownFolder(), [](int ms) {
                QEventLoop loop;
                QTimer::singleShot(ms, &loop, &QEventLoop::quit);
                loop.exec();
            });
        return replaced ? 0 : 1;
    }
    freshet::UpdaterWindow window(arguments);
    window.show();
    const int result = app.exec();
    window.updater().finish();
    return result;
}
