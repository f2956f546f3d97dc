#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class DialogSeam;
class QMenu;
class QTableWidget;
struct Settings;

// "Jegyek táblázatos megtekintése": the group's grades month by month, one row per student.
class GroupGradesTableDialog : public QDialog {
    Q_OBJECT
public:
    GroupGradesTableDialog(Settings &settings, DialogSeam &dialogs, QWidget *parent = nullptr);

    // Header row and one row per student (exactly as many rows as the group has students).
    void Fill(const QList<QStringList> &students);

    // The font commands; each keeps the font in the "Display" setting.
    void IncreaseFont();
    void DecreaseFont();
    void ChooseFont();

    int rowCount() const;
    int columnCount() const;
    QString cellText(int column, int row) const;

    QTableWidget *sgJegyekView = nullptr;
    QMenu *popup = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setFont(const QFont &font);
    void resizeColumns();

    Settings &m_settings;
    DialogSeam &m_dialogs;
    QList<QStringList> m_rows;
    bool m_placed = false;
};
