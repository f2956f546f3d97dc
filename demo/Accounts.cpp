/*
 * Holds a fixed list of demo accounts covering each role, all but the last sharing one password,
 * and signs in by a linear search over that list.
 */
#include "Accounts.h"

Accounts::Accounts() {
    const QString password = QStringLiteral("demo1234");
    // Each entry is given in Account's field order: login, password, full name, role,
    // class-teacher flag, child name, unread count and description.
    m_accounts = {
        {QStringLiteral("kovacs.katalin"),
         password,
         QStringLiteral("Kovács Katalin"),
         Role::Teacher,
         true,
         {},
         0,
         QStringLiteral("osztályfőnök (9.a), matematika és fizika")},
        {QStringLiteral("nagy.peter"),
         password,
         QStringLiteral("Nagy Péter"),
         Role::Teacher,
         false,
         {},
         0,
         QStringLiteral("tanár, történelem és földrajz")},
        {QStringLiteral("feher.dora"),
         password,
         QStringLiteral("Fehér Dóra"),
         Role::Teacher,
         false,
         {},
         0,
         QStringLiteral("gyakornok tanár, még nincs csoportja (üres haladási napló)")},
        {QStringLiteral("szabo.bence"),
         password,
         QStringLiteral("Szabó Bence"),
         Role::Student,
         false,
         {},
         2,
         QStringLiteral("diák, 9.a")},
        {QStringLiteral("varga.zoltan"), password, QStringLiteral("Varga Zoltán"), Role::Guardian,
         false, QStringLiteral("Varga Lili"), 1, QStringLiteral("gondviselő, Varga Lili (10.b)")},
        {QStringLiteral("admin"),
         password,
         QStringLiteral("Horváth Gábor"),
         Role::Admin,
         false,
         {},
         0,
         QStringLiteral("intézményi adminisztrátor")},
        // Quotation mark, backslash and a template token in the password show that sign-in
        // passes them through unchanged.
        {QStringLiteral("proba.tamas"),
         QStringLiteral("Jel\"szó\\cccc"),
         QStringLiteral("Próba Tamás"),
         Role::Teacher,
         false,
         {},
         0,
         QStringLiteral("tanár különleges jelszóval")},
    };
}

const Account *Accounts::signIn(const QString &login, const QString &password) const {
    // The login is trimmed and compared without regard to case, while the password must match
    // exactly. "  Admin " with the shared password signs in as admin, but the same password in
    // capitals does not. The first match wins, and the returned pointer points into m_accounts.
    for (const Account &account : m_accounts)
        if (account.login.compare(login.trimmed(), Qt::CaseInsensitive) == 0 &&
            account.password == password)
            return &account;
    return nullptr;
}
