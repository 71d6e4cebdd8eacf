#include "groupdraw.h"
#include "teamsearch.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace draw;

class TestTeamSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void search_data();
    void search();
    void secondSearchReplacesTheFirst();
    void oddInputGetsAnAnswer_data();
    void oddInputGetsAnAnswer();

private:
    QList<QStringList> m_boxes;
    int m_lagNr = 0;
    int m_lastOceaniaGroup = 0;
};

static const QString notFound = QStringLiteral("Can't found the team!");

static QString foundIn(int group)
{
    return QStringLiteral("The search team are in group ") + QString::number(group);
}

void TestTeamSearch::initTestCase()
{
    GroupDraw draw;
    fillGroupPots(draw.potTeams);
    SeededSource source(42);
    drawGroups(draw, source);
    for (int group = 1; group <= groupCount; ++group) {
        m_boxes.append(groupMembers(draw.groupTeams, group));
        if (m_boxes.last().join(u'|').contains(u"Oceania"))
            m_lastOceaniaGroup = group;
    }
    m_lagNr = findSwedenGroup(draw.groupTeams);
    // The fixture must tell the last group apart from Sweden's and Oceania's.
    QVERIFY(m_lagNr != groupCount && m_lastOceaniaGroup != groupCount);
}

void TestTeamSearch::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("group"); // 0: not found

    QTest::newRow("empty text matches every entry") << QString() << groupCount;
    QTest::newRow("the joining word") << u"from"_s << groupCount;
    QTest::newRow("a region") << u"Oceania"_s << m_lastOceaniaGroup;
    QTest::newRow("small letters") << u"sweden"_s << m_lagNr;
    QTest::newRow("capitals") << u"SWEDEN"_s << m_lagNr;
    QTest::newRow("a prefix") << u"Swe"_s << m_lagNr;
    QTest::newRow("accented small") << u"côte"_s << -1;
    QTest::newRow("accented capital") << u"CÔTE"_s << -1;
    QTest::newRow("nowhere") << u"xyz"_s << 0;
}

void TestTeamSearch::search()
{
    QFETCH(QString, text);
    QFETCH(int, group);
    if (group == -1) { // wherever the Ivory Coast was drawn
        for (int i = 0; i < m_boxes.size(); ++i) {
            if (m_boxes[i].contains(u"Côte d'Ivoire from West Africa"_s))
                group = i + 1;
        }
    }
    qint16 foundTeam = falseFlag;
    const SearchResult result = searchTeam(text, m_boxes, foundTeam);
    QCOMPARE(result.caption, group ? foundIn(group) : notFound);
    QCOMPARE(result.focusBox, group - 1);
    QCOMPARE(foundTeam, falseFlag);
}

void TestTeamSearch::secondSearchReplacesTheFirst()
{
    qint16 foundTeam = falseFlag;
    QCOMPARE(searchTeam(u"Sweden"_s, m_boxes, foundTeam).caption, foundIn(m_lagNr));
    QCOMPARE(foundTeam, falseFlag);
    QCOMPARE(searchTeam(u"xyz"_s, m_boxes, foundTeam).caption, notFound);
    QCOMPARE(searchTeam(u"from"_s, m_boxes, foundTeam).caption, foundIn(groupCount));
}

void TestTeamSearch::oddInputGetsAnAnswer_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("100,000 characters") << QString(100000, u'a');
    QTest::newRow("beyond the Basic Multilingual Plane") << u"\U0001F3C6 Sweden"_s;
    QTest::newRow("control characters") << QStringLiteral("\t\r\n\x01\x7f");
    QTest::newRow("lone high surrogate") << QString(QChar(0xd800));
    QTest::newRow("lone low surrogate") << QString(QChar(0xdc00)) + u"Swe"_s;
}

void TestTeamSearch::oddInputGetsAnAnswer()
{
    QFETCH(QString, text);
    qint16 foundTeam = falseFlag;
    const SearchResult result = searchTeam(text, m_boxes, foundTeam);
    QCOMPARE(result.caption, notFound);
    QCOMPARE(result.focusBox, -1);
    QCOMPARE(foundTeam, falseFlag);
}

QTEST_GUILESS_MAIN(TestTeamSearch)
#include "tst_teamsearch.moc"
