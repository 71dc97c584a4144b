#!/usr/bin/env python3
"""Checks the sources without building them:
  - every C and C++ file is laid out as .clang-format says (clang-format 14,
    as Debian 12 has it);
  - the layers keep to their own: src/core includes nothing of Qt Widgets or
    Print Support and nothing of windows/, cli/ or app/, and its CMake links
    neither Qt module; src/windows includes nothing of cli/ or app/; src/cli
    includes nothing of windows/ or app/; src/app holds main.cpp and
    CMakeLists.txt alone;
  - the windows open no file themselves, since files are opened only by the
    core: they include only the headers allowed below, none of which opens a
    file, and name no class, namespace or call that opens one.
Prints each fault with its file (and line); exits 1 if there is any, 2 if
the check itself cannot run. scripts/check-sources.sh runs it.
    scripts/check_sources.py ROOT
"""

import glob
import os
import re
import shutil
import subprocess
import sys

CPP_EXTENSIONS = (".h", ".hh", ".hpp", ".hxx", ".h.in", ".c", ".cc", ".cpp", ".cxx", ".inl", ".ipp")

# --- What the windows may include ------------------------------------------
# Denied by default: a header not named here fails, so that a new one is
# looked at before a window uses it.

# Qt's, of Core, Gui and Widgets (each is of the module that Qt installs it
# in); of Print Support only in a file built into a target that links it:
# the printer module, which the program loads when it first prints.
WINDOWS_QT_HEADERS = {
    # Qt Core
    "QByteArray", "QChar", "QCoreApplication", "QDate", "QDateTime", "QEvent", "QHash", "QList", "QLocale",
    "QMap", "QMargins", "QObject", "QPoint", "QPointer", "QRect", "QScopeGuard", "QSet", "QSignalBlocker",
    "QSize", "QString", "QStringList", "QStringView", "QTime", "QTimer", "QUrl", "QVariant", "Qt", "QtGlobal",
    "QtPlugin",  # a module's interface
    "QStandardPaths",  # folders named, none opened
    "QDir",  # for its separators alone: the names below let nothing else of it through
    # Qt Gui
    "QAction", "QBrush", "QClipboard", "QCloseEvent", "QColor", "QContextMenuEvent", "QFocusEvent", "QFont",
    "QFontDatabase", "QFontInfo", "QFontMetrics", "QGuiApplication", "QHideEvent", "QIcon", "QKeyEvent", "QKeySequence",
    "QMouseEvent", "QPageLayout", "QPagedPaintDevice", "QPaintEvent", "QPainter", "QPalette", "QPen", "QPixmap",
    "QResizeEvent", "QScreen", "QShortcut", "QShowEvent", "QTextDocument", "QUndoCommand", "QUndoStack",
    "QWheelEvent", "QWindow",
    # Qt Widgets
    "QAbstractButton", "QAccessibleWidget", "QApplication", "QBoxLayout", "QButtonGroup", "QCalendarWidget",
    "QCheckBox", "QComboBox", "QDateEdit", "QDialog", "QDialogButtonBox", "QFormLayout", "QFrame", "QGridLayout",
    "QGroupBox", "QHBoxLayout", "QHeaderView", "QLabel", "QLayout", "QLineEdit", "QListWidget", "QMainWindow",
    "QMenu", "QMenuBar", "QMessageBox", "QPlainTextEdit", "QProgressDialog", "QPushButton", "QRadioButton",
    "QScrollArea", "QSpinBox", "QSplitter", "QStatusBar", "QStyle", "QStyleOption", "QStyleOptionFocusRect",
    "QStyleOptionToolButton", "QStylePainter", "QStyledItemDelegate", "QSystemTrayIcon", "QTabWidget",
    "QTableView", "QTableWidget", "QTextEdit", "QToolBar", "QToolButton", "QVBoxLayout", "QWidget",
    "QFileDialog", "QFontDialog",  # ask the user for a folder or a face; they open nothing
    "QProxyStyle",  # the desktop's style with a metric of its own
    # Qt Print Support
    "QPrintDialog", "QPrintPreviewDialog", "QPrinter",
}

WINDOWS_STANDARD_HEADERS = {
    "algorithm", "array", "cmath", "cstddef", "cstdint", "cstdlib", "cstring", "exception", "functional",
    "initializer_list", "iterator", "limits", "memory", "numeric", "optional", "span", "stdexcept",
    "string_view", "tuple", "type_traits", "utility", "variant",
}

