/*
 * A fixed-size window showing the data folder's last run date, time, run counter and location,
 * plus a live clock. The constructor lays out its widgets at fixed coordinates, starts the clock
 * timer and then runs FormCreate. FormCreate resolves the data folder from the location record in
 * the working folder, creating that record when it is missing. It then fills the labels from the
 * history file there. In network mode the network folder's location file must open for reading and
 * writing; when it does not, offerLocalMode asks whether to switch to local mode and ends the
 * program either way. All of this state is kept in the shared m_program.History.
 */
#include "history/histo_f.h"

#include "app/program.h"
#include "history/run_history.h"
#include "shared/clock.h"
#include "shared/clock_text.h"
#include "shared/controls.h"
#include "shared/handler_guard.h"
#include "shared/record_file.h"
#include "shared/short_date_format.h"
#include "shared/window_placement.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

namespace {

const QColor Silver(0xC0, 0xC0, 0xC0);

QFont arial12()
{
    return controls::font(QStringLiteral("Arial"), 12);
}

// A sunken panel with a near-white background that groups the caption and value labels.
QFrame *panel(QWidget *parent, const QRect &geometry)
{
    auto *frame = new QFrame(parent);
    frame->setGeometry(geometry);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    controls::setBackground(frame, QColor(0xF8, 0xF8, 0xF8));
    return frame;
}

// The value column sits at x 265, 38 wide, right-aligned, in the same row as a caption at the same
// top.
QLabel *valueLabel(QWidget *parent, int top)
{
    auto *label = new QLabel(parent);
    label->setGeometry(265, top, 38, 15);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setFont(arial12());
    controls::setTextColor(label, controls::Navy);
    return label;
}

const QString NetworkQuestion = QStringLiteral(
    "Serwer baz danych nie jest dostępny.\r"
    "Wlącz serwer lub sprawdź połączenia sieci a następnie ponownie uruchom program.\r"
    "\r"
    "Czy anulować połączenie sieciowe i przełączyć się w tryb lokalny ?");

// The test open of the network check: raises nothing and holds nothing open.
// A read-only file fails it, as it fails every open of a record file.
bool opensForReadingAndWriting(const QString &path)
{
    // ExistingOnly makes a missing file fail rather than be created. The read-only test comes
    // first, so no open is attempted for such a file.
    QFile file(path);
    return !recordfile::isReadOnly(path) && file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
}

} // namespace

QString locationText(const QString &folder)
{
    // Paths of up to 30 characters are shown whole; longer ones keep their last 31. A 40-character
    // path therefore loses its first 9.
    return folder.size() <= 30 ? folder : folder.right(31);
}

