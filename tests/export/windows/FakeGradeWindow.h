#pragma once

#include "export/GradeExports.h"
#include "export/office/DocumentOpener.h"
#include "service/runner/Runner.h"
#include "service/runner/WaitViews.h"

#include <QStringList>

// The busy window's calls, in order: "show: message" or "hide".
struct BusyRecorder : BusyView {
    QStringList calls;
    void showBusy(const QString &, const QString &message) override {
        calls.append(QStringLiteral("show: ") + message);
    }
    void hideBusy() override { calls.append(QStringLiteral("hide")); }
};

// A grades window of fixed groups that records its reloads and the table views it would have
// opened along the way. Like the real one, a reload shows and hides its own busy window.
struct FakeGroups : gradeexports::GradeGroupSource {
    Runner *runner = nullptr;
    QList<gradeexports::GradeGroup> groups;
    int selected = 0;
    bool autoTable = true;
    int tableViewsOpened = 0;
    // The selector's entry of group i, as the workbook names its sheet; the group's title
    // where there is none.
    QStringList sheetTitles;

    GroupSelector selector() override {
        return {[this] {
                    QStringList titles;
                    for (qsizetype i = 0; i < groups.size(); ++i)
                        titles.append(sheetTitles.value(i, groups[i].title));
                    return titles;
                },
                [this] { return selected; },
                [this](int index) {
                    selected = index;
                    tableViewsOpened += autoTable;
                    runner->ShowBusy(QString(), QStringLiteral("Adatok feldolgozása folyik ..."));
                    runner->HideBusy();
                }};
    }
    bool autoOpen() const override { return autoTable; }
    void setAutoOpen(bool on) override { autoTable = on; }
    gradeexports::GradeGroup currentGroup() const override { return groups[selected]; }
};

// Records what would have been opened; refuses when told to.
class RecordingOpener : public DocumentOpener {
public:
    bool open(const QString &file) override {
        opened.append(file);
        return !refuse;
    }
    QStringList opened;
    bool refuse = false;
};
