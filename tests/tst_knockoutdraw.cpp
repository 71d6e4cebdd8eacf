#include "draw/knockoutdraw.h"
#include "tests/replaysource.h"

#include <QSet>
#include <QTest>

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
};

void TestKnockoutDraw::firstPick_data()
{
    QTest::addColumn<float>("u");
    QTest::addColumn<QString>("top");

    QTest::newRow("u 0 picks index 1") << 0.0f << u"Italy"_s;
    QTest::newRow("8.5 goes to even 8") << 0.25f << u"England"_s;
    QTest::newRow("u 0.5 picks index 16") << 0.5f << u"Russia"_s;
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

QTEST_GUILESS_MAIN(TestKnockoutDraw)
#include "tst_knockoutdraw.moc"
