#pragma once

#include "ui/programwindow.h"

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
    ColourFigure *m_figure;
};

} // namespace ui
