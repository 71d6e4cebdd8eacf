// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/programwindow.h"

class QPainter;
class QRegion;
class QString;

namespace ui {

class Clock;
class ColourFigure;

// A window that carries a colour figure of its own, restarting its ramp on every activation.
class DecoratedWindow : public ProgramWindow
{
    Q_OBJECT

public:
    DecoratedWindow(
        QWidget *parent, int figureIntervalMs, const QString &timerName, const Clock &clock);

protected:
    void onActivation() override;
    void paintEvent(QPaintEvent *event) override;
    const ColourFigure &figure() const { return *m_figure; }

private:
    void paintFigure();
    bool hasControlIn(const QRegion &band) const;
    // The window's own pixels in the area, beneath its controls: its background, and the figure
    // where it lies.
    void paintOwnPixels(QPainter &painter, const QRegion &area) const;

    ColourFigure *m_figure;
};

} // namespace ui
