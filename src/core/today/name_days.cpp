/*
 * Looks up the given names for a calendar day in a fixed table of 12 months by 31 days, holding
 * one comma-separated text per day.
 */
#include "core/today/name_days.h"

namespace {

// Given names by month (rows) and day (columns). The spellings are the
// table's own and stay as they are; impossible dates hold the empty text.
// clang-format off
constexpr const char *NameDayTable[12][31] = {
    // January
    {
        "Maria,Mieczysław", "Izydor,Makary", "Danuta,Gerwazy", "Eugeniusz,Tytus", "Edward,Szymon",
        "Kacper,Melchior,Baltazar", "Julian,Lucjan", "Mścisław,Seweryn", "Marcelina,Marianna", "Jan,Wilhelm",
        "Honorata,Matylda", "Arkadiusz,Benedykt", "Bogumiła,Weronika", "Feliks,Hilary", "Domosław,Paweł",
        "Marceli,Włodzimierz", "Antoni,Rościsław", "Małgorzata,Piotr", "Henryk,Mariusz", "Fabian,Sebastian",
        "Agnieszka,Jarosław", "Anastazy,Wincenty", "Ildefons,Rajmund", "Felicja,Tymoteusz", "Miłosz,Paweł",
        "Paulina,Polikarp", "Jan,Przybysław", "Radomir,Walery", "Franciszek,Zdzisław", "Maciej,Martyna",
        "Jana,Marcelewgo",
    },
    // February
    {
        "Brygida,Ignacy", "Maria,Miłosław", "Błażej,Hipolit", "Andrzej,Weronika", "Adelajda,Agata", "Bohdan,Dorota",
        "Romuald,Ryszard", "Jan,Piotr", "Apolonia,Cyryl", "Jacek,Scholastyka", "Lucjan,Maria", "Eulalia,Modest",
        "Grzegorz,Katarzyna", "Walenty,Zenon", "Faustyna,Jowita", "Danuta,Julianna", "Donat,Sylwin",
        "Konstancja,Symeon", "Kondrad,Manuszwet", "Leon,Ludmiła", "Eleonora,Feliks", "Małgorzata,Marta",
        "Damian,Roman", "Bogusz,Maciej", "Cezary,Wiktor", "Aleksander,Mirosław", "Anastazja,Gabriel", "Makary,Roman",
        "Rufina,Hilarego", "", "",
    },
    // March
    {
        "Albin,Antonina", "Helena,Radosław", "Kunekunda,Tycjan", "Kazimierz,Łucja", "Adrian,Fryderyk", "Róża,Wiktor",
        "Paweł,Tomasz", "Beata,Wincenty", "Franciszka,Katarzyna", "Cypriana,Marcelego", "Konstanty,Ludosław",
        "Bernard,Grzegorz", "Bożena,Krystyna", "Leon,Matylda", "Klemens,Ludwika", "Hilary,Izabela", "Patryk,Zbigniew",
        "Cyryl,Edward", "Bogdan,Józef", "Eufemia,Klaudiusz", "Benedykt,Lubomir", "Bogusław,Katarzyna",
        "Feliks,Pelagia", "Gabriel,Marek", "Maria,Wieńczysław", "Emanuel,Teodor", "Ernest,Lidia", "Aniela,Sykstus",
        "Eustachy,Wiktoryn", "Aurelia,Kwiryna", "Balbina,Kornelia",
    },
    // April
    {
        "Grażyna,Zbigniew", "Franciszek,Władysław", "Pankracy,Ryszard", "Izydor,Wacław", "Wincenty,Irena",
        "Celestyn,Wilhelm", "Danuta,Rufin", "Dionizy,January", "Marceli,Maria", "Makary,Michał", "Filip,Stanisław",
        "Juliusz,Lubosław", "Hermenegilda,Przemysław", "Justyna,Walerian", "Anastazja,Bazyli", "Julia,Ksenia",
        "Robert,Rudolf", "Apoloniusz,Bogusław", "Adolf,Tymon", "Agnieszka,Czesław", "Anzelm,Feliks", "Leon,Łukasz",
        "Jerzy,Wojciech", "Aleksander,Grzegorz", "Jarosław,Marek", "Marcelina,Marzena", "Teofil,Zyta",
        "Paweł,Waleria", "Piotr,Robert", "Katarzyna,Marianna", "",
    },
    // May
    {
        "Filip,Józef", "Anatol,Zygmunt", "Anotnina,Maria", "Florian,Monika", "Irena,Waldemar", "Jan,Judyta",
        "Ludmiła,Ludomir", "Stanisław,Wiktor", "Bożena,Grzegorz", "Antonina,Izydor", "Franciszek,Mamert",
        "Dominik,Pankracy", "Robert,Serwacy", "Bonifacy,Dobiesław", "Jan,Zofia", "Andrzej,Wieńczysław",
        "Paschalis,Sławomir", "Aleksandra,Eryk", "Mikołaj,Piotr", "Bazyli,Bernard", "Tymoteusz,Wiktor",
        "Helena,Wiesława", "Dezyderiusz,Iwona", "Joanna,Zuzanna", "Grzegorz,Urban", "Filip,Paulina", "Jan,Juliusz",
        "Augustyn,Jaromir", "Magdalena,Teodozja", "Feliks,Ferdynand", "Aniela,Petronela",
    },
    // June
    {
        "Jakub,Konrad", "Marianna,Erazm", "Leszek,Tamara", "Franciszek,Karol", "Bonifacy,Waleria", "Laurenty,Norbert",
        "Robert,Wiesław", "Maksym,Medard", "Felicjan,Pelagia", "Bogumił,Małgorzata", "Bernard,Feliks", "Jan,Onufry",
        "Antoni,Lucjan", "Bazyli,Eliza", "Jolanta,Wit", "Alina,Justyna", "Adolf,Laura", "Elżbieta,Marek",
        "Gerwazy,Protazy", "Bogna,Florentyna", "Alicja,Alojzy", "Flawiusz,Paulina", "Wanda,Zenon", "Danuta,Jan",
        "Łucja,Wilhelm", "Jan,Paweł", "Maria,Władysław", "Ireneusz,Leon", "Piotr,Paweł", "Emilia,Lucyna", "",
    },
    // July
    {
        "Halina,Klarysa", "Jagoda,Maria", "Anatol,Jacek", "Elżbieta,Malwina", "Atanazy,Karolina", "Dominika,Łucja",
        "Estera,Kira", "Elżbieta,Eugeniusz", "Weronika,Sylwia", "Amelia,Emanuela", "Karina,Olga", "Weronika,Jan",
        "Małgorzata,Sara", "Stella,Bonawentura", "Brunon,Dawid", "Maria,Ruta", "Aneta,Jadwiga", "Erwin,Kamil",
        "Alfred,Wodzisław", "Czesław,Hieronim", "Daniel,Wawrzyniec", "Maria,Magdalena", "Brygida,Apolinary",
        "Krystyna,Kinga", "Jakub,Kszysztof", "Anna,Joachim", "Natalia,Celestyna", "Walenty,Innocenty", "Marta,Olaf",
        "Ludmiła,Julita", "Ignacy,Helena",
    },
    // August
    {
        "Alfons,Nadia", "Euzebiusz,Gustaw", "Nikodem,Lidia", "Dominik,Protazy", "Oswald,Stanisław", "Sława,Jakub",
        "Kajetan,Danuta", "Emilian,Sylwiusz", "Roman,Romuald", "Borys,Filomena", "Ligia,Zuzanna", "Klara,Lech",
        "Diana,Hipolit", "Alfred,Euzebiusz", "Maria,Napoleon", "Joachim,Stefan", "Anita,Jacek", "Helena,Karolina",
        "Bolesław,Jan", "Sabina,Bernard", "Janina,Franciszek", "Maria,Zygfryd", "Róża,Filip", "Emilia,Bartłomiej",
        "Patrycja,Ludwik", "Maria,Natalia", "Monika,Cezary", "Patrycja,Augustyn", "Sabina,Jan", "Tekla,Feliks",
        "Rajmund,Bohdan",
    },
    // September
    {
        "Bronisław,Idzi", "Stefa,Julian", "Izabela,Szymon", "Lilianna,Róża", "Wawrzyniec,Danuta", "Berta,Eugeniusz",
        "Regina,Domisława", "Maria,Radosław", "Piotr,Ścibor", "Aldona,Łukasz", "Jacek,Dagna", "Gwidon,Radzimir",
        "Filip,Eugenia", "Bernand,Cyprian", "Nikodem,Albin", "Edyta,Kamila", "Justyna,Franciszek", "Irena,Józef",
        "January,Konstancja", "Eustachy,Filipina", "Mateusz,Mira", "Tomasz,Maurycy", "Bogusław,Tekla", "Gerard,Tomir",
        "Aurelia,Ładysław", "Justyna,Cyprian", "Damian,Mirabela", "Wacław,Marek", "Michał,Michalina",
        "Hieromin,Zofia", "",
    },
    // October
    {
        "Danuta,Remigiusz", "Teofil,Dionizy", "Teresa,Gerard", "Franciszek,Edwin", "Apoloniusz,Igor", "Artur,Brunon",
        "Maria,Marek", "Pelagia,Brygida", "Arnold,Ludwig", "Paulina,Tomił", "Emil,Dobromiła", "Eustachy,Grzymisław",
        "Edward,Zdzisław", "Bernand,Kalikst", "Jadwiga,Teresa", "Gaweł,Radzisław", "Małgorzata,Sulisława",
        "Julian,Łukasz", "Piotr,Ziemowit", "Irena,Jan", "Urszula,Dobromir", "Filip,Przybysława", "Marlena,Seweryn",
        "Mariusz,Rafał", "Daria,Krystyna", "Ewaryst,Łucjan", "Iwona,Sabina", "Szymon,Tadeusz", "Wioletta,Narcyz",
        "Przemysław,Edward", "August,Godzimir",
    },
    // November
    {
        "Wszystkich Świętych", "Bohdan,Bożydor", "Sylwia,Hubert", "Karol,Olgierd", "Elżbieta,Sławomir",
        "Feliks,Leonard", "Antoni,Żytomir", "Seweryn,Wiktor", "Ursyn,Teodor", "Andrzej,Ludomir", "Bartłomiej,Marcin",
        "Renata,Witold", "Mikołaj,Krystyna", "Emil,Serafin", "Albert,Leopold", "Gertruda,Edward", "Grzegorz,Zbysław",
        "Aniela,Roman", "Elżbieta,Seweryn", "Anatol,Sędzimir", "Janusz,Konrad", "Cecylia,Marek", "Adela,Klemens",
        "Flora,Jan", "Katarzyna,Erazm", "Lechosław,Sylwester", "Walerian,Wirgiliusz", "Zdzisław,Lech",
        "Błażej,Saturian", "Andrzej,Justyna", "",
    },
    // December
    {
        "Natalia,Eligiusz", "Balbina,Paulina", "Franciszek,Ksawery", "Barbara,Krystian", "Krystian,Saba",
        "Mikołaj,Emilian", "Marcin,Ambroży", "Maria,Wirginia", "Wiesław,Leokadia", "Julia,Daniel", "Damazy,Waldemar",
        "Dagmara,Aleksandra", "Łucja,Otylia", "Alfred,Izydor", "Celina,Nina", "Albina,Zdzisława", "Olimpia,Łazarz",
        "Bogusław,Gracjan", "Dariusz,Gabriela", "Bogumiła,Dominik", "Tomasz,Tomisław", "Honorata,Zenon",
        "Sławomira,Wiktoria", "Adam,Ewa", "Boże Narodzenie", "Dionizy,Szczepan", "Jan,Cezary", "Teofil,Godzisław",
        "Dominik,Tomasz", "Eugeniusz,Irwina", "Melania,Sylwester",
    },
};
// clang-format on

} // namespace

QString nameDays(int month, int day)
{
    // Out-of-range months or days return an empty QString instead of indexing outside the table.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return QString();
    // Month and day are 1-based, so nameDays(3, 4) reads NameDayTable[2][3], "Kazimierz,Łucja";
    // the literal's bytes are read as UTF-8.
    return QString::fromUtf8(NameDayTable[month - 1][day - 1]);
}
