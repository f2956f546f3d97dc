#pragma once

#include "service/catalogue/Session.h"
#include "service/signin/SignIn.h"
#include "support/DemoService.h"

// The sign-in window as a script: the demo institute and the account's entry.
struct ScriptedSignIn : SignInDialog {
    Session &session;
    Entry entry;
    explicit ScriptedSignIn(Session &s) : session(s) {}
    std::optional<Entry> ask() override {
        session.instituteCode = DemoService::defaultInstituteCode();
        session.instituteName = QStringLiteral("Demó Gimnázium");
        return entry;
    }
    void setIdentifierText(const QString &) override {}
};
