#pragma once

#include "simulation.h"
#include "teams.h"

#include <QStringList>

#include <variant>

namespace odds {

// What a checked command line asks for.
struct Request
{
    SimulationPlan plan;
    qsizetype team = -1; // the team to show in full, or -1 for the table of all teams
    QString csvPath; // empty when not asked for
    QString heatmapPath; // likewise
    bool bench = false; // the simulation's speed instead of the odds
};

struct HelpText
{
    QString text;
};

// Why the command line is refused, in one line.
struct Refusal
{
    QString reason;
};

using CommandLine = std::variant<Request, HelpText, Refusal>;

// Checks the arguments, the program's name first; without --seed the seed is random.
CommandLine readCommandLine(const QStringList &arguments, const QList<Team> &teams);

} // namespace odds
