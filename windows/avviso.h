// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

struct Languages;
class QLabel;
class QPushButton;

// The notice window `versione` (unit avviso, "notice"), shown when a chosen
// language file is refused: a message line, the file's name and an OK button.
class Tversione : public QDialog
{
    Q_OBJECT

public:
    Tversione(const Languages &languages, QWidget *owner);

    // Tests replace the system beep.
    void setBeeper(std::function<void()> beeper) { m_beep = std::move(beeper); }

    // A label's left edge centring it on the window's outer width; negative
    // for a label wider than the window, halved toward zero.
    static int centredLeft(int outerWidth, int labelWidth) { return (outerWidth - labelWidth) / 2; }

    // The message that the file cannot be loaded.
    QLabel *Label1 = nullptr;
    // The information sign.
    QLabel *Image1 = nullptr;
    // The refused file's name.
    QLabel *Label2 = nullptr;
    // OK: the one way to close the notice.
    QPushButton *BitBtn1 = nullptr;

    // Only the OK button closes the notice: Escape and the window manager do not.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void FormCreate(const Languages &languages);
    void centreLabels();
    void BitBtn1Click();

    std::function<void()> m_beep;
};
