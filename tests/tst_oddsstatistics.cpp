#include "statistics.h"

#include <QTest>

#include <cmath>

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

QTEST_GUILESS_MAIN(TestOddsStatistics)
#include "tst_oddsstatistics.moc"
