/*
 * Moves a colour through three linked ramps, each raising one channel while another falls. A tick
 * finds its ramp by phase name, so an empty phase changes nothing. A bulk advance jumps the
 * counters by arithmetic, then leaves the colour to one ordinary tick.
 */
#include "ui/colourcycle.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

struct Ramp
{
    QStringView phase;
    QStringView nextPhase;
    quint32 (*colour)(int step, int fade);
};

// Rows stand in cycle order, each followed by its next phase, because advance() finds later ramps
// by index modulo 3.
const Ramp ramps[] = {
    { u"blue", u"green", [](int step, int fade) { return ColourCycle::pack(fade, 0, step); } },
    { u"green", u"red", [](int step, int fade) { return ColourCycle::pack(0, step, fade); } },
    { u"red", u"blue", [](int step, int fade) { return ColourCycle::pack(step, fade, 0); } },
};

} // namespace

void ColourCycle::activate()
{
    colourPhase = u"blue"_s;
    fadeLevel = 256;
}

void ColourCycle::nextFigureColour()
{
    for (const Ramp &ramp : ramps) {
        if (colourPhase != ramp.phase)
            continue;
        ++rampStep;
        // Lowered before packing, so a fade of 256 gives 255, which fits its byte.
        --fadeLevel;
        figureColour = ramp.colour(rampStep, fadeLevel);
        if (rampStep == 255) {
            rampStep = 0;
            fadeLevel = 256;
            colourPhase = ramp.nextPhase.toString();
        }
        // Without this return, the phase just set could match the next row within the same tick.
        return;
    }
}

void ColourCycle::advance(qint64 ticks)
{
    const auto ramp = std::find_if(std::begin(ramps), std::end(ramps),
        [this](const Ramp &candidate) { return colourPhase == candidate.phase; });
    if (ticks == 0 || ramp == std::end(ramps))
        return;
    // All ticks but the last only count: up to the end of the ramp in progress, then through
    // whole ramps of 255 steps each. The last one computes the colour.
    const qint64 counted = ticks - 1;
    const int toRampEnd = 255 - rampStep;
    if (counted < toRampEnd) {
        rampStep = qint16(rampStep + counted);
        fadeLevel = qint16(fadeLevel - counted);
    } else {
        // From step 250, 10 ticks count 9: 5 end the ramp, leaving step 4 and fade 252.
        const qint64 afterRampEnd = counted - toRampEnd;
        const qint64 rampsPassed = 1 + afterRampEnd / 255;
        colourPhase = ramps[(ramp - std::begin(ramps) + rampsPassed) % 3].phase.toString();
        rampStep = qint16(afterRampEnd % 255);
        fadeLevel = qint16(256 - rampStep);
    }
    nextFigureColour();
}

} // namespace ui
