// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QAbstractItemView;
class QComboBox;
class QLabel;
class QLineEdit;
class QString;
class QWidget;

namespace ui {

// A window that a screen reader presents as a dialog: it reads the window's visible labels when
// the window opens.
void readLabelsOnOpen(QWidget *window);

// An editable box whose text is its name, spoken once: a screen reader hears of its name, then
// its description, and a choice from its list, but not of the edit field.
void presentWithoutField(QComboBox *box);

// Has a screen reader speak the text at once through a label, with no change a sighted user can
// see: the text becomes the label's spoken name, and the label, presented as a notification, is
// hidden and shown again in the same handler, which is never painted but tells the screen reader.
void announce(QLabel *announcer, const QString &text);

// A label that is never seen, inside the parent, through which a window announces what it does
// not caption anywhere. Hidden until its first announcement.
QLabel *addAnnouncer(QWidget *parent);

// A list that tells a screen reader its current entry when it takes the focus, as it does when the
// entry changes, so that the entry is spoken and the first Down goes on from it.
void speakCurrentEntryOnFocus(QAbstractItemView *list);

// While it lives, a screen reader hears nothing of the field's selection. Qt tells of the selection
// a focus event makes or takes away, as a Tab into a box selects its text, before it tells of the
// focus, and a screen reader would speak "Text unselected" for the control left, and the text and
// "selected", before it names the control reached.
class UntoldSelection
{
public:
    explicit UntoldSelection(const QLineEdit *field);
    ~UntoldSelection();
    Q_DISABLE_COPY_MOVE(UntoldSelection)
};

} // namespace ui
