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

    QLabel *logo() const { return m_logo; }
    QLabel *title() const { return m_title; }
    // The version, opening the update page when clicked.
    QLabel *versionLink() const { return m_versionLink; }
    QTextEdit *information() const { return m_information; }

    void openUpdatePage();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyColours();

    AppContext &m_ctx;
    QWidget *m_main;
    QFrame *m_panel = nullptr;
    QLabel *m_logo = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_versionLink = nullptr;
    QLabel *m_copyright = nullptr;
    QTextEdit *m_information = nullptr;
    QPushButton *m_okButton = nullptr;
};

// The information text of the about window (HTML for the rich-text box).
QString AboutInformationHtml();
