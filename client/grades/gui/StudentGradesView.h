#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class DialogSeam;
class QMenu;
class QTableWidget;

// The grade table of one student: a row per subject, a column per month, the term marks and
// the average. The own-grades and the per-student windows each have one.
class StudentGradesView : public QDialog {
    Q_OBJECT
public:
    // `boldSubjects` draws the subject column in bold; `closeCaption` names the close button.
    StudentGradesView(DialogSeam &dialogs, const QString &objectName, bool boldSubjects,
                      const QString &closeCaption, QWidget *parent = nullptr);

    // The table: row 0 the headers, then one row per subject.
    void Fill(const QList<QStringList> &table);

    // The font commands; this view does not keep its font in the settings.
    void IncreaseFont();
    void DecreaseFont();
    void ChooseFont();

    // What Fill was given, for the export.
    const QList<QStringList> &table() const { return m_table; }
    int rowCount() const;
    int columnCount() const;
    QString cellText(int column, int row) const;

    QTableWidget *StringGrid1 = nullptr;
    QMenu *popup = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setGridFont(const QFont &font);
    void resizeColumns();

    DialogSeam &m_dialogs;
    bool m_boldSubjects;
    QList<QStringList> m_table;
    bool m_placed = false;
};
