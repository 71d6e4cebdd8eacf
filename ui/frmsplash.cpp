#include "frmsplash.h"

#include "desktop.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace ui {

frmSplash::frmSplash(QWidget *mainWindow)
    // A plain window, not a splash screen, which some window managers keep above the main window.
    : ProgramWindow(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(u"frmSplash"_s);
    // The card has no title bar; a screen reader names it by these, and says how to go on.
    setAccessibleName(u"The 62 world cup qualified groups, title card"_s);
    setAccessibleDescription(u"Press a key or click the card to go on"_s);
    setBackground(this, QPalette::Window, QColor(0, 0, 192));
    QRect place = twipsRect(0, 0, 7380, 4245);
    place.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    setGeometry(place);

    auto *Frame1 = new Panel(this);
    Frame1->setObjectName(u"Frame1"_s);
    Frame1->setAccessibleName(u"Title card"_s);
    Frame1->setAccessibleDescription(u"Click to go on"_s);
    Frame1->setGeometry(twipsRect(150, 60, 7080, 4050));
    setBackground(Frame1, QPalette::Window, Qt::white);
    connect(Frame1, &Panel::clicked, this, &QWidget::close);

    addLabel(Frame1, u"lblCompanyProduct"_s, u"Duziruru Rid Uva Darodidoro Duzire"_s, 240, 480,
        designFont(u"Arial"_s, 18, true));
    auto *imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(u"imgLogo"_s);
    imgLogo->setAccessibleName(u"World map"_s);
    imgLogo->setGeometry(twipsRect(120, 1395, 2895, 2145));
    imgLogo->setPixmap(QPixmap(u":/worldmap.png"_s));
    imgLogo->setScaledContents(true);
    addLabel(Frame1, u"Label1"_s, u"Viruv Ize Revavideza Rodizivivi Vozozi"_s,
        twipsRect(3120, 1440, 3855, 975), designFont(u"MS Sans Serif"_s, 18, true))
        ->setWordWrap(true);
    addLabel(
        Frame1, u"lblVersion"_s, u"Version 3.0"_s, 5520, 2880, designFont(u"Arial"_s, 12, true));
    addLabel(Frame1, u"lblCredit"_s, creditText(), 5040, 3720, designFont(u"Arial"_s, 8.25));

    connect(addTimer(this, u"Timer1"_s, closeAfterMs), &QTimer::timeout, this,
        [this, mainWindow] { closeAndReturn(this, mainWindow); });
    keepOffTaskbar(this);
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
