#pragma once

// What the window tests share: finding the program's open windows and holding or ticking their
// timers, so that only a test's own ticks move a window on.

#include "form1.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>

// Starts the program as it starts for a user: the main window shown, the title card over it.
inline void startProgram(QPointer<ui::Form1> &main)
{
    main = new ui::Form1;
    ui::showActive(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
}

// Ends the program with its main window, which takes every other window with it.
inline void endProgram(QPointer<ui::Form1> &main)
{
    delete main;
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Bringing a window to the front means nothing on Qt's offscreen platform, which warns each time
// a window is raised; every other message goes on to the test log.
inline void hideRaiseWarnings()
{
    static const QtMessageHandler testLog = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.contains(u"does not support raise()"))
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

// Holds off the window's running timers; they stay running, and tick() still moves them.
inline void freezeTimers(QObject *window)
{
    for (QTimer *timer : window->findChildren<QTimer *>()) {
        if (timer->isActive())
            timer->start(std::chrono::hours(1));
    }
}

// One tick of a window's timer, as its interval elapsing would give.
inline void tick(QObject *window, const QString &timerName, int times = 1)
{
    auto *timer = window->findChild<QTimer *>(timerName);
    QVERIFY(timer && timer->isActive());
    for (int i = 0; i < times; ++i)
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}
