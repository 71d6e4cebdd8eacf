#pragma once

#include "colourfigure.h"
#include "groupdraw.h"
#include "uniformsource.h"

#include <QList>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {

// The main window: the 62 groups as drop-down boxes, the draw, the search, and the way to the
// knockout pairings. It owns the group draw and opens the splash card and the other windows.
class Form1 : public DecoratedWindow
{
    Q_OBJECT

public:
    Form1();
    ~Form1() override;

    qint16 lagNr = 0; // Sweden's group once drawn
    qint16 foundTeam = 0; // trueFlag while a search is finding its text
    QListWidget *List1; // Sweden's group, for Sweden's group window to reveal
    QLineEdit *textrSökt; // the search text

protected:
    void onActivation() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void generateClicked();
    void searchClicked();
    void knockOutClicked();
    // Shows a window of the program that reads this one, and so must not outlive it.
    void open(QWidget *window);

    QList<QComboBox *> Combo;
    QList<QLabel *> Label;
    QPushButton *Generate;
    QPushButton *Command2;
    QPushButton *KnockOut;
    QPushButton *Search3;
    QLabel *Label1;

    QList<QPointer<QWidget>> m_opened;
    draw::ClockSource m_source;
    draw::GroupDraw m_draw;
};

} // namespace ui
