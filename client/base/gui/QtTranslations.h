#pragma once

class QCoreApplication;

// Qt's own texts (the standard buttons of every question, the colour, font, print and file
// dialogs) in Hungarian, from the system's Qt translations; false where they are not installed,
// and Qt's English stays.
bool InstallQtHungarian(QCoreApplication &app);
