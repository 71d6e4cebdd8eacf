#pragma once

#include <QFrame>

namespace ui {

// A panel that holds controls and reports a click on itself, but not on the controls it holds.
class Panel : public QFrame
{
    Q_OBJECT

public:
    explicit Panel(QWidget *parent)
        : QFrame(parent)
    {
    }

Q_SIGNALS:
    void clicked();

protected:
    void childEvent(QChildEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace ui