# The platforms': the X protocol, and Windows's for the running mark's mutex
# (the names below keep Windows's file calls out).
WINDOWS_SYSTEM_HEADERS = {"windows.h", "xcb/xcb.h"}

# The core's model, its types and its functions. The files themselves
# (record_file.h, output_file.h, plan_file.h and the like) are the core's
# own: a window asks the core's model or functions, which open them.
WINDOWS_CORE_HEADERS = {
    "core/about/jpeg_image.h",
    "core/about/maker_card.h",
    "core/companions/backup_config.h",
    "core/companions/companion_programs.h",
    "core/history/history_records.h",
    "core/history/run_history.h",
    "core/print/font_choice.h",
    "core/print/font_record.h",
    "core/print/painter_canvas.h",
    "core/print/plan_printout.h",
    "core/print/print_canvas.h",
    "core/print/print_font.h",
    "core/print/school_printout.h",
    "core/print/substitution_printout.h",
    "core/school/class_calendar.h",
    "core/school/free_rooms.h",
    "core/school/lesson_times.h",
    "core/school/plan_merge.h",
    "core/school/room_clashes.h",
    "core/school/room_weeks.h",
    "core/school/class_boxes.h",
    "core/school/school.h",
    "core/school/school_model.h",
    "core/school/school_rename.h",
    "core/school/school_texts.h",
    "core/school/subject_hours.h",
    "core/school/week_days.h",
    "core/shared/clock.h",
    "core/shared/clock_text.h",
    "core/shared/colour_value.h",
    "core/shared/folder_paths.h",
    "core/shared/io_error.h",
    "core/shared/program_module.h",
    "core/shared/qt_translation.h",
    "core/shared/short_date_format.h",
    "core/shared/short_string.h",
    "core/shared/version.h",
    "core/substitutions/cover_candidates.h",
    "core/substitutions/joined_lessons.h",
    "core/substitutions/lesson_ranges.h",
    "core/substitutions/substitution_day.h",
    "core/substitutions/substitution_file.h",
    "core/substitutions/substitution_month.h",
    "core/teachers/assignment_edits.h",
    "core/teachers/teacher_clashes.h",
    "core/teachers/teacher_files.h",
    "core/teachers/teacher_hours.h",
    "core/teachers/teacher_tables.h",
    "core/teachers/teacher_tables_document.h",
    "core/teachers/teacher_weeks.h",
    "core/timetable/cell_block_text.h",
    "core/timetable/plan_record.h",
    "core/today/name_days.h",
    "core/today/today_header.h",
    "core/web/school_site.h",
    "core/year/public_holidays.h",
    "core/year/school_year.h",
    "core/year/year_file.h",
}

# The meta-object code that moc makes of a file of the windows itself.
GENERATED_INCLUDE = re.compile(r"\w+\.moc|moc_\w+\.cpp")

# --- What the windows' code may not name ------------------------------------
# Whatever a header brings in, these open or name a file. Turning a path's
# separators into the platform's, to show it, touches no file.
SEPARATORS = re.compile(r"\bQDir::(?:to|from)NativeSeparators\b")
FILE_NAMES = [
    re.compile(r"\b(?:QDir|QDirIterator|QFile|QFileDevice|QFileInfo|QFileSystemWatcher|QImageReader|QImageWriter"
               r"|QLibrary|QLockFile|QPdfWriter|QPluginLoader|QSaveFile|QSettings|QStorageInfo|QTemporaryDir"
               r"|QTemporaryFile)\b"),
    re.compile(r"\bstd::(?:w?[io]?fstream|w?filebuf|basic_[io]?fstream|basic_filebuf|filesystem)\b"),
    # Windows's own file calls, with and without their A and W.
    re.compile(r"\b(?:CreateFile2?|CopyFile(?:Ex)?|DeleteFile|MoveFile(?:Ex)?|ReplaceFile|CreateDirectory(?:Ex)?"
               r"|RemoveDirectory)[AW]?\b"),
    # The core's record and output files, by a using, an alias or a name.
    re.compile(r"\busing\s+namespace\s+(?:::)?(?:recordfile|outputfile)\b"
               r"|\bnamespace\s+\w+\s*=\s*(?:::)?(?:recordfile|outputfile)\b"
               r"|\b(?:recordfile|outputfile)\s*::\s*\w*"),
    # The plan files, which the school's model reads and writes.
    re.compile(r"\b(?:CzytajPlan|ZapiszPlan|SciezkaPlanu|readSchool)\b"),
]
# The C library's and the system's calls that open or remove a file, when
# called as themselves rather than as a class's member of the same name.
FILE_CALLS = re.compile(r"\b(fopen|freopen|fdopen|tmpfile|tmpnam|mkstemp|mkdtemp|openat|creat|unlink|unlinkat"
                        r"|_wfopen|_open|_wopen|_sopen|_wsopen)\s*\(")
