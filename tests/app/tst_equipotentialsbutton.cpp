// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fieldviewwidget.h"
#include "app/quadro.h"
#include "field/equipotentials/equipotentials.h"
#include "tests/support/languagefixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

// Treats the pixels as one run of width times height values with no padding between rows. The
// width is widened to std::size_t before the multiplication, so the product isn't computed in int.
int countColour(const Picture &picture, Colour colour)
{
    return int(std::count(picture.bits(), picture.bits() + std::size_t(picture.width()) * picture.height(), colour));
}

// The sizes are compared first and && stops at a mismatch, so std::equal, which takes its length
// from `a` alone, can't read past the end of `b`.
bool samePicture(const Picture &a, const Picture &b)
{
    return a.width() == b.width() && a.height() == b.height()
        && std::equal(a.bits(), a.bits() + std::size_t(a.width()) * a.height(), b.bits());
}

// Brings an icon to a fixed requested size and one pixel format, so that comparing two results
// compares what is drawn and not how each icon is stored.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The tool bar's widgets in their order, separators left out.
QList<QWidget *> toolBarWidgets(QToolBar *bar)
{
    QList<QWidget *> widgets;
    // A separator can have a widget of its own in a QToolBar, so testing the widget for null isn't
    // enough to leave it out.
    for (QAction *action : bar->actions())
        if (QWidget *widget = bar->widgetForAction(action); widget && !action->isSeparator())
            widgets << widget;
    return widgets;
}

} // namespace

// Every test builds its own Tfmain, so no button state or picture passes from one to the next. A
// slot ending in _data supplies the rows for the slot of the same name without that ending.
class TestEquipotentialsButton : public QObject
{
    Q_OBJECT

private slots:
    void upAtStartAfterTheLinesButton();
    void hintInEveryLanguage_data();
    void hintInEveryLanguage();
    void loadedLanguageHint_data();
    void loadedLanguageHint();
    void pressingRedrawsWithTheLines_data();
    void pressingRedrawsWithTheLines();
    void linesOfForceAndChargesStayOnTop();
    void disabledWhileRedrawing();
    void clickMarksOnTopUntilCleared();
};

void TestEquipotentialsButton::upAtStartAfterTheLinesButton()
{
    Tfmain fmain;
    QVERIFY(fmain.equipotenziali);
    QVERIFY(fmain.equipotenziali->isCheckable());
    QVERIFY(!fmain.equipotenziali->isChecked());
    const QList<QWidget *> widgets = toolBarWidgets(fmain.ToolBar4);
    const qsizetype lines = widgets.indexOf(fmain.linee);
    // A missing button would give -1, and the lookup below would then read entry 0. If the lines
    // button is last, value() gives a null pointer and the comparison fails without an
    // out-of-range access.
    QVERIFY(lines >= 0);
    QCOMPARE(widgets.value(lines + 1), fmain.equipotenziali);
    // A picture of its own, unlike the lines of force's.
    QVERIFY(!fmain.equipotenziali->icon().isNull());
    QVERIFY(iconImage(fmain.equipotenziali->icon()) != iconImage(fmain.linee->icon()));
    QCOMPARE(fmain.ImageList2.count(), 12);
}

void TestEquipotentialsButton::hintInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("hint");
    QTest::newRow("Italian") << 0 << QStringLiteral("linee equipotenziali");
    QTest::newRow("French") << 1 << QString::fromUtf8("lignes équipotentielles");
    QTest::newRow("English") << 2 << QStringLiteral("equipotential lines");
}

void TestEquipotentialsButton::hintInEveryLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, hint);
    Tfmain fmain;
    fmain.tipolingua->setCurrentIndex(language);
    // The handler is called directly, so this test doesn't depend on how the combo box is
    // connected.
    fmain.tipolinguaChange();
    QCOMPARE(fmain.equipotenziali->toolTip(), hint);
}

void TestEquipotentialsButton::loadedLanguageHint_data()
{
    QTest::addColumn<QString>("companion");
    QTest::addColumn<QString>("hint");
    // The tests' system speaks C, which has no catalogue.
    QTest::newRow("no companion catalogue: English") << QString() << QStringLiteral("equipotential lines");
    QTest::newRow("German companion catalogue") << QStringLiteral("voltaria_de.qm")
                                                << QString::fromUtf8("Äquipotentiallinien");
}

// A language file has no line for this hint: its companion catalogue gives
// it, else the system's language, else English.
void TestEquipotentialsButton::loadedLanguageHint()
{
    QFETCH(QString, companion);
    QFETCH(QString, hint);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("test.lng"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(joinLines(validLanguageLines(), "\r\n", true)));
    // Closing flushes the buffered text to disk before the window is asked to load it.
    file.close();
    // The copy takes the language file's base name, test.lng beside test.qm, whatever the
    // catalogue was called. An empty name means that nothing is copied.
    if (!companion.isEmpty())
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QLatin1Char('/') + companion,
                            dir.filePath(QStringLiteral("test.qm"))));

    Tfmain fmain;
    // Starting from Italian means that an English hint at the end can't be one left over from
    // before the load.
    fmain.tipolingua->setCurrentIndex(0);
    fmain.tipolinguaChange();
    fmain.chooseLanguageFile = [&] { return path; };
    fmain.limbaClick();
    QCOMPARE(int(fmain.languages.languageIndex), 3);
    // This text comes from the loaded file, which shows that its language is in use before the
    // hint it lacks is checked.
    QCOMPARE(fmain.linee->toolTip(), QStringLiteral("text 86"));
    QCOMPARE(fmain.equipotenziali->toolTip(), hint);
}

