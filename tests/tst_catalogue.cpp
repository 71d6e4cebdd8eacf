/*
 * Checks the pots and knockout lists the catalogue fills in against figures and spellings written
 * out here. The group pots are filled once, before the first test, and every test then only reads
 * them. One test counts the entries, one compares chosen entries byte for byte, and one holds the
 * knockout names against pot 1.
 */
#include "draw/catalogue.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace draw;

class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { fillGroupPots(m_pots); }
    void potsHold207DistinctEntries();
    void entriesKeepTheirBytes_data();
    void entriesKeepTheirBytes();
    void knockoutNamesAreTheCountriesOfPotOne();

private:
    TeamGrid m_pots;
};

void TestCatalogue::potsHold207DistinctEntries()
{
    // A set drops duplicates, so a repeated entry would bring the count below 207, which is three
    // pots of 62 and one of 21.
    QSet<QString> entries;
    for (int pot = 1; pot <= potCount; ++pot) {
        for (int rank = 1; rank <= groupCount; ++rank) {
            const QString &entry = m_pots(pot, rank);
            // Empty cells may stand only past a pot's size: in pot 4, ranks 22 to 62.
            QCOMPARE(entry.isEmpty(), rank > potSize(pot));
            if (!entry.isEmpty())
                entries.insert(entry);
        }
    }
    QCOMPARE(entries.size(), 207);
    QCOMPARE(std::count_if(entries.begin(), entries.end(),
                 [](const QString &e) { return e.startsWith(u"Swe"); }),
        1);
}

void TestCatalogue::entriesKeepTheirBytes_data()
{
    QTest::addColumn<int>("pot");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QByteArray>("utf8");

    QTest::newRow("first seeded") << 1 << 1 << QByteArray("Italy from South Europe");
    QTest::newRow("Sweden") << 1 << 24 << QByteArray("Sweden from North Europe");
    // The accented letter is given as its UTF-8 bytes, so the expectation doesn't depend on this
    // source's encoding.
    QTest::newRow("o circumflex") << 1 << 25 << QByteArray("C\xc3\xb4te d'Ivoire from West Africa");
    QTest::newRow("last of pot 1") << 1 << 62 << QByteArray("Saudi Arabia from Mideast");
    QTest::newRow("longest") << 2 << 40
                             << QByteArray("St. Vincent and the Grenadines from Caribbean");
    QTest::newRow("misspelt as written") << 3 << 2 << QByteArray("Mozambigue from South Africa");
    QTest::newRow("Yemen form") << 3 << 11 << QByteArray("Yemen form Mideast");
    QTest::newRow("Tonga form") << 4 << 2 << QByteArray("Tonga form Oceania");
    QTest::newRow("accents") << 4 << 19
                             << QByteArray(
                                    "S\xc3\xa3o Tom\xc3\xa9 e Pr\xc3\xadncipe from Central Africa");
    QTest::newRow("last seeded") << 4 << 21 << QByteArray("US Virgin Islands from Caribbean");
}

void TestCatalogue::entriesKeepTheirBytes()
{
    QFETCH(int, pot);
    QFETCH(int, rank);
    QFETCH(QByteArray, utf8);
    QCOMPARE(m_pots(pot, rank).toUtf8(), utf8);
}

void TestCatalogue::knockoutNamesAreTheCountriesOfPotOne()
{
    KnockoutList top, next;
    fillKnockoutPots(top, next);
    for (int rank = 1; rank <= groupCount; ++rank) {
        const QString &name = rank <= knockoutPairs ? top(rank) : next(rank - knockoutPairs);
        // The added " from " makes the whole country name match; without it "Niger" would pass for
        // "Nigeria".
        QVERIFY2(m_pots(1, rank).startsWith(name + u" from "_s), qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
