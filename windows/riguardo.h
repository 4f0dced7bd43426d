#pragma once

#include <QDialog>

#include <functional>

struct Languages;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QUrl;

// The about box: title, author, translation credit, the notes memo and three
// links that the user's own programs open.
class Tinfo : public QDialog
{
    Q_OBJECT

public:
    // `mainWindow` receives the spaced title now and is minimised when a link
    // is followed.
    Tinfo(const Languages &languages, QWidget *mainWindow, QWidget *owner);

    // Tests replace the system beep and the shell's open operation.
    void setBeeper(std::function<void()> beeper) { m_beep = std::move(beeper); }
    void setUrlOpener(std::function<void(const QUrl &)> opener) { m_openUrl = std::move(opener); }

    QFrame *Panel1 = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QFrame *Panel2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label5 = nullptr;
    QFrame *Panel3 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createPanel1();
    void createPanels2And3();
    void FormCreate();
    void FormMouseDown();
    void FormMouseMove();
    void linkMouseMove(QLabel *link);
    void linkClick(QLabel *link);
    void followLink(const QUrl &address);
    bool isLink(const QObject *object) const;
    bool isRestingArea(const QObject *object) const;

    const Languages &m_languages;
    QWidget *m_mainWindow = nullptr;
    QLabel *m_pressedLink = nullptr;
    std::function<void()> m_beep;
    std::function<void(const QUrl &)> m_openUrl;
};