void TestEquipotentialsButton::pressingRedrawsWithTheLines_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("linesDown");
    QTest::newRow("positive charge") << int(PositiveCharge) << false;
    QTest::newRow("negative charge, lines of force") << int(NegativeCharge) << true;
    QTest::newRow("dipole") << int(Dipole) << false;
    QTest::newRow("quadrupole") << int(Quadrupole) << false;
    QTest::newRow("wire, lines of force") << int(ChargedWire) << true;
}

void TestEquipotentialsButton::pressingRedrawsWithTheLines()
{
    QFETCH(int, configuration);
    QFETCH(bool, linesDown);
    Tfmain fmain;
    fmain.resize(900, 640);
    fmain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fmain));
    fmain.cariche->setCurrentIndex(configuration);
    if (linesDown)
        QTest::mouseClick(fmain.linee, Qt::LeftButton);
    fmain.FormActivate();
    // Held by value, because the clicks below redraw the background and the last comparison needs
    // the picture as it was here.
    const Picture before = fmain.fieldView.background;
    QCOMPARE(countColour(before, equipotentialColour), 0);

    // Up, the picture is the one the field view draws without the feature.
    FieldView plain;
    // Drawn with the same configuration, lines setting and window size, since samePicture also
    // rejects pictures of different dimensions.
    plain.redraw(configuration, linesDown, fmain.width(), fmain.height());
    QVERIFY(samePicture(before, plain.background));

    QTest::mouseClick(fmain.equipotenziali, Qt::LeftButton);
    QVERIFY(fmain.equipotenziali->isChecked());
    const Picture down = fmain.fieldView.background;
    // The high threshold demands drawn curves; a few stray pixels wouldn't pass.
    QVERIFY(countColour(down, equipotentialColour) > 1000);
    QVERIFY(samePicture(fmain.fieldView.window, down));
    QVERIFY(!fmain.fieldView.equipotentialLevels.empty());

    // The second click must restore the earlier picture exactly and empty the levels as well.
    QTest::mouseClick(fmain.equipotenziali, Qt::LeftButton);
    QVERIFY(!fmain.equipotenziali->isChecked());
    QVERIFY(samePicture(fmain.fieldView.background, before));
    QVERIFY(fmain.fieldView.equipotentialLevels.empty());
}

void TestEquipotentialsButton::linesOfForceAndChargesStayOnTop()
{
    Tfmain fmain;
    fmain.resize(900, 640);
    fmain.cariche->setCurrentIndex(PositiveCharge);
    QTest::mouseClick(fmain.linee, Qt::LeftButton);
    const Picture linesOnly = fmain.fieldView.background;
    QTest::mouseClick(fmain.equipotenziali, Qt::LeftButton);
    const Picture both = fmain.fieldView.background;
    // Every pixel of the lines of force and the charge is still there; the
    // equipotentials fill only pixels that were black.
    for (int y = 0; y < both.height(); ++y) {
        for (int x = 0; x < both.width(); ++x) {
            if (both.pixel(x, y) == linesOnly.pixel(x, y))
                continue;
            // QCOMPARE leaves the test at the first mismatch, so a covered line is reported once
            // and not for each of its pixels.
            QCOMPARE(linesOnly.pixel(x, y), clBlack);
            QCOMPARE(both.pixel(x, y), equipotentialColour);
        }
    }
}

void TestEquipotentialsButton::disabledWhileRedrawing()
{
    Tfmain fmain;
    fmain.resize(700, 500);
    fmain.cariche->setCurrentIndex(Dipole);
    QTest::mouseClick(fmain.linee, Qt::LeftButton);
    // The tracing reports its progress in the middle of the redraw.
    QList<bool> enabledDuringRedraw;
    // Connected after the lines button is clicked, so only the redraw caused by the next click is
    // recorded. The lambda runs inside the signal, and so reads the button's state at that moment.
    connect(fmain.progressivo, &QProgressBar::valueChanged, this,
            [&] { enabledDuringRedraw << fmain.equipotenziali->isEnabled(); });
    QTest::mouseClick(fmain.equipotenziali, Qt::LeftButton);
    // Without this check an empty list would satisfy the next one, and the test would pass with
    // nothing observed.
    QVERIFY(!enabledDuringRedraw.isEmpty());
    QVERIFY(!enabledDuringRedraw.contains(true));
    QVERIFY(fmain.equipotenziali->isEnabled());
}

void TestEquipotentialsButton::clickMarksOnTopUntilCleared()
{
    Tfmain fmain;
    fmain.resize(900, 640);
    fmain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fmain));
    QTest::mouseClick(fmain.equipotenziali, Qt::LeftButton);
    const Picture fresh = fmain.fieldView.background;
    // Offsets are taken from the charge's centre: (30, 40) lies at the root of 900 + 1600, which
    // is 50 px.
    const QPoint centre(fmain.fieldView.centreX, fmain.fieldView.centreY);
    // The arrow 50 px from the single charge crosses the circle V = 200.
    QTest::mouseRelease(fmain.drawingArea, Qt::LeftButton, Qt::NoModifier, centre + QPoint(30, 40));
    const Picture marked = fmain.fieldView.background;
    // Each comparison adds 1 only where a pixel had the equipotential colour before the release
    // and is yellow after it.
    int markedOver = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            markedOver += fresh.pixel(x, y) == equipotentialColour && marked.pixel(x, y) == clYellow;
    QVERIFY(markedOver > 0);
    // Clearing must remove the arrow yet keep the equipotentials, so the result is compared with
    // the picture taken while their button was already down.
    QTest::mouseClick(fmain.pulisce, Qt::LeftButton);
    QVERIFY(samePicture(fmain.fieldView.background, fresh));
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestEquipotentialsButton)
#include "tst_equipotentialsbutton.moc"
