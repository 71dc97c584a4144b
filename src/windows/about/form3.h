#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QTimer;
class QToolButton;
struct Services;

// The about window: the maker's card with a photograph, a clock, and links
// to the maker's web site and mail. Made hidden when first asked for;
// "Powrót" hides it again.
class Tform3 : public QWidget {
    Q_OBJECT
public:
    explicit Tform3(Services &services, QWidget *parent = nullptr);

    QFrame *Panel2;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label6;
    QLabel *Label4;
    QLabel *Label5;
    QFrame *Bevel1;
    QLabel *Image1;
    QToolButton *SpeedButton1;
    QToolButton *SpeedButton2;
    QToolButton *SpeedButton3;
    QLabel *Label7;
    QTimer *Timer1;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Timer1Timer();

private:
    Services &m_services;
};
