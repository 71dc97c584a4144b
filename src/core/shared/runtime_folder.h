#pragma once

// Qt asks for the user's runtime folder while it starts (XDG_RUNTIME_DIR),
// and where a session sets none (a cron job, a root shell, a test run) it
// warns on standard error and makes its own. Before the application object
// exists, this names that same private folder, made as Qt would make it, so
// that the programs start without the warning; anything else (a folder of
// another user, or open to others) is left to Qt. Nothing happens on
// Windows, which has no such folder.
void provideRuntimeFolder();
