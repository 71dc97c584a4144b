#pragma once

// The name of the mark a running tabulo.exe holds. The installer's script
// reads it from the line below, so it is written in this one place.
inline constexpr wchar_t RunningMarkName[] = LR"(Local\Tabulo)";

// While the program runs it holds a named mutex, in the session's own
// namespace, that the installer and the uninstaller look for: they leave the
// files of a running program alone. Windows frees the mutex when the last
// process holding it ends, however it ends. Elsewhere there is no mark.
class RunningMark {
public:
    RunningMark();
    ~RunningMark();
    RunningMark(const RunningMark &) = delete;
    RunningMark &operator=(const RunningMark &) = delete;

private:
    [[maybe_unused]] void *m_handle = nullptr;
};
