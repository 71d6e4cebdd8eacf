// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

// The dynamic property that carries the role a widget is to be presented in.
constexpr char roleProperty[] = "screenReaderRole";

// A screen reader speaks a notification after the names of its ancestors, and for a dialog that
// means all of its labels again. A notification of the program is given as the application's
// own, so that only the notification is spoken.
class ProgramNotification : public QAccessibleWidget
{
public:
    explicit ProgramNotification(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

// An editable box presented as one without its edit field: by its name, its description and its
// list. A screen reader speaks a box by its label, then by the text of its field, which here would
// say the name twice.
class BoxWithoutField : public QAccessibleWidget
{
public:
    explicit BoxWithoutField(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    int childCount() const override { return 1; }

    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == list() ? 0 : -1;
    }

protected:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
    QAbstractItemView *list() const { return box()->view(); }
};

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Orca 48 (Debian 13) speaks a box without a field by its name twice, the second time as its
// value, unless the box gives the text of its value: what it shows, but for its name, which it
// shows until a member is chosen. Qt gives an object's attributes from 6.8 on; Orca 43, with the
// Qt 6.4 of Debian 12, needs none.
class GroupBoxInterface : public BoxWithoutField, public QAccessibleAttributesInterface
{
public:
    using BoxWithoutField::BoxWithoutField;

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::AttributesInterface)
            return static_cast<QAccessibleAttributesInterface *>(this);
        return BoxWithoutField::interface_cast(type);
    }

    QList<QAccessible::Attribute> attributeKeys() const override
    {
        return { QAccessible::Attribute::Custom };
    }

    QVariant attributeValue(QAccessible::Attribute key) const override
    {
        if (key != QAccessible::Attribute::Custom)
            return {};
        const QString shown = box()->currentText();
        const QHash<QString, QString> attributes { { u"valuetext"_s,
            shown == text(QAccessible::Name) ? QString() : shown } };
        return QVariant::fromValue(attributes);
    }
};
#else
using GroupBoxInterface = BoxWithoutField;
#endif

// Qt's own interfaces fix the role by the class; this one takes the role the widget carries, and
// for a box, leaves its edit field out.
QAccessibleInterface *interfaceByRole(const QString &, QObject *object)
{
    const QVariant role = object ? object->property(roleProperty) : QVariant();
    if (!role.isValid() || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (role.value<QAccessible::Role>() == QAccessible::Notification)
        return new ProgramNotification(widget);
    if (auto *box = qobject_cast<QComboBox *>(widget))
        return new GroupBoxInterface(box);
    return new QAccessibleWidget(widget, role.value<QAccessible::Role>());
}

void presentAs(QWidget *widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceByRole);
        return true;
    }();
    Q_UNUSED(installed);
    const QVariant presented = QVariant::fromValue(role);
    if (widget->property(roleProperty) == presented)
        return;
    widget->setProperty(roleProperty, presented);
    // An interface made before, for a change of a caption or a name, is Qt's own: it goes, and the
    // next one asked for comes from the factory.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
}

// Tells a screen reader of the list's current entry once the list has the focus. A list that takes
// the focus makes its first entry current without a word, and a screen reader hears of the list
// itself only after the focus event that would carry the entry.
class CurrentEntryOnFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto *list = static_cast<QAbstractItemView *>(watched);
            QTimer::singleShot(0, list, [list] {
                if (!list->hasFocus() || !list->currentIndex().isValid())
                    return;
                QAccessibleEvent focus(list, QAccessible::Focus);
                focus.setChild(list->currentIndex().row());
                QAccessible::updateAccessibility(&focus);
            });
        }
        return false;
    }
};

// The field of the UntoldSelection alive, and the news handler before it: Qt's own delivery to the
// screen reader, unless another was installed.
const QObject *untoldField = nullptr;
QAccessible::UpdateHandler handlerBefore = nullptr;

void tellAllButSelection(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::TextSelectionChanged && event->object() == untoldField)
        return;
    // Sent on as if this handler were not there. Qt takes in news of a list's rows before its
    // handler, so it would take in such news twice here; the handling of a focus event brings none.
    QAccessible::installUpdateHandler(handlerBefore);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellAllButSelection);
}

} // namespace

UntoldSelection::UntoldSelection(const QLineEdit *field)
{
    handlerBefore = QAccessible::installUpdateHandler(tellAllButSelection);
    untoldField = field;
}

UntoldSelection::~UntoldSelection()
{
    QAccessible::installUpdateHandler(handlerBefore);
    untoldField = nullptr;
}

void speakCurrentEntryOnFocus(QAbstractItemView *list)
{
    list->installEventFilter(new CurrentEntryOnFocus(list));
}

void presentWithoutField(QComboBox *box)
{
    presentAs(box, QAccessible::ComboBox);
}

void readLabelsOnOpen(QWidget *window)
{
    presentAs(window, QAccessible::Dialog);
}

void announce(QLabel *announcer, const QString &text)
{
    // A screen reader speaks a notification each time it is shown. Until its first announcement
    // a label stays a label, so that its showing with its window announces nothing.
    presentAs(announcer, QAccessible::Notification);
    announcer->setAccessibleName(text);
    announcer->hide();
    announcer->show();
}

QLabel *addAnnouncer(QWidget *parent)
{
    // Inside the window, as every control is, but without a caption or a background it paints
    // nothing, and the mouse goes through it. It is not repainted either: a repaint of the window
    // around it passes it by, and a colour figure's tick, in the corner where it lies, paints over
    // it.
    auto *announcer = new QLabel(parent);
    announcer->setObjectName(u"announcer"_s);
    announcer->setGeometry(0, 0, 1, 1);
    announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
    announcer->setUpdatesEnabled(false);
    announcer->hide();
    return announcer;
}

} // namespace ui
