#include "form1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"worldcup-groups"_qs);
    QApplication::setDesktopFileName(u"worldcup-groups"_qs);
    QIcon globe;
    globe.addFile(u":/globe-16.png"_qs);
    globe.addFile(u":/globe-32.png"_qs);
    QApplication::setWindowIcon(globe);

    ui::showActive(new ui::Form1);
    return app.exec();
}
