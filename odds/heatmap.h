#pragma once

#include "odds/teams.h"

#include <QImage>

namespace odds {

// Every team's exact chance of each group: a row per team in seeding order under its pot's heading,
// a column per group, a colour for the chance and a legend for the colours. Needs a QGuiApplication
// for its fonts.
QImage heatmapImage(const QList<Team> &teams);

} // namespace odds
