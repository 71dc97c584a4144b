#pragma once

#include "core/year/school_year.h"
#include "core/year/year_file.h"

#include <QDate>
#include <QDialog>

#include <optional>

class QDateEdit;
class QLabel;
class QPushButton;
class TextTable;
class UserDialogs;

// The school year as the school sets it: its first and last day in date
// fields, its breaks and free days a table edited in place, kept in the
// plans' folder through the core's document: read when shown, saved after a
// question, with the question of another editor's save first.
class YearWindow : public QDialog {
    Q_OBJECT
public:
    YearWindow(UserDialogs &dialogs, const QString &workingFolder, QWidget *parent = nullptr);

    // Reads the year anew, unless edits wait to be saved; without one kept,
    // the proposal for the school year of `today` is shown, not saved.
    void showYear(QDate today);

    // The year as the fields and the table hold it, blank rows left out;
    // none when a row cannot be read, which is then said.
    std::optional<SchoolYear> editedYear();
    bool holdsUnsavedEdits() const { return m_unsaved; }

    void addRow();
    void removeRows();
    // The proposal for the school year of today: its dates, holidays and
    // breaks, the school's own rows kept.
    void propose();
    // Asks, then saves; false when not saved.
    bool save();

    QDateEdit *firstDayEdit;
    QDateEdit *lastDayEdit;
    TextTable *daysOffTable;
    QLabel *noteLabel;
    QPushButton *addButton;
    QPushButton *removeButton;
    QPushButton *proposeButton;
    QPushButton *saveButton;

public slots:
    // Closing asks about unsaved edits first.
    void reject() override;

private:
    void fill(const SchoolYear &year);
    bool saveAsked();

    UserDialogs &m_dialogs;
    YearDocument m_document;
    QDate m_today;
    bool m_unsaved = false;
};
