// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/programwindow.h"

namespace ui {

class Panel;

// The title card shown at start. It closes on a key that types a character, on a click on its
// white panel, or after four seconds, when it brings the main window forward.
class frmSplash : public ProgramWindow
{
    Q_OBJECT

public:
    // How long the card stays up by itself.
    static constexpr int closeAfterMs = 4000;

    explicit frmSplash(QWidget *mainWindow);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Panel *createPanel();
    void createProductName(Panel *panel);
    void createWorldMap(Panel *panel);
    void createCaptions(Panel *panel);
};

} // namespace ui
