#pragma once

#include "service/signin/InstituteList.h"
#include "service/signin/SignIn.h"

#include <QDialog>
#include <functional>

struct ServiceContext;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

// The sign-in window: institute chooser, identifier and password, saved names.
class LoginDialog : public QDialog, public SignInDialog {
    Q_OBJECT
public:
    explicit LoginDialog(ServiceContext &ctx, QWidget *parent = nullptr);

    // Identifier and password from the command line, put into the boxes at each opening.
    void setPresets(const QString &loginName, const QString &password);
    // How the program ends when the complete institute list cannot be read.
    void setProgramEnd(std::function<void()> end) { m_programEnd = std::move(end); }

    std::optional<Entry> ask() override;
    void setIdentifierText(const QString &text) override;

    // Prepares the window as its activation does (also run by ask()).
    void FormActivate();
    void ComboBox1Change();
    void Panel2Click();
    void Image2Click();
    void ListBox1DblClick();

    QComboBox *ComboBox1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Panel2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *Image2 = nullptr;
    QListWidget *ListBox1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;

    const QList<Institute> &instituteList() const { return m_institutes; }

private:
    void fillChooser(const QList<Institute> &institutes);
    void setPanel2Pressed(bool pressed);

    ServiceContext &m_ctx;
    QList<Institute> m_institutes;
    QString m_presetName;
    QString m_presetPassword;
    bool m_activated = false;
    std::function<void()> m_programEnd;
};
