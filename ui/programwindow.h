#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

// A top-level window of the program, white unless set otherwise. It closes for good, and tells
// apart becoming the program's active window from a mere return to the program: only the first
// calls onActivation().
class ProgramWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ProgramWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::Window);

protected:
    bool event(QEvent *event) override;
    virtual void onActivation() { }

private:
    static QPointer<QWidget> s_lastActive;
};

} // namespace ui
