#pragma once

#include "grades/AtRiskList.h"

#include <QList>
#include <QString>
#include <functional>

// Every group of the teacher's grade workbook at `path`, in sheet order; `groupTitle` turns a
// sheet title into the title shown (the taught group it names).
QList<GradeBookGroup> ReadGradeBook(const QString &path,
                                    const std::function<QString(const QString &)> &groupTitle);
