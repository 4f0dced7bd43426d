// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fieldviewwidget.h"
#include "field/view/viewfigure.h"
#include "tests/app/windowfixture.h"
#include "tests/support/figurefiles.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

// The window's figures: the picture saved as SVG and PDF, on white with the
// paper style, and printed on a page with its caption.

namespace {

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// A page of a PDF as pixels, at `dpi`.
QImage rasterised(const QString &pdf, int dpi)
{
    const QString prefix = pdf + QStringLiteral("-page");
    if (runProgram(tool("pdftoppm"), {"-r", QString::number(dpi), "-png", "-singlefile", pdf, prefix}).exitCode != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

bool darkNear(const QImage &page, QPointF at, int reach)
{
    const int cx = int(std::floor(at.x()));
    const int cy = int(std::floor(at.y()));
    for (int y = cy - reach; y <= cy + reach; ++y) {
        for (int x = cx - reach; x <= cx + reach; ++x) {
            if (page.rect().contains(x, y) && luminance(page.pixel(x, y)) < 160)
                return true;
        }
    }
    return false;
}

// The share of the lines' vertices, mapped onto the page by `place`, that
// have a dark pixel within `reach` there; vertices `margin` or less from the
// picture's edge are left out, where a frame or the page's edge lies.
template <typename Place>
double darkShare(const QImage &page, const std::vector<Polyline> &lines, int width, int height, Place place,
                 int reach)
{
    constexpr double margin = 4;
    int seen = 0;
    int dark = 0;
    for (const Polyline &line : lines) {
        for (const PathPoint &p : line.points) {
            if (p.x < margin || p.y < margin || p.x > width - margin || p.y > height - margin)
                continue;
            ++seen;
            dark += darkNear(page, place(p), reach);
        }
    }
    return seen ? double(dark) / seen : 0;
}

// The picture's lines of force, whichever kind of arrangement it shows.
std::vector<Polyline> linesOfForce(const Tfmain &fmain)
{
    return fmain.cariche->currentIndex() == OwnArrangement ? fmain.fieldView.figure.linesOfForce
                                                           : fmain.fieldView.presetLines;
}

// The own arrangement, shown from a file, as a teacher opens one.
bool showOwn(Tfmain &fmain, const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("unequal.voltaria"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(R"({"voltaria": 1, "lines": true, "equipotentials": true,
                   "charges": [{"x": -210, "y": 0, "q": 2}, {"x": 210, "y": 0, "q": -1}]})");
    file.close();
    if (!showForInput(fmain, Dipole) || !fmain.openArrangementFile(path))
        return false;
    return QTest::qWaitFor([&] { return !fmain.ownRedrawPending(); }, 60000);
}

} // namespace

class QuadroFiguresTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveWritesVectorFiles_data();
    void saveWritesVectorFiles();
    void paperPngIsTheRenderersPaperPng();
    void printingDrawsThePageInPaperStyle_data();
    void printingDrawsThePageInPaperStyle();
    void previewShowsOnePage();
};

void QuadroFiguresTest::initTestCase()
{
    QVERIFY2(!tool("pdfinfo").isEmpty() && !tool("pdftoppm").isEmpty() && !tool("pdftotext").isEmpty(),
             "pdfinfo, pdftoppm and pdftotext come with poppler-utils");
}

void QuadroFiguresTest::saveWritesVectorFiles_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("equipotentials");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("paper");
    QTest::addColumn<int>("charges");

    QTest::newRow("dipole as SVG") << int(Dipole) << false << "svg" << false << 2;
    QTest::newRow("quadrupole with equipotentials as SVG on paper") << int(Quadrupole) << true << "svg" << true << 4;
    QTest::newRow("wire as SVG, its edges one charge") << int(ChargedWire) << false << "SVG" << false << 1;
    QTest::newRow("own arrangement as SVG on paper") << int(OwnArrangement) << true << "svg" << true << 2;
    QTest::newRow("dipole as PDF") << int(Dipole) << false << "pdf" << false << 2;
    QTest::newRow("quadrupole with equipotentials as PDF on paper") << int(Quadrupole) << true << "pdf" << true << 4;
    QTest::newRow("own arrangement as PDF on paper") << int(OwnArrangement) << true << "pdf" << true << 2;
}

