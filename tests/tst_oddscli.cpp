// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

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

using namespace Qt::StringLiterals;

namespace {

// The processor time a running process has used so far, in clock ticks (user and system).
qint64 processorTicks(qint64 pid)
{
    // Linux keeps one line of figures about each process in this file. Once the process is gone it
    // cannot be opened, and the caller gets -1, which never reaches the count it waits for.
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // Its fields follow the command's name, which stands in parentheses and may hold spaces.
    const QByteArray line = stat.readAll();
    // The search is for the last parenthesis because the name may hold one too. Skipping it and
    // the space after it makes the process state field 0, so the numbering here runs three behind
    // proc's own, which starts at 1 with the pid.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // User time is proc's field 14 and system time field 15, hence 11 and 12 here. value() yields
    // an empty array past the end, so a short line counts as 0 ticks and does not crash.
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// run() puts this before whatever Qt logs in the child and then looks for it in standard error, so
// the same constant has to serve both places.
const QString qtMark = u"[a message of Qt's] "_s;

} // namespace

// Tests the draw-odds program from outside: each test starts it as a child process and judges it
// by its exit status, its two output streams and the files it leaves. The tests go through run(),
// except the one for Ctrl+C, which has to act while the child is still running.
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
    void printsOnlyItsOwnLines_data();
    void printsOnlyItsOwnLines();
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
        // Standard error split at line breaks with empty lines dropped, so a check on its size
        // does not count blank lines.
        QStringList errorLines;
        // An image is not valid UTF-8, and decoding it into out would replace bytes such as the
        // 0x89 a PNG begins with. Checks on binary output must use this field.
        QByteArray outBytes; // out as written
    };
    // Runs draw-odds with the given environment variables added and, if given, childSetup run in
    // the child before it starts.
    Run run(const QStringList &arguments, const QStringList &environment = {},
        const std::function<void()> &childSetup = {});

    // Lives as long as the test object and is shared by its tests, so file names in it must not
    // clash. Tests that check what a folder holds afterwards make a folder of their own.
    QTemporaryDir m_dir;
};

// Blocks until the child has ended, then returns all it wrote. A message of Qt's in standard error
// fails the running test from here, whatever the test itself goes on to check.
TestOddsCli::Run TestOddsCli::run(const QStringList &arguments, const QStringList &environment,
    const std::function<void()> &childSetup)
{
    QProcess process;
    // The child inherits the test's own environment, locale included, unless an entry in
    // environment overrides it.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Marks every message of Qt's, none of which the tool lets through.
    variables.insert(u"QT_MESSAGE_PATTERN"_s, qtMark + u"%{message}"_s);
    // Splits at the first equals sign only: "XDG_RUNTIME_DIR=" sets an empty value, and a value
    // may itself contain equals signs.
    for (const QString &variable : environment)
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    process.setProcessEnvironment(variables);
    // The modifier runs between fork and exec, after QProcess has connected the child's streams.
    // What it does to file descriptors therefore affects the child alone and replaces the pipes.
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    // DRAW_ODDS must be a macro for a plain string literal: the three adjacent literals join into
    // one, which takes the u prefix and the _s suffix.
    process.start(u"" DRAW_ODDS ""_s, arguments);
    // Without a finished child there is no Run to return, so a hang of a minute ends the whole
    // test program.
    if (!process.waitForFinished(60000))
        qFatal("draw-odds did not finish");
    const QByteArray out = process.readAllStandardOutput();
    const QString error = QString::fromUtf8(process.readAllStandardError());
    // The QVERIFY family returns without a value and so cannot stand in a function that returns a
    // Run. qFail records the failure and lets the function go on to its return.
    if (error.contains(qtMark))
        QTest::qFail(qPrintable(u"a message of Qt's: "_s + error), __FILE__, __LINE__);
    return { process.exitCode(), QString::fromUtf8(out), error.split(u'\n', Qt::SkipEmptyParts),
        out };
}

