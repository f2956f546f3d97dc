#pragma once

#include "school/StudentCard.h"
#include "school/gui/SchoolWindow.h"

class QTableWidget;
class PreviousNextChooser;

// "Diákok" (card): the base, guardian, school-record and other data of one student of the class
// teacher's class at a time.
class StudentCardsWindow : public SchoolWindow {
    Q_OBJECT
public:
    explicit StudentCardsWindow(SchoolHost &host);

    // Fills the student chooser with the own class's students and shows the first one's card.
    void fillStudents();
    // Shows the chosen student's card; the card is emptied down to the student's name first,
    // so a failed request never leaves another student's data under this name.
    void showChosenCard();

    // The student chooser with its arrows, and the card.
    PreviousNextChooser *students() const { return m_students; }
    QTableWidget *grid() const { return m_grid; }
    QList<QStringList> gridRows() const;

protected:
    void applyFont(const QFont &font) override;

private:
    PreviousNextChooser *m_students = nullptr;
    QTableWidget *m_grid = nullptr;
    // Counts the cards begun: a card chosen while another one's message box was open is shown
    // in that box's event loop, and the earlier card's rows must not be added to it afterwards.
    int m_cardsBegun = 0;
};
