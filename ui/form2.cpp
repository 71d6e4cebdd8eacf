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
    : DecoratedWindow(nullptr, colourTickMs, u"Timer3"_qs)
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
    m_memberList = new QListWidget(this);
    m_memberList->setObjectName(u"sverigeList"_qs);
    m_memberList->setAccessibleName(u"Sweden's group"_qs);
    m_memberList->setGeometry(twipsRect(600, 1320, 8175, 1800));
    m_memberList->setFont(designFont(u"MS Sans Serif"_qs, 18));
    speakCurrentEntryOnFocus(m_memberList);
    m_heading = addLabel(this, u"Label1"_qs, u"The members of the Swedish group are:"_qs, 720, 480,
        designFont(u"MS Sans Serif"_qs, 18, true));
    m_groupNumber = addLabel(this, u"Label2"_qs, QString(), twipsRect(600, 3360, 3375, 615),
        designFont(u"MS Sans Serif"_qs, 18));
    addLabel(this, u"Label22"_qs, creditText(), 6960, 3600, font());
    m_announcer = addAnnouncer(this);

    m_revealTimer = addTimer(this, u"Timer1"_qs, revealMs);
    m_blinkTimer = addTimer(this, u"Timer2"_qs, blinkMs);
    connect(m_revealTimer, &QTimer::timeout, this, &Form2::revealNext);
    connect(m_blinkTimer, &QTimer::timeout, m_groupNumber,
        [this] { m_groupNumber->setVisible(m_groupNumber->isHidden()); });
    connect(Command1, &QPushButton::clicked, this, &Form2::showAllGroups);

    m_memberCount = qint16(m_main.List1->count());
    m_groupNumber->setText(u"Group Nr "_qs + QString::number(m_main.lagNr));
    setCaption(m_heading,
        u"The "_qs + QString::number(m_memberCount) + u" members of the Swedish group are:"_qs);
    // A screen reader reads the window's labels once, when it opens, and might find the blinking
    // number hidden: the heading speaks it too, and the number, as the list's label, is not read
    // on its own.
    m_heading->setAccessibleName(m_groupNumber->text() + u". "_qs + m_heading->text());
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

void Form2::showAllGroups()
{
    closeAndReturn(this, &m_main);
    m_main.textrSökt->setFocus();
}

} // namespace ui
