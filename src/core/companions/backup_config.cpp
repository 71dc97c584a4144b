/*
 * Builds the backup program's configuration record for a program folder and writes it into that
 * folder through recordfile::write.
 */
#include "core/companions/backup_config.h"

#include "core/shared/record_file.h"

#include <QDir>

TBackupConfig backupConfigFor(const QString &programDir)
{
    const auto native = [&](const QString &tail) { return QDir::toNativeSeparators(programDir + tail); };
    TBackupConfig config;
    config.setSlot(1, native("/"));
    config.setSlot(2, native("/Admini/*.*"));
    config.setSlot(3, native("/Plan/*.*"));
    config.setSlot(4, native("/Zapisownik/*.*"));
    // Slot 52 takes the folder alone, with no closing separator, unlike slot 1.
    config.setSlot(52, native(QString()));
    return config;
}

void writeBackupConfig(const QString &programDir)
{
    recordfile::write(programDir + u'/' + BackupConfigFileName, backupConfigFor(programDir).bytes());
}
