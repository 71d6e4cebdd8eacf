/*
 * Checks the closed set of odds from pickOdds and meetingOdds in three ways: against brute-force
 * enumeration, against sums that must be 1, and against fixed figures. Enumeration grows as n!, so
 * it covers only small pots, while larger ones rely on the sums and figures. Qt Test runs each
 * _data function before its namesake, which then runs once per row and fetches the columns by
 * name. The tests share no state and can run in any order.
 */
#include "draw/catalogue.h"
#include "odds/potodds.h"

#include <QTest>

#include <numeric>

using namespace odds;

class TestOddsExact : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesEnumeration_data();
    void matchesEnumeration();
    void everyRankOncePerPick_data();
    void everyRankOncePerPick();
    void drawFigures_data();
    void drawFigures();
    void everyTeamMeetsOneOpponent();
};

// The chance of every rank at every pick, found by going through all n! orders of a pot, each with
// the product of its picks' weights over the weight still free.
static OddsGrid enumeratedOdds(int n)
{
    // The two end ranks weigh half, so a pot's weights add up to n - 1: for n = 4, 0.5 + 1 + 1 +
    // 0.5 = 3, which is where free starts.
    const auto weight = [n](int rank) { return rank == 1 || rank == n ? 0.5 : 1.0; };
    std::vector<int> order(n);
    // std::next_permutation returns false after the last order, so starting from ascending order
    // is what makes the loop reach all n! of them.
    std::iota(order.begin(), order.end(), 1);
    OddsGrid odds(n);
    do {
        double chance = 1.0;
        double free = n - 1.0;
        for (int rank : order) {
            // Divide before taking the rank's weight out of free, as the rank itself is still in
            // the pot when picked. For n = 3 the order 1, 2, 3 gives 0.5/2 * 1/1.5 * 0.5/0.5 =
            // 1/6.
            chance *= weight(rank) / free;
            free -= weight(rank);
        }
        for (int pick = 1; pick <= n; ++pick)
            odds(order[pick - 1], pick) += chance;
    } while (std::next_permutation(order.begin(), order.end()));
    return odds;
}

void TestOddsExact::matchesEnumeration_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("end ranks only") << 2;
    QTest::newRow("one interior rank") << 3;
    QTest::newRow("two interior ranks") << 4;
    QTest::newRow("five interior ranks") << 7;
    // Already 8! = 40,320 orders; each further rank multiplies the work by the new n.
    QTest::newRow("six interior ranks") << 8;
}

void TestOddsExact::matchesEnumeration()
{
    QFETCH(int, n);
    const OddsGrid enumerated = enumeratedOdds(n);
    const OddsGrid computed = pickOdds(n);
    for (int rank = 1; rank <= n; ++rank) {
        for (int pick = 1; pick <= n; ++pick)
            QCOMPARE(computed(rank, pick), enumerated(rank, pick));
    }
}

void TestOddsExact::everyRankOncePerPick_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("a pot of the 62 groups") << draw::groupCount;
    QTest::newRow("pot 4") << draw::potSize(draw::potCount);
    QTest::newRow("a knockout pot") << draw::knockoutPairs;
}

void TestOddsExact::everyRankOncePerPick()
{
    QFETCH(int, n);
    const OddsGrid odds = pickOdds(n);
    // One index serves as rank in the first sum and as pick in the second, so a single pass checks
    // rows and columns.
    for (int i = 1; i <= n; ++i) {
        double ofRank = 0.0, ofPick = 0.0;
        for (int j = 1; j <= n; ++j) {
            ofRank += odds(i, j);
            ofPick += odds(j, i);
        }
        QCOMPARE(ofRank, 1.0);
        QCOMPARE(ofPick, 1.0);
    }
}

void TestOddsExact::drawFigures_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("firstPick");
    QTest::addColumn<int>("lastPick");
    QTest::addColumn<double>("chance"); // to four decimals

    QTest::newRow("pot 1's first entry in group 62") << 62 << 1 << 62 << 62 << 0.1055;
    QTest::newRow("pot 1's first entry in groups 1 to 21") << 62 << 1 << 1 << 21 << 0.1892;
    QTest::newRow("the first knockout entry at pair 31") << 31 << 1 << 31 << 31 << 0.1458;
    QTest::newRow("an interior rank drawn first, 1 in 61") << 62 << 2 << 1 << 1 << 0.0164;
    QTest::newRow("the ends mirror each other") << 62 << 62 << 62 << 62 << 0.1055;
}

void TestOddsExact::drawFigures()
{
    QFETCH(int, n);
    QFETCH(int, rank);
    QFETCH(int, firstPick);
    QFETCH(int, lastPick);
    QFETCH(double, chance);
    const OddsGrid odds = pickOdds(n);
    double sum = 0.0;
    for (int pick = firstPick; pick <= lastPick; ++pick)
        sum += odds(rank, pick);
    // The tolerance is half a unit of the fourth decimal, to match the rounded figures: 1/61 =
    // 0.01639 passes as 0.0164.
    QVERIFY2(std::abs(sum - chance) < 0.00005, qPrintable(QString::number(sum)));
}

// The next pot puts someone at every pair, so each top entry meets exactly one, and the other way.
void TestOddsExact::everyTeamMeetsOneOpponent()
{
    for (int i = 1; i <= draw::knockoutPairs; ++i) {
        double asTop = 0.0, asNext = 0.0;
        for (int j = 1; j <= draw::knockoutPairs; ++j) {
            asTop += meetingOdds(i, j);
            asNext += meetingOdds(j, i);
        }
        QCOMPARE(asTop, 1.0);
        QCOMPARE(asNext, 1.0);
    }
    QVERIFY(meetingOdds(1, draw::knockoutPairs) > meetingOdds(2, 2)); // the ends both drift late
}

QTEST_GUILESS_MAIN(TestOddsExact)
#include "tst_oddsexact.moc"
