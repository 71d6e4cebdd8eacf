#include "form2.h"

#include "accessibility.h"
#include "form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace ui {
Form2::Form2(Form1 &mainWindow)
    : DecoratedWindow(nullptr, 60, u"Timer3"_qs)
    , m_main(mainWindow)
{
    setObjectName(u"Form2"_qs);
    setWindowTitle(u"Swedens group"_qs);
    setBackground(this, QPalette::Window, Qt::white);
    setGeometry(twipsRect(2460, 1470, 9300, 4200));
    readLabelsOnOpen(this); // the heading and the group number

    // Created in tab order: the button first, so it holds the focus.
    QPushButton *Command1
        = addButton(this, u"Command1"_qs, u"Show all groups"_qs, twipsRect(3360, 3240, 2295, 735));
    sverigeList = new QListWidget(this);
    sverigeList->setObjectName(u"sverigeList"_qs);
    sverigeList->setAccessibleName(u"Sweden's group"_qs);
    sverigeList->setGeometry(twipsRect(600, 1320, 8175, 1800));
    sverigeList->setFont(designFont(u"MS Sans Serif"_qs, 18));
    speakCurrentEntryOnFocus(sverigeList);
    Label1 = addLabel(this, u"Label1"_qs, u"The members of the Swedish group are:"_qs, 720, 480,
        designFont(u"MS Sans Serif"_qs, 18, true));
    Label2 = addLabel(this, u"Label2"_qs, QString(), twipsRect(600, 3360, 3375, 615),
        designFont(u"MS Sans Serif"_qs, 18));
    addLabel(this, u"Label22"_qs, creditText(), 6960, 3600, font());
    m_announcer = addAnnouncer(this);

    Timer1 = addTimer(this, u"Timer1"_qs, 2500);
    Timer2 = addTimer(this, u"Timer2"_qs, 200);
    connect(Timer1, &QTimer::timeout, this, &Form2::revealNext);
    connect(Timer2, &QTimer::timeout, Label2, [this] { Label2->setVisible(Label2->isHidden()); });
    connect(Command1, &QPushButton::clicked, this, &Form2::showAllGroups);

    memberCount = qint16(m_main.List1->count());
    Label2->setText(u"Group Nr "_qs + QString::number(m_main.lagNr));
    setCaption(Label1,
        u"The "_qs + QString::number(memberCount) + u" members of the Swedish group are:"_qs);
    // A screen reader reads the window's labels once, when it opens, and might find the blinking
    // number hidden: the heading speaks it too, and the number, as the list's label, is not read
    // on its own.
    Label1->setAccessibleName(Label2->text() + u". "_qs + Label1->text());
    Label2->setBuddy(sverigeList);
}

void Form2::revealNext()
{
    if (shownCount < memberCount) {
        const QString member = m_main.List1->item(shownCount)->text();
        sverigeList->addItem(member);
        ++shownCount;
        announce(m_announcer, member);
    } else {
        Timer1->stop();
        Timer2->stop();
        Label2->hide();
    }
}

void Form2::showAllGroups()
{
    closeAndReturn(this, &m_main);
    m_main.textrSökt->setFocus();
}

} // namespace ui
