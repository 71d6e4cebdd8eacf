#include "draw/uniformsource.h"
#include "ui/clock.h"
#include "ui/desktop.h"
#include "ui/form1.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QProcessEnvironment>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    const QString platform = ui::windowingPlatform(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
    draw::ClockSource source; // the program's one source of chance, for every draw it makes
    ui::SteadyClock clock; // and its one clock, which every window keeps its timers by
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"worldcup-groups"_s);
    QApplication::setDesktopFileName(QStringLiteral(APP_ID));
    QApplication::setWindowIcon(ui::globeIcon());

    ui::showActive(new ui::Form1(source, clock));
    return app.exec();
}