void TestOddsCli::refusesBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    // A fragment to be found in the error line, so a row may give just the part it is about. The
    // first row ends after "Sweden, " and leaves open which names follow.
    QTest::addColumn<QString>("message");

    QTest::newRow("an unknown team, with the closest entries") << QStringList { u"--team"_s,
        u"Swedn"_s } << u"no team \"Swedn\"; the closest are Sweden, "_s;
    // Two entries begin with Korea and none is named just that, so the name is refused. Compare
    // the row for Congo in findsTeams_data(), where an entry has exactly the name typed.
    QTest::newRow("a team by part of its name") << QStringList { u"--team"_s, u"Korea"_s }
                                                << u"the closest are Korea DPR, Korea Republic, "_s;
    // The upper limit is 2^63 - 1, the largest signed 64-bit integer.
    QTest::newRow("zero draws") << QStringList { u"--draws"_s,
        u"0"_s } << u"--draws takes an integer from 1 to 9223372036854775807, not \"0\""_s;
    QTest::newRow("negative draws") << QStringList { u"--draws"_s, u"-5"_s } << u"not \"-5\""_s;
    QTest::newRow("a fraction of draws")
        << QStringList { u"--draws"_s, u"2.5"_s } << u"not \"2.5\""_s;
    QTest::newRow("draws in words") << QStringList { u"--draws"_s, u"many"_s } << u"not \"many\""_s;
    // Twenty nines exceed even an unsigned 64-bit integer, so this row fails if the number wraps
    // round or is cut down to the limit on being read.
    QTest::newRow("more draws than counted, with the limit") << QStringList {
        u"--draws"_s, u"99999999999999999999"_s
    } << u"--draws takes an integer from 1 to 9223372036854775807, not \"99999999999999999999\""_s;
    QTest::newRow("zero threads") << QStringList { u"--threads"_s, u"0"_s }
                                  << u"--threads takes an integer from 1 to 256, not \"0\""_s;
    QTest::newRow("too many threads")
        << QStringList { u"--threads"_s, u"257"_s } << u"not \"257\""_s;
    // 4294967296 is 2^32, the first number that does not fit.
    QTest::newRow("a seed past 32 bits") << QStringList { u"--seed"_s, u"4294967296"_s }
                                         << u"--seed takes an integer from 0 to 4294967295"_s;
    QTest::newRow("an unknown option")
        << QStringList { u"--colour"_s } << u"Unknown option 'colour'"_s;
    QTest::newRow("an option without its value")
        << QStringList { u"--draws"_s } << u"Missing value after '--draws'"_s;
    // With the equals sign the option does have a value, an empty one, which is a different case
    // from the missing value above.
    QTest::newRow("a file without a name")
        << QStringList { u"--csv="_s } << u"--csv takes a file name"_s;
    QTest::newRow("a stray argument")
        << QStringList { u"Sweden"_s } << u"unexpected argument \"Sweden\""_s;
    // A parser that takes the next word as the value would search for a team called "--draws" and
    // leave 5 as a stray argument. The message has to name the real mistake.
    QTest::newRow("an option without its value before another") << QStringList { u"--team"_s,
        u"--draws"_s, u"5"_s } << u"--team lacks its value: \"--draws\" is an option"_s;
    QTest::newRow("a team given twice") << QStringList { u"--team"_s, u"sweden"_s, u"--team"_s,
        u"italy"_s } << u"--team is given more than once"_s;
    // The two spellings of an option with its value, separate and joined by an equals sign, must
    // count as the same option.
    QTest::newRow("a csv file given twice") << QStringList { u"--csv"_s, u"a.csv"_s,
        u"--csv=b.csv"_s } << u"--csv is given more than once"_s;
    QTest::newRow("a seed given twice") << QStringList { u"--seed"_s, u"1"_s, u"--seed"_s, u"2"_s }
                                        << u"--seed is given more than once"_s;
    // The names differ as text but lead to one file, so comparing the strings is not enough.
    QTest::newRow("the same file for both outputs")
        << QStringList { u"--csv"_s, u"same"_s, u"--heatmap"_s, u"./same"_s }
        << u"--csv and --heatmap both name \"./same\": the two outputs must differ"_s;
    QTest::newRow("standard output for both outputs") << QStringList { u"--csv"_s, u"-"_s,
        u"--heatmap"_s, u"/dev/stdout"_s } << u"the two outputs must differ"_s;
    QTest::newRow("a heatmap named for no image format") << QStringList { u"--heatmap"_s,
        u"h.txt"_s } << u"--heatmap cannot write \"h.txt\": its ending names no image format"_s;
    // A Qt program with a GUI application object takes -platform out of its arguments by itself.
    // The two platform rows demand that the tool refuses it whether or not it paints.
    QTest::newRow("Qt's platform option, painting") << QStringList { u"--heatmap"_s, u"h.png"_s,
        u"-platform"_s, u"xcb"_s } << u"Unknown option 'platform'"_s;
    QTest::newRow("Qt's platform option, not painting")
        << QStringList { u"-platform"_s, u"bogus"_s } << u"Unknown option 'platform'"_s;
    // Printed as it is, the line break would make two error lines and fail the count of one. The
    // message shows a backslash and an n in its place.
    QTest::newRow("a line break in a name, escaped")
        << QStringList { u"--team"_s, u"Swe\nden"_s } << u"no team \"Swe\\nden\""_s;
}

