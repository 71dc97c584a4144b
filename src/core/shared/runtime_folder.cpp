/*
 * When XDG_RUNTIME_DIR is unset, points it at "runtime-" plus the user's name under the temporary
 * folder, but only once that entry proves a directory owned by the effective user with mode 0700.
 */
#include "core/shared/runtime_folder.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

void provideRuntimeFolder()
{
#ifdef Q_OS_UNIX
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return;
    const passwd *user = ::getpwuid(::geteuid());
    if (!user)
        return;
    const QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/runtime-" + user->pw_name;
    ::mkdir(folder.constData(), 0700);
    struct stat made {};
    // lstat: a link planted in the shared temporary folder is not followed.
    if (::lstat(folder.constData(), &made) != 0 || !S_ISDIR(made.st_mode) || made.st_uid != ::geteuid()
        || (made.st_mode & 0777) != 0700)
        return;
    qputenv("XDG_RUNTIME_DIR", folder);
#endif
}
