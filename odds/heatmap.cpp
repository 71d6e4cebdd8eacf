/*
 * Paints the exact odds of the group draw as one picture, with a row for each team, a column for
 * each group and a colour for each chance. The country names are measured first, because their
 * width fixes the grid's left edge and so the image's width. Painting then runs from the top down,
 * moving one y coordinate past headings and rows, while the helpers draw at the y they are given.
 * Legend and cells share the same colour scale, so a colour means the same chance in both. The
 * painting helpers set their own pen and font, as the painter's state carries over between them.
 */
#include "odds/heatmap.h"

#include "draw/catalogue.h"
#include "odds/potodds.h"
#include "resources/bundledfonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace odds {
namespace {

constexpr int margin = 16;
constexpr int rowHeight = 11;
constexpr int columnWidth = 14;
constexpr int headerTop = margin + 90; // below the title, its explanation and the legend
constexpr int headerHeight = 34; // what the groups hold, and their numbers
constexpr int potHeadingHeight = 20;
constexpr int footerHeight = 20; // the group numbers again
constexpr int legendWidth = 330;
constexpr double scaleTop = 0.18; // the largest chance, pot 4's ends in group 21, is 17.4 %
// A tick above scaleTop, 18 %, would be clamped onto the bar's right end and mark the wrong
// chance.
constexpr std::array legendTicks { 0, 1, 2, 5, 10, 15 }; // in percent
const QColor impossibleColour(0xdd, 0xdd, 0xdd);

// In the fonts the tool carries, unhinted: a machine's hinting settings would move the glyphs
// and change the widths the layout is measured from.
QFont pixelFont(int pixels, bool bold = false)
{
    QFont font(bundledFontFamily());
    font.setHintingPreference(QFont::PreferNoHinting);
    // A size in pixels, not points, keeps the text in step with the pixel layout whatever the
    // screen's resolution.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Where a chance sits on the colour scale, from 0 to 1. The square root spreads the small
// chances most teams have in most groups, so their drift towards the last groups shows too.
double scalePosition(double chance)
{
    // A chance of 1 in 62, about 1.6 %, lands near 0.30 where a linear scale would put it near
    // 0.09. Anything above scaleTop gets the top colour.
    return std::sqrt(std::clamp(chance / scaleTop, 0.0, 1.0));
}

// An even scale for the eye, from dark violet through teal and green to yellow.
QColor colourAt(double position)
{
    static const std::array<QColor, 5> stops { QColor(0x44, 0x01, 0x54), QColor(0x3b, 0x52, 0x8b),
        QColor(0x21, 0x91, 0x8c), QColor(0x5e, 0xc9, 0x62), QColor(0xfd, 0xe7, 0x25) };
    // Position 0.3 becomes 1.2: a fifth of the way from the second stop to the third. Position 1
    // becomes 4, and the cap at 3 keeps below + 1 inside the array, with along = 1 giving the last
    // stop exactly. The position must lie between 0 and 1.
    position *= stops.size() - 1;
    const int below = std::min(int(position), int(stops.size()) - 2);
    const double along = position - below;
    const auto mix = [along](double from, double to) { return from + (to - from) * along; };
    const QColor &from = stops[below];
    const QColor &to = stops[below + 1];
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
        mix(from.blueF(), to.blueF()));
}

// The seeding ranks stand right-aligned before the names.
constexpr int rankGap = 5;
int rankWidth(const QFontMetrics &metrics)
{
    return metrics.horizontalAdvance(QString::number(draw::groupCount));
}

class HeatmapPainter
{
public:
    explicit HeatmapPainter(const QList<Team> &teams)
        : m_teams(teams)
        , m_labelWidth(labelWidth(teams))
        , m_gridLeft(margin + m_labelWidth + 8)
        , m_image(m_gridLeft + draw::groupCount * columnWidth + margin, imageHeight(),
              QImage::Format_RGB32)
    {
    }

    QImage paint()
    {
        // A new QImage holds uninitialised pixels, so the background must be filled before
        // anything is drawn.
        m_image.fill(Qt::white);
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Qt::black);
        painter.setFont(pixelFont(16, true));
        painter.drawText(margin, margin + 14, u"Chance of each team to be drawn into each group"_s);
        painter.setFont(pixelFont(11));
        painter.drawText(margin, margin + 32,
            u"The exact odds of the draw: a row for each team by pot and seeding rank, "
            u"a column for each group."_s);
        paintLegend(painter, margin + 44);
        paintGroupNumbers(painter, headerTop + 2 * rowHeight, true);
        int y = headerTop + headerHeight;
        for (int pot = 1; pot <= draw::potCount; ++pot) {
            // Set again for each pot, because paintRow leaves its own smaller font behind.
            painter.setFont(pixelFont(12, true));
            painter.drawText(margin, y + potHeadingHeight - 6, u"Pot %1"_s.arg(pot));
            y += potHeadingHeight;
            // The whole list is scanned for each pot, so teams need not be grouped by pot; within
            // a pot the rows follow the list's order, not a sort by rank.
            for (const Team &team : m_teams) {
                if (team.pot == pot) {
                    paintRow(painter, team, y);
                    y += rowHeight;
                }
            }
        }
        paintGroupNumbers(painter, y + 4, false);
        // Groups 1 to 21 take four teams, the others three.
        const int split = m_gridLeft + draw::fourTeamGroups * columnWidth;
        // Drawn after the rows, whose cells would otherwise paint over it. On the white pot
        // headings the white line does not show.
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(split, headerTop + headerHeight, split, y);
        return m_image;
    }

private:
    // Measured in the 10-pixel font paintRow writes with; the two must change together or long
    // names will no longer fit. Static, as it runs while the members are still being initialised.
    static int labelWidth(const QList<Team> &teams)
    {
        const QFontMetrics metrics(pixelFont(10));
        int widest = 0;
        for (const Team &team : teams)
            widest = std::max(widest, metrics.horizontalAdvance(team.country));
        return rankWidth(metrics) + rankGap + widest + 4;
    }

