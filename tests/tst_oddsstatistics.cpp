#include "odds/potodds.h"
#include "odds/report.h"
#include "odds/statistics.h"

#include <QTest>

#include <cmath>
#include <random>

using namespace Qt::StringLiterals;

using namespace odds;

class TestOddsStatistics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chiSquareTail_data();
    void chiSquareTail();
    void simulatedShare_data();
    void simulatedShare();
    void potFit_data();
    void potFit();
    void verdictFailsAtMostAtItsLevel();
    void verdictCatchesAUniformShuffle();
};

// For even degrees of freedom 2k the tail is the chance of fewer than k events of a Poisson(x / 2).
static double poissonBelow(int k, double mean)
{
    double term = std::exp(-mean), sum = 0.0;
    for (int j = 0; j < k; ++j) {
        sum += term;
        term *= mean / (j + 1);
    }
    return sum;
}

// Every rank equally likely at every pick, as a uniform shuffle draws them.
static OddsGrid evenOdds(int n)
{
    OddsGrid even(n);
    for (int rank = 1; rank <= n; ++rank) {
        for (int pick = 1; pick <= n; ++pick)
            even(rank, pick) = 1.0 / n;
    }
    return even;
}

void TestOddsStatistics::chiSquareTail_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<double>("tail");

    QTest::newRow("one degree, the 1 % point") << 6.634896601021214 << 1 << 0.01;
    QTest::newRow("one degree at 0.5, by erfc") << 0.5 << 1 << std::erfc(0.5);
    QTest::newRow("two degrees") << 3.0 << 2 << std::exp(-1.5);
    QTest::newRow("sixty degrees at its mean") << 60.0 << 60 << poissonBelow(30, 30.0);
    QTest::newRow("sixty degrees far out") << 140.0 << 60 << poissonBelow(30, 70.0);
    QTest::newRow("sixty degrees near zero") << 20.0 << 60 << poissonBelow(30, 10.0);
    QTest::newRow("at zero") << 0.0 << 61 << 1.0;
}

void TestOddsStatistics::chiSquareTail()
{
    QFETCH(double, x);
    QFETCH(int, degrees);
    QFETCH(double, tail);
    const double computed = odds::chiSquareTail(x, degrees);
    QVERIFY2(
        std::abs(computed - tail) <= 1e-10 * tail, qPrintable(QString::number(computed, 'g', 17)));
}

void TestOddsStatistics::simulatedShare_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("draws");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    const double z2 = 2.5758293035489004 * 2.5758293035489004;
    QTest::newRow("never seen: from 0") << qint64(0) << qint64(100) << 0.0 << z2 / (100 + z2);
    QTest::newRow("always seen: up to 1") << qint64(100) << qint64(100) << 100 / (100 + z2) << 1.0;
    QTest::newRow("half: symmetric") << qint64(50) << qint64(100) << 0.37528 << 0.62472;
    QTest::newRow("no draws: anything") << qint64(0) << qint64(0) << 0.0 << 1.0;
}

void TestOddsStatistics::simulatedShare()
{
    QFETCH(qint64, count);
    QFETCH(qint64, draws);
    QFETCH(double, low);
    QFETCH(double, high);
    const Share share = odds::simulatedShare(count, draws);
    QVERIFY2(std::abs(share.low - low) < 5e-5, qPrintable(QString::number(share.low)));
    QVERIFY2(std::abs(share.high - high) < 5e-5, qPrintable(QString::number(share.high)));
    QVERIFY(share.low <= share.value && share.value <= share.high);
}

void TestOddsStatistics::potFit_data()
{
    QTest::addColumn<qint64>("shift"); // draws moved from pick 1 to pick 2 for rank 1
    QTest::addColumn<bool>("fits");

    QTest::newRow("counts as expected fit") << qint64(0) << true;
    QTest::newRow("a shift inside the noise fits") << qint64(10) << true;
    QTest::newRow("a shift of a third is caught") << qint64(100) << false;
}

