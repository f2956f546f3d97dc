#pragma once

#include <QString>

// The JSON bodies of the three workbook requests, compact, members in the service's order.
// They still hold their tokens: "dddd" (the class id) in the class statistics body, "bbbb"
// (the teacher's internal id) in the other two.
namespace workbookbodies {

QString ClassYearStats();    // W1
QString ProgressLogBook();   // W2
QString TeacherGradesBook(); // W3

} // namespace workbookbodies
