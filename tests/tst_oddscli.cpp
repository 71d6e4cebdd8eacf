#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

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
    void writesSpecialFilesStraightThrough_data();
    void writesSpecialFilesStraightThrough();
    void writesFilesToStandardOutput_data();
    void writesFilesToStandardOutput();
    void failsWhenStandardOutputFails_data();
    void failsWhenStandardOutputFails();
    void helpGivesTheExitStatuses();
    void findsTeams_data();
    void findsTeams();
    void sameSeedAndThreadsGiveTheSameOutput();
    void csvHasALineForEveryTeamAndGroup();
    void heatmapDecodesAtItsStatedSize_data();
    void heatmapDecodesAtItsStatedSize();
    void heatmapLooksTheSameWithoutSystemFonts();
    void ctrlCKeepsTheDrawsSoFar();

private:
    struct Run
    {
        int exitCode;
        QString out;
        QStringList errorLines;
        QByteArray outBytes; // out as written
    };
    // Runs draw-odds with the given environment variables added and, if given, childSetup run in
    // the child before it starts.
    Run run(const QStringList &arguments, const QStringList &environment = {},
        const std::function<void()> &childSetup = {});

    QTemporaryDir m_dir;
};

TestOddsCli::Run TestOddsCli::run(const QStringList &arguments, const QStringList &environment,
    const std::function<void()> &childSetup)
{
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(u"XDG_RUNTIME_DIR"_qs, m_dir.path()); // spares Qt Gui's warning without one
    for (const QString &variable : environment)
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    process.setProcessEnvironment(variables);
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    process.start(u"" DRAW_ODDS ""_qs, arguments);
    if (!process.waitForFinished(60000))
        qFatal("draw-odds did not finish");
    const QByteArray out = process.readAllStandardOutput();
    return { process.exitCode(), QString::fromUtf8(out),
        QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts), out };
}

void TestOddsCli::refusesBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("an unknown team, with the closest entries") << QStringList { u"--team"_qs,
        u"Swedn"_qs } << u"no team \"Swedn\"; the closest are Sweden, "_qs;
    QTest::newRow("a team by part of its name") << QStringList { u"--team"_qs,
        u"Korea"_qs } << u"the closest are Korea DPR, Korea Republic, "_qs;
    QTest::newRow("zero draws") << QStringList { u"--draws"_qs,
        u"0"_qs } << u"--draws takes an integer from 1 to 9223372036854775807, not \"0\""_qs;
    QTest::newRow("negative draws") << QStringList { u"--draws"_qs, u"-5"_qs } << u"not \"-5\""_qs;
    QTest::newRow("a fraction of draws")
        << QStringList { u"--draws"_qs, u"2.5"_qs } << u"not \"2.5\""_qs;
    QTest::newRow("draws in words")
        << QStringList { u"--draws"_qs, u"many"_qs } << u"not \"many\""_qs;
    QTest::newRow("more draws than counted, with the limit") << QStringList {
        u"--draws"_qs, u"99999999999999999999"_qs
    } << u"--draws takes an integer from 1 to 9223372036854775807, not \"99999999999999999999\""_qs;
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
    QTest::newRow("an option without its value before another") << QStringList { u"--team"_qs,
        u"--draws"_qs, u"5"_qs } << u"--team lacks its value: \"--draws\" is an option"_qs;
    QTest::newRow("a team given twice") << QStringList { u"--team"_qs, u"sweden"_qs, u"--team"_qs,
        u"italy"_qs } << u"--team is given more than once"_qs;
    QTest::newRow("a csv file given twice") << QStringList { u"--csv"_qs, u"a.csv"_qs,
        u"--csv=b.csv"_qs } << u"--csv is given more than once"_qs;
    QTest::newRow("a seed given twice") << QStringList { u"--seed"_qs, u"1"_qs, u"--seed"_qs,
        u"2"_qs } << u"--seed is given more than once"_qs;
    QTest::newRow("the same file for both outputs")
        << QStringList { u"--csv"_qs, u"same"_qs, u"--heatmap"_qs, u"./same"_qs }
        << u"--csv and --heatmap both name \"./same\": the two outputs must differ"_qs;
    QTest::newRow("standard output for both outputs") << QStringList { u"--csv"_qs, u"-"_qs,
        u"--heatmap"_qs, u"/dev/stdout"_qs } << u"the two outputs must differ"_qs;
    QTest::newRow("a heatmap named for no image format") << QStringList { u"--heatmap"_qs,
        u"h.txt"_qs } << u"--heatmap cannot write \"h.txt\": its ending names no image format"_qs;
    QTest::newRow("Qt's platform option, painting") << QStringList { u"--heatmap"_qs, u"h.png"_qs,
        u"-platform"_qs, u"xcb"_qs } << u"Unknown option 'platform'"_qs;
    QTest::newRow("Qt's platform option, not painting")
        << QStringList { u"-platform"_qs, u"bogus"_qs } << u"Unknown option 'platform'"_qs;
    QTest::newRow("a line break in a name, escaped")
        << QStringList { u"--team"_qs, u"Swe\nden"_qs } << u"no team \"Swe\\nden\""_qs;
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

