// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/windowtesting.h"
#include "ui/form1.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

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

// What a screen reader is told while this lives, as Qt tells it of a widget that takes the focus
// or shows: each move of the focus, as "focus" and the focused control's name, and each showing
// of a notification of the application's own, which a screen reader speaks unasked, as
// "notification" and its name at that moment.
class Told : public QObject
{
public:
    Told() { qApp->installEventFilter(this); }

    QStringList said;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QAccessibleInterface *face = watched->isWidgetType() ? accessible(watched) : nullptr;
        if (face && event->type() == QEvent::FocusIn)
            said.append(u"focus "_s + face->text(QAccessible::Name));
        else if (face && event->type() == QEvent::Show && face->parent() == accessible(qApp)
            && face->role() == QAccessible::Notification)
            said.append(u"notification "_s + face->text(QAccessible::Name));
        return false;
    }
};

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
    void searchResultIsSpoken_data();
    void searchResultIsSpoken();
    void drawLeavesTheBoxTextsAlone();
    void revealSpeaksEachMember();
    void windowsAreReadWhenTheyOpen_data();
    void windowsAreReadWhenTheyOpen();
    void knockoutWindowOpensWithNothingSaidBehindIt();
    void dropDownListIsNamedAfterItsGroup();
    void everyShownControlHasAName();

private:
    QPushButton *button(const QString &name) { return m_main->findChild<QPushButton *>(name); }

    QPointer<Form1> m_main;
};

void TestAccessibility::initTestCase()
{
    hideRaiseWarnings();
    // As with a screen reader listening: the interface of every control Qt tells of is made at
    // once, from the program's start.
    QAccessible::setActive(true);
    QAccessible::installUpdateHandler(
        [](QAccessibleEvent *event) { event->accessibleInterface(); });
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
        const QString group = u"Group "_s + QString::number(i + 1);
        auto *box = m_main->findChild<QComboBox *>(u"Combo(%1)"_s.arg(i));
        auto *number = m_main->findChild<QLabel *>(u"Label(%1)"_s.arg(i));
        QCOMPARE(spokenName(box), group);
        QCOMPARE(spokenName(box->lineEdit()), group);
        // Without its edit field, whose text is the group's name again.
        QCOMPARE(accessible(box)->role(), QAccessible::ComboBox);
        QCOMPARE(accessible(box)->childCount(), 1);
        QCOMPARE(accessible(box)->child(0)->object(), box->view());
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
        // Read after the box's name when it takes the focus: what it holds.
        QCOMPARE(accessible(box)->text(QAccessible::Description), items.join(u", "));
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
    const QString main = u"Form1"_s, card = u"frmSplash"_s;
    const QString sweden = u"Form2"_s, knockout = u"Form3"_s;
    const QString title = u"The 62 world cup qualified groups"_s;
    row("the main window", main, {}, title);
    row("the draw button", main, u"Generate"_s, u"Generate the groups"_s);
    row("the exit button", main, u"Command2"_s, u"Exit"_s);
    row("the knockout button", main, u"KnockOut"_s, u"Knockout matches"_s);
    row("the search box", main, u"textrSökt"_s, u"Country to search for"_s);
    row("the search button", main, u"Search3"_s, u"Search for country"_s);
    row("Sweden's group kept by the main window", main, u"List1"_s, u"Sweden's group"_s);
    row("the foot of the main window", main, u"Label2"_s,
        u"Based on FIFA:s ranking from April 2007"_s);
    row("the title card", card, {}, title + u", title card"_s,
        u"Press a key or click the card to go on"_s);
    row("the card's panel", card, u"Frame1"_s, u"Title card"_s, u"Click to go on"_s);
    row("the world map", card, u"imgLogo"_s, u"World map"_s);
    row("the version", card, u"lblVersion"_s, QStringLiteral("Version " PROGRAM_VERSION));
    row("Sweden's group window", sweden, {}, u"Swedens group"_s);
    row("Sweden's group", sweden, u"sverigeList"_s, u"Sweden's group"_s);
    row("the way back to the search", sweden, u"Command1"_s, u"Show all groups"_s);
    row("the knockout window", knockout, {}, u"Knockout matches "_s);
    row("the knockout heading", knockout, u"Label4"_s, u"Possible knockout matches "_s);
    row("the knockout window's button", knockout, u"Command1"_s, u"Close window"_s);
}

