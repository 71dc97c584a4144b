#pragma once

#include "core/shared/io_error.h"
#include "core/web/site_files.h"
#include "core/web/site_list.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class OpenFolder;

// What the folder holds, as writing the school's site there must heed.
struct SiteFolderCheck {
    // Why no site may be written there, in Polish, following "nie można
    // zapisać stron w <folder>: "; empty when it may. A working folder (one
    // holding PLAN or Admini) is refused, and so is a site file's place
    // held by a folder, a link, a stream or a read-only file.
    QString refusal;
    // What the program did not write and that the user must allow first:
    // every entry of a folder without the list, or, with it, each file
    // of the site's names that the list does not hold.
    QStringList foreign;
    // Of those, the ones the site would replace.
    QStringList replaced;
};

// What inspectSiteFolder finds, with what the writer needs of it.
struct SiteFolderInspection {
    SiteFolderCheck check;
    int code = 0;                      // the IoError code a refusal raises
    std::optional<QStringList> listed; // the folder's list; none without one
    // The folder as it was looked at, which the writer writes in whatever
    // its path leads to later; none for a folder still to be made.
    std::shared_ptr<const OpenFolder> opened;
};

// Looks at the folder for a site of the files `names` (the list aside),
// changing nothing; a missing folder is one to make. A link at the
// folder's place is refused, as what it leads to might change under the
// writer.
SiteFolderInspection inspectSiteFolder(const QString &folder, const QStringList &names);

// Inspects the folder for the site of `names`, making it first if missing;
// what the inspection refuses raises IoError with the refusal as message.
SiteFolderInspection openSiteFolder(const QString &folder, const QStringList &names);

// Told of each of the site's files once it is in place (from any thread).
using SiteFileWatcher = std::function<void(const QString &name)>;

// Writes the site's files in the folder that openSiteFolder opened, by name
// within it: first the list with the files added, so that the files of a
// run that fails on the way are still known as the site's, then the files,
// each replaced whole or not at all; then, once the index is replaced,
// removes the pages and calendars the list names that are no longer the
// site's, and lists what stays. Nothing else there is touched, and no link
// there is followed: a file's place found held by anything but a regular
// file, or by a file neither listed nor seen when the folder was inspected,
// is refused, naming it. A file that cannot be written or removed costs no
// other: the run goes on and then raises SiteFilesNotWritten naming it. A
// list that cannot be written raises IoError.
void writeSiteFolder(const SiteFolderInspection &site, const SiteFiles &files, const SiteFileWatcher &watcher = {});

// The site written but for the files named, which could not be written or
// removed; the message says why, for the first few.
class SiteFilesNotWritten : public IoError {
public:
    SiteFilesNotWritten(int code, const QString &message, const QStringList &names);
    QStringList names() const { return m_names; }

private:
    QStringList m_names;
};
