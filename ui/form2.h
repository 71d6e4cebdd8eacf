// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/decoratedwindow.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace ui {

class Form1;
class SightTimer;

// Sweden's group window: reveals the members of Sweden's group one by one while the group
// number blinks, and leads back to the main window's search.
class Form2 : public DecoratedWindow
{
    Q_OBJECT

public:
    // How often the next member appears, the group number blinks and the colour figure moves on.
    static constexpr int revealMs = 2500;
    static constexpr int blinkMs = 200;
    static constexpr int colourTickMs = 60;

    Form2(Form1 &mainWindow, const Clock &clock);

private:
    void createButton();
    void createMemberList();
    void createLabels();
    void startTimers(const Clock &clock);
    void captionGroup();
    void revealNext();
    void blink();
    void showAllGroups();

    Form1 &m_main;
    QPushButton *m_showAllButton;
    QLabel *m_heading;
    QLabel *m_groupNumber; // blinks while the members appear
    QLabel *m_announcer; // speaks each member as it appears
    QListWidget *m_memberList;
    QTimer *m_revealTimer;
    SightTimer *m_blinkTimer;
    qint16 m_memberCount;
    qint16 m_shownCount = 0;
};

} // namespace ui
