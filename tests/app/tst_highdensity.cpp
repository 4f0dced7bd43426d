// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fieldviewwidget.h"
#include "app/quadro.h"
#include "app/windowfont.h"
#include "ui/pictureimage.h"

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

bool lit(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) > 96;
}

// Of the lit device pixels, the share that sits in a uniform block of
// ratio x ratio aligned on the picture's pixels: a picture scaled up makes
// every line of such blocks, one drawn at the device's resolution almost none.
double blockedShare(const QImage &shown, int ratio)
{
    qint64 litPixels = 0;
    qint64 blocked = 0;
    for (int y = 0; y + ratio <= shown.height(); y += ratio) {
        for (int x = 0; x + ratio <= shown.width(); x += ratio) {
            const QRgb first = shown.pixel(x, y);
            int litHere = 0;
            bool uniform = true;
            for (int dy = 0; dy < ratio; ++dy) {
                for (int dx = 0; dx < ratio; ++dx) {
                    litHere += lit(shown.pixel(x + dx, y + dy));
                    uniform = uniform && shown.pixel(x + dx, y + dy) == first;
                }
            }
            litPixels += litHere;
            if (uniform && litHere == ratio * ratio)
                blocked += litHere;
        }
    }
    return litPixels ? double(blocked) / double(litPixels) : 0;
}

// The share of `from`'s lit pixels that have a lit pixel of `to` within
// `reach` of `to`'s pixels, where `to` has `scale` pixels to one of `from`.
double litNear(const QImage &from, const QImage &to, double scale, int reach)
{
    qint64 litPixels = 0;
    qint64 near = 0;
    for (int y = 0; y < from.height(); ++y) {
        for (int x = 0; x < from.width(); ++x) {
            if (!lit(from.pixel(x, y)))
                continue;
            ++litPixels;
            const int cx = int(std::floor((x + 0.5) * scale));
            const int cy = int(std::floor((y + 0.5) * scale));
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy) {
                for (int dx = -reach; dx <= reach && !found; ++dx)
                    found = to.rect().contains(cx + dx, cy + dy) && lit(to.pixel(cx + dx, cy + dy));
            }
            near += found;
        }
    }
    return litPixels ? double(near) / double(litPixels) : 0;
}

// The device pixels the field view shows.
QImage grabbed(const Tfmain &fmain)
{
    QImage shown = fmain.drawingArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    return shown;
}

QImage viewPixels(const Picture &picture)
{
    return wrapPicture(picture).copy();
}

bool showWithLines(Tfmain &fmain, int configuration, bool equipotentials)
{
    fmain.resize(700, 500);
    fmain.show();
    if (!QTest::qWaitForWindowExposed(&fmain))
        return false;
    fmain.linee->setChecked(true);
    fmain.equipotenziali->setChecked(equipotentials);
    fmain.cariche->setCurrentIndex(configuration == OwnArrangement ? Dipole : configuration);
    fmain.FormActivate();
    if (configuration == OwnArrangement) {
        // The dipole's own copy, with a charge moved, drawn on its thread.
        fmain.editArrangement->click();
        QTest::keyClick(fmain.drawingArea, Qt::Key_N);
        QTest::keyClick(fmain.drawingArea, Qt::Key_Up, Qt::ShiftModifier);
        return QTest::qWaitFor([&] { return !fmain.ownRedrawPending(); }, 60000);
    }
    return true;
}

} // namespace

// The main window on an ordinary screen and on one of more device pixels per
// pixel: ctest runs this twice, the second time with QT_SCALE_FACTOR=2.
class TestHighDensity : public QObject
{
    Q_OBJECT

private slots:
    void fontForRatio_data();
    void fontForRatio();
    void windowTakesTheFontOfItsScreen();
    void stripKeepsItsLogicalLayout();
    void toolPicturesAtDeviceResolution();
    void ordinaryScreenShowsTheViewsOwnPixels();
    void denseScreenDrawsLinesAtItsResolution_data();
    void denseScreenDrawsLinesAtItsResolution();
    void probeAndMarksDrawnOverTheCachedPicture();
};

