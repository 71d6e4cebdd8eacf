#include "commandline.h"

#include <QCommandLineParser>

#include <algorithm>
#include <optional>
#include <random>
#include <thread>

namespace odds {
namespace {

constexpr int mostThreads = 256;
constexpr qint64 defaultDraws = 50000; // a few seconds on two cores

// The option's value if it is an integer from 1 to most.
std::optional<qint64> countValue(
    const QCommandLineParser &parser, const QCommandLineOption &option, qint64 most)
{
    bool ok = false;
    const qint64 count = parser.value(option).toLongLong(&ok);
    return ok && count >= 1 && count <= most ? std::optional(count) : std::nullopt;
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments, const QList<Team> &teams)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"How the draw treats every team: the exact odds of each group and knockout pairing, "
        u"beside those of full draws simulated through the draw engine."_qs);
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption teamOption(u"team"_qs,
        u"Shows one team's chance of each group and its knockout opponents; NAME is the "
        u"country, in any case."_qs,
        u"NAME"_qs);
    const QCommandLineOption drawsOption(u"draws"_qs,
        u"Simulates N full draws; %1 without it."_qs.arg(defaultDraws), u"N"_qs,
        QString::number(defaultDraws));
    const QCommandLineOption seedOption(u"seed"_qs,
        u"Seeds the simulation, from 0 to 4294967295; the same seed and threads give the "
        u"same output. Without it the seed is random, and shown."_qs,
        u"S"_qs);
    const QCommandLineOption threadsOption(u"threads"_qs,
        u"Simulates on T threads, each with a generator of its own; one per core without it."_qs,
        u"T"_qs,
        QString::number(
            std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(mostThreads))));
    const QCommandLineOption csvOption(u"csv"_qs,
        u"Writes every team's odds for every group it can be drawn into to FILE."_qs, u"FILE"_qs);
    const QCommandLineOption heatmapOption(u"heatmap"_qs,
        u"Draws every team's exact odds of each group as a PNG picture."_qs, u"FILE.png"_qs);
    const QCommandLineOption benchOption(
        u"bench"_qs, u"Prints the simulation's speed in one line instead of the odds."_qs);
    parser.addOptions({ teamOption, drawsOption, seedOption, threadsOption, csvOption,
        heatmapOption, benchOption });

    if (!parser.parse(arguments))
        return Refusal { parser.errorText() };
    if (parser.isSet(helpOption) || parser.isSet(u"help-all"_qs))
        return HelpText { parser.helpText() };
    if (!parser.positionalArguments().isEmpty())
        return Refusal { u"unexpected argument \"%1\""_qs.arg(
            parser.positionalArguments().first()) };

    Request request;
    if (parser.isSet(teamOption)) {
        const QString name = parser.value(teamOption);
        request.team = findTeam(teams, name);
        if (request.team < 0) {
            return Refusal { u"no team \"%1\"; the closest are %2"_qs.arg(
                name, closestCountries(teams, name, 3).join(u", "_qs)) };
        }
    }
    const auto draws = countValue(parser, drawsOption, std::numeric_limits<qint64>::max());
    if (!draws)
        return Refusal { u"--draws takes a positive integer, not \"%1\""_qs.arg(
            parser.value(drawsOption)) };
    const auto threads = countValue(parser, threadsOption, mostThreads);
    if (!threads) {
        return Refusal { u"--threads takes an integer from 1 to %1, not \"%2\""_qs.arg(
            QString::number(mostThreads), parser.value(threadsOption)) };
    }
    bool seedOk = true;
    const quint32 seed = parser.isSet(seedOption) ? parser.value(seedOption).toUInt(&seedOk)
                                                  : std::random_device()();
    if (!seedOk) {
        return Refusal { u"--seed takes an integer from 0 to 4294967295, not \"%1\""_qs.arg(
            parser.value(seedOption)) };
    }
    request.plan = { *draws, int(*threads), seed };
    for (const QCommandLineOption *file : { &csvOption, &heatmapOption }) {
        if (parser.isSet(*file) && parser.value(*file).isEmpty())
            return Refusal { u"--%1 takes a file name"_qs.arg(file->names().first()) };
    }
    request.csvPath = parser.value(csvOption);
    request.heatmapPath = parser.value(heatmapOption);
    request.bench = parser.isSet(benchOption);
    return request;
}

} // namespace odds
