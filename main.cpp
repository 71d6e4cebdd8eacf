#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"worldcup-groups"_qs);
    QApplication::setDesktopFileName(QStringLiteral(APP_ID));
    QApplication::setWindowIcon(ui::globeIcon());

    ui::showActive(new ui::Form1);
    return app.exec();
}
