#include "windows/history/histo_f.h"

#include "core/history/run_history.h"
#include "core/shared/clock.h"
#include "core/shared/clock_text.h"
#include "windows/shared/controls.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/services.h"
#include "core/shared/short_date_format.h"
#include "windows/shared/window_placement.h"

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

QFrame *panel(QWidget *parent, const QRect &geometry)
{
    auto *frame = new QFrame(parent);
    frame->setGeometry(geometry);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    controls::setBackground(frame, QColor(0xF8, 0xF8, 0xF8));
    return frame;
}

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

} // namespace

QString locationText(const QString &folder)
{
    return folder.size() <= 30 ? folder : folder.right(31);
}

Thisto_f::Thisto_f(Services &services, RunHistory &history, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
    , m_history(history)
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
    Label13 = controls::label(this, {8, 205}, "00:00:00", controls::font(QStringLiteral("Tahoma"), 13), Silver);

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    Timer1->start();
    connectGuarded(Timer1, &QTimer::timeout, this, m_services.dialogs, &Thisto_f::Timer1Timer);
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, m_services.dialogs, &Thisto_f::SpeedButton1Click);

    centreOnScreen(*this);

    runGuarded(m_services.dialogs, this, [this] { FormCreate(); });
}

void Thisto_f::FormCreate()
{
    shortdate::setFormat(QStringLiteral("dd/mm/yyyy"));
    controls::setLabelText(Label4, "nieznana");
    controls::setLabelText(Label5, "nieznany");
    controls::setLabelText(Label6, "0");
    controls::setLabelText(Label8, QString());
    Label8->setToolTip(QString());

    if (!chooseDataFolder(m_history, m_services.workingFolder)) {
        offerLocalMode();
        return;
    }
    readHistory(m_history, m_history.DataDir);
    controls::setLabelText(Label4, m_history.history.date());
    controls::setLabelText(Label5, m_history.history.time());
    controls::setLabelText(Label6, m_history.history.counter());
    showLocation(m_history.DataDir);
}

void Thisto_f::showAgain()
{
    setEnabled(true);
    FormCreate();
    show();
    raise();
}

void Thisto_f::offerLocalMode()
{
    if (m_services.dialogs.askYesNo(this, "Informacja", NetworkQuestion)) {
        switchToLocalMode(m_history, m_services.workingFolder);
        m_services.dialogs.showInformation(this, "Informacja", "Uruchom ponownie program");
    }
    m_services.endProgram();
}

void Thisto_f::showLocation(const QString &folder)
{
    // Shown as it is: spaces kept, never wrapped nor taken for markup.
    Label8->setToolTip(Qt::convertFromPlainText(folder, Qt::WhiteSpacePre));
    controls::setLabelText(Label8, locationText(folder));
}

void Thisto_f::SpeedButton1Click()
{
    setEnabled(false);
    hide();
    close();
}

void Thisto_f::Timer1Timer()
{
    controls::setLabelText(Label13, clockText(m_services.clock.now().time()));
}
