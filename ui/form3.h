#pragma once

#include "colourfigure.h"
#include "knockoutdraw.h"
#include "uniformsource.h"

namespace ui {

class Form1;

// The knockout window: draws the 31 possible knockout pairings when it opens and shows them in
// three centred columns.
class Form3 : public DecoratedWindow
{
    Q_OBJECT

public:
    explicit Form3(Form1 &mainWindow);

private:
    draw::ClockSource m_source;
    draw::KnockoutDraw m_draw;
};

} // namespace ui