// A refused command line means status 2, nothing on standard output and exactly one error line
// that starts with the program's name.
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
    // Relative to the temporary folder the test makes, which holds one subfolder named folder.
    QTest::addColumn<QString>("path");
    QTest::newRow("csv in a missing folder") << u"--csv"_s << u"missing/odds.csv"_s;
    QTest::newRow("heatmap onto a folder") << u"--heatmap"_s << u"folder"_s;
}

// Both files are checked before the draws, and nothing is left behind.
void TestOddsCli::refusesUnwritableFiles()
{
    QFETCH(QString, option);
    QFETCH(QString, path);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    const Run result = run({ option, dir.filePath(path), u"--draws"_s, u"10"_s });
    // Status 1, not 2: the command line is well formed, but an output cannot be written.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.errorLines.size(), 1);
    QVERIFY2(result.errorLines[0].startsWith(u"draw-odds: cannot write "_s + dir.filePath(path)),
        qPrintable(result.errorLines[0]));
    // Hidden entries are listed as well, so a leftover temporary file whose name starts with a dot
    // is also found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { u"folder"_s });
    QVERIFY(QDir(dir.filePath(u"folder"_s)).isEmpty());
}

namespace {

// A copy of one of the system's character devices in dir, or an empty name where this user may
// not make device nodes.
QString deviceCopy(const QString &dir, const char *device)
{
    // The tests write to a copy so that a tool which replaced its target by a file would destroy
    // the copy and not the system's own device.
    struct stat system;
    const QString copy = dir + u'/' + QString::fromLatin1(device).section(u'/', -1);
    // st_rdev holds the device's major and minor numbers, and a node made with them reaches the
    // same driver: a copy of /dev/full is just as full. Making one takes a privilege that ordinary
    // users lack.
    if (::stat(device, &system) != 0
        || ::mknod(QFile::encodeName(copy).constData(), S_IFCHR | 0600, system.st_rdev) != 0)
        return {};
    return copy;
}

bool isSpecialFile(const QString &path)
{
    // lstat does not follow links, so a symbolic link put in the place of the FIFO or device does
    // not pass.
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
    // %1 stands for the path, which is not known until the test has made its folder.
    QTest::addColumn<QString>("message");

    QTest::newRow("csv into a FIFO")
        << u"--csv"_s << u"fifo"_s << 0 << u"Wrote the odds of every team and group to %1."_s;
    QTest::newRow("heatmap into a FIFO") << u"--heatmap"_s << u"fifo"_s << 0 << u"pixels, to %1."_s;
    QTest::newRow("csv into the null device")
        << u"--csv"_s << u"/dev/null"_s << 0 << u"Wrote the odds of every team and group to %1."_s;
    // Linux answers a write to /dev/full with the error for a full disk, so the failure comes
    // while writing and not on opening.
    QTest::newRow("csv into a full device")
        << u"--csv"_s << u"/dev/full"_s << 1 << u"cannot write %1: No space left on device"_s;
    QTest::newRow("heatmap into a full device")
        << u"--heatmap"_s << u"/dev/full"_s << 1 << u"cannot write %1: No space left on device"_s;
}

// A FIFO or a device is written to, never replaced by a file, and a full one is an error.
void TestOddsCli::writesSpecialFilesStraightThrough()
{
    QFETCH(QString, option);
    QFETCH(QString, special);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // The ending is there for the heatmap row, where it names the image format. The device copies
    // are called null and full and have none, and the heatmap row for the full device still
    // expects to get as far as writing.
    QString path = dir.filePath(u"fifo.png"_s);
    QProcess reader;
    if (special == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // The reader must be started before the tool, because opening a FIFO for writing waits
        // until someone opens it for reading. Its output goes into a file, so no pipe has to be
        // emptied while run() blocks.
        reader.setStandardOutputFile(dir.filePath(u"read"_s));
        reader.start(u"cat"_s, { path });
    } else {
        path = deviceCopy(dir.path(), special.toLatin1().constData());
        if (path.isEmpty())
            QSKIP("Making a device node needs root.");
    }
    const Run result = run({ option, path, u"--draws"_s, u"10"_s });
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.errorLines.join(u'\n').contains(message.arg(path)),
        qPrintable(result.errorLines.join(u'\n')));
    QVERIFY(isSpecialFile(path));
    if (special == u"fifo") {
        // cat ends when the tool closes the FIFO. Reading the file before that could find it
        // incomplete.
        QVERIFY(reader.waitForFinished(60000));
        QFile readFile(dir.filePath(u"read"_s));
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
    QTest::newRow("csv to -") << u"--csv"_s << u"-"_s << QByteArray("team,pot,rank,group,");
    QTest::newRow("csv to /dev/stdout")
        << u"--csv"_s << u"/dev/stdout"_s << QByteArray("team,pot,rank,group,");
    // A dash has no ending to choose a format by, and PNG is what the row expects.
    QTest::newRow("heatmap to -, as PNG") << u"--heatmap"_s << u"-"_s << QByteArray("\x89PNG");
    // One dash before a long name must still mean the long option and not a string of one-letter
    // options.
    QTest::newRow("heatmap asked for with one dash")
        << u"-heatmap"_s << u"-"_s << QByteArray("\x89PNG");
}

// The file takes standard output to itself, and the report makes way to standard error.
void TestOddsCli::writesFilesToStandardOutput()
{
    QFETCH(QString, option);
    QFETCH(QString, path);
    QFETCH(QByteArray, start);
    const Run result = run({ option, path, u"--draws"_s, u"10"_s });
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.outBytes.startsWith(start));
    QVERIFY(result.errorLines.join(u'\n').contains(u"Exact odds beside 10 simulated draws"_s));
}