// The file's kind follows its suffix; an SVG holds the view's shapes by
// class, a PDF is one page of the picture's size, its lines where the
// view's lines are, on black or on white as the toggle says.
void QuadroFiguresTest::saveWritesVectorFiles()
{
    QFETCH(int, configuration);
    QFETCH(bool, equipotentials);
    QFETCH(QString, suffix);
    QFETCH(bool, paper);
    QFETCH(int, charges);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Tfmain fmain;
    fmain.linee->setChecked(true);
    fmain.equipotenziali->setChecked(equipotentials);
    if (configuration == OwnArrangement)
        QVERIFY(showOwn(fmain, folder));
    else
        QVERIFY(showForInput(fmain, configuration));
    QCOMPARE(fmain.paperStyleAction->isChecked(), false);
    if (paper)
        fmain.paperStyleAction->trigger();
    const QString path = folder.filePath(QStringLiteral("figure.") + suffix);
    fmain.choosePictureFile = [&](const QString &) { return path; };
    QTest::keyClick(&fmain, Qt::Key_S, Qt::ControlModifier);

    const int width = fmain.fieldView.viewWidth;
    const int height = fmain.fieldView.viewHeight;
    const std::vector<Polyline> lines = linesOfForce(fmain);
    QVERIFY(!lines.empty());
    if (suffix.compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        const SvgCensus census = censusOf(path);
        QVERIFY(census.ok);
        QCOMPARE(census.classes.value(QStringLiteral("line-of-force")), int(lines.size()));
        QCOMPARE(census.classes.value(QStringLiteral("charge")), charges);
        QCOMPARE(census.classes.value(QStringLiteral("equipotential")) > 0, equipotentials);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(width).arg(height)));
        QVERIFY(svg.contains(QStringLiteral("fill=\"%1\"/>").arg(paper ? "#FFFFFF" : "#000000")));
        return;
    }

    const Run info = runProgram(tool("pdfinfo"), {path});
    QCOMPARE(info.exitCode, 0);
    QVERIFY2(info.out.contains("Pages:           1"), info.out.constData());
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts")).match(QString::fromLatin1(info.out));
    QVERIFY2(size.hasMatch(), info.out.constData());
    QVERIFY(std::abs(size.captured(1).toDouble() - width * 0.75) <= 1);
    QVERIFY(std::abs(size.captured(2).toDouble() - height * 0.75) <= 1);

    // At 96 dots per inch a page pixel is a picture pixel.
    const QImage page = rasterised(path, 96);
    QVERIFY(!page.isNull());
    QVERIFY(std::abs(page.width() - width) <= 1 && std::abs(page.height() - height) <= 1);
    const QRgb corner = page.pixel(2, page.height() - 2);
    QCOMPARE(luminance(corner) > 128, paper);
    if (paper) {
        const auto place = [](const PathPoint &p) { return QPointF(p.x + 0.5, p.y + 0.5); };
        const double share = darkShare(page, lines, width, height, place, 1);
        QVERIFY2(share > 0.97, qPrintable(QString::number(share)));
    }
}

// With the paper style on, the PNG is what voltaria-render draws in the
// paper style for the same size, toggles, clicks and moves.
void QuadroFiguresTest::paperPngIsTheRenderersPaperPng()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Tfmain fmain;
    fmain.linee->setChecked(true);
    QVERIFY(showForInput(fmain, Dipole, true));
    const QPoint centre(fmain.fieldView.centreX, fmain.fieldView.centreY);
    const QPoint click = centre + QPoint(0, -140);
    const QPoint move = centre + QPoint(150, -150);
    QTest::mouseRelease(fmain.drawingArea, Qt::LeftButton, Qt::NoModifier, click);
    QTest::mouseMove(fmain.drawingArea, move);
    fmain.paperStyleAction->setChecked(true);
    fmain.choosePictureFile = [&](const QString &) { return folder.filePath(QStringLiteral("window.png")); };
    QTest::keyClick(&fmain, Qt::Key_S, Qt::ControlModifier);

    const QString rendered = folder.filePath(QStringLiteral("render.png"));
    const Run run = runProgram(QStringLiteral(VOLTARIA_RENDER),
                               {"--size", QStringLiteral("%1x%2").arg(fmain.width()).arg(fmain.height()), "--config",
                                "2", "--lines", "--components", "--style", "paper", "--click",
                                QStringLiteral("%1,%2").arg(click.x()).arg(click.y()), "--move",
                                QStringLiteral("%1,%2").arg(move.x()).arg(move.y()), "--out", rendered});
    QCOMPARE(run.exitCode, 0);
    const QImage saved(folder.filePath(QStringLiteral("window.png")));
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), QImage(rendered).convertToFormat(QImage::Format_RGB32));
    QVERIFY(luminance(saved.pixel(3, saved.height() - 3)) > 250);
}

void QuadroFiguresTest::printingDrawsThePageInPaperStyle_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("equipotentials");
    QTest::addColumn<QString>("caption");

    QTest::newRow("quadrupole with equipotentials, its step in the caption")
        << int(Quadrupole) << true << QStringLiteral("equipotential lines: \u0394V = ");
    QTest::newRow("dipole with lines only, no step") << int(Dipole) << false << QString();
    QTest::newRow("own arrangement with equipotentials") << int(OwnArrangement) << true
                                                         << QStringLiteral("equipotential lines: \u0394V = ");
}

