// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw/knockoutdraw.h"
#include "tests/replaysource.h"
#include "tests/windowtesting.h"
#include "ui/colourfigure.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/frmsplash.h"
#include "ui/toolkit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <numeric>

using namespace Qt::StringLiterals;

using ui::Form1;

namespace {

// Looks among the window's direct children only, and returns null if none has both the name and
// the type T.
template <typename T = QWidget> T *control(QObject *window, const QString &name)
{
    return window->findChild<T *>(name, Qt::FindDirectChildrenOnly);
}

// The entries of the list alone; the text in the box's edit field is not among them.
QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

} // namespace

// Drives the program's windows by mouse, keys and timer ticks, and checks what they show and which
// of them stay open. Each test, and each data row, gets a program of its own from init(), so no
// test depends on what another one drew, closed or typed.
class TestWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithOnlyTheDrawButton();
    void splashClosesAfterFourSeconds();
    void splashKeys_data();
    void splashKeys();
    void splashClicks_data();
    void splashClicks();

    void drawFillsTheGroups();
    void listsShowWholeEntries();
    void swedensGroupIsRevealedOneByOne();
    void showAllGroupsLeadsToTheSearch();
    void searchNamesTheGroupAndFocusesIt();
    void activationResetsTheSearchFlagAndTheRamp();
    void returnFromAnotherProgramIsNoActivation();
    void knockoutWindowShowsThreeColumns();
    void knockoutColumnsStayInsideTheFigure();

    void closingOrders_data();
    void closingOrders();

    void buttonsTakeEveryPress_data();
    void buttonsTakeEveryPress();

private:
    QPushButton *button(const QString &name) { return control<QPushButton>(m_main, name); }

    // Turns null by itself once the main window is deleted, which closingOrders() relies on.
    QPointer<Form1> m_main;
};

void TestWindows::initTestCase()
{
    hideRaiseWarnings();
}

void TestWindows::init()
{
    startProgram(m_main);
}

void TestWindows::cleanup()
{
    endProgram(m_main);
}

void TestWindows::startsWithOnlyTheDrawButton()
{
    QCOMPARE(m_main->windowTitle(), u"The 62 world cup qualified groups");
    QCOMPARE(m_main->windowIcon().availableSizes(), (QList<QSize> { { 16, 16 }, { 32, 32 } }));
    QVERIFY(button(u"Generate"_s)->isVisible());
    QVERIFY(button(u"Generate"_s)->hasFocus());
    QVERIFY(button(u"Command2"_s)->isHidden());
    QVERIFY(button(u"Search3"_s)->isHidden());
    QVERIFY(m_main->textrSökt->isHidden());
    QVERIFY(button(u"KnockOut"_s)->isVisible());
    QVERIFY(!button(u"KnockOut"_s)->isEnabled());
    for (int i = 0; i < 62; ++i) {
        const auto *box = control<QComboBox>(m_main, u"Combo(%1)"_s.arg(i));
        // The box shows its caption although it has no entries yet. Names count from 0 and groups
        // from 1: Combo(0) shows "Group 1".
        QCOMPARE(box->currentText(), u"Group "_s + QString::number(i + 1));
        QCOMPARE(box->count(), 0);
        QCOMPARE(control<QLabel>(m_main, u"Label(%1)"_s.arg(i))->text(), QString::number(i + 1));
    }
    QVERIFY(openWindow(u"frmSplash"_s));
}

void TestWindows::splashClosesAfterFourSeconds()
{
    // A QPointer, so that the test can tell a deleted splash from one that is merely hidden.
    QPointer<QWidget> splash = openWindow(u"frmSplash"_s);
    QCOMPARE(splash->findChild<QTimer *>(u"Timer1"_s)->interval(), ui::frmSplash::closeAfterMs);
    // The splash gets the focus first; otherwise the main window could be active already, and the
    // last check would prove nothing about closing.
    splash->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(splash));
    tick(splash, u"Timer1"_s);
    QTRY_VERIFY(splash.isNull());
    QVERIFY(QTest::qWaitForWindowActive(m_main));
}

