// Searches for arbitrary bytes, read as UTF-8 and as UTF-16, among the groups of one fixed draw.
// Whatever the text, the search names one of the groups and focuses its box, or says the team
// was not found and leaves the focus alone; either way foundTeam ends clear.

#include "draw/groupdraw.h"
#include "draw/teamsearch.h"

#include <cstdint>
#include <cstring>
#include <string>

using namespace Qt::StringLiterals;

namespace {

QList<QStringList> drawnBoxes()
{
    draw::GroupDraw groups;
    draw::fillGroupPots(groups.potTeams);
    draw::SeededSource source(2007);
    draw::drawGroups(groups, source);
    QList<QStringList> boxes;
    for (int group = 1; group <= draw::groupCount; ++group)
        boxes.append(draw::groupMembers(groups.groupTeams, group));
    return boxes;
}

void search(const QString &text)
{
    static const QList<QStringList> boxes = drawnBoxes();
    qint16 foundTeam = draw::falseFlag;
    const draw::SearchResult result = draw::searchTeam(text, boxes, foundTeam);
    const QString expected = result.focusBox == -1
        ? u"Can't found the team!"_s
        : u"The search team are in group "_s + QString::number(result.focusBox + 1);
    if (result.focusBox < -1 || result.focusBox >= draw::groupCount || result.caption != expected
        || foundTeam != draw::falseFlag)
        qFatal("searching for \"%s\" gave \"%s\", focus on box %d, foundTeam %d",
            qUtf8Printable(text), qUtf8Printable(result.caption), result.focusBox, foundTeam);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    search(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    std::u16string units(size / 2, u'\0'); // copied, as the bytes need not be aligned for UTF-16
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    search(QString::fromUtf16(units.data(), qsizetype(units.size())));
    return 0;
}
