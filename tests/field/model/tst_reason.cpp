// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/model/reason.h"

#include <QTest>

class TestReason : public QObject
{
    Q_OBJECT

private slots:
    void filledIn_data();
    void filledIn();
};

void TestReason::filledIn_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    QTest::newRow("in order") << "charge %1's %2 is %3" << QStringList{"3", "q", "0"} << "charge 3's q is 0";
    // A translation may put the values in another order, or use one twice.
    QTest::newRow("in another order") << "%3 = %2 (%1), %3" << QStringList{"a", "b", "c"} << "c = b (a), c";
    // A file's own text may hold what looks like a place to fill, before
    // the places still to fill: one value at a time would fill it too.
    QTest::newRow("a value that holds markers") << "%1 is %2, not %3" << QStringList{"\"%3%2\"", "%1", "x"}
                                                << "\"%3%2\" is %1, not x";
    QTest::newRow("a marker without a value stays") << "%1 of %2" << QStringList{"1"} << "1 of %2";
    QTest::newRow("a percent sign that is no marker") << "100% at %0, %1%" << QStringList{"5"} << "100% at %0, 5%";
    QTest::newRow("UTF-8 around the markers")
        << QStringLiteral(u"第 %1 个电荷：%2") << QStringList{"2", QStringLiteral(u"é")} << QStringLiteral(u"第 2 个电荷：é");
}

void TestReason::filledIn()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    std::vector<std::string> values;
    for (const QString &argument : arguments)
        values.push_back(argument.toStdString());
    QCOMPARE(QString::fromStdString(::filledIn(pattern.toStdString(), values)), expected);
}

QTEST_APPLESS_MAIN(TestReason)
#include "tst_reason.moc"
