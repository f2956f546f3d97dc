#pragma once

#include <QDialog>

struct AppContext;
class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

// The about window ("Névjegy"): logo, title, the version label that opens the update page,
// the maker's notice and the information text.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(AppContext &ctx, QWidget *mainWindow);

    QFrame *Panel1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label4 = nullptr;
    QTextEdit *RichMemo1 = nullptr;
    QPushButton *btnOk = nullptr;

    void Label2Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyColours();

    AppContext &m_ctx;
    QWidget *m_main;
};

// The information text of the about window (HTML for the rich-text box).
QString AboutInformationHtml();
