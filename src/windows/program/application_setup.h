#pragma once

class QApplication;

// Makes the program Polish, gives it its faces and tells screen readers what
// its own controls are: Qt's own dialogs speak Polish whatever the desktop's
// language, and each classic Windows face the windows are designed in that is
// not installed maps to a free face.
void setUpApplication(QApplication &application);
