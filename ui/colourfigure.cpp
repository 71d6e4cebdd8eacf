#include "colourfigure.h"

#include "sighttimer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

constexpr int penWidth = 14;

struct Ramp
{
    QStringView phase;
    QStringView nextPhase;
    quint32 (*colour)(int step, int fade);
};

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
        --fadeLevel;
        figureColour = ramp.colour(rampStep, fadeLevel);
        if (rampStep == 255) {
            rampStep = 0;
            fadeLevel = 256;
            colourPhase = ramp.nextPhase.toString();
        }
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
        const qint64 afterRampEnd = counted - toRampEnd;
        const qint64 rampsPassed = 1 + afterRampEnd / 255;
        colourPhase = ramps[(ramp - std::begin(ramps) + rampsPassed) % 3].phase.toString();
        rampStep = qint16(afterRampEnd % 255);
        fadeLevel = qint16(256 - rampStep);
    }
    nextFigureColour();
}

ColourFigure::ColourFigure(
    QWidget *window, int intervalMs, const QString &timerName, const Clock &clock)
    : QObject(window)
    , m_window(window)
{
    connect(new SightTimer(window, timerName, intervalMs, clock), &SightTimer::elapsed, this,
        &ColourFigure::moveOn);
}

void ColourFigure::moveOn(qint64 ticks)
{
    m_cycle.advance(ticks);
    m_window->update(region());
}

QRectF ColourFigure::outline() const
{
    // The window's own scale runs from (-100, 100) at the top left to (100, -100) at the bottom
    // right; the figure's corners stand half a percent inside, at (-99, 99) and (99, -99).
    const QSizeF size = m_window->size();
    const QTransform userScale(
        size.width() / 200, 0, 0, -size.height() / 200, size.width() / 2, size.height() / 2);
    return userScale.mapRect(QRectF(QPointF(-99, 99), QPointF(99, -99)));
}

namespace {

// How far the pen reaches either side of the outline, with a pixel to spare for rounding.
constexpr int reach = penWidth / 2 + 1;

} // namespace

QRegion ColourFigure::region() const
{
    const QRect line = outline().toAlignedRect();
    return QRegion(line.adjusted(-reach, -reach, reach, reach)).subtracted(QRegion(interior()));
}

QRect ColourFigure::interior() const
{
    return outline().toAlignedRect().adjusted(reach, reach, -reach, -reach);
}

void ColourFigure::paint(QPainter &painter) const
{
    const quint32 c = m_cycle.figureColour;
    painter.setPen(QPen(QColor(c & 0xff, c >> 8 & 0xff, c >> 16 & 0xff), penWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline());
}

DecoratedWindow::DecoratedWindow(
    QWidget *parent, int figureIntervalMs, const QString &timerName, const Clock &clock)
    : ProgramWindow(parent)
    , m_figure(new ColourFigure(this, figureIntervalMs, timerName, clock))
{
    setWindowIcon(globeIcon());
}

void DecoratedWindow::onActivation()
{
    m_figure->activate();
}

void DecoratedWindow::paintEvent(QPaintEvent *event)
{
    // Stroking the wide line costs as much clipped as whole: a paint of a control's part alone,
    // such as Sweden's blinking group number, leaves it out.
    if (!event->region().intersects(m_figure->region()))
        return;
    QPainter painter(this);
    m_figure->paint(painter);
}

} // namespace ui
