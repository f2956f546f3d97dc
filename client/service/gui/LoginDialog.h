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
    void prepare();

    const QList<Institute> &instituteList() const { return m_institutes; }

private:
    // The chosen institute goes into the session and is shown below the chooser.
    void takeChosenInstitute();
    // Replaces the list with the service's complete one.
    void downloadAllInstitutes();
    void toggleSavedNames();
    void takeSavedName();

    void fillChooser(const QList<Institute> &institutes);
    void paintDownloadButton(bool pressed);

    ServiceContext &m_ctx;
    QList<Institute> m_institutes;
    QString m_presetName;
    QString m_presetPassword;
    bool m_activated = false;
    std::function<void()> m_programEnd;

    QComboBox *m_instituteChooser = nullptr;
    QLabel *m_instituteDetails = nullptr;
    QPushButton *m_downloadAllButton = nullptr;
    QLineEdit *m_identifierEdit = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    QToolButton *m_showPasswordButton = nullptr;
    QToolButton *m_savedNamesButton = nullptr;
    QListWidget *m_savedNamesList = nullptr;
    QPushButton *m_signInButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
