/*
 * Works out where an output name leads by device and inode, and chooses from that how the bytes
 * reach it. The constructor settles whether the name is standard output; open() then picks the
 * inherited handle, a file replaced at the end, or a direct write. The caller writes through
 * device() and ends with commit(). Both, like errorString(), dereference m_file, which open()
 * sets, so open() has to come first.
 */
#include "odds/output.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace odds {
namespace {

const QString standardOutputName = u"-"_s;

// The device and inode the name leads to, if it leads to anything.
std::optional<std::pair<dev_t, ino_t>> identity(const QString &path)
{
    struct stat info;
    const int result = path == standardOutputName
        ? ::fstat(STDOUT_FILENO, &info)
        : ::stat(QFile::encodeName(path).constData(), &info);
    // stat() follows symbolic links, so a link and its target give the same pair.
    return result == 0 ? std::optional(std::pair(info.st_dev, info.st_ino)) : std::nullopt;
}

bool leadsToStandardOutput(const QString &path)
{
    const auto target = identity(path);
    // Two empty optionals compare equal, so without the check on target a new file's name would
    // count as standard output whenever fstat() fails.
    return path == standardOutputName || (target && target == identity(standardOutputName));
}

} // namespace

Output::Output(const QString &path)
    : m_path(path)
    , m_standardOutput(leadsToStandardOutput(path))
{
}

Output::~Output() = default;

bool Output::open()
{
    if (m_standardOutput) {
        auto file = std::make_unique<QFile>();
        // The handle stays open for what else goes to standard output.
        const bool opened
            = file->open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
        m_file = std::move(file);
        return opened;
    }
    const QFileInfo info(m_path);
    if (!info.exists() || info.isFile())
        m_file = std::make_unique<QSaveFile>(m_path);
    else
        m_file = std::make_unique<QFile>(m_path);
    return m_file->open(QIODevice::WriteOnly);
}

QIODevice &Output::device()
{
    return *m_file;
}

bool Output::commit()
{
    if (auto *whole = qobject_cast<QSaveFile *>(m_file.get()))
        return whole->commit();
    // Buffered bytes may fail only at the flush. After a failure the file stays open, because
    // closing it would clear the text errorString() returns.
    const bool written = m_file->flush() && m_file->error() == QFileDevice::NoError;
    if (written)
        m_file->close();
    return written;
}

QString Output::errorString() const
{
    return m_file->errorString();
}

QString Output::name() const
{
    return m_path == standardOutputName ? u"standard output"_s : m_path;
}

bool sameDestination(const QString &a, const QString &b)
{
    const auto identityOfA = identity(a);
    if (identityOfA)
        return identityOfA == identity(b);
    // With nothing behind either name there is no inode to compare, so the absolute paths decide.
    return !identity(b) && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

bool writeStandardStream(int fd, const QByteArray &text, QString *errorString)
{
    QFile stream;
    const bool written = stream.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
        && stream.write(text) == text.size() && stream.flush();
    if (!written)
        *errorString = stream.errorString();
    return written;
}

} // namespace odds
