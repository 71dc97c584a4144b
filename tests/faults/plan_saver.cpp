// Saves one class's plan over and over, as a second running copy of the
// program would: plan_saver <program folder> <letter> <times>. Every cell of
// the plan it saves holds the letter twenty times.
#include "timetable/plan_file.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4)
        return 2;
    TPlanRecord record;
    record.setLevel(u"1");
    record.setSection(u"A");
    for (int column = 0; column < TPlanRecord::Columns; ++column)
        for (int row = 1; row <= TPlanRecord::Rows; ++row)
            record.setCell(column, row, QString(20, arguments[2].at(0)));
    const QString path = SciezkaPlanu(arguments[1], "1", "A");
    for (int i = 0, times = arguments[3].toInt(); i < times; ++i)
        ZapiszPlan(path, record);
    return 0;
}
