// Saves one class's plan, as a second running copy of the program would:
// plan_saver <program folder> <letter> <times> [<point> [in-place]]. Every
// cell of the plan it saves holds the letter twenty times. Given a point, the
// saver stops there for good: it prints the point's name and waits on its
// input, for a test to kill it. The points, in the order a save passes them:
// before, opened (the temporary file, or in place the file itself), part
// (half the record in it), written (all of it, not yet in place, or in place
// neither flushed nor cut), flushed (in place only: on the disk, not yet
// cut), after. "in-place" saves as where the folder takes no new file.
#include "core/shared/record_file.h"
#include "core/timetable/plan_file.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4 || arguments.size() > 6)
        return 2;
    const QString point = arguments.value(4);
    const auto reach = [&](const char *name) {
        if (point != QLatin1String(name))
            return;
        std::printf("%s\n", name);
        std::fflush(stdout);
        std::getchar();
        std::exit(3);
    };
    TPlanRecord record;
    record.setLevel(u"1");
    record.setSection(u"A");
    for (int column = 0; column < TPlanRecord::Columns; ++column)
        for (int row = 1; row <= TPlanRecord::Rows; ++row)
            record.setCell(column, row, QString(20, arguments[2].at(0)));
    const QByteArray bytes = record.bytes();
    // The program's own save, followed step by step.
    const auto follow = [&](recordfile::SaveStep step, QIODevice &file) {
        if (step == recordfile::SaveStep::Written) {
            reach("written");
            return;
        }
        if (step == recordfile::SaveStep::Flushed) {
            reach("flushed");
            return;
        }
        reach("opened");
        if (point == u"part") {
            file.write(bytes.first(bytes.size() / 2));
            reach("part");
        }
    };
    const QString path = SciezkaPlanu(arguments[1], "1", "A");
    const auto save = arguments.value(5) == u"in-place" ? recordfile::writeInPlace : recordfile::write;
    for (int i = 0, times = arguments[3].toInt(); i < times; ++i) {
        reach("before");
        save(path, bytes, follow);
        reach("after");
    }
    return 0;
}
