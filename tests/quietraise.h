#pragma once

#include <QString>
#include <QtGlobal>

// Bringing a window to the front means nothing on Qt's offscreen platform, which warns each time
// a window is raised; every other message goes on to the test log.
inline void hideRaiseWarnings()
{
    static const QtMessageHandler testLog = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.contains(u"does not support raise()"))
            testLog(type, context, message);
    });
}
