#include "odds/commandline.h"
#include "odds/heatmap.h"
#include "odds/output.h"
#include "odds/report.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageWriter>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace odds;

namespace {

std::atomic<bool> stopRequested { false };
static_assert(std::atomic<bool>::is_always_lock_free, "it is set from a signal handler");

extern "C" void requestStop(int)
{
    stopRequested.store(true);
}

// A first Ctrl+C ends the draws and keeps those done; a second one ends the program.
void stopOnCtrlC()
{
    struct sigaction action = {};
    action.sa_handler = requestStop;
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
}

// A standard stream the shell left closed is opened on /dev/null for reading only: writing to it
// still fails, as it should, and no file the tool opens can take its number.
void holdClosedStandardStreams()
{
    for (const int fd : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO }) {
        if (::fcntl(fd, F_GETFD) == -1 && ::open("/dev/null", O_RDONLY) != fd)
            std::abort();
    }
}

int cannotWrite(const QString &name, const QString &reason)
{
    print(stderr, u"draw-odds: cannot write %1: %2\n"_s.arg(oneLine(name), reason));
    return exitCannotWrite;
}

// Writes the output whole and says so on standard error, done naming it; false, having said why,
// if that fails.
bool writeOutput(Output &output, const std::function<bool(QIODevice &)> &write, const QString &done)
{
    if (!write(output.device()) || !output.commit()) {
        cannotWrite(output.name(), output.errorString());
        return false;
    }
    print(stderr, done.arg(oneLine(output.name())));
    return true;
}

// While it starts, Qt notes on standard error what it makes of the environment: that it switched
// a locale of another character set than UTF-8 (the C locale of a bare system) to UTF-8, in four
// lines from Qt 6.8 on, and that XDG_RUNTIME_DIR is not set, as outside a desktop session. Neither
// touches what the tool does, and its standard error is for its own lines.
QtMessageHandler qtMessageHandler = nullptr;
void passAllButStartNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(u"Detected locale \"")
        && !message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set"))
        qtMessageHandler(type, context, message);
}

// The program's name alone goes to Qt, so that none of the tool's arguments is taken for one of
// Qt's own, such as -platform. Only the heatmap needs Qt Gui, for its fonts; it paints off screen,
// never in a window.
std::unique_ptr<QCoreApplication> createApplication(bool paints, char *program)
{
    static int argc = 1;
    static char *argv[] = { program, nullptr };
    qtMessageHandler = qInstallMessageHandler(passAllButStartNotes);
    std::unique_ptr<QCoreApplication> app;
    if (paints) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    qInstallMessageHandler(qtMessageHandler);
    return app;
}

// A bar on a terminal, redrawn as the draws go on and wiped when they are done.
class ProgressBar
{
public:
    explicit ProgressBar(qint64 planned)
        : m_planned(planned)
        , m_terminal(isatty(STDERR_FILENO))
    {
    }
    ~ProgressBar()
    {
        if (m_shown)
            print(stderr, u"\r\x1b[K"_s);
    }
    void show(qint64 done)
    {
        if (!m_terminal)
            return;
        constexpr int width = 40;
        const auto filled = qsizetype(width * double(done) / double(m_planned));
        print(stderr,
            u"\r[%1%2] %3 of %4 draws"_s.arg(QString(filled, u'#'), QString(width - filled, u'.'),
                QString::number(done), QString::number(m_planned)));
        m_shown = true;
    }

private:
    qint64 m_planned;
    bool m_terminal;
    bool m_shown = false;
};

// The arguments as text, the program's name first.
QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Whether the command line asks for a heatmap, which needs Qt Gui before it is read: by --heatmap
// or -heatmap, since the command line takes an option with one dash as with two.
bool asksForHeatmap(const QStringList &arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const QString &argument) {
        return argument.startsWith(u"-heatmap") || argument.startsWith(u"--heatmap");
    });
}

// The answer to a command line that asks for no draws: the help, or why it is refused.
std::optional<int> answerWithoutDrawing(const CommandLine &commandLine)
{
    if (const auto *help = std::get_if<HelpText>(&commandLine)) {
        QString writeError;
        if (!writeStandardStream(STDOUT_FILENO, help->text.toUtf8(), &writeError))
            return cannotWrite(u"standard output"_s, writeError);
        return exitDone;
    }
    if (const auto *refusal = std::get_if<Refusal>(&commandLine)) {
        print(stderr, u"draw-odds: %1\n"_s.arg(refusal->reason));
        return exitMisuse;
    }
    return std::nullopt;
}

// The files asked for, opened before the draws, so that they cannot fail after a long run.
struct Outputs
{
    std::unique_ptr<Output> csv;
    std::unique_ptr<Output> heatmap;

