#pragma once

class QCoreApplication;

// Qt's own texts (its dialogs' buttons and captions) in Polish, from the
// translations installed with Qt; where there are none, Qt's English stays.
void installQtPolish(QCoreApplication &application);
