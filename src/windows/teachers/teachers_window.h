#pragma once

#include "core/school/school.h"
#include "core/teachers/teacher_tables.h"
#include "core/teachers/teacher_tables_document.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;
class TextTable;
class UserDialogs;

// The teachers and the assignment, each a table edited in place, kept in
// their files through the core's document: read when shown, saved after a
// question, with the question of another editor's save first. A short name
// renamed in the teachers' table is renamed in the assignment at once.
class TeachersWindow : public QDialog {
    Q_OBJECT
public:
    TeachersWindow(UserDialogs &dialogs, const QString &workingFolder, QWidget *parent = nullptr);

    // Reads both files anew, unless edits wait to be saved; `school` gives
    // the classes the assignment may name and the proposed rows.
    void showTables(const School &school);

    // The tables as edited, blank rows left out; a load that cannot be read
    // is the default one.
    TeacherTables tables() const;
    bool holdsUnsavedEdits() const { return m_unsaved; }

    void addRow();
    void removeRows();
    void addProposedRows();
    // Asks, then saves; false when not saved.
    bool save();

    QTabWidget *tabs;
    TextTable *teachersTable;
    TextTable *assignmentTable;
    QLabel *problemList;
    QLabel *unreadableList;
    QPushButton *addButton;
    QPushButton *removeButton;
    QPushButton *proposeButton;
    QPushButton *saveButton;

public slots:
    // Closing asks about unsaved edits first.
    void reject() override;

private:
    enum class Blank { Kept, LeftOut };
    TeacherTables tableRows(Blank blank) const;
    TextTable *currentTable() const;
    void fill(const TeacherTablesRead &read);
    void onTeachersChanged(int row, int column);
    bool saveAsked();

    UserDialogs &m_dialogs;
    TeacherTablesDocument m_document;
    School m_school;
    bool m_unsaved = false;
};
