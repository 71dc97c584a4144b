#pragma once

#include "core/school/school.h"
#include "core/substitutions/cover_candidates.h"
#include "core/substitutions/substitution_day.h"
#include "core/substitutions/substitution_file.h"
#include "core/teachers/teacher_files.h"

#include <QDate>
#include <QDialog>

#include <memory>

class AbsenceList;
class PrintDialogs;
class PrintFont;
class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class UserDialogs;

// A day's substitutions: the date, the teachers absent and the classes away
// (ticked, for the whole day or for lessons typed), the lessons they leave
// to cover, and for the current lesson who may take it, ranked with the
// reasons, then "odwołana" and "łączona z" each class it may join. Enter,
// a double click or "Wybierz" sets the cover. The day is kept in its file
// through the core: read when its date is opened, saved after a question,
// with the question of another editor's save first. "Drukuj..." prints the
// day for the staff room, "Publikuj..." puts it on the school's site.
class SubstitutionsWindow : public QDialog {
    Q_OBJECT
public:
    SubstitutionsWindow(UserDialogs &dialogs, PrintDialogs &printDialogs, PrintFont &printFont,
                        const QString &workingFolder, QWidget *parent = nullptr);

    // The school, its hours and teachers as read now, each problem named;
    // opens `today` unless edits of a day wait to be saved. The site's
    // pages are dated `today`.
    void showSchool(const School &school, const TeacherTablesRead &teachers, QDate today);
    // Opens the date's stored day, asking about unsaved edits first; false
    // when the user stays on the day open.
    bool openDate(QDate date);

    const SubstitutionDay &day() const { return m_day; }
    bool holdsUnsavedEdits() const { return m_unsaved; }
    // Sets the current lesson's cover to the current choice.
    void pickChoice();
    // Asks, then saves; false when not saved.
    bool save();
    // Prints the day as the window holds it, on the printer the user
    // chooses, the teachers by name.
    void printDay();
    // Writes the school's site with the day's page (publishSchoolSite), the
    // day as kept: edits are saved first, or nothing is written.
    void publishDay();

    QDateEdit *dateField;
    AbsenceList *teacherList;
    AbsenceList *classList;
    QTableWidget *lessonTable;
    QLabel *choiceHeading; // the current lesson
    QListWidget *choiceList;
    QPushButton *pickButton;
    QPushButton *saveButton;
    QPushButton *printButton;
    QPushButton *publishButton;
    // The window's buttons, where printing and publishing the day belong.
    QDialogButtonBox *buttons;
    QLabel *problemList;
    QLabel *unreadableList;

public slots:
    // Closing asks about unsaved edits first.
    void reject() override;

private:
    void readDay(QDate date);
    void showDay();
    void showLessons(int currentRow);
    void showChoices();
    void takeAbsences();
    bool saveAsked();
    bool settleUnsavedDay();

    UserDialogs &m_dialogs;
    PrintDialogs &m_printDialogs;
    PrintFont &m_printFont;
    QString m_workingFolder;
    SubstitutionDays m_days;
    School m_school;
    TeacherTablesRead m_tables;
    QDate m_today;
    QList<SchoolClass> m_classes;
    QList<Teacher> m_teachers;
    QStringList m_hours;
    QList<TeacherWeek> m_weeks;
    std::unique_ptr<CoverCandidates> m_candidates; // on m_weeks
    QStringList m_teacherProblems;
    QStringList m_dayProblems;
    SubstitutionDay m_day;
    QHash<QString, int> m_takenOnOtherDays; // the month's substitutions but this day's
    QList<Cover> m_choices;                 // as choiceList lists them
    bool m_unsaved = false;
};