// The keys that close the splash are those that produce a character, and that includes Escape and
// Backspace. Arrows, function keys and a lone Shift produce none.
void TestWindows::splashKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("a letter") << int(Qt::Key_A) << true;
    QTest::newRow("a digit") << int(Qt::Key_7) << true;
    QTest::newRow("space") << int(Qt::Key_Space) << true;
    QTest::newRow("enter") << int(Qt::Key_Return) << true;
    QTest::newRow("escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << true;
    QTest::newRow("an arrow") << int(Qt::Key_Left) << false;
    QTest::newRow("a function key") << int(Qt::Key_F1) << false;
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << false;
}

void TestWindows::splashKeys()
{
    QFETCH(int, key);
    QFETCH(bool, closes);
    QPointer<QWidget> splash = openWindow(u"frmSplash"_s);
    // Whichever control has the focus, the card sees the key.
    QTest::keyClick(splash->findChild<QLabel *>(u"lblVersion"_s), Qt::Key(key));
    // A window deleted with deleteLater() lives on until its deferred delete event is handled.
    // Handling it here settles both outcomes at once, without waiting in the rows where the splash
    // must stay.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(splash.isNull(), closes);
    QVERIFY(m_main->isVisible());
}

void TestWindows::splashClicks_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("closes");
    // Of these targets only the panel itself closes the splash; a click on a picture, a label or
    // the margin leaves it open.
    QTest::newRow("the white panel") << u"Frame1"_s << true;
    QTest::newRow("the world map") << u"imgLogo"_s << false;
    QTest::newRow("the title") << u"lblCompanyProduct"_s << false;
    QTest::newRow("the wrapping caption") << u"Label1"_s << false;
    QTest::newRow("the dark-blue margin") << u"frmSplash"_s << false;
}

