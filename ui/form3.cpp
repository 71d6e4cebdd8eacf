#include "ui/form3.h"

#include "ui/accessibility.h"
#include "ui/colourfigure.h"
#include "ui/toolkit.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace ui {

Form3::Form3(QWidget &mainWindow, draw::UniformSource &source, const Clock &clock)
    : DecoratedWindow(nullptr, colourTickMs, u"Timer3"_s, clock)
{
    setObjectName(u"Form3"_s);
    setWindowTitle(u"Knockout matches "_s);
    // A system colour in the design: title-bar text on the desktops it was made for, for which Qt's
    // nearest is the text on a highlight, white in the design's colours whatever the desktop's.
    setBackground(this, QPalette::Window, designPalette().color(QPalette::HighlightedText));
    resize(twips(11295), twips(3885));
    readLabelsOnOpen(this); // the heading and the pairs

    createCloseButton(mainWindow);
    createHeadingAndCredits();
    draw::drawKnockoutPairs(m_draw, source);
    showPairs();
}

// "Close window", the only control that takes the focus, back to the main window.
void Form3::createCloseButton(QWidget &mainWindow)
{
    QPushButton *closeButton
        = addButton(this, u"Command1"_s, u"Close window"_s, twipsRect(3960, 3000, 2775, 495));
    connect(closeButton, &QPushButton::clicked, this,
        [this, &mainWindow] { closeAndReturn(this, &mainWindow); });
}

void Form3::createHeadingAndCredits()
{
    addLabel(this, u"Label4"_s, u"Possible knockout matches "_s, 2880, 120,
        designFont(u"MS Sans Serif"_s, 18, true));
    addLabel(this, u"Label22"_s, creditText(), 8640, 3240, font());
}

// The drawn pairs in three centred columns: pairs 1 to 11, 12 to 21 and 22 to 31.
void Form3::showPairs()
{
    const struct
    {
        const char16_t *name;
        int left, first, last;
    } columns[]
        = { { u"Label1", 1500, 1, 11 }, { u"Label2", 4920, 12, 21 }, { u"Label3", 8520, 22, 31 } };
    for (const auto &column : columns)
        addPairColumn(QString::fromUtf16(column.name), column.left, column.first, column.last);
}

void Form3::addPairColumn(const QString &name, int left, int firstPair, int lastPair)
{
    // One pair to a line: the column text ends each pair with a carriage return.
    QString text = draw::knockoutColumnText(m_draw, firstPair, lastPair);
    text.chop(1);
    text.replace(u'\r', u'\n');
    QLabel *label
        = addLabel(this, name, text, left, 720, designFont(u"MS Sans Serif"_s, 8.25, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Spoken as a list, one pair after another, rather than as one run of names.
    label->setAccessibleName(text.split(u'\n').join(u", ") + u'.');
    // Two long names can make a column wider than the room left of the figure along the
    // window's edge; such a column moves left so that every pair can be read off white.
    label->move(qMin(label->x(), figure().interior().right() + 1 - label->width()), label->y());
}

} // namespace ui
