#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include "app/SetupNames.h"

struct AppContext;
class DialogSeam;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

// The settings dialog ("Beállítások"): start and close switches, folders, the emergency time,
// the saved sign-in names and the two window colours. Nothing is taken over unless it ends
// with "Változások mentése".
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(AppContext &ctx, DialogSeam &dialogs, QWidget *mainWindow);

    // Fills the dialog, shows it modally and, on OK, takes its values over.
    // True when they were taken over.
    bool execute();

    // The colour choice so far.
    quint32 backgroundColour() const { return m_backgroundColour; }
    quint32 panelColour() const { return m_panelColour; }
    // The grid's rows below the header.
    QList<NameRow> nameRows() const;

    void chooseBackground();      // "Háttér"
    void choosePanelColour();     // "Előtér"
    void restoreDefaultColours(); // "Alapértelmezett vissza"
    void restoreCurrentColours(); // "Mostani színek vissza"
    void addNameRow();            // "Új sor hozzáadása"
    void deleteNameRow();         // "Sor törlése"

    QTabWidget *pages() const { return m_pages; }
    QFrame *panel() const { return m_panel; }
    QCheckBox *startLoginCheck() const { return m_startLoginCheck; }
    QCheckBox *updateAtCloseCheck() const { return m_updateAtCloseCheck; }
    QCheckBox *showUpdateSiteCheck() const { return m_showUpdateSiteCheck; }
    QLabel *dataFolderField() const { return m_dataFolderField; }
    QLabel *programFolderField() const { return m_programFolderField; }
    QSpinBox *emergencySeconds() const { return m_emergencySeconds; }
    QTableWidget *namesGrid() const { return m_namesGrid; }

    static const QList<quint32> customColours;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillOnShow();
    void applyColours();
    // The colour dialog, preset with `colour`; a choice replaces it.
    void chooseColour(quint32 &colour);
    QFrame *makeSample(QWidget *parent, int x, int y);
    void paintSample(QFrame *sample, quint32 outer, quint32 inner);

    AppContext &m_ctx;
    DialogSeam &m_dialogs;
    QWidget *m_main;
    quint32 m_backgroundColour = 0;
    quint32 m_panelColour = 0;

    QTabWidget *m_pages = nullptr;
    QFrame *m_panel = nullptr;
    QCheckBox *m_startLoginCheck = nullptr;
    QCheckBox *m_saveSettingsCheck = nullptr;
    QCheckBox *m_saveErrorMessageCheck = nullptr;
    QCheckBox *m_updateAtCloseCheck = nullptr;
    QCheckBox *m_showUpdateSiteCheck = nullptr;
    QLabel *m_dataFolderField = nullptr;
    QLabel *m_programFolderField = nullptr;
    QSpinBox *m_emergencySeconds = nullptr;
    QTableWidget *m_namesGrid = nullptr;
    QMenu *m_namesMenu = nullptr;
    QFrame *m_currentSample = nullptr;
    QFrame *m_defaultSample = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
