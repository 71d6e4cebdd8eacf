// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The family of the fonts the program carries, Liberation Sans Regular and Bold, registered with
// the application on the first call, which ends the program if either cannot be registered. Texts
// drawn in it look the same whatever fonts a machine has. Needs a QGuiApplication.
QString bundledFontFamily();
