#pragma once

#include "school/Absences.h"
#include "school/CheckList.h"
#include "school/StudentCard.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct ServiceContext;

// The requests the school windows make themselves. Each returns nothing after it has shown
// why (the reply check's message, or a reply of the wrong shape).
class SchoolLoaders {
public:
    explicit SchoolLoaders(ServiceContext &context) : m_context(context) {}

    // The entries of a check list, named and ordered as the variant says.
    std::optional<QStringList> LoadCheckList(const CheckListVariant &variant);
    // The absences of the signed-in student (or the guardian's child), as grid rows.
    std::optional<QList<QStringList>> LoadAbsences();

    // The card rows of one student, request after request. A request that fails ends the
    // card with the rows of the requests before it (after its message); so does one whose
    // "Data" array is empty, after a box that says so.
    struct CardLoad {
        QList<CardRow> rows;
        bool complete = false; // all four requests gave their rows
    };
    CardLoad LoadStudentCard(const QString &studentId, const QString &classId);

    static const QString BusyMessage;
    static const QString CardEmptyCaption;
    static const QString CardEmptyText;

private:
    ServiceContext &m_context;
};
