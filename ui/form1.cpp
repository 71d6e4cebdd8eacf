// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form1.h"

#include "draw/teamsearch.h"
#include "draw/uniformsource.h"
#include "ui/accessibility.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/frmsplash.h"
#include "ui/toolkit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int item = 0; item < box->count(); ++item)
        texts.append(box->itemText(item));
    return texts;
}

QString groupName(int group)
{
    return u"Group "_s + QString::number(group);
}

// A screen reader speaks a box by its label, the one whose buddy it is, which shows the bare
// number but is spoken as the group's name; the box and its edit field carry that name too. The
// edit field, whose text is the name again, is left out of what a screen reader speaks.
void nameGroup(QComboBox *box, QLabel *number, const QString &name)
{
    box->setAccessibleName(name);
    box->lineEdit()->setAccessibleName(name);
    number->setAccessibleName(name);
    number->setBuddy(box);
    presentWithoutField(box);
}

// A group's box, whose drop-down list, made when it first drops down, a screen reader speaks by
// the group's name too.
class GroupBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        view()->setAccessibleName(accessibleName());
        QComboBox::showPopup();
    }

protected:
    // A Tab into the box selects its text, and a move away unselects it, which a screen reader
    // need not hear: it hears the box's name and members as the box takes the focus.
    void focusInEvent(QFocusEvent *event) override
    {
        const UntoldSelection untold(lineEdit());
        QComboBox::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        const UntoldSelection untold(lineEdit());
        QComboBox::focusOutEvent(event);
    }
};

// A group's box: an edit field over the drop-down list of the group's members. What is typed there
// is neither completed to a member nor added as one. The edit field comes with a stand-in
// completer, so that the box does not build a default one only for it to be dropped.
QComboBox *addGroupBox(QWidget *parent, QCompleter *standIn)
{
    auto *box = new GroupBox(parent);
    auto *edit = new QLineEdit(box);
    edit->setCompleter(standIn);
    box->setLineEdit(edit);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// Widens a box's drop-down list to its longest entry, which it would otherwise shorten in the
// middle.
void fitListToEntries(QComboBox *box)
{
    QAbstractItemView *list = box->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth());
}

} // namespace

Form1::Form1(draw::UniformSource &source, const Clock &clock)
    : DecoratedWindow(nullptr, colourTickMs, u"Timer1"_s, clock)
    , m_source(source)
    , m_clock(clock)
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"The 62 world cup qualified groups"_s);
    setBackground(this, QPalette::Window, Qt::white);
    placeOnScreen(this, twipsRect(1755, 900, 12480, 9210));

    // Created in tab order, which is also the order they stack in.
    createButtons();
    createSearch();
    createGroupBoxes();
    createResultAndCredits();

    open(new frmSplash(this));
    m_source.reseed();
    draw::fillGroupPots(m_draw.potTeams);
}

// The draw button first, so it holds the focus at the start; "Exit" in its place, shown after the
// draw; the way to the knockout pairings, enabled by the draw.
void Form1::createButtons()
{
    m_generateButton = addButton(
        this, u"Generate"_s, u"Generate the groups"_s, twipsRect(6720, 8520, 2775, 495));
    m_exitButton = addButton(this, u"Command2"_s, u"Exit"_s, twipsRect(6720, 8520, 2775, 495));
    m_exitButton->hide();
    for (QPushButton *button : { m_generateButton, m_exitButton })
        setBackground(button, QPalette::Button, Qt::white);
    m_knockOutButton
        = addButton(this, u"KnockOut"_s, u"Knockout matches"_s, twipsRect(3600, 8520, 2775, 495));
    m_knockOutButton->setEnabled(false);
    connect(m_generateButton, &QPushButton::clicked, this, &Form1::generateClicked);
    connect(m_knockOutButton, &QPushButton::clicked, this, &Form1::knockOutClicked);
    connect(m_exitButton, &QPushButton::clicked, this, &QWidget::close); // ends the program
}

// The search box and its button, shown after the draw.
void Form1::createSearch()
{
    textrSökt = new QLineEdit(this);
    textrSökt->setObjectName(u"textrSökt"_s);
    textrSökt->setGeometry(twipsRect(600, 315, 2895, 420));
    textrSökt->setFont(designFont(u"MS Sans Serif"_s, 12, true));
    textrSökt->setAccessibleName(u"Country to search for"_s);
    textrSökt->hide();
    m_searchButton
        = addButton(this, u"Search3"_s, u"Search for country"_s, twipsRect(3960, 240, 3015, 495));
    m_searchButton->hide();
    connect(m_searchButton, &QPushButton::clicked, this, &Form1::searchClicked);
}

