#pragma once

#include "app/AppContext.h"
#include "support/MessageRecorder.h"

#include <QTemporaryDir>

// A context on private folders with recorded message boxes, for main-window tests.
struct MainFixture {
    QTemporaryDir dir;
    MessageRecorder rec;
    AppContext ctx;
    MainFixture() {
        ctx.messages.setBackend(&rec);
        ctx.folders.exeFolder = dir.path() + QStringLiteral("/exe/");
        ctx.folders.tempFolder = dir.path() + QStringLiteral("/tmp/");
        ctx.folders.dataFolder = dir.path() + QStringLiteral("/data/");
        CreateDataFolders(ctx.folders);
    }
};
