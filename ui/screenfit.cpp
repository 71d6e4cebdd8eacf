// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/screenfit.h"

#include "ui/desktop.h"
#include "ui/panel.h"
#include "ui/toolkit.h"
#include "ui/windowscroll.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ui {
namespace {

// The size of a font set on a control itself, in points; 0 for one it takes from its parent.
qreal pointsSetOn(const QWidget *control)
{
    return control->testAttribute(Qt::WA_SetFont) ? control->font().pointSizeF() : 0;
}

} // namespace

QScreen *designScreen()
{
    return QGuiApplication::primaryScreen();
}

qreal fitScale(QSize available)
{
    // The main window's client area, 12480 x 9210 twips, in pixels at the design's own scale.
    const QSizeF design(832, 614);
    const QSize room = available.shrunkBy(frameAllowance);
    return std::clamp(std::min(room.width() / design.width(), room.height() / design.height()),
        legibleScale, 1.0);
}

qreal designScale()
{
    // Its available area leaves out the panels.
    static const qreal scale = fitScale(designScreen()->availableGeometry().size());
    return scale;
}

qreal designPoints(qreal points)
{
    // Where Qt scales for the desktop's dots per inch it reports 96 as the logical ones; where
    // it does not, the desktop's own, at which a point is drawn larger in pixels.
    static const qreal perDesignPixel = 96 / designScreen()->logicalDotsPerInchY();
    return points * designScale() * perDesignPixel;
}

QRect roomOnScreen(const QWidget *window, const QScreen *screen)
{
    const QRect available = screen->availableGeometry();
    return window->windowFlags().testFlag(Qt::FramelessWindowHint)
        ? available
        : available.marginsRemoved(frameAllowance);
}

QRect movedInto(QRect place, QRect room)
{
    // Back from the right and bottom edges first, so that a window taller or wider than the room
    // keeps its title bar and left edge on it.
    place.moveRight(std::min(place.right(), room.right()));
    place.moveBottom(std::min(place.bottom(), room.bottom()));
    place.moveLeft(std::max(place.left(), room.left()));
    place.moveTop(std::max(place.top(), room.top()));
    return place;
}

void placeOnScreen(QWidget *window, QRect place)
{
    QScreen *screen = designScreen();
    window->setScreen(screen);
    window->setGeometry(
        movedInto(place.translated(screen->geometry().topLeft()), roomOnScreen(window, screen)));
}

void centreOnScreen(QWidget *window, QSize size)
{
    QScreen *screen = designScreen();
    window->setScreen(screen);
    QRect place(QPoint(), size);
    place.moveCenter(screen->availableGeometry().center());
    window->setGeometry(place);
}

ScreenFit::ScreenFit(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_scale(designScale())
{
    m_refit.setSingleShot(true);
    connect(&m_refit, &QTimer::timeout, this, &ScreenFit::fit);
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watch(screen);
        m_refit.start();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, &m_refit, qOverload<>(&QTimer::start));
}

void ScreenFit::watch(QScreen *screen)
{
    for (auto changed : { &QScreen::geometryChanged, &QScreen::availableGeometryChanged })
        connect(screen, changed, &m_refit, qOverload<>(&QTimer::start));
}

void ScreenFit::fit()
{
    const bool first = !m_shown;
    if (first) {
        m_shown = true;
        m_design = m_window->size();
        // Under a Wayland compositor the window learns its monitor only once it is shown there.
        if (compositorPlacesWindows()) {
            connect(m_window->windowHandle(), &QWindow::screenChanged, &m_refit,
                qOverload<>(&QTimer::start));
        }
    } else if (!m_window->isVisible()) {
        return;
    }
    QScreen *screen = first ? designScreen() : m_window->screen();
    const qreal scale = fitScale(screen->availableGeometry().size());
    QSize size = m_window->size();
    if (scale != m_scale) {
        rescale(scale);
        size = scaled(m_design);
    }
    const QSize design = scaled(m_design);
    const QRect room = roomOnScreen(m_window, screen);
    size = size.boundedTo(room.size());

    // Whatever size the monitor, a tiling window manager or the user gives the window, it scrolls
    // over its design where it is smaller.
    if (first)
        m_scroll = new WindowScroll(m_window, design);
    else
        m_scroll->setDesign(design);
    if (m_window->minimumSize() == m_window->maximumSize())
        m_window->setFixedSize(size);
    // A window without a place of its own goes where the window manager places new windows, which
    // beside another monitor may be that one: there it opens in the middle of the design monitor.
    if (!first || m_window->testAttribute(Qt::WA_Moved))
        m_window->setGeometry(movedInto(QRect(m_window->geometry().topLeft(), size), room));
    else if (QGuiApplication::screens().size() > 1)
        centreOnScreen(m_window, size);
    else
        m_window->resize(size);
}

QSize ScreenFit::scaled(QSize size) const
{
    return (QSizeF(size) * (m_scale / designScale())).toSize();
}

void ScreenFit::remember(QWidget *parent)
{
    for (QWidget *control : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow() || qobject_cast<QScrollBar *>(control))
            continue; // a drop-down list's popup; the window's own scroll bars
        const auto *label = qobject_cast<QLabel *>(control);
        m_originals.append({ control, control->geometry(), pointsSetOn(control),
            label && !label->wordWrap() && label->size() == label->sizeHint() });
        // The title card's panel holds controls of the design; the other controls lay out what
        // they hold themselves.
        if (qobject_cast<Panel *>(control))
            remember(control);
    }
}

void ScreenFit::rescale(qreal scale)
{
    if (m_scroll)
        m_scroll->scrollHome(); // the controls back at their places
    if (m_originals.isEmpty()) {
        m_originals.append({ m_window, QRect(), pointsSetOn(m_window), false });
        remember(m_window);
    }
    m_scale = scale;
    const qreal by = scale / designScale();
    for (const Original &original : std::as_const(m_originals)) {
        QWidget *control = original.control;
        if (!control)
            continue;
        if (original.points > 0) {
            QFont font = control->font();
            font.setPointSizeF(original.points * by);
            control->setFont(font);
        }
        if (control == m_window)
            continue;
        const QRectF place(original.geometry);
        control->setGeometry(QRectF(place.topLeft() * by, place.size() * by).toRect());
        if (original.sizedToCaption)
            fitToCaption(static_cast<QLabel *>(control));
    }
    m_window->update();
}

} // namespace ui
