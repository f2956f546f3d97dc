#pragma once

#include <QString>
#include <vector>

enum class Role { Teacher, Student, Guardian, Admin };

// A person who can sign in to the demo institutes.
struct Account {
    QString login;
    QString password;
    QString fullName;
    Role role = Role::Teacher;
    bool isClassTeacher = false;
    // For a guardian: the child whose records the account sees.
    QString childName;
    int unreadMessages = 0;
    // Shown in the account list that the demo prints.
    QString description;
};

// The demo accounts; the same ones sign in at every demo institute.
class Accounts {
public:
    Accounts();
    const std::vector<Account> &all() const { return m_accounts; }
    // The account with this login (letter case ignored) and exactly this password.
    const Account *signIn(const QString &login, const QString &password) const;

private:
    std::vector<Account> m_accounts;
};