void TestOddsStatistics::potFit()
{
    QFETCH(qint64, shift);
    QFETCH(bool, fits);
    // Three ranks drawn evenly, 900 times: each rank 300 times at each pick.
    constexpr qint64 draws = 900;
    OddsGrid even(3);
    CountGrid counts(3);
    for (int rank = 1; rank <= 3; ++rank) {
        for (int pick = 1; pick <= 3; ++pick) {
            even(rank, pick) = 1.0 / 3;
            counts(rank, pick) = draws / 3;
        }
    }
    counts(1, 1) -= shift;
    counts(1, 2) += shift;
    QVERIFY(draws >= drawsForFit(even));
    const double p = potFitPValue(counts, even, draws);
    QVERIFY2((p >= 0.01) == fits, qPrintable(QString::number(p)));
}

// Each rank's counts over its picks as a correct simulation of the given draws gives them: a
// multinomial of the rank's odds, drawn pick by pick as binomials of what is left.
static void sampleCounts(
    CountGrid &counts, const OddsGrid &odds, qint64 draws, std::mt19937 &engine)
{
    const int n = odds.size();
    for (int rank = 1; rank <= n; ++rank) {
        qint64 left = draws;
        double chanceLeft = 1.0;
        for (int pick = 1; pick < n; ++pick) {
            const double p = std::clamp(odds(rank, pick) / chanceLeft, 0.0, 1.0);
            counts(rank, pick) = std::binomial_distribution<qint64>(left, p)(engine);
            left -= counts(rank, pick);
            chanceLeft -= odds(rank, pick);
        }
        counts(rank, n) = left;
    }
}

// A tally of draws whose every count is sampled from the given pots' odds, the meetings from
// theirs.
static Tally sampledTally(qint64 draws, const std::function<const OddsGrid &(int pot)> &potOdds,
    const OddsGrid &meetings, std::mt19937 &engine)
{
    Tally tally;
    tally.draws = draws;
    for (int pot = 1; pot <= draw::potCount; ++pot)
        sampleCounts(tally.groupPots[pot - 1], potOdds(pot), draws, engine);
    sampleCounts(tally.koTop, potOdds(0), draws, engine);
    sampleCounts(tally.koNext, potOdds(0), draws, engine);
    sampleCounts(tally.meetings, meetings, draws, engine);
    return tally;
}

static constexpr qint64 verdictDraws = 50000; // the tool's default run

// On many tallies of a correct simulation, the verdict fails at most fitLevel of them. With a fixed
// seed the count is the same every run; with any other seed or library a correct verdict still
// passes but for a chance of 1e-9 (a binomial of 600 at 1 % above 25). A verdict that tests its
// seven parts each at fitLevel, with no correction across them, fails about 7 % of correct runs,
// some 40 of these, and passes with a chance of 0.6 %.
void TestOddsStatistics::verdictFailsAtMostAtItsLevel()
{
    constexpr int runs = 600;
    std::mt19937 engine(20070401);
    const auto exact
        = [](int pot) -> const OddsGrid & { return pot == 0 ? knockoutOdds() : groupPotOdds(pot); };
    int failures = 0;
    for (int run = 0; run < runs; ++run) {
        const FitVerdict verdict
            = fitVerdict(sampledTally(verdictDraws, exact, meetingGrid(), engine));
        QVERIFY(verdict.tested);
        QCOMPARE(verdict.parts.size(), 7);
        failures += !verdict.agrees();
    }
    qInfo("The verdict failed %d of %d correct runs.", failures, runs);
    QVERIFY2(failures <= 25, qPrintable(QString::number(failures)));
}

// The same verdict is not blind: counts of a uniform shuffle, which the engine is not, fail it.
void TestOddsStatistics::verdictCatchesAUniformShuffle()
{
    std::mt19937 engine(1);
    const auto uniform = [](int pot) -> const OddsGrid & {
        static const OddsGrid groups = evenOdds(draw::groupCount);
        static const OddsGrid lastPot = evenOdds(draw::fourTeamGroups);
        static const OddsGrid knockout = evenOdds(draw::knockoutPairs);
        return pot == 0 ? knockout : pot == draw::potCount ? lastPot : groups;
    };
    for (int run = 0; run < 10; ++run) {
        const FitVerdict verdict
            = fitVerdict(sampledTally(verdictDraws, uniform, meetingGrid(), engine));
        QVERIFY(!verdict.agrees());
        QVERIFY(!verdict.misfits.contains(u"Knockout pairings"_s));
    }
}

QTEST_GUILESS_MAIN(TestOddsStatistics)
#include "tst_oddsstatistics.moc"
