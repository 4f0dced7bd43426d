// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quadro.h"

#include "app/arrangementredrawer.h"
#include "app/fieldviewwidget.h"
#include "app/windowfont.h"
#include "field/view/striplayout.h"
#include "ui/colours.h"
#include "windows/desktopbound.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMainWindow>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace {

// The size the window is designed for, frame included, when not maximised.
constexpr QSize designOuterSize(685, 436);

QFont boldListFont(qreal devicePixelRatio)
{
    QFont font = windowFont(devicePixelRatio);
    font.setItalic(false);
    return font;
}

// White on black through the palette, not a style sheet: a style sheet hands
// the style a new palette on every repaint, so the style's pixmap cache takes
// a new entry each time, and Qt 6.4 keeps the text key of every entry it
// drops. Every redraw repaints the lists, and memory grew with each.
QComboBox *makeList(int width, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setFixedWidth(width);
    list->setFont(boldListFont(parent->devicePixelRatioF()));
    list->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = list->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, Qt::black);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, Qt::white);
    list->setPalette(palette);
    // The open list is a window of its own, which takes nothing from the box.
    list->view()->setPalette(palette);
    return list;
}

QToolButton *makeButton(const QIcon &icon, QToolBar *bar)
{
    auto *button = new QToolButton(bar);
    button->setIcon(icon);
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

void addGap(QToolBar *bar, bool enabled = true)
{
    bar->addSeparator()->setEnabled(enabled);
}

QLabel *makeReadout(const QColor &textColour, QWidget *parent)
{
    auto *panel = new QLabel(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    panel->setTextFormat(Qt::PlainText);
    panel->setAutoFillBackground(true);
    panel->setFont(boldListFont(parent->devicePixelRatioF()));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, textColour);
    panel->setPalette(palette);
    return panel;
}

QFrame *makeBevel(QWidget *parent)
{
    auto *bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::VLine | QFrame::Raised);
    bevel->setLineWidth(1);
    return bevel;
}

// The strip's places count from its left edge; a right-to-left language
// counts them from its right edge.
void place(QWidget *widget, const QRect &where)
{
    const QWidget *strip = widget->parentWidget();
    widget->setGeometry(QStyle::visualRect(strip->layoutDirection(), strip->rect(), where));
}

void place(QWidget *widget, const StripPlace &where)
{
    place(widget, QRect(where.left, where.top, where.width, where.height));
}

} // namespace

Tfmain::Tfmain(const StartOptions &start, QWidget *parent)
    : Tfmain(start, parent, QCoreApplication::applicationDirPath())
{
}

