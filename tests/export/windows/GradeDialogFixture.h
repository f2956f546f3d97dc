#pragma once

#include "export/windows/ExportDialogFixture.h"
#include "export/windows/FakeGradeWindow.h"

// A grade dialog's surroundings: an export dialog's, its busy windows recorded, and a grades
// window of fixed groups (the suite fills them).
struct GradeDialogFixture : ExportDialogFixture {
    FakeGroups window;
    BusyRecorder busy;
    void SetUp() override {
        ExportDialogFixture::SetUp();
        ctx.runner.setBusyView(&busy);
        window.runner = &ctx.runner;
    }
};