Thisto_f::Thisto_f(Program &program, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_program(program)
{
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle("Historia");
    setFixedSize(347, 231);
    controls::setBackground(this, QColor(0xF4, 0xF4, 0xF4));
    setFont(controls::font(QStringLiteral("Tahoma"), 11));

    Panel1 = panel(this, {8, 8, 329, 118});
    Label1 = controls::label(Panel1, {16, 8}, "Data ostatniego uruchomienia", arial12(), controls::Navy);
    Label2 = controls::label(Panel1, {16, 27}, "Czas ostatniego uruchomienia", arial12(), controls::Navy);
    Label3 = controls::label(Panel1, {16, 58}, "Licznik uruchomień", arial12(), controls::Navy);
    Label7 = controls::label(Panel1, {16, 77}, "Lokalizacja", arial12(), controls::Navy);
    Label4 = valueLabel(Panel1, 8);
    Label5 = valueLabel(Panel1, 27);
    Label6 = valueLabel(Panel1, 58);
    Label8 = valueLabel(Panel1, 77);
    Panel2 = panel(this, {8, 132, 329, 53});
    SpeedButton1 = controls::speedButton(this, {224, 199, 113, 22}, "Powrót", controls::picture("back"), {17, 17},
                                         controls::GlyphSide::Right);
    // Shows "00:00:00" until the timer's first tick.
    Label13 = controls::label(this, {8, 205}, "00:00:00", controls::font(QStringLiteral("Tahoma"), 13), Silver);

    Timer1 = new QTimer(this);
    // A 100 ms tick keeps the displayed second at most a tenth of a second behind the clock.
    Timer1->setInterval(100);
    Timer1->start();
    connect(Timer1, &QTimer::timeout, this, &Thisto_f::Timer1Timer);
    connect(SpeedButton1, &QToolButton::clicked, this, &Thisto_f::SpeedButton1Click);

    centreOnScreen(*this);

    // FormCreate runs only after every label exists, because it sets their text.
    runGuarded(m_program.dialogs, this, [this] { FormCreate(); });
}

void Thisto_f::FormCreate()
{
    RunHistory &state = m_program.History;
    shortdate::setFormat(QStringLiteral("dd/mm/yyyy"));
    // Placeholder texts that stay on screen when FormCreate returns early for the network
    // question.
    controls::setLabelText(Label4, "nieznana");
    controls::setLabelText(Label5, "nieznany");
    controls::setLabelText(Label6, "0");
    controls::setLabelText(Label8, QString());
    Label8->setToolTip(QString());

    const QString workingFolder = QDir::currentPath();
    state.DataDir = workingFolder;
    const QString locationFile = locationFilePath(workingFolder);
    // With no location record, one is written in Local mode pointing at the working folder, so the
    // read that follows always finds a record.
    if (!recordfile::entryExists(locationFile)) {
        TLocationRecord created;
        created.setMode(TLocationRecord::Local);
        created.setLocalPath(workingFolder);
        recordfile::write(locationFile, created.bytes());
    }
    state.location = TLocationRecord::fromBytes(recordfile::read(locationFile, TLocationRecord::Size));
    // The record decides where the history is read from: the working folder, the recorded local
    // folder or the network folder.
    state.DataDir = dataFolder(state.location, workingFolder);

    // The test uses the location file under the network folder, not the history file.
    if (state.location.mode() == TLocationRecord::Network
        && !opensForReadingAndWriting(locationFilePath(state.DataDir))) {
        offerLocalMode();
        return;
    }

    readHistory(state, state.DataDir);
    controls::setLabelText(Label4, state.history.date());
    controls::setLabelText(Label5, state.history.time());
    controls::setLabelText(Label6, state.history.counter());
    showLocation(state.DataDir);
}

void Thisto_f::offerLocalMode()
{
    RunHistory &state = m_program.History;
    // Only the mode changes. The record keeps its other fields as read and is written to the
    // working folder's location file.
    if (m_program.dialogs.askYesNo(this, "Informacja", NetworkQuestion)) {
        state.DataDir = QDir::currentPath();
        state.location.setMode(TLocationRecord::Local);
        recordfile::write(locationFilePath(state.DataDir), state.location.bytes());
        m_program.dialogs.showInformation(this, "Informacja", "Uruchom ponownie program");
    }
    // The program ends whatever the answer, so a switch to local mode takes effect only on the
    // next start.
    m_program.endProgram();
}

void Thisto_f::showLocation(const QString &folder)
{
    // Shown as it is: spaces kept, never wrapped nor taken for markup.
    Label8->setToolTip(Qt::convertFromPlainText(folder, Qt::WhiteSpacePre));
    // The label shows the shortened path while the tooltip carries the full one.
    controls::setLabelText(Label8, locationText(folder));
}

void Thisto_f::SpeedButton1Click()
{
    // Closing does not end the program, because WA_QuitOnClose is off.
    setEnabled(false);
    hide();
    close();
}

void Thisto_f::Timer1Timer()
{
    // Only the time of day from the program's clock is shown.
    controls::setLabelText(Label13, clockText(m_program.clock.now().time()));
}