void TestOddsCli::failsWhenStandardOutputFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("device"); // what standard output is: closed without one
    QTest::addColumn<QString>("reason");

    // Few draws keep the run short: what matters is that writing the report fails.
    const QStringList report { u"--draws"_s, u"10"_s };
    // The start of the system's text for a bad file descriptor, the error for writing to a closed
    // one.
    QTest::newRow("report, standard output closed") << report << QString() << u"Bad file"_s;
    QTest::newRow("report, standard output full")
        << report << u"/dev/full"_s << u"No space left on device"_s;
    QTest::newRow("bench, standard output full") << QStringList { u"--bench"_s, u"--draws"_s,
        u"10"_s } << u"/dev/full"_s << u"No space left on device"_s;
    QTest::newRow("help, standard output closed")
        << QStringList { u"--help"_s } << QString() << u"Bad file"_s;
}

void TestOddsCli::failsWhenStandardOutputFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, device);
    QFETCH(QString, reason);
    // Encoded here because the function below runs between fork and exec, where only
    // async-signal-safe calls belong and allocating memory is not one. Capturing by reference
    // works since run() returns after the child has ended.
    const QByteArray deviceName = QFile::encodeName(device);
    const Run result = run(arguments, {}, [&deviceName] {
        if (deviceName.isEmpty())
            ::close(STDOUT_FILENO);
        else
            ::dup2(::open(deviceName.constData(), O_WRONLY), STDOUT_FILENO);
    });
    QCOMPARE(result.exitCode, 1);
    // The last line is checked, since a run with draws may print other lines before its output
    // fails.
    QVERIFY2(result.errorLines.last().startsWith(u"draw-odds: cannot write standard output: "_s)
            && result.errorLines.last().contains(reason),
        qPrintable(result.errorLines.join(u'\n')));
}

