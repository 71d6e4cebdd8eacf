// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/toolkit.h"

#include "resources/bundledfonts.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Sets the design's colours back on the application when a palette of another's replaces them.
void keepDesignPalette()
{
    if (QApplication::palette() != designPalette())
        QApplication::setPalette(designPalette());
}

// The program's style, drawing every window and control in the design's colours.
class PaperStyle : public QProxyStyle
{
public:
    using QProxyStyle::polish;
    using QProxyStyle::QProxyStyle;

    void polish(QPalette &palette) override { palette = designPalette(); }

protected:
    // A palette set on the application, as a platform theme sets the desktop's when its scheme
    // changes, comes in without passing through polish().
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            keepDesignPalette();
        return QProxyStyle::eventFilter(watched, event);
    }
};

} // namespace

// Gives the application the design's look before the program's first window fills in, whatever
// the desktop prefers.
//
// The style is the program's own, Fusion, which every Qt build has: the windows are laid out in
// fixed places measured for classic framed controls, and the styles a desktop chooses (Breeze on
// Plasma, Adwaita, Windows), through its platform theme, QT_STYLE_OVERRIDE or qt6ct, draw the
// boxes without frames or with other metrics. The platform theme still gives dialogs and icons.
//
// The design's colours come from the style, whatever palette the desktop offers or sets later.
// Set on a window instead, they would give each of the window's controls a palette of its own,
// and the style, which keys the pictures of frames and buttons it keeps by palette, would draw
// every one of them afresh; coming from the style, they leave the one application palette that
// every widget shares.
//
// The design's font is the application's too, though every window sets its own: an edit field
// lays out its text in the application's font as it is made, before it takes its window's, and
// the desktop's font would be found and loaded for that alone.
void useDesignLook()
{
    if (dynamic_cast<PaperStyle *>(QApplication::style()))
        return;
    auto *style = new PaperStyle(u"Fusion"_s);
    QApplication::setStyle(style);
    qApp->installEventFilter(style);
    QApplication::setFont(designFont(u"MS Sans Serif"_s, 8.25));
    keepDesignPalette(); // one the desktop set before, which the style's palette does not replace
}

QPalette designPalette()
{
    // The palette Qt builds around a button face and a window colour: the light grey buttons the
    // windows have always had, on white.
    return QPalette(QColor(239, 239, 239), Qt::white);
}

QFont designFont(const QString &family, qreal points, bool bold)
{
    // Both design families are drawn in the bundled twin, whatever a machine has under their
    // names: a bitmap "MS Sans Serif" from elsewhere would not fit the designed places.
    Q_ASSERT(family == u"MS Sans Serif" || family == u"Arial");
    QFont font(bundledFontFamily());
    font.setPointSizeF(designPoints(points));
    font.setBold(bold);
    return font;
}

void setBackground(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    widget->setAutoFillBackground(true);
    if (widget->palette().color(role) == colour)
        return; // inherited, and shared with the other widgets
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QIcon globeIcon()
{
    QIcon globe;
    for (const QString &path : { u":/globe-16.png"_s, u":/globe-32.png"_s })
        globe.addPixmap(QPixmap::fromImage(ownPicture(path)));
    return globe;
}

QImage ownPicture(const QString &path)
{
    // Read by Qt's own PNG reader, named: left to find a reader itself, Qt would first load every
    // image plugin the machine has, and their libraries, only to ask each whether it reads PNG.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString creditText()
{
    return u"By the draw team"_s;
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top,
    const QFont &font)
{
    QLabel *label = addLabel(parent, name, QString(), QRect(twips(left), twips(top), 0, 0), font);
    setCaption(label, caption);
    return label;
}

QLabel *addLabel(
    QWidget *parent, const QString &name, const QString &caption, QRect place, const QFont &font)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setGeometry(place);
    // As designed, a label writes from its top-left corner, and lies beneath every control that
    // has a window of its own, whatever the order they were made in: it never takes their clicks.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->lower();
    return label;
}

QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption, QRect place)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(designFont(u"MS Sans Serif"_s, 12, true));
    return button;
}

QTimer *addTimer(QObject *parent, const QString &name, int intervalMs)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->start(intervalMs);
    return timer;
}

void setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    fitToCaption(label);
}

void fitToCaption(QLabel *label)
{
    // The size the label's size hint gives, measured once: the hint measures the text three times,
    // for its width, the height of one line and the narrowest width it could wrap to. The lines'
    // alignment changes where they lie, not how much room they take.
    Q_ASSERT(!label->wordWrap());
    const QRect caption
        = label->fontMetrics().boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, label->text());
    label->resize(caption.size());
}

void showActive(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void closeAndReturn(QWidget *closing, QWidget *returnTo)
{
    // When the active window closes, the window manager passes the activation on by itself: some
    // (xfwm4) at once, overriding a later request of ours; others (KWin) only after a request
    // sent before the close, to the next window they remember. Asked before and after, the window
    // returned to ends up active under both kinds.
    showActive(returnTo);
    closing->close();
    showActive(returnTo);
}

} // namespace ui
