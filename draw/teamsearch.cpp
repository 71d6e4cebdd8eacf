#include "teamsearch.h"

#include "onebased.h"

namespace draw {

SearchResult searchTeam(
    const QString &text, const QList<QStringList> &boxes, qint16 &foundTeam, const QLocale &locale)
{
    const QString wanted = locale.toUpper(text);
    SearchResult result;
    for (int box = 0; box < boxes.size(); ++box) {
        for (const QString &item : boxes[box]) {
            if (locale.toUpper(item).contains(wanted)) {
                result.focusBox = box;
                foundTeam = trueFlag;
                result.caption
                    = QStringLiteral("The search team are in group ") + QString::number(box + 1);
            }
        }
    }
    if (foundTeam == falseFlag)
        result.caption = QStringLiteral("Can't found the team!");
    foundTeam = falseFlag;
    return result;
}

} // namespace draw
