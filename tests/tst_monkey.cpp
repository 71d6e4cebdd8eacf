// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A user who never reads the screen: thousands of seeded random clicks, keys, typed text, closed
// windows and timer ticks over many runs of the program, checking after every step what must
// always hold. MONKEY_SEED picks the walk and the draws it meets, MONKEY_STEPS sets its length,
// MONKEY_TRACE=1 prints every step: the same seed replays the same run, teams included.

#include "draw/catalogue.h"
#include "draw/uniformsource.h"
#include "tests/manualclock.h"
#include "ui/form1.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

using namespace Qt::StringLiterals;

using ui::Form1;

namespace {

const QStringList windowKinds = { u"Form1"_s, u"Form2"_s, u"Form3"_s, u"frmSplash"_s };

// What a user may type: Latin-1, other scripts, a character beyond the BMP, a group's own name.
const QStringList texts = { u"Sweden"_s, u"swe"_s, u"from"_s, u"Côte d'Ivoire"_s, u"ÅÄÖ åäö"_s,
    u"Ελλάδα"_s, u"日本"_s, u"\U0001F3C6"_s, u" "_s, u"xyz"_s, u"Group 7"_s };

const Qt::Key keys[] = { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace,
    Qt::Key_Delete, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Up, Qt::Key_Down,
    Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown };

constexpr std::chrono::hours held(1);

QStringList s_warnings; // what the program warned about during the step under way
// The step under way, for a sanitizer's report: plain characters, which no exit handler frees
// before a report at exit reads them.
char s_step[256];
const bool s_trace = qEnvironmentVariableIntValue("MONKEY_TRACE");

// The program's open windows, in an order that does not depend on where they sit in memory.
QList<QWidget *> openWindows()
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            windows.append(window);
    }
    std::sort(windows.begin(), windows.end(),
        [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
    return windows;
}

// The timers a window's behaviour runs on; Qt's own widgets name none of theirs.
QList<QTimer *> programTimers(const QWidget *window)
{
    QList<QTimer *> timers = window->findChildren<QTimer *>();
    timers.removeIf([](const QTimer *timer) { return timer->objectName().isEmpty(); });
    return timers;
}

QString nameOf(const QWidget *widget)
{
    const QString name = widget->objectName().isEmpty()
        ? QString::fromLatin1(widget->metaObject()->className())
        : widget->objectName();
    return widget->isWindow() ? name : nameOf(widget->parentWidget()) + u'/' + name;
}

// Types text as a keyboard would, a key to a character; QTest::keyClicks knows only Latin-1.
void type(QWidget *widget, const QString &text)
{
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(QChar::toUpper(character)),
            QString::fromUcs4(&character, 1), Qt::NoModifier);
}

// Makes the window the active one, as a user's click into it would.
void activate(QWidget *window)
{
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QCoreApplication::processEvents();
    }
}

// What a user sees of the program: every open window's visible texts, boxes and lists.
QString screenContents()
{
    QStringList contents;
    for (QWidget *window : openWindows()) {
        contents.append(window->objectName());
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->isVisible())
                contents.append(label->text());
        }
        for (const QLineEdit *field : window->findChildren<QLineEdit *>())
            contents.append(field->text());
        for (const QComboBox *box : window->findChildren<QComboBox *>()) {
            for (int item = 0; item < box->count(); ++item)
                contents.append(box->itemText(item));
        }
        for (const QListWidget *list : window->findChildren<QListWidget *>()) {
            for (int item = 0; item < list->count(); ++item)
                contents.append(list->item(item)->text());
        }
    }
    return contents.join(u'|');
}

