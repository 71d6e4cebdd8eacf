// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form2.h"

#include "ui/accessibility.h"
#include "ui/form1.h"
#include "ui/sighttimer.h"
#include "ui/toolkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace ui {

Form2::Form2(Form1 &mainWindow, const Clock &clock)
    : DecoratedWindow(nullptr, colourTickMs, u"Timer3"_s, clock)
    , m_main(mainWindow)
{
    setObjectName(u"Form2"_s);
    setWindowTitle(u"Swedens group"_s);
    setBackground(this, QPalette::Window, Qt::white);
    placeOnScreen(this, twipsRect(2460, 1470, 9300, 4200));
    readLabelsOnOpen(this); // the heading and the group number

    // Created in tab order, which is also the order they stack in.
    createButton();
    createMemberList();
    createLabels();
    startTimers(clock);
    captionGroup();
}

// "Show all groups" first, so it holds the focus.
void Form2::createButton()
{
    m_showAllButton
        = addButton(this, u"Command1"_s, u"Show all groups"_s, twipsRect(3360, 3240, 2295, 735));
    connect(m_showAllButton, &QPushButton::clicked, this, &Form2::showAllGroups);
}

// The list the members appear in, in large type.
void Form2::createMemberList()
{
    m_memberList = new QListWidget(this);
    m_memberList->setObjectName(u"sverigeList"_s);
    m_memberList->setAccessibleName(u"Sweden's group"_s);
    m_memberList->setGeometry(twipsRect(600, 1320, 8175, 1800));
    m_memberList->setFont(designFont(u"MS Sans Serif"_s, 18));
    // The list draws on the window's white: at a scale of 1.25 or 1.5 the pixels its frame's
    // edges fall on are shared with the list inside it, whose own fill would paint them over.
    m_memberList->viewport()->setAutoFillBackground(false);
    speakCurrentEntryOnFocus(m_memberList);
}

// The heading and the group number, captioned from the main window's draw; the credits; and the
// announcer that speaks each member as it appears.
void Form2::createLabels()
{
    m_heading = addLabel(this, u"Label1"_s, u"The members of the Swedish group are:"_s, 720, 480,
        designFont(u"MS Sans Serif"_s, 18, true));
    m_groupNumber = addLabel(this, u"Label2"_s, QString(), twipsRect(600, 3360, 3375, 615),
        designFont(u"MS Sans Serif"_s, 18));
    addLabel(this, u"Label22"_s, creditText(), 6960, 3600, font());
    m_announcer = addAnnouncer(this);
}

// The reveal and the blink of the group number, both running from the window's creation.
void Form2::startTimers(const Clock &clock)
{
    m_revealTimer = addTimer(this, u"Timer1"_s, revealMs);
    // The reveal goes on while the window cannot be seen; the blink stands still.
    m_blinkTimer = new SightTimer(this, u"Timer2"_s, blinkMs, clock);
    connect(m_revealTimer, &QTimer::timeout, this, &Form2::revealNext);
    connect(m_blinkTimer, &SightTimer::elapsed, m_groupNumber, [this](qint64 blinks) {
        if (blinks % 2)
            blink();
    });
}

// The number and size of Sweden's group, read from the main window, in the two captions.
void Form2::captionGroup()
{
    m_memberCount = qint16(m_main.List1->count());
    m_groupNumber->setText(u"Group Nr "_s + QString::number(m_main.lagNr));
    setCaption(m_heading,
        u"The "_s + QString::number(m_memberCount) + u" members of the Swedish group are:"_s);
    // A screen reader reads the window's labels once, when it opens, and might find the blinking
    // number hidden: the heading speaks it too, and the number, as the list's label, is not read
    // on its own.
    m_heading->setAccessibleName(m_groupNumber->text() + u". "_s + m_heading->text());
    m_groupNumber->setBuddy(m_memberList);
}

void Form2::revealNext()
{
    if (m_shownCount < m_memberCount) {
        const QString member = m_main.List1->item(m_shownCount)->text();
        m_memberList->addItem(member);
        ++m_shownCount;
        announce(m_announcer, member);
    } else {
        m_revealTimer->stop();
        m_blinkTimer->stop();
        m_groupNumber->hide();
    }
}

void Form2::blink()
{
    // The number lies beneath a corner of "Show all groups", which hides it there. Masked off
    // where the button covers it, it shows and hides without the button being drawn again.
    const QRect covered = m_showAllButton->geometry().translated(-m_groupNumber->pos());
    m_groupNumber->setMask(QRegion(m_groupNumber->rect()).subtracted(covered));
    m_groupNumber->setVisible(m_groupNumber->isHidden());
}

void Form2::showAllGroups()
{
    closeAndReturn(this, &m_main);
    m_main.textrSökt->setFocus();
}

} // namespace ui
