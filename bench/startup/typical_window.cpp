#include "CloseAfterFirstPaint.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

// A typical program's main window with as much text as the client's: a menu bar with seven
// menus, a panel of labels under a bold title, a status bar. Shown and closed once painted,
// like the minimal window; the client's start-up is judged against this one.
class TypicalWindow : public CloseAfterFirstPaint<QMainWindow> {
public:
    TypicalWindow() {
        static const char *const menus[7] = {"&Fájl",     "&Szerkesztés", "&Nézet", "&Adatok",
                                             "&Eszközök", "&Ablak",       "Sú&gó"};
        for (const char *title : menus) {
            QMenu *menu = menuBar()->addMenu(QString::fromUtf8(title));
            for (int i = 1; i <= 8; ++i)
                menu->addAction(QStringLiteral("Parancs %1 a menüben").arg(i));
        }
        setCentralWidget(new QWidget);
        auto *panel = new QFrame(centralWidget());
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setGeometry(8, 8, 567, 230);
        auto *title = new QLabel(QStringLiteral("Bejelentkezési adatok"), panel);
        QFont bold(QStringLiteral("Arial"), 12);
        bold.setBold(true);
        title->setFont(bold);
        title->setGeometry(12, 6, 300, 24);
        static const char *const captions[7] = {
            "Név:", "Azonosító:", "Intézmény:", "OM:", "Város:", "URL:", "Szerep:"};
        for (int i = 0; i < 7; ++i) {
            auto *caption = new QLabel(QString::fromUtf8(captions[i]), panel);
            caption->setGeometry(12, 36 + 26 * i, 100, 21);
            auto *value = new QLabel(QStringLiteral("—"), panel);
            value->setFrameShape(QFrame::Panel);
            value->setFrameShadow(QFrame::Sunken);
            value->setGeometry(120, 36 + 26 * i, 300, 21);
        }
        for (const char *text : {"Nincs bejelentkezve", "0:00", "1.21.08.22"}) {
            auto *part = new QLabel(QString::fromUtf8(text));
            statusBar()->addWidget(part, 1);
        }
        setWindowTitle(QStringLiteral("Típusos ablak"));
        resize(590, 292);
    }
};

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    TypicalWindow window;
    window.show();
    return app.exec();
}
