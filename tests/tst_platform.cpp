/*
 * Checks which Qt platform name ui::windowingPlatform picks from a session's environment
 * variables: each data row lists NAME=value strings and the expected name, and the test builds an
 * environment from them and compares.
 */
#include "ui/desktop.h"

#include <QProcessEnvironment>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void platformFollowsTheSession_data();
    void platformFollowsTheSession();
};

void TestPlatform::platformFollowsTheSession_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("platform");
    const QString wayland = u"WAYLAND_DISPLAY=wayland-0"_s, x11 = u"DISPLAY=:0"_s;
    const auto row = [](const char *tag, const QStringList &variables, const QString &platform) {
        QTest::newRow(tag) << variables << platform;
    };
    row("X11 session", { x11 }, u"xcb"_s);
    // With both displays offered, X11 through XWayland wins; wayland is expected only when DISPLAY
    // is missing or empty, or the user asks for it.
    row("Wayland session with XWayland", { wayland, x11 }, u"xcb"_s);
    row("Wayland session alone", { wayland }, u"wayland"_s);
    row("no display: Qt's own default", {}, {});
    row("user's choice on X11", { x11, u"QT_QPA_PLATFORM=offscreen"_s }, u"offscreen"_s);
    row("user's choice with XWayland", { wayland, x11, u"QT_QPA_PLATFORM=wayland"_s },
        u"wayland"_s);
    row("user's choice on Wayland alone", { wayland, u"QT_QPA_PLATFORM=xcb"_s }, u"xcb"_s);
    row("user's choice without display", { u"QT_QPA_PLATFORM=offscreen"_s }, u"offscreen"_s);
    row("empty values count as unset",
        { u"WAYLAND_DISPLAY="_s, u"DISPLAY="_s, u"QT_QPA_PLATFORM="_s }, {});
    row("empty display on Wayland", { wayland, u"DISPLAY="_s }, u"wayland"_s);
}

void TestPlatform::platformFollowsTheSession()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, platform);
    // Starts empty, so the variables of the session running the test can't sway the result.
    QProcessEnvironment environment;
    for (const QString &variable : std::as_const(variables)) {
        // Splits at the first equals sign, which every entry needs: "DISPLAY=:0" has it at 7,
        // giving "DISPLAY" and ":0"; "DISPLAY=" inserts the name with an empty value.
        const qsizetype equals = variable.indexOf(u'=');
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    QCOMPARE(ui::windowingPlatform(environment), platform);
}

// Creates no application object, so the test itself needs no display.
QTEST_APPLESS_MAIN(TestPlatform)
#include "tst_platform.moc"
