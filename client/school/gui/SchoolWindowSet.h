#pragma once

#include "school/CheckList.h"
#include "school/gui/SchoolHost.h"

#include <QObject>
#include <memory>

class CheckListWindow;
class LessonsToLogWindow;
class HomeworkWindow;
class AbsencesWindow;
class AnnouncedTestsWindow;
class ProgressLogWindow;
class ClassListWindow;
class TeacherListWindow;
class RoomListWindow;
class NameListWindow;
class ClassOverviewWindow;
class StudentCardsWindow;

// The school windows of one run, each created on first use and kept (hidden when closed)
// until the run ends, and the main window's commands that open them. A command that cannot
// load its data has shown why and opens nothing, unless said otherwise.
class SchoolWindowSet : public QObject {
    Q_OBJECT
public:
    SchoolWindowSet(ServiceContext &ctx, DialogSeam &dialogs,
                    std::function<void(bool)> setRoleMenus, QObject *parent = nullptr);
    ~SchoolWindowSet() override;

    // Installs what takes the windows' exports (see SchoolHost::setExportSink).
    void setExportSink(SchoolExportSink *sink) { m_host.setExportSink(sink); }

    // "Listák" > "Termek" / "Tanárok" / "Osztályok": the window opens also when the list could
    // not be fetched (with the list of the previous opening).
    void openCheckList(CheckListKind kind);
    // "Névsorok".
    void openNameList();
    // "Hiányzás": the student's window takes the menus and the focus and opens also when the
    // load failed; the guardian's leaves both alone.
    void openAbsences(bool guardian);
    // "Házi feladatok", "Számonkérések".
    void openHomework();
    void openTests();
    // "Haladási naplók": the workbook is fetched only when it is not there yet.
    void openProgressLog();
    // "Beirandó órák".
    void openLessonsToLog();
    // "Tanulók adatai" > "Alapadatok (egyszerű)" / "Adatok".
    void openClassOverview();
    void openStudentCards();

    CheckListWindow &checkList(CheckListKind kind);
    RoomListWindow &rooms();
    TeacherListWindow &teachers();
    ClassListWindow &classes();
    NameListWindow &nameList();
    AbsencesWindow &absences();
    HomeworkWindow &homework();
    AnnouncedTestsWindow &tests();
    ProgressLogWindow &progressLog();
    LessonsToLogWindow &lessonsToLog();
    ClassOverviewWindow &classOverview();
    StudentCardsWindow &studentCards();

private:
    SchoolHost m_host;
    std::unique_ptr<RoomListWindow> m_rooms;
    std::unique_ptr<TeacherListWindow> m_teachers;
    std::unique_ptr<ClassListWindow> m_classes;
    std::unique_ptr<NameListWindow> m_nameList;
    std::unique_ptr<AbsencesWindow> m_absences;
    std::unique_ptr<HomeworkWindow> m_homework;
    std::unique_ptr<AnnouncedTestsWindow> m_tests;
    std::unique_ptr<ProgressLogWindow> m_progressLog;
    std::unique_ptr<LessonsToLogWindow> m_lessonsToLog;
    std::unique_ptr<ClassOverviewWindow> m_classOverview;
    std::unique_ptr<StudentCardsWindow> m_studentCards;
};
