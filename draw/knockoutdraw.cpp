#include "knockoutdraw.h"

#include "rejection.h"

#include <array>
#include <cmath>

namespace draw {
namespace {

qint16 potIndex(float v)
{
    return static_cast<qint16>(std::lrint(v));
}

void drawPot(const KnockoutList &pot, KnockoutList &drawn, OneBased<qint16, knockoutPairs> &koUsed,
    UniformSource &source)
{
    // The candidate is formed in single precision and rounded to the pot index it stands for.
    std::array<qint16, knockoutPairs> picks;
    drawFreeIndices(koUsed, picks,
        [&source] { return potIndex(source.next() * float(knockoutPairs - 1) + 1.0f); });
    for (int i = 1; i <= knockoutPairs; ++i)
        drawn(i) = pot(picks[i - 1]);
    koUsed.fill(falseFlag);
}

} // namespace

void drawKnockoutPairs(KnockoutDraw &draw, UniformSource &source)
{
    source.reseed();
    fillKnockoutPots(draw.koTop, draw.koNext);
    drawPot(draw.koTop, draw.koTopDrawn, draw.koUsed, source);
    drawPot(draw.koNext, draw.koNextDrawn, draw.koUsed, source);
}

QString knockoutColumnText(const KnockoutDraw &draw, int first, int last)
{
    QString text;
    for (int i = first; i <= last; ++i)
        text += draw.koTopDrawn(i) + QStringLiteral(" - ") + draw.koNextDrawn(i) + QChar(u'\r');
    return text;
}

} // namespace draw
