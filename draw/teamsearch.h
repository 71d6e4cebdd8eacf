// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace draw {

// What a search leaves on the window: the result caption and the box to focus (-1 keeps the focus).
struct SearchResult
{
    QString caption;
    int focusBox = -1;
};

// Text composed the same way and without case, whatever the locale: a locale's capitals would
// turn "i" into a dotted capital under Turkish and Azerbaijani rules, and "italy" would then miss
// Italy. The search and draw-odds compare team names through it.
QString caseless(const QString &text);

// Looks for text anywhere in the items of the boxes (group i + 1 in boxes[i]), both compared
// caseless. The last box with a hit wins. foundTeam is trueFlag during a hit and always ends as
// falseFlag.
SearchResult searchTeam(const QString &text, const QList<QStringList> &boxes, qint16 &foundTeam);

} // namespace draw
