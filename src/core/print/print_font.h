#pragma once

#include "core/print/font_choice.h"
#include "core/print/font_record.h"

#include <QString>

#include <optional>

class QFont;

// The print font for the whole run: the record as last read or stored, and
// the working copies of its face and size that the printout takes. Starts
// all zero and empty.
struct PrintFontState {
    TFontRecord record;
    QString printFaceName;
    int printSize = 0;
};

// The program's one print-font file name, in FONT under the working folder.
inline const QString FontFileName = QStringLiteral("font_wabiko_2007.dat");

// Path of a print-font file: the working folder, "/FONT/" and the name.
QString fontFilePath(const QString &workingFolder, const QString &name);

// Reads the print-font file at the path into the state, the record and its
// working copies; without a file nothing changes. Works before any window
// exists.
void CzytajFonty(PrintFontState &font, const QString &path);

// Reads the file's record only, leaving the working copies alone. Returns
// false when there is no file.
bool readFontRecord(PrintFontState &font, const QString &path);

// Gives a font the record's face (an empty face changes nothing), size in
// points (0 or less: the default size), style bits and nothing else.
void applyRecordFont(QFont &font, const QString &face, int points, quint8 style);

// Stores a confirmed choice of the font chooser into the file at `path` and,
// once written, into the state's record and its working copies. A failing
// write leaves the state as it was.
void storeChoice(PrintFontState &font, const FontChoice &choice, const QString &path);

// The program's print font for the whole run, the one owner of its state and
// of its file in the working folder: read at start, read again by each print
// (another copy of the program may have stored a choice meanwhile), changed
// by the chooser's preset and by a confirmed choice.
class PrintFont {
public:
    explicit PrintFont(const QString &workingFolder);

    // As last read or stored; all zero and empty until then.
    const PrintFontState &state() const { return m_state; }
    // The print-font file, FONT/font_wabiko_2007.dat in the working folder.
    const QString &path() const { return m_path; }

    // CzytajFonty on the program's print-font file.
    void read();

    // The font a printout draws in: the file read again, then the state.
    const PrintFontState &forPrinting();

    // The chooser's preset: the file's record alone, or nothing without a
    // file (see readFontRecord).
    std::optional<TFontRecord> readRecord();

    // A confirmed choice, stored in the file and then in the state.
    void store(const FontChoice &choice);

private:
    QString m_path;
    PrintFontState m_state;
};
