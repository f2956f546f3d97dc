#include <QApplication>
#include <QTimer>
#include <QWidget>

// Shows one window and closes it as soon as the event loop runs, like zenobit
// started with --exit-after-start.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(590, 292);
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.show();
    QTimer::singleShot(0, &window, &QWidget::close);
    return app.exec();
}