void TestHighDensity::fontForRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("family");

    QTest::newRow("ordinary screen: the bitmap face") << 1.0 << QStringLiteral("MS Sans Serif");
    QTest::newRow("125 %") << 1.25 << QStringLiteral("Aerial");
    QTest::newRow("150 %") << 1.5 << QStringLiteral("Aerial");
    QTest::newRow("200 %") << 2.0 << QStringLiteral("Aerial");
}

void TestHighDensity::fontForRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, family);

    const QFont font = windowFont(ratio);
    QCOMPARE(QFontInfo(font).family(), family);
    QCOMPARE(font.pixelSize(), 11);
    QVERIFY(font.bold());
    QVERIFY(font.italic());
    // The strip is laid out from this height; every face must give 13.
    QCOMPARE(QFontMetrics(font).height(), 13);
}

void TestHighDensity::windowTakesTheFontOfItsScreen()
{
    Tfmain fmain;
    const qreal ratio = fmain.devicePixelRatioF();
    const QString expected = ratio == 1 ? QStringLiteral("MS Sans Serif") : QStringLiteral("Aerial");
    QCOMPARE(QFontInfo(fmain.font()).family(), expected);
    for (const QWidget *readout : {fmain.Panel1, fmain.Panel2, fmain.Panel3, fmain.Panel4, fmain.Panel5})
        QCOMPARE(QFontInfo(readout->font()).family(), expected);
}

void TestHighDensity::stripKeepsItsLogicalLayout()
{
    Tfmain fmain;
    fmain.resize(800, 600);
    fmain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fmain));

    QCOMPARE(fmain.sotto->height(), 26);
    QCOMPARE(fmain.sotto->geometry().bottom(), fmain.height() - 1);
    QCOMPARE(fmain.Panel2->geometry(), QRect(10, 3, 85, 20));
    QCOMPARE(fmain.Panel4->geometry(), QRect(116, 3, 85, 20));
    QCOMPARE(fmain.Panel5->geometry(), QRect(222, 3, 85, 20));
    QCOMPARE(fmain.Panel3->geometry(), QRect(328, 3, 86, 20));
    QCOMPARE(fmain.Panel1->geometry(), QRect(435, 3, 60, 20));
    QCOMPARE(fmain.Bevel1->geometry(), QRect(105, -1, 2, 26));
    QCOMPARE(fmain.Bevel5->geometry(), QRect(505, -12, 2, 50));
}

void TestHighDensity::toolPicturesAtDeviceResolution()
{
    Tfmain fmain;
    const qreal ratio = qApp->devicePixelRatio();
    const QSize deviceSize = QSize(16, 16) * ratio;
    for (const QIcon &icon : {fmain.ImageList2.icon(1), fmain.ImageList2.icon(5), fmain.componenti->icon()}) {
        QVERIFY2(icon.availableSizes().contains(deviceSize), qPrintable(QString::number(ratio)));
        const QPixmap shown = icon.pixmap(QSize(16, 16), ratio);
        QCOMPARE(shown.size(), deviceSize);
        QCOMPARE(shown.devicePixelRatio(), ratio);
    }
}

// At a ratio of 1 the window shows the view's own pixels, exact.
void TestHighDensity::ordinaryScreenShowsTheViewsOwnPixels()
{
    Tfmain fmain;
    QVERIFY(showWithLines(fmain, Dipole, true));
    if (fmain.devicePixelRatioF() != 1)
        QSKIP("an ordinary screen's case");
    QVERIFY(!fmain.drawingArea->showsDevicePixels());
    const QImage shown = grabbed(fmain);
    QCOMPARE(shown, viewPixels(fmain.fieldView.window).copy(shown.rect()));
}

