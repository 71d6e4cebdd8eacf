/*
 * Searches the groups of one draw for typed text, and checks the caption, the box to focus and the
 * flag that searchTeam leaves behind. initTestCase makes the draw once; the tests share its entry
 * lists, Sweden's group number and the last group with a team from Oceania. Groups count from 1,
 * while list positions and focusBox count from 0, so expected values shift by one between them.
 * The locale test replaces the default locale of the whole process, which cleanup puts back after
 * each row.
 */
#include "draw/groupdraw.h"
#include "draw/teamsearch.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace draw;

class TestTeamSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void search_data();
    void search();
    void secondSearchReplacesTheFirst();
    void caseIsIgnoredInEveryLocale_data();
    void caseIsIgnoredInEveryLocale();
    void oddInputGetsAnAnswer_data();
    void oddInputGetsAnAnswer();

private:
    // The entries of group n are at index n - 1.
    QList<QStringList> m_boxes;
    int m_lagNr = 0;
    // Each later match overwrites the earlier one while the groups are walked upwards, so this
    // ends as the highest such group.
    int m_lastOceaniaGroup = 0;
    QLocale m_startLocale;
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
        // Joined first, because contains() on the list itself would look for an entry equal to
        // "Oceania", not for one with the word in it.
        if (m_boxes.last().join(u'|').contains(u"Oceania"))
            m_lastOceaniaGroup = group;
    }
    m_lagNr = findSwedenGroup(draw.groupTeams);
    m_startLocale = QLocale();
    // The fixture must tell the last group apart from Sweden's and Oceania's.
    QVERIFY(m_lagNr != groupCount && m_lastOceaniaGroup != groupCount);
}

void TestTeamSearch::cleanup()
{
    // Qt Test calls this after a failed row too, so a Turkish default cannot leak into the next
    // one.
    QLocale::setDefault(m_startLocale);
}

void TestTeamSearch::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("group"); // 0: not found

    // Where several groups match, the last one is the answer: the empty text and "from" match in
    // the last group, hence groupCount.
    QTest::newRow("empty text matches every entry") << QString() << groupCount;
    QTest::newRow("the joining word") << u"from"_s << groupCount;
    QTest::newRow("a region") << u"Oceania"_s << m_lastOceaniaGroup;
    QTest::newRow("small letters") << u"sweden"_s << m_lagNr;
    QTest::newRow("capitals") << u"SWEDEN"_s << m_lagNr;
    QTest::newRow("a prefix") << u"Swe"_s << m_lagNr;
    // -1 has search() look up the group itself; it is no result of a search.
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
            // This compares whole entries, so the literal has to be the complete text of the
            // entry.
            if (m_boxes[i].contains(u"Côte d'Ivoire from West Africa"_s))
                group = i + 1;
        }
    }
    qint16 foundTeam = falseFlag;
    const SearchResult result = searchTeam(text, m_boxes, foundTeam);
    // Group 5 expects its own caption and focusBox 4; group 0 expects the not-found caption and
    // focusBox -1.
    QCOMPARE(result.caption, group ? foundIn(group) : notFound);
    QCOMPARE(result.focusBox, group - 1);
    QCOMPARE(foundTeam, falseFlag);
}

void TestTeamSearch::secondSearchReplacesTheFirst()
{
    // One flag goes through a hit, a miss and another hit, so anything carried over from one
    // search would show in the next caption.
    qint16 foundTeam = falseFlag;
    QCOMPARE(searchTeam(u"Sweden"_s, m_boxes, foundTeam).caption, foundIn(m_lagNr));
    QCOMPARE(foundTeam, falseFlag);
    QCOMPARE(searchTeam(u"xyz"_s, m_boxes, foundTeam).caption, notFound);
    QCOMPARE(searchTeam(u"from"_s, m_boxes, foundTeam).caption, foundIn(groupCount));
}

void TestTeamSearch::caseIsIgnoredInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("capitals"); // the locale's capitals of "iI"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("entry"); // the only entry that contains text, in any case

    // Turkish and Azerbaijani capitalise i as a dotted capital; Lithuanian and German have
    // special casing rules of their own, about a dot above i and about the sharp s.
    const struct
    {
        const char *name;
        QString capitals;
    } locales[] = {
        { "en_US", u"II"_s },
        { "tr_TR", u"İI"_s },
        { "az_AZ", u"İI"_s },
        { "lt_LT", u"II"_s },
        { "de_DE", u"II"_s },
    };
    const QString italy = u"Italy from South Europe"_s;
    const QString iran = u"Iran from Mideast"_s;
    const QString ivoryCoast = u"Côte d'Ivoire from West Africa"_s;
    // The last row spells the accented letter as o and U+0302, two characters where the entry has
    // one, so comparing character by character would miss it.
    const struct
    {
        const char *how;
        QString text;
        QString entry;
    } texts[] = {
        { "small i first", u"italy"_s, italy },
        { "capital I first", u"ITALY"_s, italy },
        { "mixed case", u"iTaLy"_s, italy },
        { "small i in a whole entry", u"iran from mideast"_s, iran },
        { "capital I in a whole entry", u"IRAN FROM MIDEAST"_s, iran },
        { "small i inside", u"d'ivoire"_s, ivoryCoast },
        { "accented small", u"côte"_s, ivoryCoast },
        { "accented capital", u"CÔTE"_s, ivoryCoast },
        { "accented mixed case", u"cÔTe D'iVOIRE"_s, ivoryCoast },
        { "accent as a combining mark", u"co\u0302te"_s, ivoryCoast },
    };
    // Pairs each of the 5 locales with each of the 10 texts, which makes 50 rows.
    for (const auto &locale : locales) {
        for (const auto &typed : texts) {
            QTest::addRow("%s, in %s", typed.how, locale.name)
                << QString::fromLatin1(locale.name) << locale.capitals << typed.text << typed.entry;
        }
    }
}

void TestTeamSearch::caseIsIgnoredInEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, capitals);
    QFETCH(QString, text);
    QFETCH(QString, entry);
    // The locale capitalises as the row expects, so a row cannot pass by a missing locale.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(QLocale().name(), locale);
    QCOMPARE(QLocale().toUpper(u"iI"_s), capitals);
    // Stays 0 if no group holds the entry; the check after the loop then stops the row before 0 is
    // taken for a group.
    int group = 0;
    for (int i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes[i].contains(entry))
            group = i + 1;
    }
    QVERIFY(group > 0);
    qint16 foundTeam = falseFlag;
    const SearchResult result = searchTeam(text, m_boxes, foundTeam);
    QCOMPARE(result.caption, foundIn(group));
    QCOMPARE(result.focusBox, group - 1);
    QCOMPARE(foundTeam, falseFlag);
}

void TestTeamSearch::oddInputGetsAnAnswer_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("100,000 characters") << QString(100000, u'a');
    // The symbol takes two UTF-16 units. It is part of the text searched for, so the "Sweden"
    // after it must not match on its own.
    QTest::newRow("beyond the Basic Multilingual Plane") << u"\U0001F3C6 Sweden"_s;
    QTest::newRow("control characters") << QStringLiteral("\t\r\n\x01\x7f");
    QTest::newRow("lone high surrogate") << QString(QChar(0xd800));
    // "Swe" alone would find Sweden, so this row fails if the stray surrogate is dropped or
    // ignored.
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
