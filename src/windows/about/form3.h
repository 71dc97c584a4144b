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

    QFrame *cardPanel;
    QLabel *nameLabel;
    QLabel *streetLabel;
    QLabel *cityLabel;
    QLabel *telephoneLabel;
    QLabel *webLabel;
    QLabel *mailLabel;
    QFrame *photoFrame;
    QLabel *photo;
    QToolButton *webButton;
    QToolButton *mailButton;
    QToolButton *backButton;
    QLabel *clockLabel;
    QTimer *clockTimer;

    void openWebSite();
    void writeMail();
    void goBack();
    void showTime();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Services &m_services;
};
