#include <QTest>
class TestContours : public QObject { Q_OBJECT };
QTEST_APPLESS_MAIN(TestContours)
#include "tst_contours.moc"
