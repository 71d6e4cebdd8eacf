#include "commandline.h"

#include "output.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <optional>
#include <random>
#include <thread>

using namespace Qt::StringLiterals;

namespace odds {
namespace {

constexpr int mostThreads = 256;
constexpr qint64 defaultDraws = 50000; // a few seconds on two cores
constexpr qint64 mostDraws = std::numeric_limits<qint64>::max();

// The option's value if it is an integer from 1 to most.
std::optional<qint64> countValue(
    const QCommandLineParser &parser, const QCommandLineOption &option, qint64 most)
{
    bool ok = false;
    const qint64 count = parser.value(option).toLongLong(&ok);
    return ok && count >= 1 && count <= most ? std::optional(count) : std::nullopt;
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

QString dashed(const QCommandLineOption &option)
{
    return u"--"_s + option.names().constLast();
}

// How often the command line names the option, under any of its names.
qsizetype timesGiven(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    const QStringList given = parser.optionNames();
    return std::count_if(given.begin(), given.end(),
        [&option](const QString &name) { return option.names().contains(name); });
}

// Whether an option's value is another option, which the parser took as the value of one given
// without it.
bool isOptionName(const QString &value, const QList<QCommandLineOption> &options)
{
    static const QRegularExpression optionSyntax(u"^--?([^=]+)"_s);
    const QRegularExpressionMatch match = optionSyntax.match(value);
    return match.hasMatch() && std::any_of(options.begin(), options.end(), [&](const auto &option) {
        return option.names().contains(match.captured(1));
    });
}

// The format a heatmap's name asks for by its ending; a name without one, such as "-", gets PNG.
QByteArray imageFormat(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix.isEmpty() ? QByteArray("png") : suffix.toUtf8();
}

// What is wrong with the options as given, before their values are read.
std::optional<QString> misuse(
    const QCommandLineParser &parser, const QList<QCommandLineOption> &options)
{
    for (const QCommandLineOption &option : options) {
        if (timesGiven(parser, option) > 1)
            return u"%1 is given more than once"_s.arg(dashed(option));
        const bool takesValue = !option.valueName().isEmpty();
        if (takesValue && parser.isSet(option) && isOptionName(parser.value(option), options)) {
            return u"%1 lacks its value: %2 is an option"_s.arg(
                dashed(option), quoted(parser.value(option)));
        }
    }
    if (!parser.positionalArguments().isEmpty())
        return u"unexpected argument %1"_s.arg(quoted(parser.positionalArguments().first()));
    return std::nullopt;
}

} // namespace

QString oneLine(const QString &text)
{
    QString line;
    for (const QChar c : text) {
        if (c == u'\n')
            line += u"\\n"_s;
        else if (c == u'\r')
            line += u"\\r"_s;
        else if (c == u'\t')
            line += u"\\t"_s;
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            line += u"\\u%1"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
        else
            line += c;
    }
    return line;
}

CommandLine readCommandLine(
    const QStringList &arguments, const QList<Team> &teams, const QList<QByteArray> &imageFormats)
{
    QCommandLineParser parser;
    // "-platform" is an unknown option here, not the eight letters of one.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        u"How the draw treats every team: the exact odds of each group and knockout pairing,\n"
        u"beside those of full draws simulated through the draw engine.\n\n"
        u"Exit status:\n"
        u"  %1    done; the simulation agrees with the exact odds, or is too short to test\n"
        u"  %2    an output, standard output included, could not be written\n"
        u"  %3    the command line is refused\n"
        u"  %4    the simulation does not agree with the exact odds\n"
        u"  %5  stopped by Ctrl+C"_s.arg(exitDone)
            .arg(exitCannotWrite)
            .arg(exitMisuse)
            .arg(exitDisagrees)
            .arg(exitStopped));
    // Not addHelpOption(): its --help-all lists Qt's own options, which are not this tool's.
    const QCommandLineOption helpOption(
        { u"h"_s, u"help"_s }, u"Shows this help and what the exit statuses mean."_s);
    const QCommandLineOption teamOption(u"team"_s,
        u"Shows one team's chance of each group and its knockout opponents; NAME is the "
        u"country, in any case."_s,
        u"NAME"_s);
    const QCommandLineOption drawsOption(u"draws"_s,
        u"Simulates N full draws; %1 without it."_s.arg(defaultDraws), u"N"_s,
        QString::number(defaultDraws));
    const QCommandLineOption seedOption(u"seed"_s,
        u"Seeds the simulation, from 0 to 4294967295; the same seed and threads give the "
        u"same output. Without it the seed is random, and shown."_s,
        u"S"_s);
    const QCommandLineOption threadsOption(u"threads"_s,
        u"Simulates on T threads, each with a generator of its own; one per core without it."_s,
        u"T"_s,
        QString::number(
            std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(mostThreads))));
    const QCommandLineOption csvOption(u"csv"_s,
        u"Writes every team's odds for every group it can be drawn into to FILE; - is standard "
        u"output, and the report then goes to standard error."_s,
        u"FILE"_s);
    const QCommandLineOption heatmapOption(u"heatmap"_s,
        u"Draws every team's exact odds of each group as a picture in the format FILE's ending "
        u"names (png, jpg, bmp, ...); PNG for - (standard output)."_s,
        u"FILE"_s);
    const QCommandLineOption benchOption(
        u"bench"_s, u"Prints the simulation's speed in one line instead of the odds."_s);
    const QList<QCommandLineOption> options { helpOption, teamOption, drawsOption, seedOption,
        threadsOption, csvOption, heatmapOption, benchOption };
    parser.addOptions(options);

