#include "odds/potodds.h"
#include "odds/simulation.h"
#include "odds/statistics.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace odds;

class TestOddsSimulation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void countsFollowTheExactOdds_data();
    void countsFollowTheExactOdds();
    void meetingsFollowTheExactOdds();
    void everyDrawIsCounted_data();
    void everyDrawIsCounted();
    void samePlanGivesTheSameTally();
    void stopEndsTheRun();

private:
    Tally m_tally;
};

static constexpr qint64 simulatedDraws = 10000;
static const std::atomic<bool> neverStop { false };

// Whether count lies within six standard deviations of draws at the given chance. Over the nearly
// 15,000 cells checked here a correct draw strays that far anywhere with a chance of about 1 in
// 8,000 (the cells' binomial tails, summed); the fixed seed makes the outcome the same every run.
static bool nearExpected(qint64 count, qint64 draws, double chance)
{
    const double expected = draws * chance;
    return std::abs(count - expected) <= 6.0 * std::sqrt(expected * (1.0 - chance));
}

void TestOddsSimulation::initTestCase()
{
    m_tally = simulate({ simulatedDraws, 2, 20070401 }, neverStop);
}

void TestOddsSimulation::countsFollowTheExactOdds_data()
{
    QTest::addColumn<const CountGrid *>("counts");
    QTest::addColumn<const OddsGrid *>("odds");
    const Tally &tally = m_tally;
    for (int pot = 1; pot <= draw::potCount; ++pot)
        QTest::addRow("pot %d", pot) << &tally.groupPots[pot - 1] << &groupPotOdds(pot);
    QTest::newRow("knockout top pot") << &tally.koTop << &knockoutOdds();
    QTest::newRow("knockout next pot") << &tally.koNext << &knockoutOdds();
}

void TestOddsSimulation::countsFollowTheExactOdds()
{
    QFETCH(const CountGrid *, counts);
    QFETCH(const OddsGrid *, odds);
    const int n = odds->size();
    for (int rank = 1; rank <= n; ++rank) {
        for (int pick = 1; pick <= n; ++pick) {
            QVERIFY2(nearExpected((*counts)(rank, pick), simulatedDraws, (*odds)(rank, pick)),
                qPrintable(u"rank %1 at %2"_s.arg(rank).arg(pick)));
        }
    }
    // A correct draw falls below this p-value once in a million seeds; a uniform shuffle, whose
    // end ranks would come out at the last pick 1 in n times instead of 1 in about 7 to 10, never
    // reaches it.
    QVERIFY(simulatedDraws >= drawsForFit(*odds));
    QVERIFY(potFitPValue(*counts, *odds, simulatedDraws) > 1e-6);
    OddsGrid uniform(n);
    for (int rank = 1; rank <= n; ++rank) {
        for (int pick = 1; pick <= n; ++pick)
            uniform(rank, pick) = 1.0 / n;
    }
    QVERIFY(potFitPValue(*counts, uniform, simulatedDraws) < 1e-6);
}

void TestOddsSimulation::meetingsFollowTheExactOdds()
{
    for (int top = 1; top <= draw::knockoutPairs; ++top) {
        for (int next = 1; next <= draw::knockoutPairs; ++next) {
            QVERIFY2(
                nearExpected(m_tally.meetings(top, next), simulatedDraws, meetingOdds(top, next)),
                qPrintable(u"top %1 against next %2"_s.arg(top).arg(next)));
        }
    }
}

void TestOddsSimulation::everyDrawIsCounted_data()
{
    QTest::addColumn<qint64>("draws");
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << qint64(50) << 1;
    QTest::newRow("draws that do not split evenly") << qint64(50) << 3;
    QTest::newRow("more threads than draws") << qint64(5) << 8;
}

void TestOddsSimulation::everyDrawIsCounted()
{
    QFETCH(qint64, draws);
    QFETCH(int, threads);
    const Tally tally = simulate({ draws, threads, 9 }, neverStop);
    QCOMPARE(tally.draws, draws);
    // At least one number for each pick of the six pots.
    QVERIFY(tally.uniforms
        >= draws * (3 * draw::groupCount + draw::fourTeamGroups + 2 * draw::knockoutPairs));
    std::vector<const CountGrid *> grids { &tally.koTop, &tally.koNext };
    for (const CountGrid &pot : tally.groupPots)
        grids.push_back(&pot);
    for (const CountGrid *grid : grids) {
        for (int i = 1; i <= grid->size(); ++i) {
            qint64 ofRank = 0, ofPick = 0;
            for (int j = 1; j <= grid->size(); ++j) {
                ofRank += (*grid)(i, j);
                ofPick += (*grid)(j, i);
            }
            QCOMPARE(ofRank, draws);
            QCOMPARE(ofPick, draws);
        }
    }
}

void TestOddsSimulation::samePlanGivesTheSameTally()
{
    const SimulationPlan plan { 300, 3, 77 };
    const Tally first = simulate(plan, neverStop);
    QVERIFY(simulate(plan, neverStop) == first);
    QVERIFY(!(simulate({ 300, 3, 78 }, neverStop) == first));
}

void TestOddsSimulation::stopEndsTheRun()
{
    const std::atomic<bool> stopped { true };
    QCOMPARE(simulate({ 1000, 2, 1 }, stopped).draws, qint64(0));
}

QTEST_GUILESS_MAIN(TestOddsSimulation)
#include "tst_oddssimulation.moc"
