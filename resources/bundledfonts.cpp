#include "resources/bundledfonts.h"

#include <QFontDatabase>
#include <QStringList>

using namespace Qt::StringLiterals;

QString bundledFontFamily()
{
    static const QString family = [] {
        QString registered;
        for (const QString &file :
            { u":/fonts/LiberationSans-Regular.ttf"_s, u":/fonts/LiberationSans-Bold.ttf"_s }) {
            const QStringList families
                = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
            // Without them the windows would fall back to a system font that does not fit the
            // designed places, without a word.
            if (families.isEmpty())
                qFatal("Cannot register %s, a font the program carries", qPrintable(file));
            registered = families.first();
        }
        return registered;
    }();
    return family;
}
