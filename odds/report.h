#pragma once

#include "simulation.h"
#include "teams.h"

#include <QByteArray>
#include <QString>

namespace odds {

// What the run was: the draws done against those planned, and how to repeat it.
QString runHeading(const SimulationPlan &plan, const Tally &tally);

// Each team's chance of a four-team group and its likeliest group, exact beside simulated.
QString overviewTable(const QList<Team> &teams, const Tally &tally);

// One team's chance of each group and, when it is in the knockout draw, of meeting each opponent.
QString teamReport(const Team &team, const Tally &tally);

// Each pot's goodness-of-fit p-value, and a line that says whether the simulation agrees.
QString fitReport(const Tally &tally);

// One line for scripts: the speed of a run that took the given time, and what a draw cost the
// threads beside what its uniform numbers alone cost.
QString benchLine(const SimulationPlan &plan, const Tally &tally, qint64 nanoseconds,
    double nanosecondsPerUniform);

// Every team's chance of each group it can be drawn into, one line per team and group.
QByteArray groupOddsCsv(const QList<Team> &teams, const Tally &tally);

} // namespace odds
