#pragma once

class QPrinter;
class QWidget;

// The one printer of the program, shared by the main menu's printer set-up and every export
// dialog, so a choice made in one place holds everywhere. Tests give a PDF printer and script
// the set-up dialog.
class PrinterSeam {
public:
    virtual ~PrinterSeam() = default;
    virtual QPrinter &printer() = 0;
    // Whether the system has a printer to print on at all.
    virtual bool hasPrinter() const = 0;
    // The printer set-up dialog; true when the user confirmed a choice.
    virtual bool runSetup(QWidget *parent) = 0;
};