void TestWindows::splashClicks()
{
    QFETCH(QString, target);
    QFETCH(bool, closes);
    QPointer<QWidget> splash = openWindow(u"frmSplash"_s);
    // findChild() searches below the splash and would not return the splash itself, so its own
    // name is handled apart.
    QWidget *clicked
        = target == splash->objectName() ? splash.data() : splash->findChild<QWidget *>(target);
    // Through the window, as the mouse clicks: the control on top at that point takes it.
    QTest::mouseClick(
        splash->windowHandle(), Qt::LeftButton, {}, clicked->mapTo(splash, QPoint(3, 3)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(splash.isNull(), closes);
}

void TestWindows::drawFillsTheGroups()
{
    generateGroups(m_main);
    QVERIFY(button(u"Generate"_s)->isHidden());
    QVERIFY(button(u"Command2"_s)->isVisible());
    QVERIFY(button(u"Search3"_s)->isVisible());
    QVERIFY(m_main->textrSökt->isVisible());
    QVERIFY(button(u"KnockOut"_s)->isEnabled());
    for (int i = 0; i < 62; ++i) {
        const auto *box = control<QComboBox>(m_main, u"Combo(%1)"_s.arg(i));
        // The first 21 groups have four teams and the other 41 have three: 21 * 4 + 41 * 3 = 207
        // teams.
        QCOMPARE(box->count(), i < 21 ? 4 : 3);
        QCOMPARE(box->currentText(), u"Group "_s + QString::number(i + 1));
    }
    // lagNr counts from 1: Sweden in group 7 is in Combo(6).
    const QStringList sweden
        = items(control<QComboBox>(m_main, u"Combo(%1)"_s.arg(m_main->lagNr - 1)));
    // The hidden list holds Sweden's group in the order of its box, Sweden first. The reveal in
    // Form2 is checked against this list.
    QVERIFY(m_main->List1->isHidden());
    QCOMPARE(m_main->List1->count(), sweden.size());
    for (int i = 0; i < sweden.size(); ++i)
        QCOMPARE(m_main->List1->item(i)->text(), sweden[i]);
    QCOMPARE(sweden.first(), u"Sweden from North Europe");
}

void TestWindows::listsShowWholeEntries()
{
    generateGroups(m_main);
    for (int i = 0; i < 62; ++i) {
        auto *box = control<QComboBox>(m_main, u"Combo(%1)"_s.arg(i));
        box->showPopup();
        const QAbstractItemView *list = box->view();
        // The popup has its final width only once it is shown, so the measuring waits for that.
        QTRY_VERIFY(list->isVisible());
        for (int item = 0; item < box->count(); ++item) {
            const QModelIndex entry = list->model()->index(item, 0);
            // The viewport is the list without its frame and scroll bar, so this is the room an
            // entry really has.
            QVERIFY2(list->viewport()->width() >= list->sizeHintForIndex(entry).width(),
                qPrintable(box->itemText(item)));
        }
        box->hidePopup();
    }
}

void TestWindows::swedensGroupIsRevealedOneByOne()
{
    generateGroups(m_main);
    QWidget *form2 = openWindow(u"Form2"_s);
    const int members = m_main->List1->count();
    QCOMPARE(form2->windowTitle(), u"Swedens group");
    QCOMPARE(form2->findChild<QTimer *>(u"Timer1"_s)->interval(), ui::Form2::revealMs);
    QCOMPARE(form2->findChild<QTimer *>(u"Timer2"_s)->interval(), ui::Form2::blinkMs);
    QCOMPARE(form2->findChild<QTimer *>(u"Timer3"_s)->interval(), ui::Form2::colourTickMs);
    QVERIFY(control<QPushButton>(form2, u"Command1"_s)->hasFocus());
    auto *groupNumber = control<QLabel>(form2, u"Label2"_s);
    QCOMPARE(groupNumber->text(), u"Group Nr "_s + QString::number(m_main->lagNr));
    QCOMPARE(control<QLabel>(form2, u"Label1"_s)->text(),
        u"The "_s + QString::number(members) + u" members of the Swedish group are:"_s);

    auto *revealed = control<QListWidget>(form2, u"sverigeList"_s);
    // One round per member: the count is checked before the tick that adds the member, so a member
    // that came too early or twice would be noticed.
    for (int shown = 0; shown < members; ++shown) {
        QCOMPARE(revealed->count(), shown);
        // Between two members the number blinks twelve times and a half, ending shown here.
        tick(form2, u"Timer2"_s, 13);
        // Each tick toggles the number. From shown, 13 ticks leave it hidden and the 14th shows it
        // again, so each round starts from the same state.
        QVERIFY(groupNumber->isHidden());
        tick(form2, u"Timer2"_s);
        QVERIFY(groupNumber->isVisible());
        tick(form2, u"Timer1"_s);
        QCOMPARE(revealed->item(shown)->text(), m_main->List1->item(shown)->text());
    }
    tick(form2, u"Timer1"_s); // the tick after the last member ends the show
    QVERIFY(groupNumber->isHidden());
    QVERIFY(!form2->findChild<QTimer *>(u"Timer1"_s)->isActive());
    QVERIFY(!form2->findChild<QTimer *>(u"Timer2"_s)->isActive());
    // The figure's colours go on after the reveal and the blinking have ended.
    QVERIFY(form2->findChild<QTimer *>(u"Timer3"_s)->isActive());
    QCOMPARE(revealed->count(), members);
}

void TestWindows::showAllGroupsLeadsToTheSearch()
{
    generateGroups(m_main);
    QPointer<QWidget> form2 = openWindow(u"Form2"_s);
    // The window is closed after one member, to show that leaving early still leads to the search
    // field and leaves the main window's list complete.
    tick(form2, u"Timer1"_s); // a partial reveal
    QTest::mouseClick(control<QPushButton>(form2, u"Command1"_s), Qt::LeftButton);
    QTRY_VERIFY(form2.isNull());
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    QTRY_VERIFY(m_main->textrSökt->hasFocus());
    QCOMPARE(m_main->List1->count(), m_main->lagNr <= 21 ? 4 : 3);
}

void TestWindows::searchNamesTheGroupAndFocusesIt()
{
    generateGroups(m_main);
    // Sweden's group window opens with the draw and takes the focus. The main window has to be
    // active before its controls can have the focus and take keys.
    ui::showActive(m_main);
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    auto *result = control<QLabel>(m_main, u"Label1"_s);

    m_main->textrSökt->setFocus();
    QTest::keyClicks(m_main->textrSökt, u"sweden"_s);
    QTest::keyClick(m_main->textrSökt, Qt::Key_Return); // Enter does not search
    QCOMPARE(result->text(), QString());
    QTest::mouseClick(button(u"Search3"_s), Qt::LeftButton);
    QCOMPARE(result->text(), u"The search team are in group "_s + QString::number(m_main->lagNr));
    // The focus goes to the box of the group found, one below the group's number.
    QVERIFY(control<QComboBox>(m_main, u"Combo(%1)"_s.arg(m_main->lagNr - 1))->hasFocus());
    QCOMPARE(m_main->foundTeam, 0);

    // The same text goes into the search field and into the first box's edit field. If edit fields
    // were searched too, the answer would be group 1 instead of a miss.
    m_main->textrSökt->setText(u"xyz"_s);
    auto *firstBox = control<QComboBox>(m_main, u"Combo(0)"_s);
    QCOMPARE(firstBox->completer(), nullptr); // typing is not completed to an entry
    firstBox->lineEdit()->setFocus();
    QTest::keyClicks(firstBox->lineEdit(), u"xyz"_s); // a box's edit field is not searched
    QTest::keyClick(firstBox->lineEdit(), Qt::Key_Return);
    // By default an editable combo box adds the typed text to its list on Enter; the four entries
    // show that this one does not.
    QCOMPARE(firstBox->count(), 4);
    QTest::mouseClick(button(u"Search3"_s), Qt::LeftButton);
    QCOMPARE(result->text(), u"Can't found the team!");
    QCOMPARE(QApplication::focusWidget(), button(u"Search3"_s)); // where the click left it
}

void TestWindows::activationResetsTheSearchFlagAndTheRamp()
{
    auto *figure = m_main->findChild<ui::ColourFigure *>();
    QCOMPARE(figure->cycle().colourPhase, u"blue");
    // The blue ramp takes 255 ticks, so 300 ticks end 45 steps into the green one.
    tick(m_main, u"Timer1"_s, 300); // on into the green ramp
    QCOMPARE(figure->cycle().colourPhase, u"green");
    generateGroups(m_main); // Sweden's group window takes over
    // Set by hand to a value other than 0, so that the reset by the activation can be seen.
    m_main->foundTeam = -1;

    QTest::mouseClick(control<QPushButton>(openWindow(u"Form2"_s), u"Command1"_s), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    QCOMPARE(m_main->foundTeam, 0);
    QCOMPARE(figure->cycle().colourPhase, u"blue");
    QCOMPARE(figure->cycle().fadeLevel, 256);
    // Activation puts the phase back to blue and the fade to 256 but leaves the step where it was,
    // at 45.
    QCOMPARE(figure->cycle().rampStep, 300 - 255);
}

void TestWindows::returnFromAnotherProgramIsNoActivation()
{
    auto *figure = m_main->findChild<ui::ColourFigure *>();
    tick(m_main, u"Timer1"_s, 10);
    m_main->foundTeam = -1;
    // A plain widget that is none of the program's own windows. Coming back from it must leave the
    // search flag and the ramp alone.
    QWidget elsewhere; // stands for another program's window
    ui::showActive(&elsewhere);
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    ui::showActive(m_main);
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    QCOMPARE(m_main->foundTeam, -1);
    // Ten ticks took the fade from 256 to 246. An activation would have put it back to 256, and
    // the flag to 0.
    QCOMPARE(figure->cycle().fadeLevel, 256 - 10);
}

void TestWindows::knockoutWindowShowsThreeColumns()
{
    generateGroups(m_main);
    QTest::mouseClick(button(u"KnockOut"_s), Qt::LeftButton);
    QPointer<QWidget> form3 = openWindow(u"Form3"_s);
    QVERIFY(form3);
    // The button is disabled by its first use, and the end of the test checks that closing the
    // pairings does not enable it again.
    QVERIFY(!button(u"KnockOut"_s)->isEnabled());
    QCOMPARE(form3->windowTitle(), u"Knockout matches ");
    QCOMPARE(control<QLabel>(form3, u"Label4"_s)->text(), u"Possible knockout matches ");
    QVERIFY(QTest::qWaitForWindowActive(form3));
    QVERIFY(control<QPushButton>(form3, u"Command1"_s)->hasFocus());
    QStringList pairs;
    // Column lengths: 11 + 10 + 10 = 31 pairs, one for every two of the 62 groups.
    for (auto [name, count] :
        { std::pair(u"Label1"_s, 11), std::pair(u"Label2"_s, 10), std::pair(u"Label3"_s, 10) }) {
        const QStringList lines = control<QLabel>(form3, name)->text().split(u'\n');
        QCOMPARE(lines.size(), count);
        pairs += lines;
    }
    for (const QString &pair : pairs)
        QCOMPARE(pair.split(u" - "_s).size(), 2);
    // A set drops duplicates, so 31 remain only if no pair is listed twice.
    QCOMPARE(QSet<QString>(pairs.begin(), pairs.end()).size(), 31);

    QTest::mouseClick(control<QPushButton>(form3, u"Command1"_s), Qt::LeftButton);
    QTRY_VERIFY(form3.isNull());
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    QVERIFY(!button(u"KnockOut"_s)->isEnabled());
}

void TestWindows::knockoutColumnsStayInsideTheFigure()
{
    // The widest pairs a draw can make: the two widest names of each pot paired with each other,
    // one pair in the right column, beside the figure's band, and one in the middle column,
    // beside the right one. Every column must stay readable, off the band and apart.
    draw::KnockoutList top, next;
    draw::fillKnockoutPots(top, next);
    const QFontMetrics metrics(ui::designFont(u"MS Sans Serif"_s, 8.25, true));
    // The random values to replay: those for the first pot, then those for the second, in the
    // order they will be taken.
    QList<float> values;
    QStringList widest; // of each pot
    for (const draw::KnockoutList *pot : { &top, &next }) {
        // The order in which the pot's names are to be drawn, by their numbers from 1. It starts
        // as 1, 2, 3 and so on, and the swaps below change it.
        QList<int> ranks(draw::knockoutPairs);
        std::iota(ranks.begin(), ranks.end(), 1);
        QList<int> byWidth = ranks;
        // Stable, so names of equal width keep the pot's order and the choice of the two widest
        // does not vary between standard libraries.
        std::stable_sort(byWidth.begin(), byWidth.end(), [&](int a, int b) {
            return metrics.horizontalAdvance((*pot)(a)) > metrics.horizontalAdvance((*pot)(b));
        });
        widest.append((*pot)(byWidth[0]));
        // The columns hold 11, 10 and 10 pairs, so draw 22 is the first line of the right column
        // and draw 12 the first of the middle one. The second swap looks its name up afresh,
        // because the first may have moved it, and it cannot disturb draw 22, which holds the
        // other name.
        std::swap(ranks[22 - 1], ranks[ranks.indexOf(byWidth[0])]);
        std::swap(ranks[12 - 1], ranks[ranks.indexOf(byWidth[1])]);
        // Spreads the ranks evenly from 0 to 1: with 31 pairs, rank 1 gives 0, rank 22 gives 21 /
        // 30 = 0.7 and rank 31 gives 1.
        for (const int rank : std::as_const(ranks))
            values.append(float(rank - 1) / float(draw::knockoutPairs - 1));
    }
    ReplaySource source(values);
    // Built here instead of by the main window's button, so that the draw takes its values from
    // the prepared source.
    ui::Form3 form3(*m_main, source, testClock());
    QCOMPARE(source.taken(), 2 * draw::knockoutPairs); // each rank came up free, as laid out
    // Proves that the widest pair did land on the first line of the right column; without this the
    // measurements below could pass on narrow names.
    QVERIFY(control<QLabel>(&form3, u"Label3"_s)->text().startsWith(widest.join(u" - "_s)));

    const QRect interior = form3.findChild<ui::ColourFigure *>()->interior();
    QRect left;
    for (const QString &name : { u"Label1"_s, u"Label2"_s, u"Label3"_s }) {
        const QRect column = control(&form3, name)->geometry();
        QVERIFY(interior.contains(column));
        // A null QRect has its right edge at -1, so the first column passes from x = 0 on. Later
        // columns must start beyond the last pixel of the one before.
        QVERIFY(column.left() > left.right());
        left = column;
    }
}

// Each row is a short script. A step is a word that closingOrders() knows, or "close " and the
// name of a window.
void TestWindows::closingOrders_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("main closed while the splash is up") << QStringList { u"close Form1"_s };
    QTest::newRow("main closed during the reveal")
        << QStringList { u"generate"_s, u"close Form1"_s };
    QTest::newRow("main closed with the knockout window open")
        << QStringList { u"generate"_s, u"knockout"_s, u"close Form1"_s };
    QTest::newRow("Exit with both windows open")
        << QStringList { u"generate"_s, u"knockout"_s, u"exit"_s };
    QTest::newRow("Sweden's group closed by its title bar, then Exit")
        << QStringList { u"generate"_s, u"close Form2"_s, u"search"_s, u"exit"_s };
    QTest::newRow("knockout closed by its title bar, then main")
        << QStringList { u"generate"_s, u"knockout"_s, u"close Form3"_s, u"close Form1"_s };
}

void TestWindows::closingOrders()
{
    QFETCH(QStringList, steps);
    // A step that is none of the known words is a close: mid(6) cuts off "close ", so "close
    // Form2" closes Form2. A misspelt step would end up there too.
    for (const QString &step : steps) {
        if (step == u"generate")
            generateGroups(m_main);
        else if (step == u"knockout")
            button(u"KnockOut"_s)->click();
        else if (step == u"search")
            button(u"Search3"_s)->click();
        else if (step == u"exit")
            button(u"Command2"_s)->click();
        else
            QVERIFY(openWindow(step.mid(6))->close());
        // Deletes what the step has closed before the next step runs, as returning to the event
        // loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Whatever the order, the main window must be deleted and no other window left behind.
    // topLevelWidgets() lists hidden windows too, so one that was merely hidden fails the row.
    QVERIFY(m_main.isNull());
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestWindows::buttonsTakeEveryPress_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("window");
    const QStringList drawn { u"generate"_s };
    QTest::newRow("main window before the draw") << QStringList() << u"Form1"_s;
    QTest::newRow("main window after the draw") << drawn << u"Form1"_s;
    QTest::newRow("Sweden's group, its number shown") << drawn << u"Form2"_s;
    // A single tick of the blink timer hides the number, which gives the second state in which the
    // buttons must work.
    QTest::newRow("Sweden's group, its number hidden")
        << drawn + QStringList { u"blink"_s } << u"Form2"_s;
    QTest::newRow("knockout pairings") << drawn + QStringList { u"knockout"_s } << u"Form3"_s;
}

void TestWindows::buttonsTakeEveryPress()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, window);
    for (const QString &step : steps) {
        if (step == u"generate")
            generateGroups(m_main);
        else if (step == u"blink")
            tick(openWindow(u"Form2"_s), u"Timer2"_s);
        else if (step == u"knockout")
            button(u"KnockOut"_s)->click();
    }
    QWidget *shown = openWindow(window);
    QVERIFY(shown);
    // The label is looked up in any window but used for Form2 alone: Form3 has a Label2 of its own
    // that does not blink, and in a window without one the pointer is null.
    if (auto *groupNumber = control(shown, u"Label2"_s); window == u"Form2")
        QCOMPARE(groupNumber->isVisible(), !steps.contains(u"blink"_s));

    // Pressed through the window, as the mouse does, so that whatever lies on top takes the press.
    int pressed = 0;
    for (QPushButton *target : shown->findChildren<QPushButton *>()) {
        // A hidden or disabled button cannot take a press; Search3 before the draw is one.
        if (!target->isVisible() || !target->isEnabled())
            continue;
        const QRect r = target->rect();
        // The corners of a QRect are its outermost pixels, still inside the button, so even a
        // label that overlaps an edge slightly is noticed.
        for (QPoint point :
            { r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center() }) {
            const QPoint inWindow = target->mapTo(shown, point);
            QTest::mousePress(shown->windowHandle(), Qt::LeftButton, {}, inWindow);
            // The button is down only if the press reached it and not a control lying over it. The
            // message names the button and the point within it.
            QVERIFY2(target->isDown(),
                qPrintable(target->objectName() + u" at "_s + QString::number(point.x()) + u','
                    + QString::number(point.y())));
            // Let go off the button, so that the press does not click it.
            QTest::mouseRelease(shown->windowHandle(), Qt::LeftButton, {}, QPoint(0, 0));
            QVERIFY(!target->isDown());
        }
        ++pressed;
    }
    // Without this, a window whose buttons were all skipped would pass with nothing tested.
    QVERIFY(pressed > 0);
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
