// Writes a picture of each window in its telling state: the splash card, the main window after
// the draw, Sweden's group in the middle of its reveal, and the knockout pairings.
// Usage: screenshots OUTPUT_FOLDER (run it on a real display, for instance under xvfb-run).
// Under a scale factor (QT_SCALE_FACTOR=2) each picture has as many times the pixels each way.

#include "form1.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

void save(QWidget *window, const QString &folder, const QString &name)
{
    window->grab().save(QDir(folder).filePath(name + u".png"_qs));
}

QWidget *openWindow(const QString &title)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title)
            return window;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        qWarning("usage: screenshots OUTPUT_FOLDER");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    auto *main = new ui::Form1;
    ui::showActive(main);
    QTimer::singleShot(500, main, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == u"frmSplash")
                save(window, folder, u"splash"_qs);
        }
        main->findChild<QPushButton *>(u"Generate"_qs)->click();
    });
    // Two members revealed, the group number blinking, caught while it shows.
    QTimer::singleShot(500 + 5600, main, [&] {
        QWidget *swedensGroup = openWindow(u"Swedens group"_qs);
        swedensGroup->findChild<QWidget *>(u"Label2"_qs)->show();
        save(swedensGroup, folder, u"swedens-group"_qs);
        save(main, folder, u"main"_qs);
        main->findChild<QPushButton *>(u"KnockOut"_qs)->click();
    });
    QTimer::singleShot(500 + 6600, main, [&] {
        save(openWindow(u"Knockout matches "_qs), folder, u"knockout"_qs);
        main->close();
    });
    return app.exec();
}