void TestOddsCli::helpGivesTheExitStatuses()
{
    const Run result = run({ u"--help"_s });
    QCOMPARE(result.exitCode, 0);
    // The fragments include the indent and the column spacing, so a changed layout of the help
    // fails here too.
    for (const QString &status :
        { u"  0    done;"_s, u"  1    an output"_s, u"  2    the command line is refused"_s,
            u"  3    the simulation does not agree"_s, u"  130  stopped by Ctrl+C"_s })
        QVERIFY2(result.out.contains(status), qPrintable(status));
    // QCommandLineParser adds this option along with its standard help option.
    QVERIFY(!result.out.contains(u"--help-all"_s));
}

void TestOddsCli::printsOnlyItsOwnLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("errorLines");

    const QString heatmap = m_dir.filePath(u"own-lines.png"_s);
    // Seed and thread count are fixed because the line the tool prints about its run names both,
    // and the test compares that line whole.
    const QStringList draws { u"--draws"_s, u"10"_s, u"--seed"_s, u"1"_s, u"--threads"_s, u"1"_s };
    const QStringList drawing {
        u"Drawing 10 times with --seed 1 --threads 1; Ctrl+C stops and keeps the draws so far."_s
    };
    // The C locale of a bare system, whose character set Qt switches to UTF-8.
    QTest::newRow("help, in the C locale")
        << QStringList { u"--help"_s } << u"C"_s << QStringList();
    QTest::newRow("draws, in the C locale") << draws << u"C"_s << drawing;
    // The size is written out in full, so a change to the heatmap's layout has to change it here.
    QTest::newRow("a heatmap, in the C locale, outside a desktop session")
        << draws + QStringList { u"--heatmap"_s, heatmap } << u"C"_s
        << drawing
            + QStringList { u"Wrote the heatmap, 1066 x 2533 pixels, to %1."_s.arg(heatmap) };
    QTest::newRow("draws, in a UTF-8 locale") << draws << u"C.UTF-8"_s << drawing;
}

// Standard error holds the tool's own lines, whatever the locale and session it runs in.
void TestOddsCli::printsOnlyItsOwnLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QStringList, errorLines);
    // LC_ALL outranks LANG and the other locale variables the child inherits. The empty
    // XDG_RUNTIME_DIR matches a machine without a session, a state Qt warns about when it looks
    // for that folder.
    const Run result = run(arguments, { u"LC_ALL="_s + locale, u"XDG_RUNTIME_DIR="_s });
    QCOMPARE(result.exitCode, 0);
    // The whole list is compared, so an additional line fails whoever printed it.
    QCOMPARE(result.errorLines, errorLines);
}