void TestAccessibility::controlsAreNamed()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    // Sweden's group is handed over in a list the draw makes.
    if (window != u"frmSplash" && (window != u"Form1" || control == u"List1"))
        generateGroups(m_main);
    if (window == u"Form3")
        button(u"KnockOut"_s)->click();
    QWidget *shown = openWindow(window);
    QVERIFY(shown);
    QObject *object = control.isEmpty() ? shown : shown->findChild<QWidget *>(control);
    QVERIFY(object);
    QCOMPARE(spokenName(object), name);
    QCOMPARE(accessible(object)->text(QAccessible::Description), description);
}

void TestAccessibility::searchResultIsSpoken_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("found");
    QTest::newRow("a country that is found") << u"sweden"_s << true;
    QTest::newRow("a country that is not") << u"xyz"_s << false;
}

void TestAccessibility::searchResultIsSpoken()
{
    QFETCH(QString, country);
    QFETCH(bool, found);
    generateGroups(m_main);
    ui::showActive(m_main); // back from Sweden's group, where the focus moves
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    auto *result = m_main->findChild<QLabel *>(u"Label1"_s);
    QCOMPARE(accessible(result)->text(QAccessible::Description), u"Search result");
    auto *announcer = m_main->findChild<QLabel *>(u"announcer"_s);
    QVERIFY(announcer && announcer->isHidden()); // nothing to say before the first search
    m_main->textrSökt->setText(country);
    Told told;
    button(u"Search3"_s)->click();
    const QString caption = found
        ? u"The search team are in group "_s + QString::number(m_main->lagNr)
        : u"Can't found the team!"_s;
    QCOMPARE(result->text(), caption);
    // Spoken once, after the focus has moved to the found box, whose speech would cut it off.
    QStringList expected { u"notification "_s + caption };
    if (found)
        expected.prepend(u"focus Group "_s + QString::number(m_main->lagNr));
    QCOMPARE(told.said, expected);
    // The result stays where it is shown, for a screen reader's review of the window.
    QCOMPARE(accessible(result)->role(), QAccessible::StaticText);
    QCOMPARE(accessible(result)->parent(), accessible(m_main));
    QCOMPARE(spokenName(result), caption);
    QVERIFY(!accessible(result)->state().invisible);
}

void TestAccessibility::drawLeavesTheBoxTextsAlone()
{
    // A screen reader told of 62 box texts flipping to a member and back drops what it is told
    // next, Sweden's group among it.
    int flips = 0;
    for (QComboBox *box : m_main->findChildren<QComboBox *>()) {
        connect(box, &QComboBox::editTextChanged, this, [&flips] { ++flips; });
        connect(box, &QComboBox::currentIndexChanged, this, [&flips] { ++flips; });
    }
    generateGroups(m_main);
    QCOMPARE(flips, 0);
}

void TestAccessibility::revealSpeaksEachMember()
{
    generateGroups(m_main);
    QWidget *sweden = openWindow(u"Form2"_s);
    auto *list = sweden->findChild<QListWidget *>(u"sverigeList"_s);
    auto *announcer = sweden->findChild<QLabel *>(u"announcer"_s);
    QVERIFY(announcer->isHidden() && announcer->text().isEmpty()); // never seen
    for (int shown = 0; shown < m_main->List1->count(); ++shown) {
        Told told;
        tick(sweden, u"Timer1"_s);
        tick(sweden, u"Timer2"_s); // the blinking number is never spoken
        QCOMPARE(
            told.said, QStringList { u"notification "_s + m_main->List1->item(shown)->text() });
        QVERIFY(accessible(sweden->findChild<QLabel *>(u"Label2"_s))->role()
            != QAccessible::Notification);
    }
    QVERIFY(sweden->findChild<QPushButton *>(u"Command1"_s)->hasFocus());
    // Tabbing to the list, a screen reader starts at Sweden, which does not look selected.
    list->setFocus(Qt::TabFocusReason);
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(announcer->text().isEmpty() && !announcer->autoFillBackground()); // paints nothing
}

