/*
 * Shows an empty window sized like the typical window and exits after its first paint.
 */
#include "CloseAfterFirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    CloseAfterFirstPaint<QWidget> window;
    window.resize(590, 292);
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.show();
    return app.exec();
}