void TestOddsCli::findsTeams_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("locale"); // the one the tool runs in, or empty for the test's own
    QTest::addColumn<QString>("heading");
    // 31 for a team that can reach the knockout draw, or 0 where the report has no section on
    // knockout opponents.
    QTest::addColumn<int>("opponents");

    QTest::newRow("small letters")
        << u"sweden"_s << QString() << u"Sweden from North Europe: pot 1, rank 24"_s << 31;
    QTest::newRow("capitals with an accent")
        << u"CÔTE D'IVOIRE"_s << QString() << u"Côte d'Ivoire from West Africa: pot 1, rank 25"_s
        << 31;
    // U+0302 is a combining circumflex: o followed by it looks like the single character ô but
    // compares unequal until both are normalized.
    QTest::newRow("an accent written as two characters")
        << u"Co\u0302te d'Ivoire"_s << QString()
        << u"Côte d'Ivoire from West Africa: pot 1, rank 25"_s << 31;
    // The heading must repeat the entry's own wording, "form" included, so a search that relies on
    // " from " to find where the name ends misses this team.
    QTest::newRow("an entry written with form")
        << u"tonga"_s << QString() << u"Tonga form Oceania: pot 4, rank 2"_s << 0;
    QTest::newRow("a name that begins a longer one")
        << u"Congo"_s << QString() << u"Congo from Central Africa: pot 2, rank 17"_s << 0;
    // Rank 62 is the last one with opponents, which makes this row the boundary case.
    QTest::newRow("the last of the knockout's next pot")
        << u"saudi arabia"_s << QString() << u"Saudi Arabia from Mideast: pot 1, rank 62"_s << 31;
    // Turkish and Azerbaijani capitals of i and I are dotted and dotless.
    QTest::newRow("small i, in Turkish")
        << u"italy"_s << u"tr_TR.UTF-8"_s << u"Italy from South Europe: pot 1, rank 1"_s << 31;
    QTest::newRow("small i inside, in Turkish")
        << u"iran"_s << u"tr_TR.UTF-8"_s << u"Iran from Mideast: pot 1, rank 42"_s << 31;
    QTest::newRow("capital I, in Turkish")
        << u"NIGERIA"_s << u"tr_TR.UTF-8"_s << u"Nigeria from Central Africa: pot 1, rank 27"_s
        << 31;
    QTest::newRow("capital I, in Azerbaijani")
        << u"BRAZIL"_s << u"az_AZ.UTF-8"_s << u"Brazil from South America: pot 1, rank 3"_s << 31;
}

// Looks for the heading as a whole line and counts the lines of the knockout section. A row with a
// locale first checks that QLocale knows its rules: Turkish turns iI into İI, where other locales
// give II.
void TestOddsCli::findsTeams()
{
    QFETCH(QString, name);
    QFETCH(QString, locale);
    QFETCH(QString, heading);
    QFETCH(int, opponents);
    // The locale's own capitals of i and I differ from other locales', so its rows can fail.
    if (!locale.isEmpty())
        QVERIFY(QLocale(locale.section(u'.', 0, 0)).toUpper(u"iI"_s) != u"II");
    const Run result = run({ u"--team"_s, name, u"--draws"_s, u"100"_s },
        locale.isEmpty() ? QStringList() : QStringList { u"LC_ALL="_s + locale });
    QCOMPARE(result.exitCode, 0);
    const QStringList lines = result.out.split(u'\n');
    QVERIFY2(lines.contains(heading), qPrintable(result.out));
    // indexOf with a regular expression has to match the whole line, hence the .* for the team's
    // name.
    const qsizetype knockout = lines.indexOf(QRegularExpression(u"Knockout opponents of .*"_s));
    // The section runs to the next empty line, and two of its lines are not opponents: the heading
    // and one more. With the heading at index 40 and the empty line at 73, 73 - 40 - 2 gives 31.
    QCOMPARE(knockout < 0 ? 0 : lines.indexOf(QString(), knockout) - knockout - 2, opponents);
}

