// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/bundledfonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

using namespace Qt::StringLiterals;

QString bundledFontFamily()
{
    static const QString family = [] {
        QString registered;
        for (const QString &file :
            { u":/fonts/LiberationSans-Regular.ttf"_s, u":/fonts/LiberationSans-Bold.ttf"_s }) {
            // Registered where they lie in the program, stored uncompressed: read from a file of
            // their own, each would be held in memory twice, as registered and as drawn from.
            const QStringList families = QFontDatabase::applicationFontFamilies(
                QFontDatabase::addApplicationFontFromData(QResource(file).uncompressedData()));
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
