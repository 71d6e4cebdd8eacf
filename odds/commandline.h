#pragma once

#include "odds/simulation.h"
#include "odds/teams.h"

#include <QStringList>

#include <variant>

namespace odds {

// What a checked command line asks for.
struct Request
{
    SimulationPlan plan;
    qsizetype team = -1; // the team to show in full, or -1 for the table of all teams
    QString csvPath; // empty when not asked for; "-" is standard output
    QString heatmapPath; // likewise
    QByteArray heatmapFormat; // the image format the heatmap's name asks for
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

// Checks the arguments, the program's name first, against the teams and the image formats a
// heatmap can be written in; without --seed the seed is random.
CommandLine readCommandLine(
    const QStringList &arguments, const QList<Team> &teams, const QList<QByteArray> &imageFormats);

// The text on one line: line breaks and other control characters written as escapes.
QString oneLine(const QString &text);

// What the exit statuses mean, for --help and docs/draw-odds.md.
enum ExitStatus {
    exitDone = 0,
    exitCannotWrite = 1,
    exitMisuse = 2,
    exitDisagrees = 3, // the simulation does not agree with the exact odds
    exitStopped = 130, // what a shell reports for a program ended by Ctrl+C
};

} // namespace odds