# Names that members share too (a dialog's open(), a list's remove()): the
# system's only when called by the global name, since unqualified they need
# <fcntl.h>, <unistd.h> or <cstdio>, which the lists above keep out.
GLOBAL_FILE_CALLS = re.compile(r"(?<![\w:])::\s*(open|mkdir|rmdir|remove|rename|truncate)\s*\(")

# --- Reading the sources -----------------------------------------------------

COMMENT_OR_LITERAL = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"|'(?:\\.|[^'\\\n])*'", re.S)
INCLUDE = re.compile(r"^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"\n]*)[>\"]", re.M)


def blanked(match):
    return "\n" * match.group().count("\n")


def without_comments(text):
    """The text with its comments blanked, lines kept where they are."""
    return COMMENT_OR_LITERAL.sub(lambda m: blanked(m) if m.group().startswith("/") else m.group(), text)


def code_of(text):
    """The code alone: comments, literals and includes blanked, lines kept,
    so that a name in a comment, a message or a header's name is no use of it."""
    return INCLUDE.sub("", COMMENT_OR_LITERAL.sub(blanked, text))


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def includes(text):
    """Each #include as (line, name, the include as written)."""
    text = without_comments(text)
    for match in INCLUDE.finditer(text):
        opener, name = match.groups()
        closer = ">" if opener == "<" else '"'
        yield line_of(text, match.start()), name.strip(), opener + name.strip() + closer


def project_folder(name):
    """The layer a project include is of (core, windows, cli, app), if any."""
    parts = re.sub(r"^(?:\.\./)*", "", name).split("/")
    return parts[0] if len(parts) > 1 and parts[0] in ("core", "windows", "cli", "app") else None


def source_files(root):
    """The files: those git knows of, new ones not added yet included; without
    a repository at the root, what is on disk. A file deleted but not yet
    committed is left out."""
    top = None
    if shutil.which("git"):
        top = subprocess.run(["git", "-C", root, "rev-parse", "--show-toplevel"], capture_output=True, text=True)
    if top and top.returncode == 0 and os.path.realpath(top.stdout.strip()) == os.path.realpath(root):
        listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                                capture_output=True, text=True, check=True).stdout.split("\0")
    else:
        listed = [os.path.relpath(os.path.join(folder, name), root)
                  for top_folder in ("src", "tests", "bench", "fuzz")
                  for folder, _, names in os.walk(os.path.join(root, top_folder)) for name in names]
    return sorted({file for file in listed if file and os.path.isfile(os.path.join(root, file))})


def broken(reason):
    """Ends the check as unable to run, which is no fault of the sources."""
    print(reason, file=sys.stderr)
    sys.exit(2)


def read(root, file):
    with open(os.path.join(root, file), encoding="utf-8", errors="replace") as source:
        return source.read()


# --- CMake -------------------------------------------------------------------

CMAKE_COMMAND = re.compile(r"\b(\w+)[ \t]*\(((?:[^()]|\([^()]*\))*)\)")


def cmake_commands(text):
    """Each command as (name in lower case, [(argument, line)])."""
    text = re.sub(r"#[^\n]*", "", text)
    for command in CMAKE_COMMAND.finditer(text):
        arguments = [(argument.group(), line_of(text, command.start(2) + argument.start()))
                     for argument in re.finditer(r"[^\s()]+", command.group(2))]
        yield command.group(1).lower(), arguments