void TestOddsCli::sameSeedAndThreadsGiveTheSameOutput()
{
    // Ends with the bare option so that the calls below can append the seed.
    const QStringList arguments { u"--draws"_s, u"1000"_s, u"--threads"_s, u"2"_s, u"--seed"_s };
    const Run first = run(arguments + QStringList { u"11"_s });
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(run(arguments + QStringList { u"11"_s }).out, first.out);
    // Guards against a seed that is ignored, which the comparison above would not notice.
    QVERIFY(run(arguments + QStringList { u"12"_s }).out != first.out);
}

void TestOddsCli::csvHasALineForEveryTeamAndGroup()
{
    const QString path = m_dir.filePath(u"odds.csv"_s);
    QCOMPARE(run({ u"--draws"_s, u"500"_s, u"--csv"_s, path }).exitCode, 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The order of these columns is what the indices into fields below rely on. The line count
    // that follows comes to 1 + 11532 + 441 = 11974.
    QCOMPARE(lines.first(), u"team,pot,rank,group,exact,simulated,low99,high99");
    // Pots 1 to 3 reach all 62 groups, pot 4's 21 teams only the four-team ones.
    QCOMPARE(lines.size(), 1 + 3 * 62 * 62 + 21 * 21);

    // Keyed by the name with its quotation marks. Two teams of the same name would merge into one
    // key and show up as a wrong count of keys or a sum near 2.
    QHash<QString, double> exactSums, simulatedSums;
    for (const QString &line : lines.sliced(1)) {
        // A plain split is enough while no team's name contains a comma; one that did would give
        // more than 8 fields and fail the next check.
        const QStringList fields = line.split(u',');
        QCOMPARE(fields.size(), 8);
        QVERIFY(fields[0].startsWith(u'"') && fields[0].endsWith(u'"'));
        const int pot = fields[1].toInt(), group = fields[3].toInt();
        // Pot 4 has teams for groups 1 to 21 only, so a line that puts one of them in group 22 is
        // wrong even if its odds are 0.
        QVERIFY(group >= 1 && group <= (pot == 4 ? 21 : 62));
        exactSums[fields[0]] += fields[4].toDouble();
        simulatedSums[fields[0]] += fields[5].toDouble();
        // The simulated share has to lie within its own 99% bounds, ends included, which also
        // covers a share of 0 with a lower bound of 0.
        QVERIFY(fields[6].toDouble() <= fields[5].toDouble()
            && fields[5].toDouble() <= fields[7].toDouble());
    }
    // Three pots of 62 teams and one of 21 make 207.
    QCOMPARE(exactSums.size(), 207);
    for (const QString &team : exactSums.keys()) {
        // Each of up to 62 figures is rounded to six decimals.
        QVERIFY2(std::abs(exactSums[team] - 1.0) < 1e-4, qPrintable(team));
        // Rounding can shift a sum by at most 62 times 0.0000005, about 0.00003, well inside the
        // tolerance of 0.0001.
        QVERIFY2(std::abs(simulatedSums[team] - 1.0) < 1e-4, qPrintable(team));
    }
}

void TestOddsCli::heatmapDecodesAtItsStatedSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("PNG") << u"heatmap.png"_s << QByteArray("png");
    // The capitals are deliberate: the ending has to be recognized in either case.
    QTest::newRow("JPEG") << u"heatmap.JPG"_s << QByteArray("jpeg");
    QTest::newRow("BMP") << u"heatmap.bmp"_s << QByteArray("bmp");
}