void TestAccessibility::windowsAreReadWhenTheyOpen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("Sweden's group: the heading with the group number")
        << u"Form2"_s << QStringList { u"Label1"_s };
    QTest::newRow("the knockout window: the heading and each column")
        << u"Form3"_s << QStringList { u"Label4"_s, u"Label1"_s, u"Label2"_s, u"Label3"_s };
}

void TestAccessibility::windowsAreReadWhenTheyOpen()
{
    QFETCH(QString, window);
    QFETCH(QStringList, labels);
    generateGroups(m_main);
    button(u"KnockOut"_s)->click();
    QWidget *shown = openWindow(window);
    QVERIFY(shown);
    // A screen reader reads a dialog's labels that are related to no control, when it opens.
    QCOMPARE(accessible(shown)->role(), QAccessible::Dialog);
    QCOMPARE(spokenName(shown), shown->windowTitle());
    for (const QString &name : labels) {
        auto *label = shown->findChild<QLabel *>(name);
        QVERIFY(related(label, QAccessible::Labelled).isEmpty());
        const QString spoken = spokenName(label);
        if (name == u"Label4") {
            QCOMPARE(spoken, label->text());
        } else if (window == u"Form3") { // a column: its pairs, one after another
            QCOMPARE(spoken, label->text().split(u'\n').join(u", ") + u'.');
            QCOMPARE(spoken.count(u" - "), name == u"Label1" ? 11 : 10);
        } else { // the blinking number may be hidden when the window is read
            QCOMPARE(
                spoken, u"Group Nr "_s + QString::number(m_main->lagNr) + u". "_s + label->text());
        }
    }
    if (window == u"Form2") {
        // The blinking number is not read on its own, but names the list it labels.
        auto *number = shown->findChild<QLabel *>(u"Label2"_s);
        QCOMPARE(related(number, QAccessible::Labelled),
            QList<QObject *> { shown->findChild<QListWidget *>(u"sverigeList"_s) });
    }
}

void TestAccessibility::knockoutWindowOpensWithNothingSaidBehindIt()
{
    generateGroups(m_main);
    ui::showActive(m_main);
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    m_main->textrSökt->setText(u"sweden"_s);
    QPushButton *knockOut = button(u"KnockOut"_s);
    knockOut->setFocus(Qt::TabFocusReason);
    Told told;
    QTest::keyClick(knockOut, Qt::Key_Space);
    QVERIFY(openWindow(u"Form3"_s));
    // The main window's focus moves off the disabled button to the search box, whose text a
    // screen reader would read out as selected before the knockout window, were it selected.
    QCOMPARE(told.said.value(0), u"focus Country to search for"_s);
    QVERIFY(m_main->textrSökt->hasFocus());
    QVERIFY(!m_main->textrSökt->hasSelectedText());
}

void TestAccessibility::dropDownListIsNamedAfterItsGroup()
{
    generateGroups(m_main);
    ui::showActive(m_main);
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    auto *box = m_main->findChild<QComboBox *>(u"Combo(6)"_s);
    box->showPopup();
    QCOMPARE(spokenName(box->view()), u"Group 7");
    box->hidePopup();
}

void TestAccessibility::everyShownControlHasAName()
{
    generateGroups(m_main);
    button(u"KnockOut"_s)->click();
    button(u"Search3"_s)->click(); // the result label shows a caption
    for (const QString &window : { u"frmSplash"_s, u"Form1"_s, u"Form2"_s, u"Form3"_s }) {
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
