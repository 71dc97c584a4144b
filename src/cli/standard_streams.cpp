#include "cli/standard_streams.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

bool outputClosed = false;

} // namespace

void holdClosedStandardStreams()
{
#ifdef Q_OS_UNIX
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest number free is the one closed, as the streams are
        // looked at in order; opened for reading, so that writing fails.
        const int held = ::open("/dev/null", O_RDONLY);
        if (held != -1 && held != stream) {
            ::dup2(held, stream);
            ::close(held);
        }
        if (stream == STDOUT_FILENO)
            outputClosed = true;
    }
#endif
    // On Windows the program's files are opened as handles of their own,
    // never in a standard stream's place: there is nothing to hold.
}

bool standardOutputClosed()
{
    return outputClosed;
}