Tfmain::Tfmain(const StartOptions &start, QWidget *parent, const QString &programFolder)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_programFolder(programFolder)
{
    runModal = [](QDialog &window) { return window.exec(); };
    chooseLanguageFile = [this, chosen = QString()]() mutable {
        QFileDialog dialog(this);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Language files first; any other file stays the user's to pick.
        dialog.setNameFilters({QStringLiteral("*.lng"), QStringLiteral("*")});
        // Where the last file came from, else where the shipped ones lie.
        const QFileInfo last(chosen);
        dialog.setDirectory(chosen.isEmpty() ? QCoreApplication::applicationDirPath() : last.absolutePath());
        dialog.selectFile(chosen.isEmpty() ? QStringLiteral("*.lng") : last.fileName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        chosen = dialog.selectedFiles().constFirst();
        return chosen;
    };
    choosePictureFile = [this](const QString &suggested) { return askPictureFile(suggested); };

    setAttribute(Qt::WA_DeleteOnClose, false);
    keepWithinDesktop(this);
    placeInCentre();
    setFont(windowFont(devicePixelRatioF()));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    drawingArea = new FieldViewWidget(fieldView.window, devicePicture, this);
    connect(drawingArea, &FieldViewWidget::pointerMoved, this,
            [this](QPoint at) { FormMouseMove(at.x(), at.y()); });
    connect(drawingArea, &FieldViewWidget::buttonReleased, this,
            [this](QPoint at) { FormMouseUp(at.x(), at.y()); });
    connect(drawingArea, &FieldViewWidget::menuRequested, this,
            [this](QPoint at) { showPictureMenu(at); });
    // Asked for while painting: drawn once the paint is over.
    connect(drawingArea, &FieldViewWidget::deviceRatioChanged, this, [this] { redrawForDevice(); },
            Qt::QueuedConnection);

    createToolBars();
    createArrangementTools();
    createStatusStrip();
    createShortcuts();
    createPrintTools();
    FormCreate(start);
}

Tfmain::~Tfmain() = default;

void Tfmain::createToolBars()
{
    // The bands can be dragged within the bar, as a main window's tool bars can.
    barrasotto = new QMainWindow(this);
    // A main window is always made a window of its own; this one is a child.
    barrasotto->setWindowFlags(Qt::Widget);
    barrasotto->setAutoFillBackground(true);
    QPalette palette = barrasotto->palette();
    palette.setColor(QPalette::Window, qColour(clSilver));
    barrasotto->setPalette(palette);
    barrasotto->setFont(QFont());
    // A main window offers a menu that hides its tool bars, listed by their
    // titles; the bands here are always shown, and have no title to show.
    barrasotto->setContextMenuPolicy(Qt::PreventContextMenu);

    auto makeBand = [this](const QString &name) {
        auto *band = new QToolBar(barrasotto);
        band->setObjectName(name);
        band->setIconSize(QSize(16, 16));
        band->setFloatable(false);
        band->setAllowedAreas(Qt::TopToolBarArea);
        band->setStyleSheet(QStringLiteral("QToolBar { border: none; spacing: 0px; }"
                                           "QToolBar::separator { width: 8px; }"));
        barrasotto->addToolBar(Qt::TopToolBarArea, band);
        return band;
    };

    ToolBar4 = makeBand(QStringLiteral("ToolBar4"));
    cariche = makeList(185, ToolBar4);
    for (int configuration = 0; configuration <= OwnArrangement; ++configuration)
        cariche->addItem(QString());
    ToolBar4->addWidget(cariche);
    addGap(ToolBar4);
    componenti = makeButton(componentsPicture(), ToolBar4);
    componenti->setCheckable(true);
    componenti->setFixedSize(23, 22);
    componenti->setCursor(Qt::PointingHandCursor);
    addGap(ToolBar4);
    pulisce = makeButton(ImageList2.icon(ImageList::clearScreenPicture), ToolBar4);
    addGap(ToolBar4);
    linee = makeButton(ImageList2.icon(ImageList::linesPicture), ToolBar4);
    linee->setCheckable(true);
    equipotenziali = makeButton(equipotentialsPicture(), ToolBar4);
    equipotenziali->setCheckable(true);
    addGap(ToolBar4);
    addPositive = makeButton(addChargePicture(true), ToolBar4);
    addNegative = makeButton(addChargePicture(false), ToolBar4);
    editArrangement = makeButton(editArrangementPicture(), ToolBar4);
    addGap(ToolBar4);
    openArrangementButton = makeButton(openArrangementPicture(), ToolBar4);
    saveArrangementButton = makeButton(saveArrangementPicture(), ToolBar4);
    addGap(ToolBar4);
    printButton = makeButton(printerPicture(), ToolBar4);

    ToolBar1 = makeBand(QStringLiteral("ToolBar1"));
    tipolingua = makeList(95, ToolBar1);
    for (int language = 0; language < loadedLanguageColumn; ++language)
        tipolingua->addItem(QString());
    ToolBar1->addWidget(tipolingua);
    bandera = makeButton(QIcon(), ToolBar1);
    bandera->setCursor(Qt::ForbiddenCursor);
    addGap(ToolBar1, false);
    limba = makeButton(ImageList2.icon(ImageList::loadLanguagePicture), ToolBar1);
    addGap(ToolBar1, false);
    aiuto = makeButton(ImageList2.icon(ImageList::helpPicture), ToolBar1);
    addGap(ToolBar1);
    info = makeButton(ImageList2.icon(ImageList::aboutPicture), ToolBar1);

    barrasotto->show();

    connect(cariche, &QComboBox::activated, this, [this] { FormActivate(); });
    connect(pulisce, &QToolButton::clicked, this, [this] { FormActivate(); });
    connect(linee, &QToolButton::clicked, this, [this] { lineeClick(); });
    connect(equipotenziali, &QToolButton::clicked, this, [this] { equipotenzialiClick(); });
    connect(tipolingua, &QComboBox::activated, this, [this] { tipolinguaChange(); });
    connect(limba, &QToolButton::clicked, this, [this] { limbaClick(); });
    connect(aiuto, &QToolButton::clicked, this, [this] { aiutoClick(); });
    connect(info, &QToolButton::clicked, this, [this] { infoClick(); });
}

void Tfmain::createStatusStrip()
{
    sotto = new QFrame(this);
    sotto->setFrameStyle(QFrame::Panel | QFrame::Raised);
    sotto->setAutoFillBackground(true);
    sotto->setPalette(QPalette(sotto->palette().color(QPalette::Button)));

    Bevel1 = makeBevel(sotto);
    Bevel2 = makeBevel(sotto);
    Bevel3 = makeBevel(sotto);
    Bevel4 = makeBevel(sotto);
    Bevel5 = makeBevel(sotto);
    Panel2 = makeReadout(Qt::white, sotto);
    Panel4 = makeReadout(qColour(clYellow), sotto);
    Panel5 = makeReadout(qColour(clAqua), sotto);
    Panel3 = makeReadout(Qt::white, sotto);
    Panel1 = makeReadout(Qt::white, sotto);
    Panel4->hide();
    Panel5->hide();

    progressivo = new QProgressBar(sotto);
    progressivo->setRange(0, redrawProgressEnd);
    progressivo->setTextVisible(false);
    progressivo->hide();
}

void Tfmain::FormCreate(const StartOptions &start)
{
    sotto->setFixedHeight(stripLayout().height);

    languageStartUp();

    fieldView.background.brush = clBlack;
    fieldView.window.pen = clWhite;
    fieldView.window.brush = clWhite;
    cariche->setCurrentIndex(0);

    // The lesson's own start; the first redraw, when the window shows, draws it.
    startInLanguage(start);
    cariche->setCurrentIndex(start.configuration);
    linee->setChecked(start.linesDown);
    equipotenziali->setChecked(start.equipotentialsDown);
    componenti->setChecked(start.componentsDown);
    if (!start.arrangementFile.empty())
        readArrangementInto(QFile::decodeName(QByteArray::fromStdString(start.arrangementFile)), true);
    layOutBars();
}

StripLayout Tfmain::stripLayout() const
{
    // The strip is as high as two lines of the window's text.
    return layOutStrip(2 * QFontMetrics(font()).height());
}

void Tfmain::placeReadouts()
{
    const StripLayout strip = stripLayout();
    place(Bevel1, strip.bevel1);
    place(Bevel2, strip.bevel2);
    place(Bevel3, strip.bevel3);
    place(Bevel4, strip.bevel4);
    place(Bevel5, strip.bevel5);
    place(Panel2, strip.panel2);
    place(Panel4, strip.panel4);
    place(Panel5, strip.panel5);
    place(Panel3, strip.panel3);
    place(Panel1, strip.panel1);
    place(progressivo, QRect(704, 6, 300, 17));
}

void Tfmain::layOutBars()
{
    drawingArea->setGeometry(rect());
    barrasotto->setGeometry(0, 0, width(), barrasotto->sizeHint().height());
    sotto->setGeometry(0, height() - sotto->height(), width(), sotto->height());
    placeReadouts();
    barrasotto->raise();
    sotto->raise();
    const int barHeight = barrasotto->height();
    drawingArea->setOpenArea(QRect(0, barHeight, width(), height() - barHeight - sotto->height()));
}

void Tfmain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Its frame is known once the window is shown.
    if (!m_drawn && windowState() == Qt::WindowNoState && size() == designOuterSize)
        placeInCentre();
    // The first picture appears with the window, whether or not the platform
    // ever makes it the active one.
    if (!m_drawn) {
        FormActivate();
        // A file named at start that was refused is reported over the window.
        if (!m_startMessage.isEmpty())
            QTimer::singleShot(0, this, [this] {
                QMessageBox error(QMessageBox::Critical, QCoreApplication::applicationName(), m_startMessage,
                                  QMessageBox::Ok, this);
                error.setTextFormat(Qt::PlainText);
                m_startMessage.clear();
                runModal(error);
            });
    }
}

void Tfmain::placeInCentre()
{
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    resize(designOuterSize.shrunkBy(frame));
    const QRect screenArea = screen()->geometry();
    // A window's position is that of its frame.
    move(screenArea.x() + (screenArea.width() - designOuterSize.width()) / 2,
         screenArea.y() + (screenArea.height() - designOuterSize.height()) / 2);
}

void Tfmain::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Back from maximised, the window returns to the middle of the screen,
    // now that its frame is known; after the platform has put back the size
    // it had before.
    const auto before = static_cast<QWindowStateChangeEvent *>(event)->oldState();
    if ((before & Qt::WindowMaximized) && windowState() == Qt::WindowNoState)
        QTimer::singleShot(0, this, &Tfmain::placeInCentre);
}

void Tfmain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutBars();
    // The picture always covers the whole client area, up to its size limit.
    if (m_drawn && pictureSize() != QSize(fieldView.viewWidth, fieldView.viewHeight))
        FormActivate();
}

