#pragma once

class QApplication;

// Makes the program Polish and gives it its faces: Qt's own dialogs speak
// Polish whatever the desktop's language, and the classic Windows faces the
// windows are designed in map to the free faces installed for them.
void setUpApplication(QApplication &application);
