#pragma once

#include "draw/knockoutdraw.h"
#include "ui/decoratedwindow.h"

namespace draw {
class UniformSource;
}

namespace ui {

// The knockout window: draws the 31 possible knockout pairings when it opens and shows them in
// three centred columns.
class Form3 : public DecoratedWindow
{
    Q_OBJECT

public:
    // How often the colour figure moves on.
    static constexpr int colourTickMs = 60;

    // Draws the pairings with the given source; "Close window" returns to mainWindow.
    Form3(QWidget &mainWindow, draw::UniformSource &source, const Clock &clock);

private:
    void createCloseButton(QWidget &mainWindow);
    void createHeadingAndCredits();
    void showPairs();
    // A column of the pairs firstPair to lastPair, one a line, centred on each other.
    void addPairColumn(const QString &name, int left, int firstPair, int lastPair);

    draw::KnockoutDraw m_draw;
};

} // namespace ui
