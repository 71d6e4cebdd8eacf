#pragma once

#include "odds/simulation.h"
#include "odds/teams.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace odds {

// What the run was: the draws done against those planned, and what repeats it.
QString runHeading(const SimulationPlan &plan, const Tally &tally);

// Each team's chance of a four-team group and its likeliest group, exact beside simulated.
QString overviewTable(const QList<Team> &teams, const Tally &tally);

// One team's chance of each group and, when it is in the knockout draw, of meeting each opponent.
QString teamReport(const Team &team, const Tally &tally);

// The level the verdict holds: a correct simulation fails it in at most this share of runs.
constexpr double fitLevel = 0.01;

// The goodness-of-fit test of each pot and of the knockout pairings, as one verdict.
struct FitVerdict
{
    struct Part
    {
        QString name;
        double p; // the part's smallest p-value times the number of ranks tested in all parts
    };
    QList<Part> parts;
    qint64 drawsNeeded = 0; // fewer draws are not tested
    int ranksTested = 0; // in all parts
    bool tested = false;
    // The parts whose p is below fitLevel. Through Bonferroni's factor a correct simulation has
    // any in at most that share of runs, whatever the dependence between the ranks.
    QStringList misfits;
    bool agrees() const { return misfits.isEmpty(); }
};

FitVerdict fitVerdict(const Tally &tally);

// Each part's p-value, and a line that says whether the simulation agrees and at what level.
QString fitReport(const FitVerdict &verdict);

// Under a table of simulated figures: what their intervals miss even when all is well.
QString intervalNote();

// One line for scripts: the speed of a run that took the given time, and what a draw cost the
// threads beside what its uniform numbers alone cost.
QString benchLine(const SimulationPlan &plan, const Tally &tally, qint64 nanoseconds,
    double nanosecondsPerUniform);

// Every team's chance of each group it can be drawn into, one line per team and group.
QByteArray groupOddsCsv(const QList<Team> &teams, const Tally &tally);

} // namespace odds
