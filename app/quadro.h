// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/arrangementcommand.h"
#include "app/commandline.h"
#include "field/view/devicepicture.h"
#include "app/imagelist.h"
#include "field/view/fieldview.h"
#include "lang/languages.h"
#include "ui/interfacecatalogue.h"
#include "ui/qttranslations.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class ArrangementRedrawer;
struct StripLayout;
class FieldViewWidget;
class QAction;
class QComboBox;
class QDialog;
class QFrame;
class QKeyEvent;
class QLabel;
class QMainWindow;
class QPrinter;
class QProgressBar;
class QToolBar;
class QToolButton;
class QUndoStack;

// The main window `fmain`: the field view under a tool bar and a status
// strip. Its sources: quadro.cpp builds and lays it out, quadro_field.cpp
// runs the field view, quadro_language.cpp the languages, quadro_picture.cpp
// copies and saves the picture, quadro_print.cpp prints it,
// quadro_shortcuts.cpp holds the keyboard
// shortcuts, quadro_windows.cpp opens the secondary windows,
// quadro_arrangement.cpp edits a teacher's own arrangement and
// quadro_arrangementfile.cpp opens and saves it.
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
    // The field view at the screen's resolution where that is finer than
    // the view's pixels; empty on an ordinary screen.
    DevicePicture devicePicture;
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
    // The print dialog for `printer`: true to print on it.
    std::function<bool(QPrinter &printer)> choosePrinter;
    // The open and save dialogs for arrangement files: the chosen path, or empty.
    std::function<QString()> chooseArrangementFile;
    std::function<QString(const QString &suggested)> chooseArrangementSaveFile;

    // The bar along the top; its two bands can be dragged within it.
    QMainWindow *barrasotto = nullptr;
    // The band of the field view's controls.
    QToolBar *ToolBar4 = nullptr;
    // The band of the language controls, help and about.
    QToolBar *ToolBar1 = nullptr;
    // The list of the six arrangements of charge ("charges") and, seventh,
    // the teacher's own.
    QComboBox *cariche = nullptr;
    // Toggle: the probe and the marks draw each charge's own arrow as well.
    QToolButton *componenti = nullptr;
    // Redraws the picture, which clears the marks of clicks ("clears").
    QToolButton *pulisce = nullptr;
    // Toggle: the redraw traces the lines of force ("lines").
    QToolButton *linee = nullptr;
    // Toggle: the redraw draws the equipotential lines under everything else.
    QToolButton *equipotenziali = nullptr;
    // Add a charge of +1, of -1 to the own arrangement, at the last click or
    // the centre.
    QToolButton *addPositive = nullptr;
    QToolButton *addNegative = nullptr;
    // Copies the preset shown into the own arrangement and shows it.
    QToolButton *editArrangement = nullptr;
    // Open and save arrangement files.
    QToolButton *openArrangementButton = nullptr;
    QToolButton *saveArrangementButton = nullptr;
    // Prints the picture; its menu holds the print preview and the paper style.
    QToolButton *printButton = nullptr;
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
    QAction *printAction = nullptr;
    QAction *printPreviewAction = nullptr;
    // Toggle, up at start: saved pictures are drawn on white, in the colours
    // of a printed page; the screen keeps its own.
    QAction *paperStyleAction = nullptr;
    QAction *openArrangementAction = nullptr;
    QAction *saveArrangementAction = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    // Every change of the own arrangement, for undo and redo.
    QUndoStack *undoStack = nullptr;

    // Lays out the status strip and picks the language at start.
    void FormCreate(const StartOptions &start = {});

    // The field view: the redraw (also for cariche and pulisce), the probe
    // under the pointer and the marks of a released button.
    void FormActivate();
    void FormMouseMove(int x, int y);
    void FormMouseUp(int x, int y);
    void lineeClick();
    void equipotenzialiClick();

    // The picture shown, to the clipboard or a file (PNG, SVG or PDF, by
    // the file's suffix).
    void copyPicture();
    void savePicture();
    // The view on paper, in the paper style: through the print dialog, and
    // in the print preview.
    void printPicture();
    void previewPrint();
    // What a printed page shows under the picture: the arrangement, and ΔV
    // where equipotentials are drawn.
    QString printCaption() const;

    // Languages: the start-up choice, a picked or loaded language, and the
    // texts of the current one put on every control.
    void languageStartUp();
    // The language asked for on the command line, after the system's choice.
    void startInLanguage(const StartOptions &start);
    void tipolinguaChange();
    void limbaClick();
    void LoadLanguageFlag();
    void ApplyLanguage();
    // The catalogue of the texts that language files have no line for.
    const InterfaceCatalogue &interfaceCatalogue() const { return m_catalogue; }

    // The own arrangement: what it holds, which charge is selected (-1 for
    // none), and whether a picture of it is still being drawn.
    const Arrangement &ownArrangement() const { return m_own.arrangement; }
    int selectedCharge() const { return m_own.selected; }
    bool ownRedrawPending() const;
    // Pictures of the own arrangement shown since the window opened.
    std::uint64_t ownPicturesShown() const { return m_ownPicturesShown; }
    void editThisArrangement();
    void addOwnCharge(int q);
    void openArrangement();
    void saveArrangement();
    // Opens an arrangement file as the own arrangement; a refused one is
    // reported in a message box, and the window keeps what it shows.
    bool openArrangementFile(const QString &path);

    // The secondary windows.
    void aiutoClick();
    void infoClick();

