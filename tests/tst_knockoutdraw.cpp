// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw/knockoutdraw.h"
#include "tests/replaysource.h"

#include <QSet>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

using namespace draw;

class TestKnockoutDraw : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstPick_data();
    void firstPick();
    void takenIndexIsDrawnAgain();
    void pairsOneTopWithOneNext();
    void columnsHold11And10And10Pairs();
    void seedDrawsAlikeOnEveryProcessor_data();
    void seedDrawsAlikeOnEveryProcessor();
};

namespace {

QString ranksText(const KnockoutIndices &ranks)
{
    QStringList numbers;
    for (qint16 rank : ranks)
        numbers += QString::number(rank);
    return numbers.join(u' ');
}

} // namespace

void TestKnockoutDraw::firstPick_data()
{
    QTest::addColumn<float>("u");
    QTest::addColumn<QString>("top");

    QTest::newRow("u 0 picks index 1") << 0.0f << u"Italy"_s;
    QTest::newRow("8.5 goes to even 8") << 0.25f << u"England"_s;
    QTest::newRow("u 0.5 picks index 16") << 0.5f << u"Russia"_s;
    // The only two numbers whose pick changes when u * 30 + 1 is fused into one rounding: the
    // product rounds up to just past 15.5 (1.5), adding 1 lands halfway between two floats and
    // rounds to the even one, 16.5 (2.5), and that to the even index. Fused, the sum lands past
    // the half, on 17 (3). So these rows fail only on a build for a processor that fuses multiply
    // and add, arm64 or x86-64-v3 (which needs FMA on the machine running it), if the compiler
    // contracts the expression.
    QTest::newRow("8668229 / 2^24 picks 16, not 17") << std::ldexp(8668229.0f, -24) << u"Russia"_s;
    QTest::newRow("6710887 / 2^27 picks 2, not 3") << std::ldexp(6710887.0f, -27) << u"Argentina"_s;
}

void TestKnockoutDraw::firstPick()
{
    QFETCH(float, u);
    QFETCH(QString, top);
    KnockoutDraw draw;
    ReplaySource source({ u });
    drawKnockoutPairs(draw, source);
    QCOMPARE(draw.koTopDrawn(1), top);
}

void TestKnockoutDraw::takenIndexIsDrawnAgain()
{
    KnockoutDraw draw;
    ReplaySource source({ 0.5f, 0.5f, 0.0f });
    drawKnockoutPairs(draw, source);
    QCOMPARE(draw.koTopDrawn(1), u"Russia");
    QCOMPARE(draw.koTopDrawn(2), u"Italy");
}

void TestKnockoutDraw::pairsOneTopWithOneNext()
{
    KnockoutDraw draw;
    SeededSource source(5);
    drawKnockoutPairs(draw, source);
    const QSet<QString> top(draw.koTop.begin(), draw.koTop.end());
    const QSet<QString> next(draw.koNext.begin(), draw.koNext.end());
    QCOMPARE(QSet<QString>(draw.koTopDrawn.begin(), draw.koTopDrawn.end()), top);
    QCOMPARE(QSet<QString>(draw.koNextDrawn.begin(), draw.koNextDrawn.end()), next);
    QCOMPARE(top.size() + next.size(), 2 * knockoutPairs);
    QVERIFY(!top.intersects(next));
    QCOMPARE(std::count(draw.koUsed.begin(), draw.koUsed.end(), falseFlag), knockoutPairs);
}

void TestKnockoutDraw::columnsHold11And10And10Pairs()
{
    KnockoutDraw draw;
    SeededSource source(6);
    drawKnockoutPairs(draw, source);
    QStringList lines;
    for (auto [first, last, pairs] :
        { std::tuple(1, 11, 11), std::tuple(12, 21, 10), std::tuple(22, 31, 10) }) {
        const QString column = knockoutColumnText(draw, first, last);
        QVERIFY(column.endsWith(u'\r'));
        const QStringList columnLines = column.chopped(1).split(u'\r');
        QCOMPARE(columnLines.size(), pairs);
        lines += columnLines;
    }
    for (int i = 1; i <= knockoutPairs; ++i)
        QCOMPARE(lines[i - 1], draw.koTopDrawn(i) + u" - "_s + draw.koNextDrawn(i));
}

// A seed draws the same pairs on every processor. The last two draws take one of the two numbers
// above where it decides a pick: a fused u * 30 + 1 draws them otherwise.
void TestKnockoutDraw::seedDrawsAlikeOnEveryProcessor_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("next");

    QTest::newRow("seed 1") << 1u
                            << u"14 31 23 29 1 5 10 8 4 13 7 11 21 17 26 22 27 2 28 15 18 24 25 30 "
                               u"9 6 3 19 20 16 12"_s
                            << u"13 17 6 21 29 12 11 18 24 20 23 5 27 22 9 28 14 30 1 16 3 4 25 8 "
                               u"10 15 26 31 7 2 19"_s;
    QTest::newRow("seed 32013") << 32013u
                                << u"27 19 11 1 22 28 6 18 31 21 10 24 5 7 29 26 12 23 14 16 20 "
                                   u"25 4 30 13 2 17 15 8 3 9"_s
                                << u"6 22 19 12 14 24 1 11 10 30 15 23 21 8 18 13 7 5 17 25 3 4 "
                                   u"26 29 20 16 31 27 9 28 2"_s;
    QTest::newRow("seed 173509") << 173509u
                                 << u"26 15 31 1 29 5 16 23 14 25 30 28 18 13 19 4 27 7 24 8 9 10 "
                                    u"21 22 2 3 6 11 12 17 20"_s
                                 << u"17 24 19 18 12 13 8 1 22 23 5 30 29 11 27 2 9 21 3 10 26 15 "
                                    u"4 31 28 16 14 25 7 20 6"_s;
}

void TestKnockoutDraw::seedDrawsAlikeOnEveryProcessor()
{
    QFETCH(uint, seed);
    QFETCH(QString, top);
    QFETCH(QString, next);
    KnockoutRanks ranks;
    KnockoutFlags koUsed;
    SeededSource source(seed);
    drawKnockoutRanks(ranks, koUsed, source);
    QCOMPARE(ranksText(ranks.top), top);
    QCOMPARE(ranksText(ranks.next), next);
}

QTEST_GUILESS_MAIN(TestKnockoutDraw)
#include "tst_knockoutdraw.moc"