namespace {

// A copy of one of the system's character devices in dir, or an empty name where this user may
// not make device nodes.
QString deviceCopy(const QString &dir, const char *device)
{
    struct stat system;
    const QString copy = dir + u'/' + QString::fromLatin1(device).section(u'/', -1);
    if (::stat(device, &system) != 0
        || ::mknod(QFile::encodeName(copy).constData(), S_IFCHR | 0600, system.st_rdev) != 0)
        return {};
    return copy;
}

bool isSpecialFile(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0
        && (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode));
}

} // namespace

void TestOddsCli::writesSpecialFilesStraightThrough_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("special"); // "fifo" or the device copied
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("csv into a FIFO")
        << u"--csv"_qs << u"fifo"_qs << 0 << u"Wrote the odds of every team and group to %1."_qs;
    QTest::newRow("heatmap into a FIFO")
        << u"--heatmap"_qs << u"fifo"_qs << 0 << u"pixels, to %1."_qs;
    QTest::newRow("csv into the null device")
        << u"--csv"_qs << u"/dev/null"_qs << 0
        << u"Wrote the odds of every team and group to %1."_qs;
    QTest::newRow("csv into a full device")
        << u"--csv"_qs << u"/dev/full"_qs << 1 << u"cannot write %1: No space left on device"_qs;
    QTest::newRow("heatmap into a full device") << u"--heatmap"_qs << u"/dev/full"_qs << 1
                                                << u"cannot write %1: No space left on device"_qs;
}

// A FIFO or a device is written to, never replaced by a file, and a full one is an error.
void TestOddsCli::writesSpecialFilesStraightThrough()
{
    QFETCH(QString, option);
    QFETCH(QString, special);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString path = dir.filePath(u"fifo.png"_qs);
    QProcess reader;
    if (special == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        reader.setStandardOutputFile(dir.filePath(u"read"_qs));
        reader.start(u"cat"_qs, { path });
    } else {
        path = deviceCopy(dir.path(), special.toLatin1().constData());
        if (path.isEmpty())
            QSKIP("Making a device node needs root.");
    }
    const Run result = run({ option, path, u"--draws"_qs, u"10"_qs });
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.errorLines.join(u'\n').contains(message.arg(path)),
        qPrintable(result.errorLines.join(u'\n')));
    QVERIFY(isSpecialFile(path));
    if (special == u"fifo") {
        QVERIFY(reader.waitForFinished(60000));
        QFile readFile(dir.filePath(u"read"_qs));
        QVERIFY(readFile.open(QIODevice::ReadOnly));
        const QByteArray read = readFile.readAll();
        QVERIFY(option == u"--csv" ? read.startsWith("team,pot,rank,group,")
                                   : read.startsWith("\x89PNG"));
    }
}

void TestOddsCli::writesFilesToStandardOutput_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("csv to -") << u"--csv"_qs << u"-"_qs << QByteArray("team,pot,rank,group,");
    QTest::newRow("csv to /dev/stdout")
        << u"--csv"_qs << u"/dev/stdout"_qs << QByteArray("team,pot,rank,group,");
    QTest::newRow("heatmap to -, as PNG") << u"--heatmap"_qs << u"-"_qs << QByteArray("\x89PNG");
    QTest::newRow("heatmap asked for with one dash")
        << u"-heatmap"_qs << u"-"_qs << QByteArray("\x89PNG");
}

