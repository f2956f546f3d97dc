/*
 * Provides the three ways to build an export option and the run's access to the session's user
 * name.
 */
#include "export/ExportKind.h"

#include "service/loaders/ServiceContext.h"

ExportOption ExportOption::choice(const QString &name, const QStringList &items, int chosen,
                                  TargetSet targets) {
    ExportOption option;
    option.name = name;
    option.items = items;
    option.chosen = chosen;
    option.targets = targets;
    return option;
}

ExportOption ExportOption::check(const QString &name, const QString &text, bool checked,
                                 TargetSet targets) {
    // A check box is a one-item choice whose chosen index holds its state, 1 checked and 0 not,
    // the same 1/0 a run's choices hold for it.
    ExportOption option = choice(name, {text}, checked ? 1 : 0, targets);
    option.shape = Shape::Check;
    return option;
}

ExportOption ExportOption::note(const QString &text, TargetSet targets) {
    ExportOption option = choice(QString(), {text}, 0, targets);
    option.shape = Shape::Note;
    return option;
}

QString ExportRun::userFullName() const {
    return ctx.session.userFullName;
}