    if (!parser.parse(arguments))
        return Refusal { oneLine(parser.errorText()) };
    if (const auto reason = misuse(parser, options))
        return Refusal { oneLine(*reason) };
    if (parser.isSet(helpOption))
        return HelpText { parser.helpText() };

    Request request;
    if (parser.isSet(teamOption)) {
        const QString name = parser.value(teamOption);
        request.team = findTeam(teams, name);
        if (request.team < 0) {
            return Refusal { oneLine(u"no team %1; the closest are %2"_s.arg(
                quoted(name), closestCountries(teams, name, 3).join(u", "_s))) };
        }
    }
    const auto draws = countValue(parser, drawsOption, mostDraws);
    if (!draws) {
        return Refusal { oneLine(u"--draws takes an integer from 1 to %1, not %2"_s.arg(
            QString::number(mostDraws), quoted(parser.value(drawsOption)))) };
    }
    const auto threads = countValue(parser, threadsOption, mostThreads);
    if (!threads) {
        return Refusal { oneLine(u"--threads takes an integer from 1 to %1, not %2"_s.arg(
            QString::number(mostThreads), quoted(parser.value(threadsOption)))) };
    }
    bool seedOk = true;
    const quint32 seed = parser.isSet(seedOption) ? parser.value(seedOption).toUInt(&seedOk)
                                                  : std::random_device()();
    if (!seedOk) {
        return Refusal { oneLine(u"--seed takes an integer from 0 to 4294967295, not %1"_s.arg(
            quoted(parser.value(seedOption)))) };
    }
    request.plan = { *draws, int(*threads), seed };
    for (const QCommandLineOption *file : { &csvOption, &heatmapOption }) {
        if (parser.isSet(*file) && parser.value(*file).isEmpty())
            return Refusal { u"%1 takes a file name"_s.arg(dashed(*file)) };
    }
    request.csvPath = parser.value(csvOption);
    request.heatmapPath = parser.value(heatmapOption);
    if (!request.csvPath.isEmpty() && !request.heatmapPath.isEmpty()
        && sameDestination(request.csvPath, request.heatmapPath)) {
        return Refusal { oneLine(
            u"--csv and --heatmap both name %1: the two outputs must differ"_s.arg(
                quoted(request.heatmapPath))) };
    }
    request.heatmapFormat = imageFormat(request.heatmapPath);
    if (!request.heatmapPath.isEmpty() && !imageFormats.contains(request.heatmapFormat)) {
        return Refusal { oneLine(u"--heatmap cannot write %1: its ending names no image format "
                                 u"that can be written (%2)"_s.arg(quoted(request.heatmapPath),
                                     QString::fromUtf8(imageFormats.join(", ")))) };
    }
    request.bench = parser.isSet(benchOption);
    return request;
}

} // namespace odds
