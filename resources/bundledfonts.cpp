#include "bundledfonts.h"

#include <QFontDatabase>
#include <QStringList>

using namespace Qt::StringLiterals;

QString bundledFontFamily()
{
    static const QString family = [] {
        QString registered;
        for (const QString &file :
            { u":/fonts/LiberationSans-Regular.ttf"_s, u":/fonts/LiberationSans-Bold.ttf"_s })
            registered
                = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file))
                      .value(0);
        return registered;
    }();
    return family;
}
