/*
 * Builds the option tables that the command-line parser and the help are fed from, and turns what
 * a parser found into a PlanOptions. Both tables are function-local statics, built on the first
 * call and returned by reference, so every later caller sees the same entries. readPlanOptions
 * needs a parser that was given the commandOptions entries, since it only asks whether each long
 * name was set or what value it holds.
 */
#include "cli/plan_options.h"

#include <QCommandLineParser>

const QList<OptionEntry> &programOptions()
{
    // Only these two entries have short names; every commandOptions entry leaves its short name
    // empty.
    static const QList<OptionEntry> options = {
        {QStringLiteral("help"), QStringLiteral("h"), {}, QStringLiteral("wyświetla tę pomoc")},
        {QStringLiteral("version"), QStringLiteral("v"), {}, QStringLiteral("wyświetla wersję programu")},
    };
    return options;
}

const QList<OptionEntry> &commandOptions()
{
    // The value name that the help shows for --od and --do; it is rebuilt on each call but used
    // only while the static below is first built.
    const QString day = QStringLiteral("RRRR-MM-DD");
    static const QList<OptionEntry> options = {
        {LeaveOutUnreadable,
         {},
         {},
         QStringLiteral("zapisuje pozostałe klasy (zamien: pokazuje, a z --zapisz zapisuje ich zmiany), gdy planu "
                        "którejś nie można odczytać; bez tej opcji nic wtedy nie zapisuje")},
        {BesideForeignFiles,
         {},
         {},
         QStringLiteral("zapisuje strony także w katalogu z plikami, których nie zapisał Tabulo; pliki o nazwach "
                        "stron zastępuje, pozostałych nie zmienia")},
        {FirstDay, {}, day, QStringLiteral("pierwszy dzień kalendarza")},
        {LastDay, {}, day, QStringLiteral("ostatni dzień kalendarza")},
        {RoomText, {}, {}, QStringLiteral("zmienia salę")},
        {SubjectText, {}, {}, QStringLiteral("zmienia przedmiot")},
        {WriteChanges, {}, {}, QStringLiteral("zapisuje zmiany")},
        {WithTeachers,
         {},
         {},
         QStringLiteral(
             "lekcje nauczycieli w tygodniu wobec pensum (godziny), strony nauczycieli (www), według przydziału")},
        {OfTeacher,
         {},
         {},
         QStringLiteral("zamiast klasy skrót nauczyciela (np. KW): kalendarz jego lekcji według przydziału")},
    };
    return options;
}

PlanOptions readPlanOptions(const QCommandLineParser &parser)
{
    const bool room = parser.isSet(RoomText);
    // A missing or malformed --od or --do gives an invalid QDate, since value returns an empty
    // string for an option that was not set. renamed is set only when exactly one of --sala and
    // --przedmiot is given: with both or neither, the two isSet calls agree and it stays nullopt;
    // --sala alone gives Room and --przedmiot alone gives Subject.
    return {.leaveOutUnreadable = parser.isSet(LeaveOutUnreadable),
            .besideForeignFiles = parser.isSet(BesideForeignFiles),
            .firstDay = QDate::fromString(parser.value(FirstDay), Qt::ISODate),
            .lastDay = QDate::fromString(parser.value(LastDay), Qt::ISODate),
            .renamed = room == parser.isSet(SubjectText) ? std::nullopt
                                                         : std::optional(room ? SchoolText::Room : SchoolText::Subject),
            .writeChanges = parser.isSet(WriteChanges),
            .teachers = parser.isSet(WithTeachers),
            .ofTeacher = parser.isSet(OfTeacher)};
}
