#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// The processor time a running process has used so far, in clock ticks (user and system).
qint64 processorTicks(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_qs.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // Its fields follow the command's name, which stands in parentheses and may hold spaces.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

} // namespace

class TestOddsCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusesBadInput_data();
    void refusesBadInput();
    void refusesUnwritableFiles_data();
    void refusesUnwritableFiles();
    void findsTeams_data();
    void findsTeams();
    void sameSeedAndThreadsGiveTheSameOutput();
    void csvHasALineForEveryTeamAndGroup();
    void heatmapDecodesAtItsStatedSize();
    void ctrlCKeepsTheDrawsSoFar();

private:
    struct Run
    {
        int exitCode;
        QString out;
        QStringList errorLines;
    };
    Run run(const QStringList &arguments);

    QTemporaryDir m_dir;
};

TestOddsCli::Run TestOddsCli::run(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_RUNTIME_DIR"_qs, m_dir.path()); // spares Qt Gui's warning without one
    process.setProcessEnvironment(environment);
    process.start(u"" DRAW_ODDS ""_qs, arguments);
    if (!process.waitForFinished(60000))
        qFatal("draw-odds did not finish");
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts) };
}

void TestOddsCli::refusesBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("an unknown team, with the closest entries") << QStringList { u"--team"_qs,
        u"Swedn"_qs } << u"no team \"Swedn\"; the closest are Sweden, "_qs;
    QTest::newRow("a team by part of its name") << QStringList { u"--team"_qs,
        u"Korea"_qs } << u"the closest are Korea DPR, Korea Republic, "_qs;
    QTest::newRow("zero draws") << QStringList { u"--draws"_qs, u"0"_qs }
                                << u"--draws takes a positive integer, not \"0\""_qs;
    QTest::newRow("negative draws") << QStringList { u"--draws"_qs, u"-5"_qs } << u"not \"-5\""_qs;
    QTest::newRow("a fraction of draws")
        << QStringList { u"--draws"_qs, u"2.5"_qs } << u"not \"2.5\""_qs;
    QTest::newRow("draws in words")
        << QStringList { u"--draws"_qs, u"many"_qs } << u"not \"many\""_qs;
    QTest::newRow("more draws than counted") << QStringList { u"--draws"_qs,
        u"9223372036854775808"_qs } << u"--draws takes a positive integer"_qs;
    QTest::newRow("zero threads") << QStringList { u"--threads"_qs, u"0"_qs }
                                  << u"--threads takes an integer from 1 to 256, not \"0\""_qs;
    QTest::newRow("too many threads")
        << QStringList { u"--threads"_qs, u"257"_qs } << u"not \"257\""_qs;
    QTest::newRow("a seed past 32 bits") << QStringList { u"--seed"_qs, u"4294967296"_qs }
                                         << u"--seed takes an integer from 0 to 4294967295"_qs;
    QTest::newRow("an unknown option")
        << QStringList { u"--colour"_qs } << u"Unknown option 'colour'"_qs;
    QTest::newRow("an option without its value")
        << QStringList { u"--draws"_qs } << u"Missing value after '--draws'"_qs;
    QTest::newRow("a file without a name")
        << QStringList { u"--csv="_qs } << u"--csv takes a file name"_qs;
    QTest::newRow("a stray argument")
        << QStringList { u"Sweden"_qs } << u"unexpected argument \"Sweden\""_qs;
}

void TestOddsCli::refusesBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.errorLines.size(), 1);
    QVERIFY2(
        result.errorLines[0].startsWith(u"draw-odds: ") && result.errorLines[0].contains(message),
        qPrintable(result.errorLines[0]));
}

void TestOddsCli::refusesUnwritableFiles_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("path");
    QTest::newRow("csv in a missing folder") << u"--csv"_qs << u"missing/odds.csv"_qs;
    QTest::newRow("heatmap onto a folder") << u"--heatmap"_qs << u"folder"_qs;
}

// Both files are checked before the draws, and nothing is left behind.
void TestOddsCli::refusesUnwritableFiles()
{
    QFETCH(QString, option);
    QFETCH(QString, path);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_qs));
    const Run result = run({ option, dir.filePath(path), u"--draws"_qs, u"10"_qs });
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.errorLines.size(), 1);
    QVERIFY2(result.errorLines[0].startsWith(u"draw-odds: cannot write "_qs + dir.filePath(path)),
        qPrintable(result.errorLines[0]));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { u"folder"_qs });
    QVERIFY(QDir(dir.filePath(u"folder"_qs)).isEmpty());
}

void TestOddsCli::findsTeams_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("opponents");

    QTest::newRow("small letters")
        << u"sweden"_qs << u"Sweden from North Europe: pot 1, rank 24"_qs << 31;
    QTest::newRow("capitals with an accent")
        << u"CÔTE D'IVOIRE"_qs << u"Côte d'Ivoire from West Africa: pot 1, rank 25"_qs << 31;
    QTest::newRow("an accent written as two characters")
        << u"Co\u0302te d'Ivoire"_qs << u"Côte d'Ivoire from West Africa: pot 1, rank 25"_qs << 31;
    QTest::newRow("an entry written with form")
        << u"tonga"_qs << u"Tonga form Oceania: pot 4, rank 2"_qs << 0;
    QTest::newRow("a name that begins a longer one")
        << u"Congo"_qs << u"Congo from Central Africa: pot 2, rank 17"_qs << 0;
    QTest::newRow("the last of the knockout's next pot")
        << u"saudi arabia"_qs << u"Saudi Arabia from Mideast: pot 1, rank 62"_qs << 31;
}

