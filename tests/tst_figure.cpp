// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/windowtesting.h"
#include "ui/accessibility.h"
#include "ui/colourfigure.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form3.h"

#include <QBackingStore>
#include <QBitmap>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

using ui::ColourFigure;
using ui::Form1;

namespace {

// Collects what every paint event of one window and of the controls in it covers, in the
// window's coordinates.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }

    const QRegion &painted() const { return m_painted; }
    int events() const { return m_events; }
    // The controls among the painted, by name, and their places in the window.
    const QStringList &controls() const { return m_controls; }
    const QList<QRect> &controlPlaces() const { return m_controlPlaces; }
    void clear()
    {
        m_painted = QRegion();
        m_events = 0;
        m_controls.clear();
        m_controlPlaces.clear();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->window() == m_window) {
                const QPoint place = widget->mapTo(m_window, QPoint(0, 0));
                m_painted += static_cast<QPaintEvent *>(event)->region().translated(place);
                ++m_events;
                if (widget != m_window) {
                    m_controls.append(widget->objectName());
                    m_controlPlaces.append(QRect(place, widget->size()));
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    QRegion m_painted;
    int m_events = 0;
    QStringList m_controls;
    QList<QRect> m_controlPlaces;
};

// Lets every repaint already asked for reach the windows.
void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QImage toRgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The window's pixels where two pictures of it differ, rounded outwards from the device's.
QRegion differingPixels(QImage a, const QImage &b)
{
    QPainter painter(&a);
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.drawImage(0, 0, b);
    painter.end();
    const QRegion onDevice(
        QBitmap::fromImage(a.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskInColor)));
    const qreal ratio = a.devicePixelRatio();
    QRegion inWindow;
    for (const QRect &rect : onDevice)
        inWindow
            += QRectF(QPointF(rect.topLeft()) / ratio, QSizeF(rect.size()) / ratio).toAlignedRect();
    return inWindow;
}

qint64 area(const QRegion &region)
{
    qint64 pixels = 0;
    for (const QRect &rect : region)
        pixels += qint64(rect.width()) * rect.height();
    return pixels;
}

} // namespace

class TestFigure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void tickPaintsOnlyTheOutline_data();
    void tickPaintsOnlyTheOutline();
    void regionIsANarrowBandHoldingTheOutline_data();
    void regionIsANarrowBandHoldingTheOutline();
    void paintsThePixelsOfTheOutlineStroked_data();
    void paintsThePixelsOfTheOutlineStroked();
    void blinkRepaintsOnlyTheGroupNumber();

private:
    void windowsData();
    QWidget *openFetchedWindow();

    QPointer<Form1> m_main;
};

void TestFigure::initTestCase()
{
    hideRaiseWarnings();
}

void TestFigure::init()
{
    startProgram(m_main);
}

void TestFigure::cleanup()
{
    endProgram(m_main);
}

void TestFigure::windowsData()
{
    QTest::addColumn<QStringList>("clicks"); // the main window's buttons that open the window
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("timer");
    QTest::addColumn<int>("interval");
    QTest::newRow("main window") << QStringList() << u"Form1"_s << u"Timer1"_s
                                 << Form1::colourTickMs;
    QTest::newRow("Sweden's group")
        << QStringList { u"Generate"_s } << u"Form2"_s << u"Timer3"_s << ui::Form2::colourTickMs;
    QTest::newRow("knockout pairings") << QStringList { u"Generate"_s, u"KnockOut"_s } << u"Form3"_s
                                       << u"Timer3"_s << ui::Form3::colourTickMs;
}

QWidget *TestFigure::openFetchedWindow()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, window);
    for (const QString &name : clicks)
        m_main->findChild<QPushButton *>(name)->click();
    QWidget *opened = openWindow(window);
    if (opened && !QTest::qWaitForWindowExposed(opened))
        return nullptr;
    return opened;
}

void TestFigure::tickPaintsOnlyTheOutline_data()
{
    windowsData();
}

void TestFigure::tickPaintsOnlyTheOutline()
{
    QFETCH(QString, timer);
    QFETCH(int, interval);
    QWidget *window = openFetchedWindow();
    QVERIFY(window);
    const auto *figure = window->findChild<ColourFigure *>();
    QVERIFY(figure);
    QCOMPARE(window->findChild<QTimer *>(timer)->interval(), interval);
    // The announcer, shown by its first announcement, lies in the figure's corner.
    if (auto *announcer = window->findChild<QLabel *>(u"announcer"_s))
        ui::announce(announcer, u"Sweden"_s);
    settle();

    // What the window shows, the pixels it hands to the display, and what painting the whole
    // window afresh shows.
    const auto onScreen = [window] {
        QPaintDevice *shown = window->backingStore()->paintDevice();
        return shown->devType() == QInternal::Image ? toRgb(static_cast<QImage *>(shown)->copy())
                                                    : QImage();
    };
    const auto afresh = [window] { return toRgb(window->grab().toImage()); };
    QTRY_COMPARE(onScreen(), afresh());
    PaintRecorder recorder(window);
    for (int tick = 0; tick < 3; ++tick) {
        const QImage before = onScreen();
        const quint32 colour = figure->cycle().figureColour;
        recorder.clear();
        QVERIFY(QMetaObject::invokeMethod(window->findChild<QTimer *>(timer), "timeout"));
        settle();
        QVERIFY(figure->cycle().figureColour != colour);
        // The figure lies beside and beneath the controls, which stay as they are; only those
        // that reach into its band, as the bars of a window that scrolls, are drawn over it again.
        QVERIFY2(recorder.painted().subtracted(figure->region()).isEmpty(),
            "a tick repainted more than the figure's region");
        for (const QRect &place : recorder.controlPlaces())
            QVERIFY2(!figure->interior().contains(place), "a tick repainted a control within it");
        const QImage after = onScreen();
        const QRegion changed = differingPixels(before, after);
        QVERIFY2(!changed.isEmpty(), "a tick left the figure's colour as it was");
        QVERIFY2(changed.subtracted(figure->region()).isEmpty(),
            "a tick changed pixels outside the figure's region");
        QCOMPARE(after, afresh());
    }
}