// Where the keys go: the focus, if the window holds it, or else the window itself.
QWidget *keyTarget(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void typicalRun();
    void randomUser();
    void sameSeedReplaysTheRun();

private:
    bool step(const QString &action, const std::function<void()> &perform);
    bool startProgram(const QString &context = {})
    {
        return step(context + u"start the program"_s,
            [this] { ui::showActive(m_main = new Form1(m_source, m_clock)); });
    }
    void walk(int seed, int steps, const std::function<void()> &watch);
    bool randomStep(QRandomGenerator &rng, const QString &context);
    void settle();
    QString brokenRule() const;
    template <typename T = QWidget> T *mainControl(const QString &name) const
    {
        return m_main->findChild<T *>(name);
    }

    QPointer<Form1> m_main;
    draw::SeededSource m_source { 1 }; // the draws of every run of the program in a walk
    ManualClock m_clock; // which stands still: only the ticks of a step move a window on
    QByteArray m_failure;
};

void TestMonkey::initTestCase()
{
    // Bringing a window to the front means nothing without a screen, and the platform says so;
    // any other warning is a finding.
    static const QtMessageHandler testLog = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &at, const QString &text) {
        if (text.contains(u"does not support raise()"))
            return;
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_warnings.append(text);
        testLog(type, at, text);
    });
#ifdef __SANITIZE_ADDRESS__
    // An ASan report ends the process before any failure is logged: name the step there. (UBSan
    // has a runtime of its own under g++ and does not call back; MONKEY_TRACE=1 shows its step.)
    __sanitizer_set_death_callback([] { std::fprintf(stderr, "During %s\n", s_step); });
#endif
}

