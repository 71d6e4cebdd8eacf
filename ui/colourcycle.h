#pragma once

#include <QString>

namespace ui {

// The colour ramp red -> blue -> green -> red that a decorated window's figure runs through.
struct ColourCycle
{
    QString colourPhase; // "blue", "green" or "red"; empty until the first activation
    qint16 fadeLevel = 0; // counts down through a ramp
    qint16 rampStep = 0; // counts up to 255, and is never reset by an activation
    quint32 figureColour = 0; // red in the lowest byte, then green, then blue

    // Restarts the "blue" ramp at full red, going on from the current step.
    void activate();
    // One tick: the next colour of the ramp in progress, and the next ramp after step 255.
    void nextFigureColour();
    // As many ticks as given, at the cost of one.
    void advance(qint64 ticks);

    static quint32 pack(int red, int green, int blue) { return red | green << 8 | blue << 16; }
};

} // namespace ui
