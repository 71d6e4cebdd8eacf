// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs beside a second monitor, a Raspberry Pi's display of 800 x 480, on the left of a primary of
// 1920 x 1080: a window that lies on the small monitor when the monitors change is fitted to it,
// drawn at the scale it fits, whole on it, and keeps what it shows and the focus; back on the
// primary, every control is where it was, to the pixel.

#include "tests/windowtesting.h"
#include "ui/form1.h"
#include "ui/programwindow.h"
#include "ui/screenfit.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Where every control a window shows lies, and its font's size.
QList<std::pair<QRect, qreal>> layout(const QWidget *window)
{
    QList<std::pair<QRect, qreal>> places;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (control->isVisibleTo(window))
            places.append({ QRect(control->mapTo(window, QPoint(0, 0)), control->size()),
                control->font().pointSizeF() });
    }
    return places;
}

// Moves a window onto a monitor, as a window manager's user would, and fits it there, as any
// change of the monitors does.
void fitOn(QWidget *window, const QScreen *screen)
{
    window->move(screen->geometry().topLeft() + QPoint(100, 100));
    QTRY_COMPARE(window->screen(), screen);
    window->findChild<ui::ScreenFit *>()->fit();
}

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowsFollowTheirMonitor_data();
    void windowsFollowTheirMonitor();

private:
    QPointer<ui::Form1> m_main;
    QScreen *m_pi = nullptr;
};

void TestScreens::initTestCase()
{
    hideRaiseWarnings();
    QCOMPARE(QGuiApplication::screens().size(), 2);
    m_pi = QGuiApplication::screens().constLast();
    QVERIFY(m_pi != QGuiApplication::primaryScreen());
    QCOMPARE(m_pi->size(), QSize(800, 480));
}

void TestScreens::init()
{
    startProgram(m_main);
    generateGroups(m_main);
    tick(openWindow(u"Form2"_s), u"Timer1"_s, 2);
    m_main->textrSökt->setText(u"sweden"_s);
    m_main->findChild<QPushButton *>(u"Search3"_s)->click();
}

void TestScreens::cleanup()
{
    endProgram(m_main);
}

void TestScreens::windowsFollowTheirMonitor_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");
    QTest::newRow("the main window") << u"Form1"_s << u"Combo(61)"_s;
    QTest::newRow("Sweden's group") << u"Form2"_s << u"Command1"_s;
}

void TestScreens::windowsFollowTheirMonitor()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QWidget *shown = openWindow(window);
    QVERIFY(shown);
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    auto *focused = shown->findChild<QWidget *>(focus);
    focused->setFocus();
    const QSize size = shown->size();
    const auto designed = layout(shown);
    const auto *members = openWindow(u"Form2"_s)->findChild<QListWidget *>(u"sverigeList"_s);
    const QString result = m_main->findChild<QLabel *>(u"Label1"_s)->text();
    const auto *group1 = m_main->findChild<QComboBox *>(u"Combo(0)"_s);
    const QString drawn = group1->itemText(0);

    fitOn(shown, m_pi);
    const qreal scale = ui::fitScale(m_pi->availableGeometry().size());
    QCOMPARE(ui::windowScale(shown), scale);
    QCOMPARE(shown->size(), (QSizeF(size) * scale).toSize());
    QVERIFY(ui::roomOnScreen(shown, m_pi).contains(shown->geometry()));
    QVERIFY(focused->hasFocus());
    QCOMPARE(m_main->findChild<QLabel *>(u"Label1"_s)->text(), result);
    QCOMPARE(group1->itemText(0), drawn);
    QCOMPARE(members->count(), 2);

    fitOn(shown, QGuiApplication::primaryScreen());
    QCOMPARE(ui::windowScale(shown), 1.0);
    QCOMPARE(shown->size(), size);
    QCOMPARE(layout(shown), designed);
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
