// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/groupdraw.h"
#include "ui/decoratedwindow.h"

#include <QList>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace draw {
class UniformSource;
}

namespace ui {

// The main window: the 62 groups as drop-down boxes, the draw, the search, and the way to the
// knockout pairings. It owns the group draw and opens the splash card and the other windows.
class Form1 : public DecoratedWindow
{
    Q_OBJECT

public:
    // How often the colour figure moves on.
    static constexpr int colourTickMs = 80;

    // Draws with the given source and keeps time by the given clock, both of which outlive the
    // window and every window it opens.
    Form1(draw::UniformSource &source, const Clock &clock);
    ~Form1() override;

    qint16 lagNr = 0; // Sweden's group once drawn
    qint16 foundTeam = 0; // trueFlag while a search is finding its text
    QListWidget *List1 = nullptr; // Sweden's group, for its window to reveal; made by the draw
    QLineEdit *textrSökt; // the search text

protected:
    void onActivation() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createButtons();
    void createSearch();
    void createGroupBoxes();
    void createResultAndCredits();
    void createSwedensGroupList();
    void generateClicked();
    void searchClicked();
    void knockOutClicked();
    // Shows a window of the program that reads this one, and so must not outlive it.
    void open(QWidget *window);

    QList<QComboBox *> m_groupBoxes; // Combo(i) shows group i + 1
    QPushButton *m_generateButton;
    QPushButton *m_exitButton;
    QPushButton *m_knockOutButton;
    QPushButton *m_searchButton;
    QLabel *m_resultLabel;
    QLabel *m_announcer; // speaks the result of a search

    QList<QPointer<QWidget>> m_opened;
    draw::UniformSource &m_source;
    const Clock &m_clock;
    draw::GroupDraw m_draw;
};

} // namespace ui
