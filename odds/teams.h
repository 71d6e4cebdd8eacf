#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace odds {

struct Team
{
    QString entry; // as the catalogue writes it: "Sweden from North Europe"
    QString country; // "Sweden"
    int pot = 0;
    int rank = 0;
};

// The 207 catalogue entries in seeding order.
QList<Team> catalogueTeams();

// The text before " from ", or before " form " as two entries spell it.
QString countryPart(const QString &entry);

// The index of the team whose country is name, compared in capitals the way locale writes them, or
// -1 if there is none.
qsizetype findTeam(
    const QList<Team> &teams, const QString &name, const QLocale &locale = QLocale());

// Up to count countries nearest to name: those that contain it first, then by fewest edits.
QStringList closestCountries(
    const QList<Team> &teams, const QString &name, int count, const QLocale &locale = QLocale());

} // namespace odds
