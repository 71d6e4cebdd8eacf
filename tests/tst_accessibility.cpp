#include "form1.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using ui::Form1;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

QString spokenName(QObject *object)
{
    QAccessibleInterface *face = accessible(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// The objects related to a control by a relation, as a screen reader finds them.
QList<QObject *> related(QObject *control, QAccessible::Relation relation)
{
    QList<QObject *> objects;
    const auto relations = accessible(control)->relations(relation);
    for (const auto &[face, kind] : relations)
        objects.append(face->object());
    return objects;
}

// The names of the entries a box offers, as its accessible list gives them.
QStringList spokenEntries(QComboBox *box)
{
    QAccessibleInterface *face = accessible(box);
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *list = face->child(i);
        if (list->role() != QAccessible::List)
            continue;
        QStringList names;
        for (int item = 0; item < list->childCount(); ++item)
            names.append(list->child(item)->text(QAccessible::Name));
        return names;
    }
    return {};
}

// Every interface a screen reader can reach in a window that is not hidden, with its path.
void collectShown(QAccessibleInterface *face, const QString &path,
    QList<std::pair<QString, QAccessibleInterface *>> &shown)
{
    if (face->state().invisible)
        return;
    shown.append({ path, face });
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (child)
            collectShown(child, path + u'/' + child->object()->objectName(), shown);
    }
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void groupBoxesAreSpokenAsTheirGroup_data();
    void groupBoxesAreSpokenAsTheirGroup();
    void controlsAreNamed_data();
    void controlsAreNamed();
    void searchResultIsSpoken();
    void everyShownControlHasAName();

private:
    QPushButton *button(const QString &name) { return m_main->findChild<QPushButton *>(name); }

    QPointer<Form1> m_main;
};

void TestAccessibility::initTestCase()
{
    hideRaiseWarnings();
}

void TestAccessibility::init()
{
    startProgram(m_main);
}

void TestAccessibility::cleanup()
{
    endProgram(m_main);
}

void TestAccessibility::groupBoxesAreSpokenAsTheirGroup_data()
{
    QTest::addColumn<bool>("drawn");
    QTest::newRow("before the draw") << false;
    QTest::newRow("after the draw") << true;
}

void TestAccessibility::groupBoxesAreSpokenAsTheirGroup()
{
    QFETCH(bool, drawn);
    if (drawn)
        generateGroups(m_main);
    for (int i = 0; i < 62; ++i) {
        const QString group = u"Group "_qs + QString::number(i + 1);
        auto *box = m_main->findChild<QComboBox *>(u"Combo(%1)"_qs.arg(i));
        auto *number = m_main->findChild<QLabel *>(u"Label(%1)"_qs.arg(i));
        QCOMPARE(spokenName(box), group);
        QCOMPARE(spokenName(box->lineEdit()), group);
        // The label a screen reader speaks with the box: the group's name, shown as its number.
        QCOMPARE(related(box, QAccessible::Label), QList<QObject *> { number });
        QCOMPARE(related(number, QAccessible::Labelled), QList<QObject *> { box });
        QCOMPARE(spokenName(number), group);
        QCOMPARE(number->text(), QString::number(i + 1));
        QStringList items;
        for (int item = 0; item < box->count(); ++item)
            items.append(box->itemText(item));
        QCOMPARE(items.size(), drawn ? (i < 21 ? 4 : 3) : 0);
        QCOMPARE(spokenEntries(box), items);
    }
}

void TestAccessibility::controlsAreNamed_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const auto row = [](const char *tag, const QString &window, const QString &control,
                         const QString &name, const QString &description = {}) {
        QTest::newRow(tag) << window << control << name << description;
    };
    const QString main = u"Form1"_qs, card = u"frmSplash"_qs;
    const QString sweden = u"Form2"_qs, knockout = u"Form3"_qs;
    const QString title = u"The 62 world cup qualified groups"_qs;
    row("the main window", main, {}, title);
    row("the draw button", main, u"Generate"_qs, u"Generate the groups"_qs);
    row("the exit button", main, u"Command2"_qs, u"Exit"_qs);
    row("the knockout button", main, u"KnockOut"_qs, u"Knockout matches"_qs);
    row("the search box", main, u"textrSökt"_qs, u"Country to search for"_qs);
    row("the search button", main, u"Search3"_qs, u"Search for country"_qs);
    row("Sweden's group kept by the main window", main, u"List1"_qs, u"Sweden's group"_qs);
    row("the foot of the main window", main, u"Label2"_qs,
        u"Based on FIFA:s ranking from April 2007"_qs);
    row("the title card", card, {}, title + u", title card"_qs,
        u"Press a key or click the card to go on"_qs);
    row("the card's panel", card, u"Frame1"_qs, u"Title card"_qs, u"Click to go on"_qs);
    row("the world map", card, u"imgLogo"_qs, u"World map"_qs);
    row("the version", card, u"lblVersion"_qs, u"Version 3.0"_qs);
    row("Sweden's group window", sweden, {}, u"Swedens group"_qs);
    row("Sweden's group", sweden, u"sverigeList"_qs, u"Sweden's group"_qs);
    row("the way back to the search", sweden, u"Command1"_qs, u"Show all groups"_qs);
    row("the knockout window", knockout, {}, u"Knockout matches "_qs);
    row("the knockout heading", knockout, u"Label4"_qs, u"Possible knockout matches "_qs);
    row("the knockout window's button", knockout, u"Command1"_qs, u"Close window"_qs);
}

void TestAccessibility::controlsAreNamed()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    if (window != u"frmSplash" && window != u"Form1")
        generateGroups(m_main);
    if (window == u"Form3")
        button(u"KnockOut"_qs)->click();
    QWidget *shown = openWindow(window);
    QVERIFY(shown);
    QObject *object = control.isEmpty() ? shown : shown->findChild<QWidget *>(control);
    QVERIFY(object);
    QCOMPARE(spokenName(object), name);
    QCOMPARE(accessible(object)->text(QAccessible::Description), description);
}

void TestAccessibility::searchResultIsSpoken()
{
    generateGroups(m_main);
    auto *result = m_main->findChild<QLabel *>(u"Label1"_qs);
    QCOMPARE(accessible(result)->text(QAccessible::Description), u"Search result");
    m_main->textrSökt->setText(u"sweden"_qs);
    button(u"Search3"_qs)->click();
    QCOMPARE(
        spokenName(result), u"The search team are in group "_qs + QString::number(m_main->lagNr));
    m_main->textrSökt->setText(u"xyz"_qs);
    button(u"Search3"_qs)->click();
    QCOMPARE(spokenName(result), u"Can't found the team!");
}

void TestAccessibility::everyShownControlHasAName()
{
    generateGroups(m_main);
    button(u"KnockOut"_qs)->click();
    button(u"Search3"_qs)->click(); // the result label shows a caption
    for (const QString &window : { u"frmSplash"_qs, u"Form1"_qs, u"Form2"_qs, u"Form3"_qs }) {
        QWidget *shown = openWindow(window);
        QVERIFY2(shown, qPrintable(window));
        QList<std::pair<QString, QAccessibleInterface *>> faces;
        collectShown(accessible(shown), window, faces);
        QVERIFY(faces.size() > 3);
        for (const auto &[path, face] : std::as_const(faces))
            QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(path));
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
