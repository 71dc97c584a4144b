#pragma once

class QApplication;

// Makes the program Polish and gives it its faces: Qt's own dialogs speak
// Polish whatever the desktop's language, and each classic Windows face the
// windows are designed in that is not installed maps to a free face.
void setUpApplication(QApplication &application);