// The file takes standard output to itself, and the report makes way to standard error.
void TestOddsCli::writesFilesToStandardOutput()
{
    QFETCH(QString, option);
    QFETCH(QString, path);
    QFETCH(QByteArray, start);
    const Run result = run({ option, path, u"--draws"_qs, u"10"_qs });
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.outBytes.startsWith(start));
    QVERIFY(result.errorLines.join(u'\n').contains(u"Exact odds beside 10 simulated draws"_qs));
}

void TestOddsCli::failsWhenStandardOutputFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("device"); // what standard output is: closed without one
    QTest::addColumn<QString>("reason");

    const QStringList report { u"--draws"_qs, u"10"_qs };
    QTest::newRow("report, standard output closed") << report << QString() << u"Bad file"_qs;
    QTest::newRow("report, standard output full")
        << report << u"/dev/full"_qs << u"No space left on device"_qs;
    QTest::newRow("bench, standard output full") << QStringList { u"--bench"_qs, u"--draws"_qs,
        u"10"_qs } << u"/dev/full"_qs << u"No space left on device"_qs;
    QTest::newRow("help, standard output closed")
        << QStringList { u"--help"_qs } << QString() << u"Bad file"_qs;
}

void TestOddsCli::failsWhenStandardOutputFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, device);
    QFETCH(QString, reason);
    const QByteArray deviceName = QFile::encodeName(device);
    const Run result = run(arguments, {}, [&deviceName] {
        if (deviceName.isEmpty())
            ::close(STDOUT_FILENO);
        else
            ::dup2(::open(deviceName.constData(), O_WRONLY), STDOUT_FILENO);
    });
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errorLines.last().startsWith(u"draw-odds: cannot write standard output: "_qs)
            && result.errorLines.last().contains(reason),
        qPrintable(result.errorLines.join(u'\n')));
}

void TestOddsCli::helpGivesTheExitStatuses()
{
    const Run result = run({ u"--help"_qs });
    QCOMPARE(result.exitCode, 0);
    for (const QString &status :
        { u"  0    done;"_qs, u"  1    an output"_qs, u"  2    the command line is refused"_qs,
            u"  3    the simulation does not agree"_qs, u"  130  stopped by Ctrl+C"_qs })
        QVERIFY2(result.out.contains(status), qPrintable(status));
    QVERIFY(!result.out.contains(u"--help-all"_qs));
}

void TestOddsCli::findsTeams_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("locale"); // the one the tool runs in, or empty for the test's own
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("opponents");

    QTest::newRow("small letters")
        << u"sweden"_qs << QString() << u"Sweden from North Europe: pot 1, rank 24"_qs << 31;
    QTest::newRow("capitals with an accent")
        << u"CÔTE D'IVOIRE"_qs << QString() << u"Côte d'Ivoire from West Africa: pot 1, rank 25"_qs
        << 31;
    QTest::newRow("an accent written as two characters")
        << u"Co\u0302te d'Ivoire"_qs << QString()
        << u"Côte d'Ivoire from West Africa: pot 1, rank 25"_qs << 31;
    QTest::newRow("an entry written with form")
        << u"tonga"_qs << QString() << u"Tonga form Oceania: pot 4, rank 2"_qs << 0;
    QTest::newRow("a name that begins a longer one")
        << u"Congo"_qs << QString() << u"Congo from Central Africa: pot 2, rank 17"_qs << 0;
    QTest::newRow("the last of the knockout's next pot")
        << u"saudi arabia"_qs << QString() << u"Saudi Arabia from Mideast: pot 1, rank 62"_qs << 31;
    // Turkish and Azerbaijani capitals of i and I are dotted and dotless.
    QTest::newRow("small i, in Turkish")
        << u"italy"_qs << u"tr_TR.UTF-8"_qs << u"Italy from South Europe: pot 1, rank 1"_qs << 31;
    QTest::newRow("small i inside, in Turkish")
        << u"iran"_qs << u"tr_TR.UTF-8"_qs << u"Iran from Mideast: pot 1, rank 42"_qs << 31;
    QTest::newRow("capital I, in Turkish")
        << u"NIGERIA"_qs << u"tr_TR.UTF-8"_qs << u"Nigeria from Central Africa: pot 1, rank 27"_qs
        << 31;
    QTest::newRow("capital I, in Azerbaijani")
        << u"BRAZIL"_qs << u"az_AZ.UTF-8"_qs << u"Brazil from South America: pot 1, rank 3"_qs
        << 31;
}

