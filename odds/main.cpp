#include "commandline.h"
#include "heatmap.h"
#include "report.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSaveFile>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string_view>

#include <unistd.h>

using namespace odds;

namespace {

constexpr int exitCannotWrite = 1;
constexpr int exitRefused = 2;
constexpr int exitStopped = 130; // what a shell reports for a program ended by Ctrl+C

std::atomic<bool> stopRequested { false };
static_assert(std::atomic<bool>::is_always_lock_free, "it is set from a signal handler");

extern "C" void requestStop(int)
{
    stopRequested.store(true);
}

// A first Ctrl+C ends the draws and keeps those done; a second one ends the program.
void stopOnCtrlC()
{
    struct sigaction action
    {
    };
    action.sa_handler = requestStop;
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
}

int cannotWrite(const QSaveFile &file)
{
    print(stderr, u"draw-odds: cannot write %1: %2\n"_qs.arg(file.fileName(), file.errorString()));
    return exitCannotWrite;
}

// Only the heatmap needs Qt Gui, for its fonts; it paints off screen, never in a window.
std::unique_ptr<QCoreApplication> createApplication(int &argc, char **argv)
{
    const bool paints = std::any_of(argv + 1, argv + argc,
        [](const char *argument) { return std::string_view(argument).starts_with("--heatmap"); });
    if (!paints)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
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
            print(stderr, u"\r\x1b[K"_qs);
    }
    void show(qint64 done)
    {
        if (!m_terminal)
            return;
        constexpr int width = 40;
        const auto filled = qsizetype(width * double(done) / double(m_planned));
        print(stderr,
            u"\r[%1%2] %3 of %4 draws"_qs.arg(QString(filled, u'#'), QString(width - filled, u'.'),
                QString::number(done), QString::number(m_planned)));
        m_shown = true;
    }

private:
    qint64 m_planned;
    bool m_terminal;
    bool m_shown = false;
};

Tally simulateUntilCtrlC(const SimulationPlan &plan)
{
    stopOnCtrlC();
    print(stderr,
        u"Drawing %1 times with --seed %2 --threads %3; Ctrl+C stops and keeps the "
        u"draws so far.\n"_qs.arg(QString::number(plan.draws), QString::number(plan.seed),
            QString::number(plan.threads)));
    ProgressBar bar(plan.draws);
    return simulate(plan, stopRequested, [&bar](qint64 done) { bar.show(done); });
}

} // namespace

int main(int argc, char *argv[])
{
    const std::unique_ptr<QCoreApplication> app = createApplication(argc, argv);
    QCoreApplication::setApplicationName(u"draw-odds"_qs);
    const QList<Team> teams = catalogueTeams();
    const CommandLine commandLine = readCommandLine(QCoreApplication::arguments(), teams);
    if (const auto *help = std::get_if<HelpText>(&commandLine)) {
        print(stdout, help->text);
        return 0;
    }
    if (const auto *refusal = std::get_if<Refusal>(&commandLine)) {
        print(stderr, u"draw-odds: %1\n"_qs.arg(refusal->reason));
        return exitRefused;
    }
    const Request &request = std::get<Request>(commandLine);

    // Both files are opened before the draws, so that they cannot fail after a long run; each
    // appears only once it is whole.
    QSaveFile csvFile(request.csvPath);
    QSaveFile heatmapFile(request.heatmapPath);
    for (QSaveFile *file : { &csvFile, &heatmapFile }) {
        if (!file->fileName().isEmpty() && !file->open(QIODevice::WriteOnly))
            return cannotWrite(*file);
    }

    QElapsedTimer timer;
    timer.start();
    const Tally tally = simulateUntilCtrlC(request.plan);
    const qint64 nanoseconds = timer.nsecsElapsed();
    if (tally.draws == 0) {
        print(stderr, u"Stopped before the first draw was done: there is nothing to report.\n"_qs);
        return exitStopped;
    }

    if (request.bench) {
        print(stdout, benchLine(request.plan, tally, nanoseconds, uniformNanoseconds(10'000'000)));
    } else {
        print(stdout,
            runHeading(request.plan, tally) + u'\n'
                + (request.team < 0 ? overviewTable(teams, tally)
                                    : teamReport(teams[request.team], tally))
                + u'\n' + fitReport(tally));
    }

    if (csvFile.isOpen()) {
        if (csvFile.write(groupOddsCsv(teams, tally)) < 0 || !csvFile.commit())
            return cannotWrite(csvFile);
        print(
            stderr, u"Wrote the odds of every team and group to %1.\n"_qs.arg(csvFile.fileName()));
    }
    if (heatmapFile.isOpen()) {
        const QImage heatmap = heatmapImage(teams);
        if (!heatmap.save(&heatmapFile, "PNG") || !heatmapFile.commit())
            return cannotWrite(heatmapFile);
        print(stderr,
            u"Wrote the heatmap, %1 x %2 pixels, to %3.\n"_qs.arg(QString::number(heatmap.width()),
                QString::number(heatmap.height()), heatmapFile.fileName()));
    }
    if (tally.draws < request.plan.draws) {
        print(stderr,
            u"Stopped after %1 of %2 draws.\n"_qs.arg(
                QString::number(tally.draws), QString::number(request.plan.draws)));
        return exitStopped;
    }
    return 0;
}