void TestFigure::regionIsANarrowBandHoldingTheOutline_data()
{
    windowsData();
}

void TestFigure::regionIsANarrowBandHoldingTheOutline()
{
    QWidget *window = openFetchedWindow();
    QVERIFY(window);
    const auto *figure = window->findChild<ColourFigure *>();
    QVERIFY(figure);
    const QRegion region = figure->region();

    const qint64 windowArea = qint64(window->width()) * window->height();
    QVERIFY2(area(region & window->rect()) * 5 < windowArea,
        qPrintable(
            u"the region covers %1 of the window's %2 pixels"_s.arg(area(region & window->rect()))
                .arg(windowArea)));
    QVERIFY(!region.contains(window->rect().center()));

    // The figure drawn alone: every pixel it touches lies in the region.
    QImage drawn(window->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    figure->paint(painter);
    painter.end();
    int figurePixels = 0;
    QList<QPoint> outside;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(drawn.pixel(x, y)) == 0)
                continue;
            ++figurePixels;
            if (!region.contains(QPoint(x, y)))
                outside.append(QPoint(x, y));
        }
    }
    QVERIFY2(outside.isEmpty(),
        qPrintable(u"%1 of the figure's pixels lie outside the region"_s.arg(outside.size())));
    // A 14-pixel line all round, centred half a percent inside the edges: on a small window the
    // edges cut off up to half of it.
    QVERIFY(figurePixels > 2 * (window->width() + window->height()) * 5);
}

void TestFigure::paintsThePixelsOfTheOutlineStroked_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio"); // the device's pixels to a window's
    QTest::newRow("main window") << QSize(832, 614) << 1.0;
    QTest::newRow("main window, 1.25 pixels to one") << QSize(832, 614) << 1.25;
    QTest::newRow("main window, 2 pixels to one") << QSize(832, 614) << 2.0;
    QTest::newRow("knockout pairings") << QSize(753, 259) << 1.0;
    QTest::newRow("the pen's edges halfway between pixels") << QSize(700, 300) << 1.0;
    QTest::newRow("the bevelled corners inside the window") << QSize(1500, 900) << 1.0;
}

void TestFigure::paintsThePixelsOfTheOutlineStroked()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QWidget window;
    window.resize(size);
    const ColourFigure figure(&window, Form1::colourTickMs, u"Timer1"_s, testClock());
    const auto drawn = [&](const std::function<void(QPainter &)> &draw) {
        QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        draw(painter);
        return image;
    };
    // As designed: the window's scale from (-100, 100) to (100, -100), a rectangle from (-99, 99)
    // to (99, -99) drawn with a pen of 14 pixels at the design's scale, black before the first
    // tick.
    const QImage stroked = drawn([&](QPainter &painter) {
        const QTransform userScale(size.width() / 200.0, 0, 0, -size.height() / 200.0,
            size.width() / 2.0, size.height() / 2.0);
        painter.setPen(QPen(Qt::black, qRound(14 * ui::designScale())));
        painter.drawRect(userScale.mapRect(QRectF(QPointF(-99, 99), QPointF(99, -99))));
    });
    QCOMPARE(drawn([&](QPainter &painter) { figure.paint(painter); }), stroked);
}

void TestFigure::blinkRepaintsOnlyTheGroupNumber()
{
    generateGroups(m_main);
    QWidget *window = openWindow(u"Form2"_s);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *number = window->findChild<QLabel *>(u"Label2"_s);
    QVERIFY(number);
    settle();

    PaintRecorder recorder(window);
    for (const bool shown : { false, true }) {
        recorder.clear();
        tick(window, u"Timer2"_s);
        settle();
        QCOMPARE(number->isVisible(), shown);
        QVERIFY(recorder.events() > 0);
        QVERIFY2(recorder.painted().subtracted(number->geometry()).isEmpty(),
            "a blink repainted more than the group number's place");
    }
    // Shown again, the number leaves alone "Show all groups", which covers a corner of its place.
    QCOMPARE(recorder.controls(), QStringList { u"Label2"_s });
    // What the number leaves out under the button is what the button hides.
    const QImage masked = window->grab().toImage();
    number->clearMask();
    QCOMPARE(window->grab().toImage(), masked);
}

QTEST_MAIN(TestFigure)
#include "tst_figure.moc"