    // When a file goes to standard output, the report makes way for it.
    bool fileOnStandardOutput() const
    {
        return (csv && csv->isStandardOutput()) || (heatmap && heatmap->isStandardOutput());
    }
};

// Opens the files the request names; the exit status when one cannot be opened.
std::optional<int> openOutputs(const Request &request, Outputs &outputs)
{
    for (auto [path, output] : { std::pair(&request.csvPath, &outputs.csv),
             std::pair(&request.heatmapPath, &outputs.heatmap) }) {
        if (path->isEmpty())
            continue;
        *output = std::make_unique<Output>(*path);
        if (!(*output)->open())
            return cannotWrite((*output)->name(), (*output)->errorString());
    }
    return std::nullopt;
}

Tally simulateUntilCtrlC(const SimulationPlan &plan)
{
    stopOnCtrlC();
    print(stderr,
        u"Drawing %1 times with --seed %2 --threads %3; Ctrl+C stops and keeps the "
        u"draws so far.\n"_s.arg(QString::number(plan.draws), QString::number(plan.seed),
            QString::number(plan.threads)));
    ProgressBar bar(plan.draws);
    return simulate(plan, stopRequested, [&bar](qint64 done) { bar.show(done); });
}

// The report of the draws: the odds, or with --bench their speed.
QString reportText(const Request &request, const QList<Team> &teams, const Tally &tally,
    qint64 nanoseconds, const FitVerdict &verdict)
{
    if (request.bench)
        return benchLine(request.plan, tally, nanoseconds, uniformNanoseconds(10'000'000));
    return runHeading(request.plan, tally) + u'\n'
        + (request.team < 0 ? overviewTable(teams, tally) : teamReport(teams[request.team], tally))
        + u'\n' + intervalNote() + u'\n' + fitReport(verdict);
}

// Writes the report on standard output, or on standard error when a file goes to standard output;
// false, having said why, if that fails.
bool writeReport(const QString &report, bool toStandardError)
{
    QString writeError;
    if (writeStandardStream(
            toStandardError ? STDERR_FILENO : STDOUT_FILENO, report.toUtf8(), &writeError))
        return true;
    cannotWrite(toStandardError ? u"standard error"_s : u"standard output"_s, writeError);
    return false;
}

// Writes the files asked for; false, having said why, if one of them fails.
bool writeFiles(
    const Outputs &outputs, const Request &request, const QList<Team> &teams, const Tally &tally)
{
    bool written = true;
    if (outputs.csv) {
        const QByteArray text = groupOddsCsv(teams, tally);
        written &= writeOutput(
            *outputs.csv, [&text](QIODevice &device) { return device.write(text) == text.size(); },
            u"Wrote the odds of every team and group to %1.\n"_s);
    }
    if (outputs.heatmap) {
        const QImage image = heatmapImage(teams);
        written &= writeOutput(
            *outputs.heatmap,
            [&](QIODevice &device) { return image.save(&device, request.heatmapFormat); },
            u"Wrote the heatmap, %1 x %2 pixels, to %3.\n"_s.arg(
                QString::number(image.width()), QString::number(image.height()), u"%1"_s));
    }
    return written;
}

} // namespace

int main(int argc, char *argv[])
{
    holdClosedStandardStreams();
    const QStringList arguments = argumentList(argc, argv);
    const std::unique_ptr<QCoreApplication> app
        = createApplication(asksForHeatmap(arguments), argv[0]);
    QCoreApplication::setApplicationName(u"draw-odds"_s);
    const QList<Team> teams = catalogueTeams();
    const CommandLine commandLine
        = readCommandLine(arguments, teams, QImageWriter::supportedImageFormats());
    if (const auto status = answerWithoutDrawing(commandLine))
        return *status;
    const Request &request = std::get<Request>(commandLine);

    Outputs outputs;
    if (const auto status = openOutputs(request, outputs))
        return *status;
    QElapsedTimer timer;
    timer.start();
    const Tally tally = simulateUntilCtrlC(request.plan);
    const qint64 nanoseconds = timer.nsecsElapsed();
    if (tally.draws == 0) {
        print(stderr, u"Stopped before the first draw was done: there is nothing to report.\n"_s);
        return exitStopped;
    }
    const FitVerdict verdict = request.bench ? FitVerdict() : fitVerdict(tally);
    const bool reportWritten = writeReport(
        reportText(request, teams, tally, nanoseconds, verdict), outputs.fileOnStandardOutput());
    if (!writeFiles(outputs, request, teams, tally) || !reportWritten)
        return exitCannotWrite;
    if (tally.draws < request.plan.draws) {
        print(stderr,
            u"Stopped after %1 of %2 draws.\n"_s.arg(
                QString::number(tally.draws), QString::number(request.plan.draws)));
        return exitStopped;
    }
    return verdict.agrees() ? exitDone : exitDisagrees;
}