    int imageHeight() const
    {
        // The sum of the steps paint() takes down the page: a new band there needs its height
        // added here, or the bottom is cut off. With 207 teams it comes to 106 + 34 + 80 + 2277 +
        // 20 + 16 = 2533 pixels.
        return headerTop + headerHeight + draw::potCount * potHeadingHeight
            + int(m_teams.size()) * rowHeight + footerHeight + margin;
    }

    QRect cell(int group, int y) const
    {
        return QRect(m_gridLeft + (group - 1) * columnWidth, y, columnWidth, rowHeight);
    }

    void paintRow(QPainter &painter, const Team &team, int y)
    {
        const QRect label(margin, y, m_labelWidth, rowHeight);
        if (team.rank % 2 == 0) // stripes lead the eye from a name to its row
            painter.fillRect(label, QColor(0xee, 0xee, 0xee));
        painter.setPen(Qt::black);
        painter.setFont(pixelFont(10));
        const int ranks = rankWidth(QFontMetrics(painter.font()));
        // Moves only the right edge, leaving a box exactly ranks wide: with a label of 100 and
        // ranks of 12 the edge moves by -88.
        painter.drawText(label.adjusted(0, 0, ranks - label.width(), 0),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(team.rank));
        painter.drawText(label.adjusted(ranks + rankGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
            team.country);
        for (int group = 1; group <= draw::groupCount; ++group) {
            // The odds are looked up only for groups the pot reaches; for pot 4 that is groups 1
            // to 21, and its cells from 22 on turn grey.
            painter.fillRect(cell(group, y),
                group <= draw::potSize(team.pot)
                    ? colourAt(scalePosition(groupPotOdds(team.pot)(team.rank, group)))
                    : impossibleColour);
        }
    }

    // The group numbers on one line, and above the top one what the groups hold.
    void paintGroupNumbers(QPainter &painter, int y, bool withKinds)
    {
        painter.setPen(Qt::black);
        painter.setFont(pixelFont(9));
        for (int group = 1; group <= draw::groupCount; ++group)
            painter.drawText(cell(group, y), Qt::AlignCenter, QString::number(group));
        painter.drawText(QRect(margin, y, m_labelWidth, rowHeight),
            Qt::AlignRight | Qt::AlignVCenter, u"Group"_s);
        if (!withKinds)
            return;
        painter.setFont(pixelFont(11, true));
        // With the numbers at y = 128 this row starts at 111 and, with the 4 pixels its text box
        // gains on both sides, still stays below headerTop at 106.
        const int above = y - rowHeight - 6;
        const QRect fourTeams = cell(1, above).united(cell(draw::fourTeamGroups, above));
        const QRect threeTeams
            = cell(draw::fourTeamGroups + 1, above).united(cell(draw::groupCount, above));
        painter.drawText(fourTeams.adjusted(0, -4, 0, 4), Qt::AlignCenter, u"Four-team groups"_s);
        painter.drawText(threeTeams.adjusted(0, -4, 0, 4), Qt::AlignCenter, u"Three-team groups"_s);
        // The two rules stop short of the border between groups 21 and 22, leaving four blank
        // pixels so they read as separate brackets.
        painter.drawLine(fourTeams.bottomLeft(), fourTeams.bottomRight() - QPoint(2, 0));
        painter.drawLine(threeTeams.bottomLeft() + QPoint(2, 0), threeTeams.bottomRight());
    }

    void paintLegend(QPainter &painter, int y)
    {
        painter.setFont(pixelFont(11));
        painter.setPen(Qt::black);
        const QRect bar(margin + 70, y, legendWidth, 14);
        painter.drawText(QRect(margin, y, 66, 14), Qt::AlignLeft | Qt::AlignVCenter, u"Chance"_s);
        // The bar runs evenly over scale positions, not chances, each pixel column taking the
        // colour at its middle; the uneven spacing is left to the ticks.
        for (int x = 0; x < bar.width(); ++x)
            painter.fillRect(
                bar.left() + x, bar.top(), 1, bar.height(), colourAt((x + 0.5) / bar.width()));
        for (int percent : legendTicks) {
            // 2 % sits at the square root of 2/18, a third of the scale, so its tick is 110 pixels
            // into the 330-pixel bar; 5 % comes at 174.
            const int x = bar.left() + qRound(bar.width() * scalePosition(percent / 100.0));
            painter.drawLine(x, bar.bottom() + 1, x, bar.bottom() + 4);
            painter.drawText(
                QRect(x - 20, bar.bottom() + 5, 40, 14), Qt::AlignCenter, u"%1 %"_s.arg(percent));
        }
        const QRect never(bar.right() + 24, y, 14, 14);
        painter.fillRect(never, impossibleColour);
        painter.drawText(never.right() + 6, y + 11, u"cannot be drawn there"_s);
    }

    // The order of these members matters: they are initialised as declared, and each of the last
    // three is computed from ones above it. The list is held by reference and must outlive the
    // painter.
    const QList<Team> &m_teams;
    int m_labelWidth;
    int m_gridLeft;
    QImage m_image;
};

} // namespace

// Needs a running QGuiApplication, as Qt's fonts and text drawing do.
QImage heatmapImage(const QList<Team> &teams)
{
    return HeatmapPainter(teams).paint();
}

} // namespace odds
