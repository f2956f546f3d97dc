#include <QApplication>
#include <QTimer>
#include <QWidget>

// Shows one window and closes it once it has been painted, like zenobit started with
// --exit-after-start (which closes after its first activation, when its window has been
// drawn). Closing before the first paint would measure a window that never appeared.
class MinimalWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override {
        if (!m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, &QWidget::close);
        }
    }

private:
    bool m_painted = false;
};

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    MinimalWindow window;
    window.resize(590, 292);
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.show();
    return app.exec();
}
