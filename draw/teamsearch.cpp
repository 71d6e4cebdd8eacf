/*
 * Finds a text among lists of group members by folding both sides alike and scanning on after a
 * hit, so later hits overwrite earlier ones.
 */
#include "draw/teamsearch.h"

#include "draw/onebased.h"

using namespace Qt::StringLiterals;

namespace draw {

QString caseless(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).toCaseFolded();
}

SearchResult searchTeam(const QString &text, const QList<QStringList> &boxes, qint16 &foundTeam)
{
    const QString wanted = caseless(text);
    SearchResult result;
    for (int box = 0; box < boxes.size(); ++box) {
        for (const QString &item : boxes[box]) {
            if (caseless(item).contains(wanted)) {
                result.focusBox = box;
                foundTeam = trueFlag;
                result.caption = u"The search team are in group "_s + QString::number(box + 1);
            }
        }
    }
    // foundTeam is not cleared before the loop, so it must come in as falseFlag; a leftover
    // trueFlag would leave a miss with an empty caption.
    if (foundTeam == falseFlag)
        result.caption = u"Can't found the team!"_s;
    foundTeam = falseFlag;
    return result;
}

} // namespace draw
