// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw/knockoutdraw.h"

#include "draw/rejection.h"

#include <cmath>

namespace draw {
namespace {

qint16 potIndex(float v)
{
    return static_cast<qint16>(std::lrint(v));
}

void drawPot(KnockoutIndices &drawn, KnockoutFlags &koUsed, UniformSource &source)
{
    // The candidate is formed in single precision, each step rounded as written, and rounded to
    // the pot index it stands for.
    drawFreeIndices(koUsed, drawn.items(), [&source] {
        const float product = roundedToFloat(source.next() * float(knockoutPairs - 1));
        return potIndex(roundedToFloat(product + 1.0f));
    });
    koUsed.fill(falseFlag);
}

void namePairs(const KnockoutList &pot, const KnockoutIndices &ranks, KnockoutList &drawn)
{
    for (int i = 1; i <= knockoutPairs; ++i)
        drawn(i) = pot(ranks(i));
}

} // namespace

void drawKnockoutRanks(KnockoutRanks &ranks, KnockoutFlags &koUsed, UniformSource &source)
{
    drawPot(ranks.top, koUsed, source);
    drawPot(ranks.next, koUsed, source);
}

void drawKnockoutPairs(KnockoutDraw &draw, UniformSource &source)
{
    source.reseed();
    fillKnockoutPots(draw.koTop, draw.koNext);
    KnockoutRanks ranks;
    drawKnockoutRanks(ranks, draw.koUsed, source);
    namePairs(draw.koTop, ranks.top, draw.koTopDrawn);
    namePairs(draw.koNext, ranks.next, draw.koNextDrawn);
}

QString knockoutColumnText(const KnockoutDraw &draw, int first, int last)
{
    QString text;
    for (int i = first; i <= last; ++i)
        text += draw.koTopDrawn(i) + QStringLiteral(" - ") + draw.koNextDrawn(i) + QChar(u'\r');
    return text;
}

} // namespace draw