// In the format its name asks for.
void TestOddsCli::heatmapDecodesAtItsStatedSize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const QString path = m_dir.filePath(name);
    const Run result = run({ u"--draws"_s, u"10"_s, u"--heatmap"_s, path });
    QCOMPARE(result.exitCode, 0);
    const auto stated = QRegularExpression(u"Wrote the heatmap, (\\d+) x (\\d+) pixels"_s)
                            .match(result.errorLines.join(u'\n'));
    QVERIFY2(stated.hasMatch(), qPrintable(result.errorLines.join(u'\n')));
    // imageFormat judges by the file's content and not by its name, so a PNG saved under a .bmp
    // name fails.
    QCOMPARE(QImageReader::imageFormat(path), format);
    const QImage image(path);
    // A file that cannot be decoded gives a null image of size 0 x 0, which fails here as well.
    QCOMPARE(image.size(), QSize(stated.captured(1).toInt(), stated.captured(2).toInt()));
    QVERIFY(image.height() > 207 * 8); // a row for every team, tall enough to read
    QVERIFY(image.width() > 62 * 8);
}

// Its texts are drawn in the fonts the tool carries, whatever fonts the machine has.
void TestOddsCli::heatmapLooksTheSameWithoutSystemFonts()
{
    // The same seed for both runs, so that the fonts are what sets them apart.
    const QStringList draws { u"--draws"_s, u"10"_s, u"--seed"_s, u"1"_s };
    const QString withFonts = m_dir.filePath(u"with-fonts.png"_s);
    const QString withoutFonts = m_dir.filePath(u"without-fonts.png"_s);
    QCOMPARE(run(draws + QStringList { u"--heatmap"_s, withFonts }).exitCode, 0);
    // FONTCONFIG_FILE replaces the system's font configuration for this child alone. NO_FONTS_CONF
    // must be a string literal, like DRAW_ODDS.
    QCOMPARE(run(draws + QStringList { u"--heatmap"_s, withoutFonts },
                 { u"FONTCONFIG_FILE=" NO_FONTS_CONF ""_s })
                 .exitCode,
        0);
    QCOMPARE(QImage(withoutFonts), QImage(withFonts));
}

void TestOddsCli::ctrlCKeepsTheDrawsSoFar()
{
    QProcess process;
    // waitForReadyRead and readLine work on the current read channel, which is standard output
    // unless changed.
    process.setReadChannel(QProcess::StandardError);
    // A billion draws keep the tool busy until the signal arrives. Seed and threads are fixed
    // because the report names both.
    process.start(u"" DRAW_ODDS ""_s,
        { u"--draws"_s, u"1000000000"_s, u"--seed"_s, u"1"_s, u"--threads"_s, u"2"_s });
    // The tool names its run once Ctrl+C is caught.
    QVERIFY(process.waitForReadyRead(60000));
    QVERIFY(process.readLine().startsWith("Drawing 1000000000 times"));
    // Some draws done, however slow the machine: five ticks of processor time at them.
    const qint64 drawingFrom = processorTicks(process.processId());
    // Processor time rather than a fixed wait, so a loaded machine just takes longer. At the usual
    // 100 ticks a second, five ticks are 0.05 seconds, added up over the threads.
    QTRY_VERIFY_WITH_TIMEOUT(processorTicks(process.processId()) >= drawingFrom + 5, 60000);
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(60000));
    // A process that the signal itself kills counts as a crash exit, so this shows that the tool
    // caught it and ended on its own.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // The shell's convention for a process ended by a signal: 128 plus the signal's number, which
    // is 2 for SIGINT.
    QCOMPARE(process.exitCode(), 130);
    // Only what is true: the draws done, and that a full run differs from them.
    const QByteArray report = process.readAllStandardOutput();
    QVERIFY(report.contains("(stopped early) of 1000000000 simulated draws: no run repeats them, "
                            "and a full run with --seed 1 --threads 2 differs from them."));
    // The first line of standard error was taken by readLine above, so this searches what came
    // after it.
    QVERIFY(process.readAllStandardError().contains("Stopped after "));
}

// A core application is enough for the test itself: it starts processes and decodes images, and
// QImage needs no GUI application for that.
QTEST_GUILESS_MAIN(TestOddsCli)
#include "tst_oddscli.moc"
