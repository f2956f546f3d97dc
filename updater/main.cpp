/*
 * Starts Freshet in one of two ways. It can run the self-replace step without a window and exit
 * with 0 on success and 1 otherwise. Or it shows the updater window, runs the event loop and then
 * lets the updater finish.
 */
#include "Parameters.h"
#include "Updater.h"
#include "gui/UpdaterWindow.h"
#include "platform/UpdaterPlatform.h"

#include <QApplication>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    // Qt's own buttons and dialogs speak the language Freshet speaks.
    if (freshet::platform::systemLocaleIsHungarian()) {
        auto *translator = new QTranslator(&app);
        if (translator->load(QStringLiteral("qtbase_hu"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator);
    }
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