def linked_qt_modules(root, files, folder):
    """Each source file of the targets that CMake files under `folder` make,
    with the Qt modules its target links (Qt6::PrintSupport as QtPrintSupport)."""
    sources, modules = {}, {}
    for cmake in files:
        if not cmake.startswith(folder) or os.path.basename(cmake) != "CMakeLists.txt":
            continue
        here = os.path.dirname(cmake)
        for name, arguments in cmake_commands(read(root, cmake)):
            words = [argument for argument, _ in arguments]
            if name in ("add_library", "add_executable", "target_sources") and words:
                sources.setdefault(words[0], set()).update(
                    os.path.normpath(os.path.join(here, word)) for word in words[1:] if "." in word)
            elif name == "target_link_libraries" and words:
                modules.setdefault(words[0], set()).update(
                    "Qt" + match.group(1) for word in words[1:] for match in [re.match(r"Qt6?::(\w+)$", word)]
                    if match)
    linked = {}
    for target, files_of_target in sources.items():
        for file in files_of_target:
            linked.setdefault(file, set()).update(modules.get(target, set()))
    return linked


# --- The checks --------------------------------------------------------------


class Faults:
    def __init__(self):
        self.lines = []

    def add(self, file, line, text):
        self.lines.append((file, line or 0, f"{file}:{line}: {text}" if line else f"{file}: {text}"))


def check_layout(root, cpp_files):
    """The files not laid out as .clang-format says."""
    version = subprocess.run(["clang-format", "--version"], capture_output=True, text=True, check=True).stdout
    if not re.search(r"version 14\.", version):
        print(f"warning: the layout is clang-format 14's, this is: {version.strip()}", file=sys.stderr)
    # .clang-format read first: a key that this clang-format does not know
    # fails here rather than as a fault in every file.
    config = subprocess.run(["clang-format", "--style=file", "--dump-config", cpp_files[0]], cwd=root,
                            capture_output=True, text=True)
    if config.returncode != 0:
        broken(f".clang-format not taken:\n{config.stderr}")
    # One run for all; each place not laid out is reported as
    # FILE:LINE:COLUMN. (An unknown extension, as .h.in, is taken for C++.)
    run = subprocess.run(["clang-format", "--style=file", "--dry-run", "--Werror", *cpp_files], cwd=root,
                         capture_output=True, text=True)
    unformatted = sorted(set(re.findall(r"^(.*):\d+:\d+: error: code should be clang-formatted", run.stderr, re.M)))
    if run.returncode != 0 and not unformatted:
        broken(f"clang-format failed:\n{run.stderr}")
    return unformatted


class Qt:
    """Qt's headers as installed: which module each is of."""

    def __init__(self):
        found = sorted(glob.glob("/usr/include/*/qt6")) + sorted(glob.glob("/usr/include/qt6"))
        self.include = next((folder for folder in found if os.path.isdir(os.path.join(folder, "QtWidgets"))
                             and os.path.isdir(os.path.join(folder, "QtPrintSupport"))), None)
        if not self.include:
            broken("Qt's headers (qt6-base-dev) not found under /usr/include")
        # A name that QtCore or QtGui has too (qaction.h, qshortcut.h, ...)
        # resolves to those.
        others = sorted(module for module in os.listdir(self.include) if module not in ("QtCore", "QtGui"))
        self.modules = ["QtCore", "QtGui", *others]

    def module_of(self, name):
        first = name.split("/")[0]
        if first in self.modules:
            return first
        return next((module for module in self.modules if os.path.isfile(os.path.join(self.include, module, name))),
                    None)


def check_layers(file, text, qt, print_support_files, faults):
    layer = file.split("/")[1]
    for line, name, written in includes(text):
        folder = project_folder(name)
        if layer == "core":
            if qt.module_of(name) in ("QtWidgets", "QtPrintSupport"):
                faults.add(file, line, f"src/core includes {written}, a Qt Widgets or Print Support header: "
                           "the core is built on Qt Gui alone")
            elif folder in ("windows", "cli", "app"):
                faults.add(file, line, f"src/core includes {written}: the core includes nothing of the layers above it")
        elif layer == "windows":
            if folder in ("cli", "app"):
                faults.add(file, line, f"src/windows includes {written}: the windows include nothing of cli/ or app/")
            else:
                check_windows_include(file, line, name, written, qt, print_support_files, faults)
        elif layer == "cli":
            if folder in ("windows", "app"):
                faults.add(file, line,
                           f"src/cli includes {written}: the command line includes nothing of windows/ or app/")


