#pragma once

#include "core/shared/fixed_record.h"

#include <QString>

// The backup program's configuration, 10452 bytes: 52 slots, each a short
// string of capacity 200. Slot 1 is the program folder with a closing
// separator, slots 2 to 4 the file masks of the suite's data folders, slot 52
// the program folder alone; every other slot is empty.
class TBackupConfig : public FixedRecord<TBackupConfig, 10452> {
public:
    static constexpr int Slots = 52;
    static constexpr int SlotCapacity = 200;

    // Slot 1 to 52.
    QString slot(int number) const { return textAt(offset(number), SlotCapacity); }
    void setSlot(int number, QStringView text) { setTextAt(offset(number), SlotCapacity, text); }

private:
    static constexpr int offset(int number) { return (SlotCapacity + 1) * (number - 1); }
};

inline const QString BackupConfigFileName = QStringLiteral("kopiowiec_config.dat");

// The configuration for a program folder, its paths in the platform's own
// separators, each text cut to 200 characters.
TBackupConfig backupConfigFor(const QString &programDir);

// Writes the configuration into the program folder, crash-safely, at every
// start.
void writeBackupConfig(const QString &programDir);