void TestMonkey::cleanup()
{
    delete m_main; // and with it every window it opened
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Performs an action, lets the program answer it and checks what must always hold; when a rule
// breaks, m_failure names the rule and the action.
bool TestMonkey::step(const QString &action, const std::function<void()> &perform)
{
    qstrncpy(s_step, action.toUtf8().constData(), sizeof s_step);
    if (s_trace)
        qInfo("%s", s_step);
    perform();
    settle();
    const QString broken = brokenRule();
    s_warnings.clear();
    m_failure = (action + u": "_s + broken).toUtf8();
    return broken.isEmpty();
}

// Lets the program answer as its event loop would, its timers held so that only ticks move them.
void TestMonkey::settle()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (QTimer *timer : programTimers(window)) {
            if (timer->isActive() && timer->intervalAsDuration() != held)
                timer->start(held);
        }
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString TestMonkey::brokenRule() const
{
    if (!s_warnings.isEmpty())
        return u"the program warned: "_s + s_warnings.join(u" | "_s);
    QStringList open;
    for (const QWidget *window : openWindows()) {
        if (!windowKinds.contains(window->objectName()))
            return u"a window that is none of the program's: "_s + nameOf(window);
        if (open.contains(window->objectName()))
            return u"two windows "_s + window->objectName();
        open.append(window->objectName());
    }
    if (!m_main) // the program has ended, and every window must have gone with it
        return QApplication::topLevelWidgets().isEmpty() ? QString() : u"a window outlived it"_s;
    if (!m_main->isVisible())
        return u"the main window is closed but still there"_s;
    const bool drawn = mainControl(u"Generate"_s)->isHidden();
    if (drawn == mainControl(u"Command2"_s)->isHidden())
        return u"\"Generate the groups\" and \"Exit\" are both shown or both hidden"_s;
    if (drawn != (m_main->List1 != nullptr))
        return drawn ? u"no hidden list after the draw"_s : u"a hidden list before the draw"_s;
    const int listed = drawn ? m_main->List1->count() : 0;
    if (listed != 0 && listed != 3 && listed != 4)
        return u"the hidden list holds %1 entries"_s.arg(listed);
    // The boxes hold their groups, and nothing typed into them.
    const QList<QComboBox *> boxes = m_main->findChildren<QComboBox *>();
    for (int i = 0; i < boxes.size(); ++i) {
        const int members = drawn ? (i < draw::fourTeamGroups ? 4 : 3) : 0;
        if (boxes[i]->count() != members)
            return u"%1 holds %2 entries"_s.arg(boxes[i]->objectName()).arg(boxes[i]->count());
    }
    return {};
}

// One random action on a random open window: a click into it, a key, text typed into one of its
// fields, its timers ticking, or its closing by the title bar.
bool TestMonkey::randomStep(QRandomGenerator &rng, const QString &context)
{
    const QList<QWidget *> windows = openWindows();
    QWidget *window = windows[rng.bounded(windows.size())];
    const int kind = rng.bounded(100);
    if (kind < 45) {
        // Mostly a click at a random point; one time in four on one of the window's few buttons.
        QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
        buttons.removeIf([](const QWidget *button) { return !button->isVisible(); });
        const QPoint point(rng.bounded(window->width()), rng.bounded(window->height()));
        QWidget *target = kind < 11 && !buttons.isEmpty() ? buttons[rng.bounded(buttons.size())]
                                                          : window->childAt(point);
        if (!target)
            target = window;
        QPoint at = target->mapFrom(window, point);
        // A box's arrow would open its list, which would outlive the step: the click goes to the
        // box's edit field instead.
        if (auto *box = qobject_cast<QComboBox *>(target))
            target = box->lineEdit();
        if (!target->rect().contains(at))
            at = target->rect().center();
        const QString action = u"click %1 at %2,%3"_s.arg(nameOf(target)).arg(at.x()).arg(at.y());
        return step(context + action, [=] {
            activate(window);
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
        });
    }
    if (kind < 55) {
        const Qt::Key key = keys[rng.bounded(int(std::size(keys)))];
        const QString action = u"key %1 in %2"_s.arg(QKeySequence(key).toString(), nameOf(window));
        return step(context + action, [=] {
            activate(window);
            QTest::keyClick(keyTarget(window), key);
        });
    }
    if (kind < 70) {
        // Half of the typing goes to the search box, the other half to a group box.
        QWidget *field = rng.bounded(2)
            ? window->findChild<QWidget *>(u"textrSökt"_s)
            : window->findChild<QWidget *>(u"Combo(%1)"_s.arg(rng.bounded(draw::groupCount)));
        const QString text = texts[rng.bounded(texts.size())];
        if (!field || !field->isVisible())
            field = nullptr; // the text goes wherever the focus is
        const QString into = field ? nameOf(field) : u"the focus of "_s + nameOf(window);
        return step(context + u"type \"%1\" into %2"_s.arg(text, into), [=] {
            activate(window);
            if (field)
                field->setFocus(Qt::MouseFocusReason);
            type(keyTarget(window), text);
        });
    }
    if (kind < 99) {
        const QList<QTimer *> timers = programTimers(window);
        const QPointer<QTimer> timer = timers[rng.bounded(timers.size())];
        const int ticks = 1 << rng.bounded(9); // up to 256, a whole colour ramp
        const QString action
            = u"%1 ticks of %2/%3"_s.arg(ticks).arg(nameOf(window), timer->objectName());
        return step(context + action, [=] {
            for (int i = 0; i < ticks && timer && timer->isActive() && window->isVisible(); ++i)
                QMetaObject::invokeMethod(timer, "timeout");
        });
    }
    return step(context + u"close "_s + nameOf(window), [=] { window->close(); });
}

void TestMonkey::typicalRun()
{
    QVERIFY2(startProgram(), m_failure);
    QWidget *splash = openWindows().constLast();
    QCOMPARE(splash->objectName(), u"frmSplash");
    QTimer *fourSeconds = programTimers(splash).constFirst();
    QVERIFY2(step(u"the splash's four seconds pass"_s,
                 [=] { QMetaObject::invokeMethod(fourSeconds, "timeout"); }),
        m_failure);
    QCOMPARE(openWindows(), QList<QWidget *> { m_main });

    QVERIFY2(step(u"click \"Generate the groups\""_s,
                 [this] { QTest::mouseClick(mainControl(u"Generate"_s), Qt::LeftButton); }),
        m_failure);
    QWidget *swedensGroup = openWindows().constLast();
    QCOMPARE(swedensGroup->objectName(), u"Form2");
    auto *revealed = swedensGroup->findChild<QListWidget *>(u"sverigeList"_s);
    auto *revealTimer = swedensGroup->findChild<QTimer *>(u"Timer1"_s);
    while (revealTimer->isActive()) {
        QVERIFY2(step(u"the next member of Sweden's group is due"_s,
                     [=] { QMetaObject::invokeMethod(revealTimer, "timeout"); }),
            m_failure);
        QVERIFY(revealed->count() <= m_main->List1->count());
    }
    QCOMPARE(revealed->count(), m_main->List1->count());

    QWidget *showAll = swedensGroup->findChild<QWidget *>(u"Command1"_s);
    QVERIFY2(
        step(u"click \"Show all groups\""_s, [=] { QTest::mouseClick(showAll, Qt::LeftButton); }),
        m_failure);
    QCOMPARE(openWindows(), QList<QWidget *> { m_main });
    QVERIFY(m_main->textrSökt->hasFocus());

    QVERIFY2(step(u"search for sweden"_s,
                 [this] {
                     type(m_main->textrSökt, u"sweden"_s);
                     QTest::mouseClick(mainControl(u"Search3"_s), Qt::LeftButton);
                 }),
        m_failure);
    QCOMPARE(mainControl<QLabel>(u"Label1"_s)->text(),
        u"The search team are in group "_s + QString::number(m_main->lagNr));

    QVERIFY2(step(u"click \"Knockout matches\""_s,
                 [this] { QTest::mouseClick(mainControl(u"KnockOut"_s), Qt::LeftButton); }),
        m_failure);
    QWidget *knockout = openWindows().constLast();
    QCOMPARE(knockout->objectName(), u"Form3");
    QWidget *closeWindow = knockout->findChild<QWidget *>(u"Command1"_s);
    QVERIFY2(
        step(u"click \"Close window\""_s, [=] { QTest::mouseClick(closeWindow, Qt::LeftButton); }),
        m_failure);
    QCOMPARE(openWindows(), QList<QWidget *> { m_main });

    QVERIFY2(step(u"click \"Exit\""_s,
                 [this] { QTest::mouseClick(mainControl(u"Command2"_s), Qt::LeftButton); }),
        m_failure);
    QVERIFY(!m_main);
}

void TestMonkey::randomUser()
{
    const auto setting = [](const char *name, int fallback) {
        return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
    };
    const int seed = setting("MONKEY_SEED", 1);
    const int steps = setting("MONKEY_STEPS", 4000);
    qInfo("MONKEY_SEED=%d MONKEY_STEPS=%d", seed, steps);
    QSet<QString> seen;
    walk(seed, steps, [&seen] {
        for (const QWidget *window : openWindows())
            seen.insert(window->objectName());
    });
    QCOMPARE(seen, QSet<QString>(windowKinds.begin(), windowKinds.end()));
}

void TestMonkey::sameSeedReplaysTheRun()
{
    QStringList firstRun, secondRun;
    for (QStringList *run : { &firstRun, &secondRun }) {
        walk(7, 600, [run] { run->append(screenContents()); });
        delete m_main;
    }
    QVERIFY2(firstRun.filter(u"Sweden from North Europe"_s).size() > 0, "the walk drew no groups");
    QCOMPARE(secondRun, firstRun);
}

// Takes the steps of the walk the seed gives, starting the program again whenever it has ended;
// its draws come from the seed too. watch looks at the program after every step.
void TestMonkey::walk(int seed, int steps, const std::function<void()> &watch)
{
    QRandomGenerator rng(seed);
    m_source = draw::SeededSource(quint32(seed));
    int runs = 0;
    for (int i = 1; i <= steps; ++i) {
        const QString context = u"MONKEY_SEED=%1 step %2: "_s.arg(seed).arg(i);
        if (!m_main) { // the program has ended: the user starts it again
            ++runs;
            QVERIFY2(startProgram(context), m_failure);
        } else {
            QVERIFY2(randomStep(rng, context), m_failure);
        }
        watch();
    }
    qInfo("%d runs of the program", runs);
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
