// Saves one record as the program saves its files and prints the code of the
// error met, 0 for none: record_writer <file> <size>. The record is `size`
// bytes of "w". Started as another user, it saves with that user's rights.
#include "core/shared/record_file.h"
#include "support/core/io_error_code.h"

#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const QString path = QFile::decodeName(argv[1]);
    const QByteArray record(QByteArray(argv[2]).toInt(), 'w');
    std::printf("%d\n", ioErrorCode([&] { recordfile::write(path, record); }));
    return 0;
}
