#include "windows/program/running_mark.h"

#ifdef _WIN32

#include <windows.h>

// A second copy of the program opens the same mutex; it stays while either
// runs. Without a mutex (the system refused one) the program runs unmarked.
RunningMark::RunningMark()
    : m_handle(CreateMutexW(nullptr, FALSE, RunningMarkName))
{
}

RunningMark::~RunningMark()
{
    if (m_handle)
        CloseHandle(m_handle);
}

#else

RunningMark::RunningMark() = default;
RunningMark::~RunningMark() = default;

#endif
