#pragma once

#include "colourfigure.h"

class QLabel;
class QListWidget;
class QTimer;

namespace ui {

class Form1;

// Sweden's group window: reveals the members of Sweden's group one by one while the group
// number blinks, and leads back to the main window's search.
class Form2 : public DecoratedWindow
{
    Q_OBJECT

public:
    explicit Form2(Form1 &mainWindow);

private:
    void revealNext();
    void showAllGroups();

    Form1 &m_main;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *m_announcer; // speaks each member as it appears
    QListWidget *sverigeList;
    QTimer *Timer1;
    QTimer *Timer2;
    qint16 memberCount;
    qint16 shownCount = 0;
};

} // namespace ui