// The 62 boxes, four to a row, each with its number beside it.
void Form1::createGroupBoxes()
{
    auto *standIn = new QCompleter(this);
    for (int i = 0; i < draw::groupCount; ++i) {
        const int column = i % 4, row = i / 4;
        QComboBox *box = addGroupBox(this, standIn);
        box->setObjectName(u"Combo(%1)"_s.arg(i));
        box->setEditText(groupName(i + 1));
        // With a placeholder, never seen behind the edit text, the members the draw adds leave
        // every item unselected, so the edit text does not flip to the first member and back:
        // 62 boxes flipping raise more events than a screen reader keeps up with.
        box->setPlaceholderText(groupName(i + 1));
        box->setGeometry(twipsRect(600 + 3000 * column, 840 + 480 * row, 2535, 315));
        m_groupBoxes.append(box);
        QLabel *number = addLabel(this, u"Label(%1)"_s.arg(i), QString::number(i + 1),
            360 + 3000 * column, 960 + 480 * row, font());
        nameGroup(box, number, groupName(i + 1));
    }
}

// The search's result, the credits, and the announcer that speaks a search's result.
void Form1::createResultAndCredits()
{
    m_resultLabel = addLabel(this, u"Label1"_s, QString(), twipsRect(7320, 360, 4335, 375),
        designFont(u"MS Sans Serif"_s, 12, true));
    // Its name is its caption, so that a screen reader's review of the window reads the result
    // where it is shown; the announcer speaks it once, when a search makes it.
    m_resultLabel->setAccessibleDescription(u"Search result"_s);
    addLabel(this, u"Label2"_s, u"Based on FIFA:s ranking from April 2007"_s, 480, 8520, font());
    addLabel(this, u"Label22"_s, creditText(), 10320, 8520, font());
    m_announcer = addAnnouncer(this);
}

// The hidden list that hands Sweden's group to its window, made by the draw that fills it: made
// with the window, it would take its share of the start and of the memory for a list never seen.
void Form1::createSwedensGroupList()
{
    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_s);
    List1->setAccessibleName(u"Sweden's group"_s);
    List1->setGeometry(twipsRect(8040, 240, 2295, 450));
    List1->hide();
    List1->stackUnder(m_announcer); // in its designed place among the controls
}

Form1::~Form1()
{
    for (const QPointer<QWidget> &window : std::as_const(m_opened))
        delete window;
}

void Form1::open(QWidget *window)
{
    m_opened.append(window);
    showActive(window);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The main window is the program: closing it, by "Exit" or its title bar, closes them all.
    for (const QPointer<QWidget> &window : std::as_const(m_opened)) {
        if (window)
            window->close();
    }
    DecoratedWindow::closeEvent(event);
}

void Form1::onActivation()
{
    DecoratedWindow::onActivation();
    foundTeam = draw::falseFlag;
}

void Form1::generateClicked()
{
    m_generateButton->hide();
    m_exitButton->show();
    draw::drawGroups(m_draw, m_source);
    for (int i = 0; i < draw::groupCount; ++i) {
        const QStringList members = draw::groupMembers(m_draw.groupTeams, i + 1);
        m_groupBoxes[i]->addItems(members);
        m_groupBoxes[i]->setAccessibleDescription(members.join(u", "));
        fitListToEntries(m_groupBoxes[i]);
    }
    // The first box took the focus from the hidden button, with its text selected; it shows the
    // text unselected, as when filling it set the text anew.
    if (auto *box = qobject_cast<QComboBox *>(focusWidget()))
        box->lineEdit()->deselect();
    lagNr = draw::findSwedenGroup(m_draw.groupTeams);
    createSwedensGroupList();
    if (lagNr > 0)
        List1->addItems(itemTexts(m_groupBoxes[lagNr - 1]));
    m_searchButton->show();
    textrSökt->show();
    open(new Form2(*this, m_clock));
    m_knockOutButton->setEnabled(true);
}

void Form1::searchClicked()
{
    QList<QStringList> boxes;
    for (const QComboBox *box : std::as_const(m_groupBoxes))
        boxes.append(itemTexts(box));
    const draw::SearchResult result = draw::searchTeam(textrSökt->text(), boxes, foundTeam);
    m_resultLabel->setText(result.caption);
    if (result.focusBox >= 0)
        m_groupBoxes[result.focusBox]->setFocus();
    // After the focus has moved: a screen reader's speech for the new focus would cut it off.
    announce(m_announcer, result.caption);
}

void Form1::knockOutClicked()
{
    open(new Form3(*this, m_source, m_clock));
    // The focus goes where disabling the button would send it, the search box, but without the
    // selection a move by Tab makes: a screen reader would speak that selection, in the window
    // going behind, before the knockout window.
    textrSökt->setFocus();
    m_knockOutButton->setEnabled(false);
}

} // namespace ui
