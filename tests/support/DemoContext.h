#pragma once

#include "service/catalogue/Request.h"
#include "service/catalogue/ServiceSite.h"
#include "service/loaders/ServiceContext.h"
#include "service/runner/ReplyReader.h"
#include "support/DemoService.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Points `ctx` at the demo service: program, temporary and data folders inside `dir`, the
// service's site and institute, the runner ready; an emergency stop fails the test.
inline void UseDemoService(ServiceContext &ctx, const QTemporaryDir &dir,
                           const DemoService &service) {
    ctx.folders.exeFolder = dir.filePath(QStringLiteral("exe/"));
    ctx.folders.tempFolder = dir.filePath(QStringLiteral("tmp/"));
    ctx.folders.dataFolder = dir.filePath(QStringLiteral("data/"));
    ASSERT_TRUE(QDir().mkpath(ctx.folders.tempFolder));
    ctx.site = ServiceSite();
    const QStringList refused = ApplySiteText(service.siteText(), ctx.site);
    ASSERT_TRUE(refused.isEmpty()) << refused.join(QLatin1Char(',')).toStdString();
    ctx.session.instituteCode = DemoService::defaultInstituteCode();
    ctx.runner.InitPathsAndTemplates(ctx.folders, ctx.site);
    ctx.runner.setProgramEnd([] { ADD_FAILURE() << "emergency stop"; });
}

// The sign-in request and the role chooser, as the sign-in sequence runs them; false when
// either fails or the service refuses the account.
inline bool RunDemoSignIn(Runner &runner, const DemoService::Account &account) {
    const std::optional<Reply> reply = runner.run(Request::of(
        RequestId::reqLoginCheck, QString(),
        {{QStringLiteral("bbbb"), account.login}, {QStringLiteral("cccc"), account.password}}));
    if (!reply ||
        replyreader::MemberText(reply->root.toArray().at(0).toObject(), QStringLiteral("ErrorCode"),
                                QStringLiteral("-")) != QLatin1String("Ok"))
        return false;
    return runner.run(Request::of(RequestId::reqRoleChooser)).has_value();
}

// The same, with the name and role the sign-in sequence would have found.
inline void SignInToDemo(ServiceContext &ctx, const DemoService::Account &account,
                         Session::Role role) {
    ctx.session.userFullName = account.fullName;
    ctx.session.role = role;
    ASSERT_TRUE(RunDemoSignIn(ctx.runner, account));
}