protected:
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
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
    void createPrintTools();
    // The document's name and the page's orientation, that of the picture.
    void preparePrinter(QPrinter &printer) const;
    // Draws the view on the printer's page.
    void printOn(QPrinter &printer);
    // The figure of the view as it is now, in the given style.
    ViewFigure currentFigure(FigureStyle style) const;
    // The screen's resolution, where it differs from the one the view was
    // drawn at: draws the view again at the new one.
    void redrawForDevice();
    // Assistive technology reads the field view by its configuration and its readouts.
    void nameFieldView();
    void nameReadouts();
    void describeReadouts();
    void layOutBars();
    StripLayout stripLayout() const;
    // The readouts and the progress bar at their places on the strip, from
    // the side where the language starts reading.
    void placeReadouts();
    void showPanels();
    void repaintArea(const PixelRect &changed);
    // The client area, each side cut to the picture's size limit.
    QSize pictureSize() const;
    // Runs a secondary window modally; the picture is redrawn afterwards, as
    // on the main window's return to the front.
    void showSecondaryWindow(QDialog &window);

    // The own arrangement's editing, in quadro_arrangement.cpp.
    void createArrangementTools();
    void enableArrangementTools();
    bool ownShown() const;
    // The own arrangement when first shown: the preset shown before, or the dipole.
    void chooseOwnAtFirst();
    void pressOnPicture(QPoint at);
    bool dragTo(QPoint at);
    bool endDrag(QPoint at);
    void wheelOnPicture(QPoint at, int steps);
    bool editKey(const QKeyEvent &key, bool apply);
    // Makes a change (already made in `after`) undoable and shows it.
    void changeOwn(const ArrangementState &before, const ArrangementState &after, const QString &text,
                   ArrangementCommand::Kind kind = ArrangementCommand::single);
    // Shows a state of the own arrangement: the list moves to it, and its
    // picture is redrawn on the redrawer's thread.
    void showOwn(const ArrangementState &state);
    void requestOwnRedraw();
    void takeOwnRedraw();
    void showSelection();
    QPoint pictureCentre() const;
    // A message box of `message`, whose %1 is the file and %2 the reason.
    void reportFileProblem(const QString &message, const QString &path, const QString &reason);
    bool readArrangementInto(const QString &path, bool atStart);
    // The file dialog for arrangement files, to open one or to save as `suggested`.
    QString askArrangementFile(bool save, const QString &suggested);

    QtTranslations m_qtTranslations;
    bool m_drawn = false;
    QString m_programFolder;
    InterfaceCatalogue m_catalogue{m_programFolder};
    // The file whose texts the loaded language shows: a file refused after
    // it leaves them, and its companion catalogue with them.
    std::string m_loadedLanguageFile;
    QList<QAction *> m_shortcuts;
    // Where the last picture was saved; the next save dialog opens there.
    QString m_pictureFolder;

    ArrangementState m_own;
    bool m_ownChosen = false;
    // The preset the list showed last, which the own arrangement starts from.
    int m_lastPreset = PositiveCharge;
    // A press on a charge: its index, the pointer's offset from its centre
    // and the state before, for undo.
    struct Drag {
        int charge = -1;
        QPoint grab;
        ArrangementState before;
        bool moved = false;
    };
    std::optional<Drag> m_drag;
    // Where the last click that was no press on a charge left its mark.
    std::optional<QPoint> m_lastClick;
    // Where the pointer (or the keyboard probe) was last, for the readouts
    // of a new picture.
    std::optional<QPoint> m_probeAt;
    std::unique_ptr<ArrangementRedrawer> m_redrawer;
    std::uint64_t m_requested = 0;
    std::uint64_t m_shownGeneration = 0;
    std::uint64_t m_ownPicturesShown = 0;
    // Where the last arrangement file was opened or saved.
    QString m_arrangementPath;
    // A refusal of the file named at start, shown once the window is.
    QString m_startMessage;
    // Pictures shown during the drag in progress, for VOLTARIA_FRAME_REPORT.
    std::uint64_t m_dragPictures = 0;
    std::chrono::steady_clock::time_point m_dragStart;
};