def check_windows_include(file, line, name, written, qt, print_support_files, faults):
    folder = project_folder(name)
    if folder == "windows" or GENERATED_INCLUDE.fullmatch(name):
        return
    if folder == "core":
        if name not in WINDOWS_CORE_HEADERS:
            faults.add(file, line, f"src/windows includes {written}, not on the windows' list of core headers "
                       "(the windows reach files through the core's model and functions, which open them)")
        return
    module = qt.module_of(name)
    if module:
        if name.split("/")[-1] not in WINDOWS_QT_HEADERS:
            faults.add(file, line, f"src/windows includes {written}, not on the windows' list of Qt headers "
                       "(those that open no file: files are opened only by the core)")
        elif module == "QtPrintSupport" and file not in print_support_files:
            faults.add(file, line, f"src/windows includes {written}, of Qt Print Support, in a file of no target "
                       "that links Qt6::PrintSupport (the printer module)")
    elif name not in WINDOWS_STANDARD_HEADERS and name not in WINDOWS_SYSTEM_HEADERS:
        faults.add(file, line, f"src/windows includes {written}, not on the windows' list of standard and system "
                   "headers (those that open no file: files are opened only by the core)")


def is_member(before):
    """Whether what comes before a call makes it a member's: after . or ->,
    or qualified by a class (std:: and the global :: are the library's)."""
    qualifier = re.search(r"(?:\.|->|(\w*)\s*::)\s*$", before)
    return bool(qualifier) and qualifier.group(1) not in ("", "std")


def check_windows_names(file, text, faults):
    code = code_of(text)
    code = SEPARATORS.sub(lambda m: " " * len(m.group()), code)
    lines = text.splitlines()
    found = [(match.start(), match.group()) for pattern in FILE_NAMES for match in pattern.finditer(code)]
    found += [(match.start(), match.group(1)) for match in FILE_CALLS.finditer(code)
              if not is_member(code[max(0, match.start() - 100):match.start()])]
    found += [(match.start(), "::" + match.group(1)) for match in GLOBAL_FILE_CALLS.finditer(code)]
    for offset, name in sorted(found):
        line = line_of(code, offset)
        name = re.sub(r"\s+", " ", name)
        faults.add(file, line, f"src/windows uses '{name}' (files are opened only by the core): "
                   f"{lines[line - 1].strip()}")


def check_core_cmake(file, text, faults):
    for name, arguments in cmake_commands(text):
        if name not in ("target_link_libraries", "link_libraries", "find_package"):
            continue
        for argument, line in arguments:
            if re.fullmatch(r"(?:Qt6?::)?(?:Widgets|PrintSupport)", argument):
                faults.add(file, line, f"src/core's {name} names {argument}: the core is built on Qt Gui alone")


def main():
    if len(sys.argv) != 2:
        broken("usage: check_sources.py ROOT")
    root = sys.argv[1]
    files = source_files(root)
    cpp_files = [file for file in files if file.endswith(CPP_EXTENSIONS)]
    if not cpp_files:
        broken("no C++ files found")

    faults = Faults()
    unformatted = check_layout(root, cpp_files)
    for file in unformatted:
        faults.add(file, 0, "not laid out as .clang-format says (clang-format -i FILE lays it out)")

    qt = Qt()
    missing = sorted(name for name in WINDOWS_QT_HEADERS if not qt.module_of(name))
    if missing:
        broken(f"the windows' list names Qt headers that Qt has not: {' '.join(missing)}")
    print_support_files = {file for file, modules in linked_qt_modules(root, files, "src/windows/").items()
                           if "QtPrintSupport" in modules}
    for file in cpp_files:
        if not re.match(r"src/\w+/", file):
            continue
        text = read(root, file)
        check_layers(file, text, qt, print_support_files, faults)
        if file.startswith("src/windows/"):
            check_windows_names(file, text, faults)

    for file in files:
        if file.startswith("src/core/") and (file.endswith(".cmake") or os.path.basename(file) == "CMakeLists.txt"):
            check_core_cmake(file, read(root, file), faults)
        if file.startswith("src/app/") and file not in ("src/app/main.cpp", "src/app/CMakeLists.txt"):
            faults.add(file, 0, "src/app holds main.cpp and CMakeLists.txt alone; the rest belongs to a layer")

    if faults.lines:
        for _, _, text in sorted(faults.lines):
            print(text)
        print(f"check-sources: {len(faults.lines)} fault(s)")
        sys.exit(1)
    print(f"check-sources: {len(cpp_files)} C++ files laid out, layers kept")


if __name__ == "__main__":
    main()