void TestHighDensity::denseScreenDrawsLinesAtItsResolution_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("equipotentials");

    QTest::newRow("dipole, traced lines") << int(Dipole) << false;
    QTest::newRow("wire, straight lines") << int(ChargedWire) << false;
    QTest::newRow("quadrupole with equipotentials") << int(Quadrupole) << true;
    QTest::newRow("own arrangement, drawn on its thread") << int(OwnArrangement) << true;
}

// Where a pixel is two device pixels the lines are drawn at the device's
// resolution: almost none of their pixels form the 2 x 2 blocks of a picture
// scaled up, and they lie where the view's own lines lie, in both directions.
void TestHighDensity::denseScreenDrawsLinesAtItsResolution()
{
    QFETCH(int, configuration);
    QFETCH(bool, equipotentials);

    Tfmain fmain;
    QVERIFY(showWithLines(fmain, configuration, equipotentials));
    const qreal ratio = fmain.devicePixelRatioF();
    if (ratio != 2)
        QSKIP("a screen of two device pixels per pixel's case");
    QVERIFY(fmain.drawingArea->showsDevicePixels());
    const QImage shown = grabbed(fmain);
    QCOMPARE(shown.size(), fmain.drawingArea->size() * 2);
    const QImage view = viewPixels(fmain.fieldView.window);

    const double blocked = blockedShare(shown, 2);
    qInfo("line pixels in uniform 2x2 blocks: %.2f %% (the view scaled up: %.2f %%)", 100 * blocked,
          100 * blockedShare(view.scaled(view.size() * 2), 2));
    QVERIFY2(blocked < 0.05, qPrintable(QString::number(blocked)));
    const double shownOnView = litNear(shown, view, 0.5, 2);
    const double viewOnShown = litNear(view, shown, 2, 3);
    qInfo("lit device pixels near the view's: %.4f, the view's near device pixels: %.4f", shownOnView, viewOnShown);
    QVERIFY2(shownOnView > 0.99, qPrintable(QString::number(shownOnView)));
    QVERIFY2(viewOnShown > 0.99, qPrintable(QString::number(viewOnShown)));
}

// The probe's arrows and the marks of clicks are drawn over the cached
// picture, at the pointer's place in the view's pixels, and leave it just as
// a picture drawn afresh from the view's shapes.
void TestHighDensity::probeAndMarksDrawnOverTheCachedPicture()
{
    Tfmain fmain;
    QVERIFY(showWithLines(fmain, Dipole, false));
    fmain.componenti->setChecked(true);
    if (fmain.devicePixelRatioF() != 2)
        QSKIP("a screen of two device pixels per pixel's case");
    const QPoint centre(fmain.fieldView.centreX, fmain.fieldView.centreY);
    QTest::mouseMove(fmain.drawingArea, centre + QPoint(100, -120));
    QTest::mouseRelease(fmain.drawingArea, Qt::LeftButton, Qt::NoModifier, centre + QPoint(100, -120));
    QTest::mouseMove(fmain.drawingArea, centre + QPoint(-60, 150));
    QTest::mouseRelease(fmain.drawingArea, Qt::LeftButton, Qt::NoModifier, centre + QPoint(-60, 150));
    const QPoint last = centre + QPoint(180, 90);
    QTest::mouseMove(fmain.drawingArea, last);

    DevicePicture afresh;
    afresh.redraw(fmain.fieldView, Dipole, 2);
    QVERIFY(viewPixels(fmain.devicePicture.window()) == viewPixels(afresh.window()));
    // The arrow starts at the pointer, in the view's pixels.
    const QImage shown = grabbed(fmain);
    bool arrowThere = false;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            arrowThere = arrowThere || lit(shown.pixel(2 * last.x() + dx, 2 * last.y() + dy));
    QVERIFY(arrowThere);
    QCOMPARE(shown, viewPixels(fmain.devicePicture.window()).copy(shown.rect()));
}

QTEST_MAIN(TestHighDensity)
#include "tst_highdensity.moc"
