// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw/groupdraw.h"
#include "tests/replaysource.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <thread>

using namespace draw;

class TestGroupDraw : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void proposals_data();
    void proposals();
    void drawSlotRetriesTakenRanks();
    void seedProposesAlikeOnEveryProcessor_data();
    void seedProposesAlikeOnEveryProcessor();
    void numberRoundingUpToOneStaysBelowIt();
    void drawFillsEveryGroup_data();
    void drawFillsEveryGroup();
    void endRanksDriftToTheLastGroups();
    void drawsOnTwoThreadsMatchDrawsOnOne();
};

void TestGroupDraw::proposals_data()
{
    QTest::addColumn<float>("u");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("index");

    const float edge = 60.5f / 61.0f;
    QTest::newRow("u 0 proposes 1") << 0.0f << 62 << 1;
    QTest::newRow("31.5 goes to even 32") << 0.5f << 62 << 32;
    QTest::newRow("61.39 proposes 61") << 0.99f << 62 << 61;
    QTest::newRow("just under 61.5 proposes 61") << std::nextafter(edge, 0.0f) << 62 << 61;
    QTest::newRow("just over 61.5 proposes 62") << std::nextafter(edge, 1.0f) << 62 << 62;
    QTest::newRow("largest u proposes 62") << std::nextafter(1.0f, 0.0f) << 62 << 62;
    QTest::newRow("pot 4: 8.5 goes down to even 8") << 0.375f << 21 << 8;
    QTest::newRow("pot 4: 13.5 goes up to even 14") << 0.625f << 21 << 14;
    QTest::newRow("pot 4: largest u stays at 21") << std::nextafter(1.0f, 0.0f) << 21 << 21;
}

void TestGroupDraw::proposals()
{
    QFETCH(float, u);
    QFETCH(int, n);
    QFETCH(int, index);
    QCOMPARE(proposedIndex(u, n), index);
}

void TestGroupDraw::drawSlotRetriesTakenRanks()
{
    SlotFlags usedSlot;
    usedSlot(32) = trueFlag;
    ReplaySource source({ 0.5f, 0.99f });
    QCOMPARE(drawSlot(62, usedSlot, source), 61);
    QCOMPARE(source.taken(), 2);
    QCOMPARE(usedSlot(61), trueFlag);
    QCOMPARE(std::count(usedSlot.begin(), usedSlot.end(), trueFlag), 2);
}

// The draws decide on the source's numbers as floats on every processor. These seeds' first
// numbers lie just over or under a rank's edge and round to floats on its other side, which x87
// (i386) would not do by itself: kept in its wider registers they would propose the rank in
// brackets.
void TestGroupDraw::seedProposesAlikeOnEveryProcessor_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("rank");

    QTest::newRow("seed 1201216 proposes 44 (45)") << 1201216u << 62 << 44;
    QTest::newRow("seed 12796217 in pot 4 proposes 7 (8)") << 12796217u << 21 << 7;
}

void TestGroupDraw::seedProposesAlikeOnEveryProcessor()
{
    QFETCH(quint32, seed);
    QFETCH(int, n);
    QFETCH(int, rank);
    SlotFlags usedSlot;
    SeededSource source(seed);
    QCOMPARE(drawSlot(n, usedSlot, source), rank);
}

// Seed 14784396's first number rounds up to 1 in single precision; the source gives the float
// below, on x87 as on every other processor, and with every compiler's library. Compared as
// doubles: Qt Test compares floats to about five digits only.
void TestGroupDraw::numberRoundingUpToOneStaysBelowIt()
{
    SeededSource source(14784396);
    QCOMPARE(double(source.next()), double(std::nextafter(1.0f, 0.0f)));
}

void TestGroupDraw::drawFillsEveryGroup_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : { 1u, 7u, 2007u, 4000000000u })
        QTest::addRow("seed %u", seed) << seed;
}

void TestGroupDraw::drawFillsEveryGroup()
{
    QFETCH(quint32, seed);
    GroupDraw draw;
    fillGroupPots(draw.potTeams);
    SeededSource source(seed);
    drawGroups(draw, source);

    for (int pot = 1; pot <= potCount; ++pot) {
        QSet<QString> drawn, inPot;
        for (int i = 1; i <= groupCount; ++i) {
            inPot.insert(draw.potTeams(pot, i));
            drawn.insert(draw.groupTeams(pot, i));
        }
        QCOMPARE(drawn, inPot); // a permutation, with pot 4's empty cells only beyond group 21
        for (int group = potSize(pot) + 1; group <= groupCount; ++group)
            QVERIFY(draw.groupTeams(pot, group).isEmpty());
    }
    QCOMPARE(std::count(draw.usedSlot.begin(), draw.usedSlot.end(), falseFlag), groupCount);

    const qint16 lagNr = findSwedenGroup(draw.groupTeams);
    QVERIFY(lagNr >= 1 && lagNr <= groupCount);
    const QStringList members = groupMembers(draw.groupTeams, lagNr);
    QCOMPARE(members.first(), u"Sweden from North Europe");
    QCOMPARE(members.size(), lagNr <= fourTeamGroups ? 4 : 3);
}

// Through the rounding the end ranks of a pot are proposed half as often, so the first-seeded team
// is drawn late: a uniform shuffle would put it in group 62 in 1.6 % and in groups 1 to 21 in 33.9
// % of draws; this draw does so in about 10.6 % and 18.9 %.
void TestGroupDraw::endRanksDriftToTheLastGroups()
{
    constexpr int draws = 20000;
    GroupDraw draw;
    fillGroupPots(draw.potTeams);
    SeededSource source(20070401);
    int inLastGroup = 0, inFourTeamGroup = 0;
    for (int i = 0; i < draws; ++i) {
        drawGroups(draw, source);
        for (int group = 1; group <= groupCount; ++group) {
            if (draw.groupTeams(1, group) == draw.potTeams(1, 1)) {
                inLastGroup += group == groupCount;
                inFourTeamGroup += group <= fourTeamGroups;
            }
        }
    }
    // Each bound lies over six standard deviations from the expected share.
    QVERIFY2(inLastGroup > draws * 0.091 && inLastGroup < draws * 0.120,
        qPrintable(QString::number(inLastGroup)));
    QVERIFY2(inFourTeamGroup > draws * 0.172 && inFourTeamGroup < draws * 0.206,
        qPrintable(QString::number(inFourTeamGroup)));
}

void TestGroupDraw::drawsOnTwoThreadsMatchDrawsOnOne()
{
    const auto drawMany = [](quint32 seed) {
        GroupDraw draw;
        fillGroupPots(draw.potTeams);
        SeededSource source(seed);
        QStringList firstGroups;
        for (int i = 0; i < 200; ++i) {
            drawGroups(draw, source);
            firstGroups += groupMembers(draw.groupTeams, 1);
        }
        return firstGroups;
    };
    QStringList onThreadA, onThreadB;
    std::thread a([&] { onThreadA = drawMany(11); });
    std::thread b([&] { onThreadB = drawMany(12); });
    a.join();
    b.join();
    QCOMPARE(onThreadA, drawMany(11));
    QCOMPARE(onThreadB, drawMany(12));
}

QTEST_GUILESS_MAIN(TestGroupDraw)
#include "tst_groupdraw.moc"