// Ctrl+P prints one page through the dialog: the picture on white, framed,
// as large as the page allows with its aspect kept, its lines dark where
// the view's lines are, and under it the arrangement's name and ΔV.
void QuadroFiguresTest::printingDrawsThePageInPaperStyle()
{
    QFETCH(int, configuration);
    QFETCH(bool, equipotentials);
    QFETCH(QString, caption);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Tfmain fmain;
    fmain.linee->setChecked(true);
    fmain.equipotenziali->setChecked(equipotentials);
    if (configuration == OwnArrangement)
        QVERIFY(showOwn(fmain, folder));
    else
        QVERIFY(showForInput(fmain, configuration));
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    int asked = 0;
    fmain.choosePrinter = [&](QPrinter &printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    QTest::keyClick(&fmain, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(asked, 1);

    const Run info = runProgram(tool("pdfinfo"), {pdf});
    QCOMPARE(info.exitCode, 0);
    QVERIFY2(info.out.contains("Pages:           1"), info.out.constData());
    const Run text = runProgram(tool("pdftotext"), {"-enc", "UTF-8", pdf, "-"});
    QCOMPARE(text.exitCode, 0);
    const QString printed = QString::fromUtf8(text.out).simplified();
    QVERIFY2(printed.startsWith(fmain.cariche->currentText().trimmed()), qPrintable(printed));
    if (caption.isEmpty()) {
        QVERIFY2(!printed.contains(QStringLiteral("\u0394V")), qPrintable(printed));
    } else {
        const QString step = QString::number(fmain.fieldView.levelStep, 'g', 12);
        QVERIFY2(printed.contains(caption + step), qPrintable(printed));
    }

    // The frame: the rows and columns darkest along most of their length.
    const QImage page = rasterised(pdf, 150);
    QVERIFY(!page.isNull());
    const auto darkCount = [&](int index, bool row) {
        int count = 0;
        const int length = row ? page.width() : page.height();
        for (int i = 0; i < length; ++i)
            count += luminance(row ? page.pixel(i, index) : page.pixel(index, i)) < 160;
        return count;
    };
    const auto frameEdges = [&](bool rows) {
        const int length = rows ? page.height() : page.width();
        QList<int> counts;
        for (int i = 0; i < length; ++i)
            counts.append(darkCount(i, rows));
        const int most = *std::max_element(counts.begin(), counts.end());
        int first = -1, last = -1;
        for (int i = 0; i < length; ++i) {
            if (counts[i] >= most * 9 / 10) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        return std::pair(first, last);
    };
    // Plain ints, not structured bindings: clang 14 cannot capture those in a lambda.
    const auto [rowFirst, rowLast] = frameEdges(true);
    const auto [columnFirst, columnLast] = frameEdges(false);
    const int top = rowFirst, bottom = rowLast, left = columnFirst, right = columnLast;
    const int width = fmain.fieldView.viewWidth;
    const int height = fmain.fieldView.viewHeight;
    QVERIFY(left >= 0 && right > left && top >= 0 && bottom > top);
    // The aspect is kept, and the picture fills the page's width or its height.
    const double scale = double(right - left) / width;
    QVERIFY2(std::abs(double(bottom - top) / height - scale) < 0.01, qPrintable(QString::number(scale)));
    QVERIFY(right - left > page.width() * 0.8 || bottom - top > page.height() * 0.8);
    // On white, with its lines dark where the view's lines are.
    const QRgb inside = page.pixel(left + 4, bottom - 4);
    QVERIFY(luminance(inside) > 250);
    const auto place = [&](const PathPoint &p) { return QPointF(left + (p.x + 0.5) * scale, top + (p.y + 0.5) * scale); };
    const double share = darkShare(page, linesOfForce(fmain), width, height, place, 1);
    QVERIFY2(share > 0.97, qPrintable(QString::number(share)));
    // The caption's ink lies under the frame.
    int captionInk = 0;
    for (int y = bottom + 2; y < std::min(page.height(), bottom + 60); ++y)
        captionInk += darkCount(y, true);
    QVERIFY(captionInk > 50);
}

// The preview shows the page the printer would print.
void QuadroFiguresTest::previewShowsOnePage()
{
    Tfmain fmain;
    fmain.linee->setChecked(true);
    QVERIFY(showForInput(fmain, Dipole));
    int pages = -1;
    fmain.runModal = [&](QDialog &window) {
        if (auto *preview = qobject_cast<QPrintPreviewDialog *>(&window)) {
            auto *shown = preview->findChild<QPrintPreviewWidget *>();
            if (shown) {
                shown->updatePreview();
                pages = shown->pageCount();
            }
        }
        return 0;
    };
    fmain.printPreviewAction->trigger();
    QCOMPARE(pages, 1);
}

QTEST_MAIN(QuadroFiguresTest)
#include "tst_quadrofigures.moc"
