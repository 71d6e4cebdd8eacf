#include "odds/commandline.h"

#include "odds/output.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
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

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

QString dashed(const QCommandLineOption &option)
{
    return u"--"_s + option.names().constLast();
}

// Whether the option takes a value; a switch has none to read, and Qt warns of reading one.
bool takesValue(const QCommandLineOption &option)
{
    return !option.valueName().isEmpty();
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
        if (takesValue(option) && parser.isSet(option)
            && isOptionName(parser.value(option), options)) {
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

namespace {

// Why a value is refused, or nothing when the request has taken it.
using Verdict = std::optional<QString>;

// How the value of the option named (--draws) goes into the request.
using Taker = std::function<Verdict(const QString &name, const QString &value, Request &request)>;

// One option: how --help shows it and, for one given or with a default, how its value is taken.
struct OptionRow
{
    QCommandLineOption option;
    Taker take;
};

// Takes an integer from 1 to most into target.
Taker countInto(qint64 most, const std::function<void(Request &, qint64)> &target)
{
    return [most, target](const QString &name, const QString &value, Request &request) -> Verdict {
        bool ok = false;
        const qint64 count = value.toLongLong(&ok);
        if (!ok || count < 1 || count > most)
            return u"%1 takes an integer from 1 to %2, not %3"_s.arg(
                name, QString::number(most), quoted(value));
        target(request, count);
        return std::nullopt;
    };
}

// Takes a file name into target.
Taker fileInto(QString Request::*target)
{
    return [target](const QString &name, const QString &value, Request &request) -> Verdict {
        if (value.isEmpty())
            return u"%1 takes a file name"_s.arg(name);
        request.*target = value;
        return std::nullopt;
    };
}

// Every option of the tool, in the order --help lists them; --help itself first.
QList<OptionRow> optionTable(const QList<Team> &teams)
{
    const auto unchecked
        = [](const QString &, const QString &, Request &) -> Verdict { return std::nullopt; };
    return {
        // Not addHelpOption(): its --help-all lists Qt's own options, which are not this tool's.
        { QCommandLineOption(
              { u"h"_s, u"help"_s }, u"Shows this help and what the exit statuses mean."_s),
            unchecked },
        { QCommandLineOption(u"team"_s,
              u"Shows one team's chance of each group and its knockout opponents; NAME is the "
              u"country, in any case."_s,
              u"NAME"_s),
            [&teams](const QString &, const QString &country, Request &request) -> Verdict {
                request.team = findTeam(teams, country);
                if (request.team >= 0)
                    return std::nullopt;
                return u"no team %1; the closest are %2"_s.arg(
                    quoted(country), closestCountries(teams, country, 3).join(u", "_s));
            } },
        { QCommandLineOption(u"draws"_s,
              u"Simulates N full draws; %1 without it."_s.arg(defaultDraws), u"N"_s,
              QString::number(defaultDraws)),
            countInto(
                mostDraws, [](Request &request, qint64 draws) { request.plan.draws = draws; }) },
        { QCommandLineOption(u"seed"_s,
              u"Seeds the simulation, from 0 to 4294967295; the same seed and threads give the "
              u"same output. Without it the seed is random, and shown."_s,
              u"S"_s),
            [](const QString &name, const QString &value, Request &request) -> Verdict {
                bool ok = false;
                request.plan.seed = value.toUInt(&ok);
                if (ok)
                    return std::nullopt;
                return u"%1 takes an integer from 0 to 4294967295, not %2"_s.arg(
                    name, quoted(value));
            } },
        { QCommandLineOption(u"threads"_s,
              u"Simulates on T threads, each with a generator of its own; one per core without "
              u"it."_s,
              u"T"_s,
              QString::number(
                  std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(mostThreads)))),
            countInto(mostThreads,
                [](Request &request, qint64 threads) { request.plan.threads = int(threads); }) },
        { QCommandLineOption(u"csv"_s,
              u"Writes every team's odds for every group it can be drawn into to FILE; - is "
              u"standard output, and the report then goes to standard error."_s,
              u"FILE"_s),
            fileInto(&Request::csvPath) },
        { QCommandLineOption(u"heatmap"_s,
              u"Draws every team's exact odds of each group as a picture in the format FILE's "
              u"ending names (png, jpg, bmp, ...); PNG for - (standard output)."_s,
              u"FILE"_s),
            fileInto(&Request::heatmapPath) },
        { QCommandLineOption(
              u"bench"_s, u"Prints the simulation's speed in one line instead of the odds."_s),
            [](const QString &, const QString &, Request &request) -> Verdict {
                request.bench = true;
                return std::nullopt;
            } },
    };
}

// What is wrong with the two outputs together.
Verdict misusedOutputs(const Request &request, const QList<QByteArray> &imageFormats)
{
    if (!request.csvPath.isEmpty() && !request.heatmapPath.isEmpty()
        && sameDestination(request.csvPath, request.heatmapPath)) {
        return u"--csv and --heatmap both name %1: the two outputs must differ"_s.arg(
            quoted(request.heatmapPath));
    }
    if (!request.heatmapPath.isEmpty() && !imageFormats.contains(request.heatmapFormat)) {
        return u"--heatmap cannot write %1: its ending names no image format that can be "
               u"written (%2)"_s.arg(
                   quoted(request.heatmapPath), QString::fromUtf8(imageFormats.join(", ")));
    }
    return std::nullopt;
}

// What --help says before the options: what the tool tells, and what its exit statuses mean.
QString toolDescription()
{
    return u"How the draw treats every team: the exact odds of each group and knockout pairing,\n"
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
               .arg(exitStopped);
}

// Takes the value of every option given, or with a default, into the request, in the table's
// order; why the first value refused is refused.
Verdict takeValues(
    const QCommandLineParser &parser, const QList<OptionRow> &table, Request &request)
{
    for (const OptionRow &row : table) {
        if (!parser.isSet(row.option) && row.option.defaultValues().isEmpty())
            continue;
        const QString value = takesValue(row.option) ? parser.value(row.option) : QString();
        if (const Verdict reason = row.take(dashed(row.option), value, request))
            return reason;
    }
    return std::nullopt;
}

} // namespace

CommandLine readCommandLine(
    const QStringList &arguments, const QList<Team> &teams, const QList<QByteArray> &imageFormats)
{
    QCommandLineParser parser;
    // "-platform" is an unknown option here, not the eight letters of one.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(toolDescription());
    const QList<OptionRow> table = optionTable(teams);
    QList<QCommandLineOption> options;
    for (const OptionRow &row : table)
        options.append(row.option);
    parser.addOptions(options);

    if (!parser.parse(arguments))
        return Refusal { oneLine(parser.errorText()) };
    if (const auto reason = misuse(parser, options))
        return Refusal { oneLine(*reason) };
    if (parser.isSet(table.first().option))
        return HelpText { parser.helpText() };

    Request request;
    request.plan.seed = std::random_device()(); // unless --seed gives one
    if (const Verdict reason = takeValues(parser, table, request))
        return Refusal { oneLine(*reason) };
    request.heatmapFormat = imageFormat(request.heatmapPath);
    if (const Verdict reason = misusedOutputs(request, imageFormats))
        return Refusal { oneLine(*reason) };
    return request;
}

} // namespace odds
