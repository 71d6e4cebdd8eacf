// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frmsplash.h"

#include "ui/desktop.h"
#include "ui/panel.h"
#include "ui/toolkit.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <utility>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

// The world map, holding its picture at the size it is drawn and no larger: scaled to the map's
// pixels from the program's picture, read again when the map's size changes, and scaled by the
// label itself only when the screen's pixel ratio changes between two sizes.
class WorldMap : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        const qreal ratio = devicePixelRatioF();
        QImage map = ownPicture(u":/worldmap.png"_s);
        map = map.scaled(size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmap picture = QPixmap::fromImage(std::move(map));
        picture.setDevicePixelRatio(ratio);
        setPixmap(picture);
    }
};

} // namespace

frmSplash::frmSplash(QWidget *mainWindow)
    // A plain window, not a splash screen, which some window managers keep above the main window.
    : ProgramWindow(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(u"frmSplash"_s);
    // The card has no title bar; a screen reader names it by these, and says how to go on.
    setAccessibleName(u"The 62 world cup qualified groups, title card"_s);
    setAccessibleDescription(u"Press a key or click the card to go on"_s);
    setBackground(this, QPalette::Window, QColor(0, 0, 192));
    const QSize size(twips(7380), twips(4245));
    // A fixed dialog, which the window manager is told of: a tiling one floats it whole.
    setFixedSize(size);
    centreOnScreen(this, size);

    Panel *panel = createPanel();
    // Created in the order a screen reader reviews them.
    createProductName(panel);
    createWorldMap(panel);
    createCaptions(panel);

    connect(addTimer(this, u"Timer1"_s, closeAfterMs), &QTimer::timeout, this,
        [this, mainWindow] { closeAndReturn(this, mainWindow); });
    keepOffTaskbar(this);
}

// The white panel inside the blue margin, which holds the rest and closes the card when clicked.
Panel *frmSplash::createPanel()
{
    auto *panel = new Panel(this);
    panel->setObjectName(u"Frame1"_s);
    panel->setAccessibleName(u"Title card"_s);
    panel->setAccessibleDescription(u"Click to go on"_s);
    panel->setGeometry(twipsRect(150, 60, 7080, 4050));
    setBackground(panel, QPalette::Window, Qt::white);
    connect(panel, &Panel::clicked, this, &QWidget::close);
    return panel;
}

void frmSplash::createProductName(Panel *panel)
{
    addLabel(panel, u"lblCompanyProduct"_s, u"Duziruru Rid Uva Darodidoro Duzire"_s, 240, 480,
        designFont(u"Arial"_s, 18, true));
}

void frmSplash::createWorldMap(Panel *panel)
{
    auto *worldMap = new WorldMap(panel);
    worldMap->setObjectName(u"imgLogo"_s);
    worldMap->setAccessibleName(u"World map"_s);
    worldMap->setScaledContents(true);
    worldMap->setGeometry(twipsRect(120, 1395, 2895, 2145));
}

// The title beside the map, the program's version as the build gives it, and the credit.
void frmSplash::createCaptions(Panel *panel)
{
    addLabel(panel, u"Label1"_s, u"Viruv Ize Revavideza Rodizivivi Vozozi"_s,
        twipsRect(3120, 1440, 3855, 975), designFont(u"MS Sans Serif"_s, 18, true))
        ->setWordWrap(true);
    addLabel(panel, u"lblVersion"_s, QStringLiteral("Version " PROGRAM_VERSION), 5520, 2880,
        designFont(u"Arial"_s, 12, true));
    addLabel(panel, u"lblCredit"_s, creditText(), 5040, 3720, designFont(u"Arial"_s, 8.25));
}

void frmSplash::keyPressEvent(QKeyEvent *event)
{
    // Keys that type a character, Enter, Escape and Backspace included; not arrows or Shift.
    if (!event->text().isEmpty())
        close();
    else
        ProgramWindow::keyPressEvent(event);
}

} // namespace ui
