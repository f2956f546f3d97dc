#pragma once

class QWidget;

// Centres a window on the screen the first time it is shown (`placed` still false); later
// showings keep the place the user moved it to.
void CentreOnce(QWidget *window, bool &placed);
