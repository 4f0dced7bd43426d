#pragma once

#include "app/commandline.h"
#include "app/imagelist.h"
#include "field/fieldview.h"
#include "lang/languages.h"
#include "ui/qttranslations.h"

#include <QString>
#include <QWidget>

#include <functional>

class FieldViewWidget;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QMainWindow;
class QProgressBar;
class QToolBar;
class QToolButton;

// The main window: the field view under a tool bar and a status strip.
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
    ImageList ImageList2;
    // The loaded language's flag in ImageList2, -1 when it has none.
    int flagImageIndex = -1;

    // Shows a secondary window modally; tests put a stand-in here.
    std::function<int(QDialog &)> runModal;
    // The open dialog for language files: the chosen path, or empty when cancelled.
    std::function<QString()> chooseLanguageFile;

    QMainWindow *barrasotto = nullptr;
    QToolBar *ToolBar4 = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QComboBox *cariche = nullptr;
    QToolButton *componenti = nullptr;
    QToolButton *pulisce = nullptr;
    QToolButton *linee = nullptr;
    QComboBox *tipolingua = nullptr;
    QToolButton *bandera = nullptr;
    QToolButton *limba = nullptr;
    QToolButton *aiuto = nullptr;
    QToolButton *info = nullptr;
    QFrame *sotto = nullptr;
    QLabel *Panel1 = nullptr;
    QLabel *Panel2 = nullptr;
    QLabel *Panel3 = nullptr;
    QLabel *Panel4 = nullptr;
    QLabel *Panel5 = nullptr;
    QFrame *Bevel1 = nullptr;
    QFrame *Bevel2 = nullptr;
    QFrame *Bevel3 = nullptr;
    QFrame *Bevel4 = nullptr;
    QFrame *Bevel5 = nullptr;
    QProgressBar *progressivo = nullptr;
    FieldViewWidget *drawingArea = nullptr;

    void FormCreate(const StartOptions &start = {});
    void FormActivate();
    void FormMouseMove(int x, int y);
    void FormMouseUp(int x, int y);
    void lineeClick();
    void tipolinguaChange();
    void ApplyLanguage();
    void limbaClick();
    void aiutoClick();
    void infoClick();

    void languageStartUp();
    // The language asked for on the command line, after the system's choice.
    void startInLanguage(const StartOptions &start);
    void LoadLanguageFlag();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeInCentre();
    void createToolBars();
    void createStatusStrip();
    void layOutBars();
    void showPanels();
    void repaintArea(const PixelRect &changed);
    // Runs a secondary window modally; the picture is redrawn afterwards, as
    // on the main window's return to the front.
    void showSecondaryWindow(QDialog &window);

    QtTranslations m_qtTranslations;
    bool m_drawn = false;
    QString m_programFolder;
};
