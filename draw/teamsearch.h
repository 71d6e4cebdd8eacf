#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace draw {

// What a search leaves on the window: the result caption and the box to focus (-1 keeps the focus).
struct SearchResult
{
    QString caption;
    int focusBox = -1;
};

// Looks for text, in capitals, anywhere in the capitalised items of the boxes (group i + 1 in
// boxes[i]). The last box with a hit wins. foundTeam is trueFlag during a hit and always ends as
// falseFlag.
SearchResult searchTeam(const QString &text, const QList<QStringList> &boxes, qint16 &foundTeam,
    const QLocale &locale = QLocale());

} // namespace draw
