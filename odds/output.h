// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

class QFileDevice;
class QIODevice;

namespace odds {

// A file the tool writes, named on its command line; "-" is standard output. A regular file, or a
// name with nothing behind it yet, is replaced whole once written, so a failed run leaves what
// was there. Anything else (standard output, a FIFO, a device) is written straight through and
// never replaced.
class Output
{
public:
    explicit Output(const QString &path);
    ~Output();

    // Opens the output for writing; false with errorString() if it cannot be.
    bool open();
    // Where to write once open.
    QIODevice &device();
    // Makes what was written final; false with errorString() if any of it failed.
    bool commit();
    QString errorString() const;
    // "standard output" for "-", the path otherwise.
    QString name() const;
    // Whether it goes to this process's standard output.
    bool isStandardOutput() const { return m_standardOutput; }

private:
    QString m_path;
    bool m_standardOutput;
    std::unique_ptr<QFileDevice> m_file;
};

// Whether two names given as outputs lead to the same place.
bool sameDestination(const QString &a, const QString &b);

// Writes text to the given standard stream and flushes it; false with the reason if that fails.
bool writeStandardStream(int fd, const QByteArray &text, QString *errorString);

} // namespace odds
