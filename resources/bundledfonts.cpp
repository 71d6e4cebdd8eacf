#include "bundledfonts.h"

#include <QFontDatabase>
#include <QStringList>

QString bundledFontFamily()
{
    static const QString family = [] {
        QString registered;
        for (const QString &file :
            { u":/fonts/LiberationSans-Regular.ttf"_qs, u":/fonts/LiberationSans-Bold.ttf"_qs })
            registered
                = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file))
                      .value(0);
        return registered;
    }();
    return family;
}
