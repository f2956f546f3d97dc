#pragma once

#include "school/CheckList.h"
#include "school/gui/GuiSchoolHost.h"

#include <QObject>
#include <memory>

class CheckListWindow;
class TfrmBeirando;
class TfrmDiakHaziFeladat;
class TfrmDiakHianyzas;
class TfrmDiakSzamonkeres;
class TfrmHaladasi;
class TfrmListOsztaly;
class TfrmListTanar;
class TfrmListTerem;
class TfrmNevsor;
class TfrmOfDiakadatEgyszeru;
class TfrmOfDiakadatOsszes;

// The school windows of one run, each created on first use and kept (hidden when closed)
// until the run ends, and the main window's commands that open them. A command that cannot
// load its data has shown why and opens nothing, unless said otherwise.
class SchoolWindows : public QObject {
    Q_OBJECT
public:
    SchoolWindows(ServiceContext &ctx, DialogSeam &dialogs, std::function<void(bool)> setRoleMenus,
                  QObject *parent = nullptr);
    ~SchoolWindows() override;

    // Installs the export dialogs of the windows (see SchoolHost::setExporter).
    void setExporter(std::function<void(SchoolWindow &)> exporter) {
        m_host.setExporter(std::move(exporter));
    }

    // "Listák" > "Termek" / "Tanárok" / "Osztályok": the window opens also when the list could
    // not be fetched (with the list of the previous opening).
    void OpenCheckList(CheckListKind kind);
    // "Névsorok".
    void OpenNameList();
    // "Hiányzás": the student's window takes the menus and the focus and opens also when the
    // load failed; the guardian's leaves both alone.
    void OpenAbsences(bool guardian);
    // "Házi feladatok", "Számonkérések".
    void OpenHomework();
    void OpenTests();
    // "Haladási naplók": the workbook is fetched only when it is not there yet.
    void OpenProgressLog();
    // "Beirandó órák".
    void OpenLessonsToLog();
    // "Tanulók adatai" > "Alapadatok (egyszerű)" / "Adatok".
    void OpenClassOverview();
    void OpenStudentCards();

    CheckListWindow &checkList(CheckListKind kind);
    TfrmListTerem &rooms();
    TfrmListTanar &teachers();
    TfrmListOsztaly &classes();
    TfrmNevsor &nameList();
    TfrmDiakHianyzas &absences();
    TfrmDiakHaziFeladat &homework();
    TfrmDiakSzamonkeres &tests();
    TfrmHaladasi &progressLog();
    TfrmBeirando &lessonsToLog();
    TfrmOfDiakadatEgyszeru &classOverview();
    TfrmOfDiakadatOsszes &studentCards();

private:
    SchoolHost m_host;
    std::unique_ptr<TfrmListTerem> m_rooms;
    std::unique_ptr<TfrmListTanar> m_teachers;
    std::unique_ptr<TfrmListOsztaly> m_classes;
    std::unique_ptr<TfrmNevsor> m_nameList;
    std::unique_ptr<TfrmDiakHianyzas> m_absences;
    std::unique_ptr<TfrmDiakHaziFeladat> m_homework;
    std::unique_ptr<TfrmDiakSzamonkeres> m_tests;
    std::unique_ptr<TfrmHaladasi> m_progressLog;
    std::unique_ptr<TfrmBeirando> m_lessonsToLog;
    std::unique_ptr<TfrmOfDiakadatEgyszeru> m_classOverview;
    std::unique_ptr<TfrmOfDiakadatOsszes> m_studentCards;
};
