// The windows keep the design's colours on a dark desktop: with a dark palette set on the
// application as a platform theme sets it, before the program starts or while its windows are
// shown (the desktop switching its colour scheme), every window draws the same pixels as on the
// desktop's own palette; and with another widget style set before the program starts, as a
// desktop's platform theme or QT_STYLE_OVERRIDE sets it, every window draws the same pixels too.

#include "draw/uniformsource.h"
#include "tests/windowtesting.h"
#include "ui/form1.h"

#include <QApplication>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QStyleFactory>
#include <QTest>

using namespace Qt::StringLiterals;

using ui::Form1;

namespace {

// A dark scheme: light text on dark grey windows, controls and boxes.
QPalette darkPalette()
{
    return QPalette(QColor(64, 64, 64), QColor(42, 42, 42));
}

} // namespace

class TestPalette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void windowsKeepTheDesignColours_data();
    void windowsKeepTheDesignColours();
    void windowsKeepTheDesignStyle_data();
    void windowsKeepTheDesignStyle();

private:
    QPixmap picture(draw::UniformSource &source, const QString &window, int clicks);

    QPointer<Form1> m_main;
};

void TestPalette::initTestCase()
{
    hideRaiseWarnings();
}

void TestPalette::cleanup()
{
    endProgram(m_main);
}

// Starts the program, its draws from source, and clicks on in the main window to the window given,
// Sweden's group wholly revealed; the window's picture, or a null one.
QPixmap TestPalette::picture(draw::UniformSource &source, const QString &window, int clicks)
{
    const struct
    {
        const char16_t *button, *opens;
    } path[] = { { u"Generate", u"Form2" }, { u"KnockOut", u"Form3" } };
    startProgram(m_main, source);
    for (int click = 0; click < clicks; ++click) {
        QTest::mouseClick(
            m_main->findChild<QWidget *>(QString::fromUtf16(path[click].button)), Qt::LeftButton);
        QWidget *opened = openWindow(QString::fromUtf16(path[click].opens));
        if (!opened || !QTest::qWaitForWindowActive(opened))
            return {};
    }
    if (QWidget *swedensGroup = openWindow(u"Form2"_s))
        tick(swedensGroup, u"Timer1"_s, int(m_main->List1->count()));
    QWidget *shown = openWindow(window);
    return shown ? shown->grab() : QPixmap();
}

void TestPalette::windowsKeepTheDesignColours_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("clicks"); // on the way from the main window: Generate, KnockOut
    QTest::newRow("the title card") << u"frmSplash"_s << 0;
    QTest::newRow("the main window before the draw") << u"Form1"_s << 0;
    QTest::newRow("the main window after the draw") << u"Form1"_s << 1;
    QTest::newRow("Sweden's group") << u"Form2"_s << 1;
    QTest::newRow("the knockout pairings") << u"Form3"_s << 2;
}

void TestPalette::windowsKeepTheDesignColours()
{
    QFETCH(QString, window);
    QFETCH(int, clicks);

    // Two starts that draw alike.
    draw::SeededSource firstStart(2007), secondStart(2007);

    // On the first row, the palette is dark before the program has set up its style too.
    QGuiApplication::setPalette(darkPalette());
    const QPixmap startedDark = picture(firstStart, window, clicks);
    endProgram(m_main);

    QGuiApplication::setPalette(QPalette()); // the desktop's own again
    const QPixmap onTheDesktops = picture(secondStart, window, clicks);
    QVERIFY(!onTheDesktops.isNull());
    QCOMPARE(startedDark, onTheDesktops);

    QGuiApplication::setPalette(darkPalette());
    QCoreApplication::processEvents(); // the windows take in the change
    QCOMPARE(openWindow(window)->grab(), onTheDesktops);
}

void TestPalette::windowsKeepTheDesignStyle_data()
{
    windowsKeepTheDesignColours_data();
}

void TestPalette::windowsKeepTheDesignStyle()
{
    QFETCH(QString, window);
    QFETCH(int, clicks);
    draw::SeededSource firstStart(2007), secondStart(2007);

    // Two desktop styles, which every Qt build has, that frame and measure controls otherwise.
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    const QPixmap underFusion = picture(firstStart, window, clicks);
    QVERIFY(!underFusion.isNull());
    endProgram(m_main);

    QApplication::setStyle(QStyleFactory::create(u"Windows"_s));
    QCOMPARE(picture(secondStart, window, clicks), underFusion);
}

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