void TestOddsCli::findsTeams()
{
    QFETCH(QString, name);
    QFETCH(QString, heading);
    QFETCH(int, opponents);
    const Run result = run({ u"--team"_qs, name, u"--draws"_qs, u"100"_qs });
    QCOMPARE(result.exitCode, 0);
    const QStringList lines = result.out.split(u'\n');
    QVERIFY2(lines.contains(heading), qPrintable(result.out));
    const qsizetype knockout = lines.indexOf(QRegularExpression(u"Knockout opponents of .*"_qs));
    QCOMPARE(knockout < 0 ? 0 : lines.indexOf(QString(), knockout) - knockout - 2, opponents);
}

void TestOddsCli::sameSeedAndThreadsGiveTheSameOutput()
{
    const QStringList arguments { u"--draws"_qs, u"1000"_qs, u"--threads"_qs, u"2"_qs,
        u"--seed"_qs };
    const Run first = run(arguments + QStringList { u"11"_qs });
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(run(arguments + QStringList { u"11"_qs }).out, first.out);
    QVERIFY(run(arguments + QStringList { u"12"_qs }).out != first.out);
}

void TestOddsCli::csvHasALineForEveryTeamAndGroup()
{
    const QString path = m_dir.filePath(u"odds.csv"_qs);
    QCOMPARE(run({ u"--draws"_qs, u"500"_qs, u"--csv"_qs, path }).exitCode, 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), u"team,pot,rank,group,exact,simulated,low99,high99");
    // Pots 1 to 3 reach all 62 groups, pot 4's 21 teams only the four-team ones.
    QCOMPARE(lines.size(), 1 + 3 * 62 * 62 + 21 * 21);

    QHash<QString, double> exactSums, simulatedSums;
    for (const QString &line : lines.sliced(1)) {
        const QStringList fields = line.split(u',');
        QCOMPARE(fields.size(), 8);
        QVERIFY(fields[0].startsWith(u'"') && fields[0].endsWith(u'"'));
        const int pot = fields[1].toInt(), group = fields[3].toInt();
        QVERIFY(group >= 1 && group <= (pot == 4 ? 21 : 62));
        exactSums[fields[0]] += fields[4].toDouble();
        simulatedSums[fields[0]] += fields[5].toDouble();
        QVERIFY(fields[6].toDouble() <= fields[5].toDouble()
            && fields[5].toDouble() <= fields[7].toDouble());
    }
    QCOMPARE(exactSums.size(), 207);
    for (const QString &team : exactSums.keys()) {
        // Each of up to 62 figures is rounded to six decimals.
        QVERIFY2(std::abs(exactSums[team] - 1.0) < 1e-4, qPrintable(team));
        QVERIFY2(std::abs(simulatedSums[team] - 1.0) < 1e-4, qPrintable(team));
    }
}

void TestOddsCli::heatmapDecodesAtItsStatedSize()
{
    const QString path = m_dir.filePath(u"heatmap.png"_qs);
    const Run result = run({ u"--draws"_qs, u"10"_qs, u"--heatmap"_qs, path });
    QCOMPARE(result.exitCode, 0);
    const auto stated = QRegularExpression(u"Wrote the heatmap, (\\d+) x (\\d+) pixels"_qs)
                            .match(result.errorLines.join(u'\n'));
    QVERIFY2(stated.hasMatch(), qPrintable(result.errorLines.join(u'\n')));
    const QImage image(path);
    QCOMPARE(image.size(), QSize(stated.captured(1).toInt(), stated.captured(2).toInt()));
    QVERIFY(image.height() > 207 * 8); // a row for every team, tall enough to read
    QVERIFY(image.width() > 62 * 8);
}

void TestOddsCli::ctrlCKeepsTheDrawsSoFar()
{
    QProcess process;
    process.setReadChannel(QProcess::StandardError);
    process.start(u"" DRAW_ODDS ""_qs, { u"--draws"_qs, u"1000000000"_qs, u"--seed"_qs, u"1"_qs });
    // The tool names its run once Ctrl+C is caught.
    QVERIFY(process.waitForReadyRead(60000));
    QVERIFY(process.readLine().startsWith("Drawing 1000000000 times"));
    // Some draws done, however slow the machine: five ticks of processor time at them.
    const qint64 drawingFrom = processorTicks(process.processId());
    QTRY_VERIFY_WITH_TIMEOUT(processorTicks(process.processId()) >= drawingFrom + 5, 60000);
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 130);
    QVERIFY(
        process.readAllStandardOutput().contains("(stopped early) of 1000000000 simulated draws"));
    QVERIFY(process.readAllStandardError().contains("Stopped after "));
}

QTEST_GUILESS_MAIN(TestOddsCli)
#include "tst_oddscli.moc"