void TestOddsCli::findsTeams()
{
    QFETCH(QString, name);
    QFETCH(QString, locale);
    QFETCH(QString, heading);
    QFETCH(int, opponents);
    // The locale's own capitals of i and I differ from other locales', so its rows can fail.
    if (!locale.isEmpty())
        QVERIFY(QLocale(locale.section(u'.', 0, 0)).toUpper(u"iI"_qs) != u"II");
    const Run result = run({ u"--team"_qs, name, u"--draws"_qs, u"100"_qs },
        locale.isEmpty() ? QStringList() : QStringList { u"LC_ALL="_qs + locale });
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

void TestOddsCli::heatmapDecodesAtItsStatedSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("PNG") << u"heatmap.png"_qs << QByteArray("png");
    QTest::newRow("JPEG") << u"heatmap.JPG"_qs << QByteArray("jpeg");
    QTest::newRow("BMP") << u"heatmap.bmp"_qs << QByteArray("bmp");
}

// In the format its name asks for.
void TestOddsCli::heatmapDecodesAtItsStatedSize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const QString path = m_dir.filePath(name);
    const Run result = run({ u"--draws"_qs, u"10"_qs, u"--heatmap"_qs, path });
    QCOMPARE(result.exitCode, 0);
    const auto stated = QRegularExpression(u"Wrote the heatmap, (\\d+) x (\\d+) pixels"_qs)
                            .match(result.errorLines.join(u'\n'));
    QVERIFY2(stated.hasMatch(), qPrintable(result.errorLines.join(u'\n')));
    QCOMPARE(QImageReader::imageFormat(path), format);
    const QImage image(path);
    QCOMPARE(image.size(), QSize(stated.captured(1).toInt(), stated.captured(2).toInt()));
    QVERIFY(image.height() > 207 * 8); // a row for every team, tall enough to read
    QVERIFY(image.width() > 62 * 8);
}

// Its texts are drawn in the fonts the tool carries, whatever fonts the machine has.
void TestOddsCli::heatmapLooksTheSameWithoutSystemFonts()
{
    const QStringList draws { u"--draws"_qs, u"10"_qs, u"--seed"_qs, u"1"_qs };
    const QString withFonts = m_dir.filePath(u"with-fonts.png"_qs);
    const QString withoutFonts = m_dir.filePath(u"without-fonts.png"_qs);
    QCOMPARE(run(draws + QStringList { u"--heatmap"_qs, withFonts }).exitCode, 0);
    QCOMPARE(run(draws + QStringList { u"--heatmap"_qs, withoutFonts },
                 { u"FONTCONFIG_FILE=" NO_FONTS_CONF ""_qs })
                 .exitCode,
        0);
    QCOMPARE(QImage(withoutFonts), QImage(withFonts));
}

void TestOddsCli::ctrlCKeepsTheDrawsSoFar()
{
    QProcess process;
    process.setReadChannel(QProcess::StandardError);
    process.start(u"" DRAW_ODDS ""_qs,
        { u"--draws"_qs, u"1000000000"_qs, u"--seed"_qs, u"1"_qs, u"--threads"_qs, u"2"_qs });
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
    // Only what is true: the draws done, and that a full run differs from them.
    const QByteArray report = process.readAllStandardOutput();
    QVERIFY(report.contains("(stopped early) of 1000000000 simulated draws: no run repeats them, "
                            "and a full run with --seed 1 --threads 2 differs from them."));
    QVERIFY(process.readAllStandardError().contains("Stopped after "));
}

QTEST_GUILESS_MAIN(TestOddsCli)
#include "tst_oddscli.moc"
