// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window tests share: starting and ending the program with its timers held and its clock
// standing still, finding its open windows and ticking their timers, so that only a test's own
// ticks and moves of the clock move a window on.

#include "draw/uniformsource.h"
#include "tests/manualclock.h"
#include "tests/timerhold.h"
#include "ui/form1.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

// The draws of the window tests: seeded, so that a run of the same tests meets the same teams.
inline draw::SeededSource &testSource()
{
    static draw::SeededSource source(2007);
    return source;
}

// The clock of the window tests, which moves only when a test moves it.
inline ManualClock &testClock()
{
    static ManualClock clock;
    return clock;
}

// Starts the program as it starts for a user, the main window shown and the title card over it,
// with its timers held and its time kept by testClock(); its draws come from source.
inline void startProgram(QPointer<ui::Form1> &main, draw::UniformSource &source = testSource())
{
    static const bool held = [] {
        qApp->installEventFilter(new TimerHold(qApp));
        return true;
    }();
    Q_UNUSED(held);
    main = new ui::Form1(source, testClock());
    ui::showActive(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
}

// Ends the program with its main window, which takes every other window with it.
inline void endProgram(QPointer<ui::Form1> &main)
{
    delete main;
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Bringing a window to the front, or a drop-down list taking the keyboard, means nothing on Qt's
// offscreen platform, which warns each time; every other message goes on to the test log.
inline void hideRaiseWarnings()
{
    static const QtMessageHandler testLog = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(u"does not support raise()")
                && !message.contains(u"does not support grabbing the keyboard"))
                testLog(type, context, message);
        });
}

// The visible window of the given kind (its object name), or null.
inline QWidget *openWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

// Clicks "Generate the groups" and waits for Sweden's group window to take over.
inline void generateGroups(ui::Form1 *main)
{
    using namespace Qt::StringLiterals;
    QTest::mouseClick(main->findChild<QWidget *>(u"Generate"_s), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(openWindow(u"Form2"_s)));
}

// One tick of a window's timer, as its interval elapsing would give.
inline void tick(QObject *window, const QString &timerName, int times = 1)
{
    auto *timer = window->findChild<QTimer *>(timerName);
    QVERIFY(timer && timer->isActive());
    for (int i = 0; i < times; ++i)
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

// The scroll bar of a window that runs the given way, if the window shows one.
inline QScrollBar *scrollBar(const QWidget *window, Qt::Orientation orientation)
{
    for (QScrollBar *bar : window->findChildren<QScrollBar *>(Qt::FindDirectChildrenOnly)) {
        if (bar->orientation() == orientation && bar->isVisible())
            return bar;
    }
    return nullptr;
}

// The part of a window's client area that shows its design, less the scroll bars.
inline QRect view(const QWidget *window)
{
    QRect area = window->rect();
    if (const QScrollBar *down = scrollBar(window, Qt::Vertical))
        area.setRight(down->x() - 1);
    if (const QScrollBar *across = scrollBar(window, Qt::Horizontal))
        area.setBottom(across->y() - 1);
    return area;
}
