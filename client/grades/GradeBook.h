#pragma once

#include "grades/AtRiskList.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// Every group of the teacher's grade workbook at `path`, in sheet order; `groupTitle` turns a
// sheet title into the title shown (the taught group it names). None when the workbook is
// more than `limits` allow, with `error` saying so: a list of only some groups would leave
// students at risk out unseen.
std::optional<QList<GradeBookGroup>>
ReadGradeBook(const QString &path, const std::function<QString(const QString &)> &groupTitle,
              QString &error, const WorkbookReadLimits &limits = WorkbookReadLimits());
