/*
 * A dialog that lists the rooms free at a chosen day and lesson. showSchool keeps the school's
 * classes and hours, sets both choosers and lists the unreadable plans. After that, each change of
 * day or lesson rebuilds the list through showFreeRooms from the kept classes, without reading the
 * school again.
 */
#include "windows/school/free_rooms_window.h"

#include "core/school/free_rooms.h"
#include "core/school/room_weeks.h"
#include "core/school/week_days.h"
#include "windows/school/school_commands.h"
#include "windows/shared/accessibility.h"
#include "windows/shared/controls.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

FreeRoomsWindow::FreeRoomsWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle("Wolne sale");
    resize(360, 420);
    dayBox = new NamedComboBox(this);
    for (int day = 0; day < DaysInWeek; ++day)
        dayBox->addItem(dayName(day));
    // Named without the labels' colons and accelerator marks, as a screen
    // reader should say them.
    dayBox->setAccessibleName("Dzień");
    lessonBox = new QSpinBox(this);
    // Lessons are counted from 1 up to the number of rows in a plan.
    lessonBox->setRange(1, TPlanRecord::Rows);
    lessonBox->setAccessibleName("Lekcja");
    listHeading = controls::plainLabel(this);
    roomList = new QListWidget(this);
    unreadableList = controls::plainLabel(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *choice = new QFormLayout;
    choice->addRow("&Dzień:", dayBox);
    choice->addRow("&Lekcja:", lessonBox);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(listHeading);
    layout->addWidget(roomList);
    layout->addWidget(unreadableList);
    layout->addWidget(buttons);

    // A change in either chooser lists the rooms again. showFreeRooms takes no argument, so the
    // new index or value passed with the signal is dropped.
    connect(dayBox, &QComboBox::currentIndexChanged, this, &FreeRoomsWindow::showFreeRooms);
    connect(lessonBox, &QSpinBox::valueChanged, this, &FreeRoomsWindow::showFreeRooms);
}

void FreeRoomsWindow::showSchool(const School &school, int day, QTime now)
{
    m_classes = school.classes;
    m_hours = schoolHours(m_classes);
    {
        const QSignalBlocker dayBlocker(dayBox);
        const QSignalBlocker lessonBlocker(lessonBox);
        dayBox->setCurrentIndex(day);
        // When lessonAt gives less than 1, meaning no lesson is under way, lesson 1 is shown.
        lessonBox->setValue(std::max(1, lessonAt(m_classes, now)));
    }
    showUnreadable(unreadableList, school.unreadable, "Nie odczytano planów (ich sale mogą być zajęte):");
    showFreeRooms();
}

void FreeRoomsWindow::showFreeRooms()
{
    // The list says which lesson it is about, with the school's hours when
    // the plans tell them.
    const int lesson = lessonBox->value();
    // m_hours starts with lesson 1 at index 0. Past its end, value() gives an empty string, and
    // the heading then ends at the lesson number with no hours in parentheses.
    const QString hours = m_hours.value(lesson - 1);
    const QString heading = QStringLiteral("Wolne sale na lekcji %1").arg(lesson)
                            + (hours.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(hours));
    // The visible label ends with a colon, while the list's accessible name is the heading alone.
    listHeading->setText(heading + u':');
    roomList->setAccessibleName(heading);
    roomList->clear();
    const QStringList rooms = freeRooms(m_classes, dayBox->currentIndex(), lessonBox->value());
    // With no free room, the list holds a single placeholder row instead of being empty.
    roomList->addItems(rooms.isEmpty() ? QStringList{"Brak wolnych sal."} : rooms);
}
