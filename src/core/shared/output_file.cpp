#include "core/shared/output_file.h"

#include "core/shared/io_error.h"
#include "core/shared/open_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace outputfile {
namespace {

// examine()'s finding with the code a write raises for a refused place.
struct Finding {
    Target target;
    int code = 0;
};

Finding refused(const QString &why, int code = IoError::AccessDenied)
{
    return {{Place::Refused, why}, code};
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

#ifdef Q_OS_UNIX
bool isStream(mode_t mode)
{
    return S_ISCHR(mode) || S_ISFIFO(mode);
}
#endif

// What stands at a path that exists and is neither a file nor a folder.
Finding special(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        if (isStream(status.st_mode))
            return {{Place::Stream, {}}, 0};
        if (S_ISSOCK(status.st_mode))
            return refused(QStringLiteral("to gniazdo, nie plik"));
        if (S_ISBLK(status.st_mode))
            return refused(QStringLiteral("to urządzenie blokowe, nie plik"));
    }
#else
    Q_UNUSED(path);
#endif
    return refused(QStringLiteral("to nie jest zwykły plik"));
}

// Nothing stands at the path: the file goes into its folder, which must be
// there.
Finding newFile(const QFileInfo &entry)
{
    const QString folder = entry.path();
    if (QFileInfo(folder).isDir())
        return {{Place::File, {}}, 0};
    const QString obstacle = obstacleToFolder(folder);
    return refused(obstacle.isEmpty() ? QStringLiteral("brak folderu ") + shown(folder) : obstacle,
                   IoError::InvalidFilename);
}

Finding find(const QString &path)
{
    if (path.isEmpty())
        return refused(QStringLiteral("brak nazwy pliku"), IoError::InvalidFilename);
    const QFileInfo entry(path);
    if (entry.isDir())
        return refused(QStringLiteral("to folder, nie plik"));
    if (entry.isFile())
        return {{Place::File, {}}, 0};
    if (entry.exists())
        return special(path);
    // A link to nothing would make a file wherever it points.
    if (entry.isSymLink())
        return refused(QStringLiteral("to dowiązanie do pliku, którego nie ma"));
    return newFile(entry);
}

} // namespace

Target examine(const QString &path)
{
    return find(path).target;
}

QString obstacleToFolder(const QString &folder)
{
    QString existing = folder;
    while (!QFileInfo::exists(existing) && QFileInfo(existing).path() != existing)
        existing = QFileInfo(existing).path();
    if (QFileInfo::exists(existing) && !QFileInfo(existing).isDir())
        return shown(existing) + QStringLiteral(" nie jest folderem");
    return {};
}

void write(const QString &path, QByteArrayView data)
{
    const Finding finding = find(path);
    if (finding.target.place == Place::Refused)
        throw IoError(finding.code);
    // The folder's path resolved once, by the system; the entry then named
    // within the folder opened.
    const QFileInfo entry(path);
    const OpenFolder folder(entry.absolutePath(), OpenFolder::AtLink::Follow);
    const QString name = entry.fileName();
    // A link is followed only as opening follows it: resolving it here would
    // escape the system's refusal of links planted in shared folders.
    if (finding.target.place == Place::Stream || folder.entry(name).kind == OpenFolder::Kind::Link)
        folder.writeInto(name, data);
    else
        folder.replace(name, data);
}

void writeTo(QIODevice &device, QByteArrayView data)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    const auto failed = [file] {
        return IoError(file ? IoError::codeForFailure(*file, IoError::DiskFull) : IoError::DeviceError);
    };
#ifdef Q_OS_WIN
    // Standard output is opened in text mode, which would turn each LF of
    // the data into CR LF; what was written before goes out first.
    if (file && file->handle() != -1) {
        if (!file->flush())
            throw failed();
        _setmode(file->handle(), _O_BINARY);
    }
#endif
    if (device.write(data.data(), data.size()) != data.size())
        throw failed();
    // A buffered device (standard output is one) meets a full disk only here.
    if (file && !file->flush())
        throw failed();
}

} // namespace outputfile
