// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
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

// The index of the team whose country is name in any case, or -1 if there is none. Cases are
// folded the same under every locale, so "italy" finds Italy in Turkish too.
qsizetype findTeam(const QList<Team> &teams, const QString &name);

// Up to count countries nearest to name in any case: those that contain it first, then by fewest
// edits.
QStringList closestCountries(const QList<Team> &teams, const QString &name, int count);

} // namespace odds
