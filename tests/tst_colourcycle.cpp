/*
 * Checks the colour ramps by playing short scripts of activations and ticks and comparing the
 * resulting colour, phase, step and fade with worked values. It then checks that one advance over
 * many ticks ends in the same state as that many single ticks. Before the first activation, both
 * ways of moving on must leave the colour black and the phase empty.
 */
#include "ui/colourcycle.h"

#include <QTest>

using namespace Qt::StringLiterals;

using ui::ColourCycle;

class TestColourCycle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ramp_data();
    void ramp();
    void advanceGoesAsFarAsSingleTicks_data();
    void advanceGoesAsFarAsSingleTicks();
    void advanceBeforeAnyActivationChangesNothing();
};

// In a ramp the step rises by one a tick and the fade falls by one from 256; they are the
// strengths of the incoming and outgoing colours. The tick that reaches step 255 still sets its
// colour, then moves to the next phase with step 0 and fade 256. Three ramps of 255 ticks make a
// cycle of 765, so tick 766 looks like tick 1.
void TestColourCycle::ramp_data()
{
    QTest::addColumn<QString>("steps"); // "a" activates the window, "Nt" ticks N times
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("fade");

    QTest::newRow("a tick before any activation draws black")
        << u"3t"_s << ColourCycle::pack(0, 0, 0) << QString() << 0 << 0;
    QTest::newRow("first tick: full red, a touch of blue")
        << u"a 1t"_s << ColourCycle::pack(255, 0, 1) << u"blue"_s << 1 << 255;
    QTest::newRow("tick 255 reaches blue and switches to green")
        << u"a 255t"_s << ColourCycle::pack(1, 0, 255) << u"green"_s << 0 << 256;
    QTest::newRow("first green tick")
        << u"a 256t"_s << ColourCycle::pack(0, 1, 255) << u"green"_s << 1 << 255;
    QTest::newRow("first red tick")
        << u"a 511t"_s << ColourCycle::pack(1, 255, 0) << u"red"_s << 1 << 255;
    QTest::newRow("red ramp leads back to blue")
        << u"a 766t"_s << ColourCycle::pack(255, 0, 1) << u"blue"_s << 1 << 255;
    // An activation resets the fade to 256 but keeps the step, so the two no longer add up to 256:
    // the next tick gives step 101 with fade 255.
    QTest::newRow("activation at step 100 restarts blue from full red")
        << u"a 100t a 1t"_s << ColourCycle::pack(255, 0, 101) << u"blue"_s << 101 << 255;
    QTest::newRow("after activation at step 100, green comes at fade 101")
        << u"a 100t a 154t"_s << ColourCycle::pack(102, 0, 254) << u"blue"_s << 254 << 102;
    QTest::newRow("and switches at step 255")
        << u"a 100t a 155t"_s << ColourCycle::pack(101, 0, 255) << u"green"_s << 0 << 256;
    QTest::newRow("activation keeps the colour until the next tick")
        << u"a 5t a"_s << ColourCycle::pack(251, 0, 5) << u"blue"_s << 5 << 256;
}

void TestColourCycle::ramp()
{
    QFETCH(QString, steps);
    ColourCycle cycle;
    for (const QString &token : steps.split(u' ')) {
        if (token == u"a")
            cycle.activate();
        // For "255t" the number is what remains without the last letter; "a" doesn't end in t and
        // so ticks not once.
        for (int tick = 0; token.endsWith(u't') && tick < token.chopped(1).toInt(); ++tick)
            cycle.nextFigureColour();
    }
    QTEST(cycle.figureColour, "colour");
    QTEST(cycle.colourPhase, "phase");
    // QTEST needs the value to have its column's type, hence the casts to int.
    QTEST(int(cycle.rampStep), "step");
    QTEST(int(cycle.fadeLevel), "fade");
}

void TestColourCycle::advanceGoesAsFarAsSingleTicks_data()
{
    QTest::addColumn<int>("stepBefore"); // of a "blue" ramp, restarted by an activation there
    QTest::addColumn<qint64>("ticks");
    QTest::newRow("no tick") << 0 << qint64(0);
    QTest::newRow("one tick") << 0 << qint64(1);
    QTest::newRow("up to the ramp's last step") << 250 << qint64(4);
    QTest::newRow("onto the switch to green") << 250 << qint64(5);
    QTest::newRow("past the switch") << 250 << qint64(6);
    QTest::newRow("a ramp restarted at step 100 switches at fade 101") << 100 << qint64(155);
    QTest::newRow("a whole cycle") << 0 << qint64(765);
    QTest::newRow("two ramps and a tick into red") << 0 << qint64(511);
    // From step 37, 218 ticks end the blue ramp; of the other 199782, 261 whole cycles leave 117,
    // so both end in green at step 117, fade 139.
    QTest::newRow("hours of ticks") << 37 << qint64(200000);
}

void TestColourCycle::advanceGoesAsFarAsSingleTicks()
{
    QFETCH(int, stepBefore);
    QFETCH(qint64, ticks);
    ColourCycle ticked;
    ticked.activate();
    for (int tick = 0; tick < stepBefore; ++tick)
        ticked.nextFigureColour();
    // With stepBefore 100 this second activation leaves step 100 and fade 256, a ramp whose fade
    // can't be worked out from its step alone.
    ticked.activate();
    // The copy is taken before the ticks under test, so both start from the same state.
    ColourCycle advanced = ticked;
    for (qint64 tick = 0; tick < ticks; ++tick)
        ticked.nextFigureColour();
    advanced.advance(ticks);
    QCOMPARE(advanced.figureColour, ticked.figureColour);
    QCOMPARE(advanced.colourPhase, ticked.colourPhase);
    QCOMPARE(advanced.rampStep, ticked.rampStep);
    QCOMPARE(advanced.fadeLevel, ticked.fadeLevel);
}

void TestColourCycle::advanceBeforeAnyActivationChangesNothing()
{
    ColourCycle cycle;
    // 1000 ticks are more than a whole cycle, and still no phase may begin.
    cycle.advance(1000);
    QCOMPARE(cycle.figureColour, ColourCycle::pack(0, 0, 0));
    QCOMPARE(cycle.colourPhase, QString());
}

QTEST_GUILESS_MAIN(TestColourCycle)
#include "tst_colourcycle.moc"
