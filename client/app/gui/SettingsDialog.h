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

    // mnSetupClick: fills the dialog, shows it modally and, on OK, takes its values over.
    // True when they were taken over.
    bool execute();

    // The colour choice so far.
    quint32 backgroundColour() const { return m_background; }
    quint32 panelColour() const { return m_panel; }
    // The grid's rows below the header.
    QList<NameRow> nameRows() const;

    void BitBtn1Click();   // "Háttér"
    void BitBtn3Click();   // "Előtér"
    void BitBtn5Click();   // "Alapértelmezett vissza"
    void BitBtn6Click();   // "Mostani színek vissza"
    void MenuItem1Click(); // "Új sor hozzáadása"
    void MenuItem2Click(); // "Sor törlése"

    QTabWidget *PageControl1 = nullptr;
    QFrame *Panel1 = nullptr;
    QCheckBox *cbStartLogin = nullptr;
    QCheckBox *cbSaveSetup = nullptr;
    QCheckBox *cbSaveSetupMessage = nullptr;
    QCheckBox *cbUpda = nullptr;
    QCheckBox *cbUpdaView = nullptr;
    QLabel *StaticText1 = nullptr; // data folder
    QLabel *StaticText2 = nullptr; // program folder
    QSpinBox *SpinEdit1 = nullptr;
    QTableWidget *StringGrid1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QFrame *currentSample = nullptr;
    QFrame *defaultSample = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnCancel = nullptr;

    static const QList<quint32> customColours;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormActivate();
    void applyColours();
    // The colour dialog, preset with `colour`; a choice replaces it.
    void chooseColour(quint32 &colour);
    QFrame *makeSample(QWidget *parent, int x, int y);
    void paintSample(QFrame *sample, quint32 outer, quint32 inner);

    AppContext &m_ctx;
    DialogSeam &m_dialogs;
    QWidget *m_main;
    quint32 m_background = 0;
    quint32 m_panel = 0;
};
