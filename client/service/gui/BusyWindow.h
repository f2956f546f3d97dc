#pragma once

#include "service/runner/WaitViews.h"

#include <QTimer>
#include <QWidget>

class QFrame;
class QLabel;

// The processing window: a title, a message and a bar that keeps moving while the
// program works through a long list.
class BusyWindow : public QWidget, public BusyView {
    Q_OBJECT
public:
    explicit BusyWindow(QWidget *parent = nullptr);

    // Empty texts give "Várjon..." and "Munka folyik (ha nem is látszik)!".
    void showBusy(const QString &title, const QString &message) override;
    void hideBusy() override;

    static const QString DefaultTitle;
    static const QString DefaultMessage;

    QLabel *Label2 = nullptr; // title
    QLabel *Label3 = nullptr; // message
    QFrame *Panel1 = nullptr; // the moving bar
    QTimer Timer1;            // 50 ms

private:
    void Timer1Timer();
    int m_step = 2;
};
