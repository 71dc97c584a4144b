#pragma once

#include <QString>

// The maker's card of the about window: every setting in this one place.
struct MakerCard {
    QString name;
    QString street;
    QString postalCodeAndCity;
    QString telephone;
    QString webAddress; // with its scheme; the card shows it without
    QString mailAddress;
    QString photograph; // a JPEG file, here a resource
};

inline const MakerCard Maker = {
    QStringLiteral("Jan Kowalski"),
    QStringLiteral("ul. Przykładowa 12"),
    QStringLiteral("00-950 Warszawa"),
    QStringLiteral("tel. 22 000 00 00"),
    QStringLiteral("https://www.example.org"),
    QStringLiteral("jan.kowalski@example.org"),
    QStringLiteral(":/about/portrait.jpg"),
};
