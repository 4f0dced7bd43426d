// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fieldviewwidget.h"
#include "app/quadro.h"
#include "app/windowfont.h"

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QToolButton>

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
    void fieldPictureScaledWithoutBlur();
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

void TestHighDensity::fieldPictureScaledWithoutBlur()
{
    Tfmain fmain;
    fmain.resize(700, 500);
    fmain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fmain));
    fmain.cariche->setCurrentIndex(Dipole);
    fmain.FormActivate();

    const QImage shown = fmain.drawingArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int ratio = qRound(shown.devicePixelRatio());
    QCOMPARE(shown.size(), fmain.drawingArea->size() * ratio);
    // Every device pixel of a picture pixel has that pixel's colour, across
    // the edge of a charge where a smoothing scaler would mix colours.
    const Picture &picture = fmain.fieldView.window;
    const int chargeX = fmain.fieldView.centreX - fmain.fieldView.chargeOffset;
    const int chargeY = fmain.fieldView.centreY;
    for (int y = chargeY - 12; y <= chargeY + 12; ++y) {
        for (int x = chargeX - 12; x <= chargeX + 12; ++x) {
            const QRgb expected = 0xFF000000u | picture.pixel(x, y);
            for (int dy = 0; dy < ratio; ++dy)
                for (int dx = 0; dx < ratio; ++dx)
                    QCOMPARE(shown.pixel(x * ratio + dx, y * ratio + dy), expected);
        }
    }
}

QTEST_MAIN(TestHighDensity)
#include "tst_highdensity.moc"
