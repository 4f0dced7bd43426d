// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fieldviewwidget.h"
#include "app/quadro.h"
#include "field/raster/colour.h"
#include "tests/support/languagefixture.h"
#include "tests/support/shownwindow.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// A language file whose own name (its last line) is `ownName`.
QString writeLanguage(const QTemporaryDir &dir, const QString &fileName, const std::string &ownName, bool utf8)
{
    std::vector<std::string> lines = validLanguageLines();
    lines[111] = "111 " + ownName;
    const std::string bytes = utf8 ? utf8LanguageFile(lines) : joinLines(lines, "\r\n", true);
    QFile file(dir.filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        qFatal("cannot write fixture");
    return file.fileName();
}

// The band's first and last controls that are on screen, in window coordinates.
std::pair<QRect, QRect> firstAndLastControls(Tfmain &fmain, QToolBar *band)
{
    QList<QWidget *> shown;
    for (QAction *action : band->actions())
        if (QWidget *widget = band->widgetForAction(action); widget && widget->isVisible())
            shown << widget;
    const auto place = [&](QWidget *widget) {
        return QRect(widget->mapTo(&fmain, QPoint(0, 0)), widget->size());
    };
    return {place(shown.first()), place(shown.last())};
}

// A release at `markAt` leaves a mark whose yellow tip is at `markTip`, both
// from the field's centre, in the picture's own coordinates.
const QPoint markAt(30, 40);
const QPoint markTip(53, 71);

} // namespace

class TestRightToLeft : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowMirrorsAroundTheField();
};

void TestRightToLeft::cleanup()
{
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestRightToLeft::windowMirrorsAroundTheField()
{
    QTemporaryDir dir;
    const QString arabic = writeLanguage(dir, QStringLiteral("arabic.lng"), "العربية", true);
    const QString german = writeLanguage(dir, QStringLiteral("german.lng"), "Deutsch", false);

    Tfmain fmain;
    QStringList answers{arabic};
    fmain.chooseLanguageFile = [&] { return answers.isEmpty() ? QString() : answers.takeFirst(); };
    QList<bool> dialogsRightToLeft;
    fmain.runModal = [&](QDialog &window) {
        dialogsRightToLeft << window.isRightToLeft();
        return int(QDialog::Accepted);
    };
    QVERIFY(showWithConfiguration(fmain, PositiveCharge));
    auto [first, last] = firstAndLastControls(fmain, fmain.ToolBar4);
    QVERIFY(first.x() < last.x());
    const QRect stripPanel1 = fmain.Panel1->geometry();

    QTest::mouseClick(fmain.limba, Qt::LeftButton);
    QCOMPARE(int(fmain.languages.languageIndex), loadedLanguageColumn);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QVERIFY(fmain.isRightToLeft());
    QTRY_VERIFY(firstAndLastControls(fmain, fmain.ToolBar4).first.x()
                > firstAndLastControls(fmain, fmain.ToolBar4).second.x());
    std::tie(first, last) = firstAndLastControls(fmain, fmain.ToolBar4);
    QVERIFY2(first.right() > fmain.width() / 2, "the first control sits at the right");
    // The strip reads from the right as well: r, its first readout, is at the right edge.
    QCOMPARE(fmain.Panel1->geometry().right(), fmain.width() - 1 - stripPanel1.left());

    // The field keeps its own direction: a release leaves its mark where it was.
    QCOMPARE(fmain.drawingArea->layoutDirection(), Qt::LeftToRight);
    const QPoint centre(fmain.fieldView.centreX, fmain.fieldView.centreY);
    QTest::mouseRelease(fmain.drawingArea, Qt::LeftButton, {}, centre + markAt);
    QCOMPARE(fmain.fieldView.background.pixel(centre.x() + markTip.x(), centre.y() + markTip.y()), clYellow);

    QTest::mouseClick(fmain.info, Qt::LeftButton);
    QCOMPARE(dialogsRightToLeft, QList<bool>{true});

    answers << german;
    QTest::mouseClick(fmain.limba, Qt::LeftButton);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QTRY_VERIFY(firstAndLastControls(fmain, fmain.ToolBar4).first.x()
                < firstAndLastControls(fmain, fmain.ToolBar4).second.x());
    QCOMPARE(fmain.Panel1->geometry(), stripPanel1);
    QTest::mouseClick(fmain.info, Qt::LeftButton);
    QCOMPARE(dialogsRightToLeft, (QList<bool>{true, false}));
}

QTEST_MAIN(TestRightToLeft)
#include "tst_righttoleft.moc"
