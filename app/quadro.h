// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commandline.h"
#include "app/imagelist.h"
#include "field/view/fieldview.h"
#include "lang/languages.h"
#include "ui/qttranslations.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class FieldViewWidget;
class QAction;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QMainWindow;
class QProgressBar;
class QToolBar;
class QToolButton;

// The main window `fmain`: the field view under a tool bar and a status
// strip. Its sources: quadro.cpp builds and lays it out, quadro_field.cpp
// runs the field view, quadro_language.cpp the languages, quadro_picture.cpp
// copies and saves the picture, quadro_shortcuts.cpp holds the keyboard
// shortcuts, quadro_windows.cpp opens the secondary windows.
class Tfmain : public QWidget
{
    Q_OBJECT

public:
    explicit Tfmain(const StartOptions &start = {}, QWidget *parent = nullptr);
    // The start-up language file is looked for in programFolder where the
    // current folder has none; the first constructor gives the program's folder.
    Tfmain(const StartOptions &start, QWidget *parent, const QString &programFolder);
    ~Tfmain() override;

    Languages languages;
    FieldView fieldView;
    // The tool bars' pictures.
    ImageList ImageList2;
    // The loaded language's flag in ImageList2, if it has one.
    int flagImageIndex = ImageList::noPicture;

    // Shows a secondary window modally; tests put a stand-in here.
    std::function<int(QDialog &)> runModal;
    // The open dialog for language files: the chosen path, or empty when cancelled.
    std::function<QString()> chooseLanguageFile;
    // The save dialog for the picture, offered a file name: the chosen path, or empty.
    std::function<QString(const QString &suggested)> choosePictureFile;

    // The bar along the top; its two bands can be dragged within it.
    QMainWindow *barrasotto = nullptr;
    // The band of the field view's controls.
    QToolBar *ToolBar4 = nullptr;
    // The band of the language controls, help and about.
    QToolBar *ToolBar1 = nullptr;
    // The list of the six arrangements of charge ("charges").
    QComboBox *cariche = nullptr;
    // Toggle: the probe and the marks draw each charge's own arrow as well.
    QToolButton *componenti = nullptr;
    // Redraws the picture, which clears the marks of clicks ("clears").
    QToolButton *pulisce = nullptr;
    // Toggle: the redraw traces the lines of force ("lines").
    QToolButton *linee = nullptr;
    // Toggle: the redraw draws the equipotential lines under everything else.
    QToolButton *equipotenziali = nullptr;
    // The list of languages: the three built in, then a loaded one.
    QComboBox *tipolingua = nullptr;
    // Shows the current language's flag ("flag"); clicking does nothing.
    QToolButton *bandera = nullptr;
    // Loads a language file ("language").
    QToolButton *limba = nullptr;
    // Opens the help window.
    QToolButton *aiuto = nullptr;
    // Opens the about box.
    QToolButton *info = nullptr;
    // The status strip along the bottom ("below").
    QFrame *sotto = nullptr;
    // The readouts of the strip: the distance r, the field strength E, the
    // potential V, and E of the first and of the second charge.
    QLabel *Panel1 = nullptr;
    QLabel *Panel2 = nullptr;
    QLabel *Panel3 = nullptr;
    QLabel *Panel4 = nullptr;
    QLabel *Panel5 = nullptr;
    // The separators between the readouts.
    QFrame *Bevel1 = nullptr;
    QFrame *Bevel2 = nullptr;
    QFrame *Bevel3 = nullptr;
    QFrame *Bevel4 = nullptr;
    QFrame *Bevel5 = nullptr;
    // Shown while the lines of force are traced.
    QProgressBar *progressivo = nullptr;
    // Shows the field view's picture and reports the pointer over it.
    FieldViewWidget *drawingArea = nullptr;
    // Copy and save of the picture, on the field view's keyboard menu.
    QAction *copyPictureAction = nullptr;
    QAction *savePictureAction = nullptr;

    // Lays out the status strip and picks the language at start.
    void FormCreate(const StartOptions &start = {});

    // The field view: the redraw (also for cariche and pulisce), the probe
    // under the pointer and the marks of a released button.
    void FormActivate();
    void FormMouseMove(int x, int y);
    void FormMouseUp(int x, int y);
    void lineeClick();
    void equipotenzialiClick();

    // The picture shown, to the clipboard or a file.
    void copyPicture();
    void savePicture();

    // Languages: the start-up choice, a picked or loaded language, and the
    // texts of the current one put on every control.
    void languageStartUp();
    // The language asked for on the command line, after the system's choice.
    void startInLanguage(const StartOptions &start);
    void tipolinguaChange();
    void limbaClick();
    void LoadLanguageFlag();
    void ApplyLanguage();

    // The secondary windows.
    void aiutoClick();
    void infoClick();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeInCentre();
    void createToolBars();
    void createStatusStrip();
    void createShortcuts();
    // Shortcuts wait while a redraw runs, as the controls it disables do.
    void enableShortcuts(bool enabled);
    void showPictureMenu(QPoint globalPosition);
    QString askPictureFile(const QString &suggested);
    // Assistive technology reads the field view by its configuration and its readouts.
    void nameFieldView();
    void describeReadouts();
    void layOutBars();
    void showPanels();
    void repaintArea(const PixelRect &changed);
    // The client area, each side cut to the picture's size limit.
    QSize pictureSize() const;
    // Runs a secondary window modally; the picture is redrawn afterwards, as
    // on the main window's return to the front.
    void showSecondaryWindow(QDialog &window);

    QtTranslations m_qtTranslations;
    bool m_drawn = false;
    QString m_programFolder;
    QList<QAction *> m_shortcuts;
    // Where the last picture was saved; the next save dialog opens there.
    QString m_pictureFolder;
};
