// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/movereport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the two forms in which a pointer move is reported, a JSON object and a line of text, both
// made from the same StatusPanels. The layout tests compare whole strings, while the escape and
// visibility tests parse the JSON and look up single panels. Both forms leave out hidden panels
// and give the colour of the fifth one.
class TestMoveReport : public QObject
{
    Q_OBJECT

private slots:
    void jsonLayout();
    void jsonEscapes_data();
    void jsonEscapes();
    void hiddenPanelsLeftOut();
    void colourNames_data();
    void colourNames();
    void textLine();
};

namespace {

// The first panel has a caption but is hidden, so the layout tests also show that a caption alone
// doesn't bring a panel into the report.
StatusPanels dipolePanels()
{
    StatusPanels panels;
    panels.caption = {"r = 3.2", "E = 136.1", "V = 0.0", "E = 68.0", "E = 68.0"};
    panels.visible = {false, true, true, true, true};
    panels.panel5Font = clAqua;
    return panels;
}

} // namespace

void TestMoveReport::jsonLayout()
{
    // The text is compared whole, because a parsed object would not show a change in key order or
    // spacing.
    QCOMPARE(QString::fromStdString(moveReportJson(512, -384, dipolePanels())),
             QStringLiteral(R"({"x": 512, "y": -384, "panels": {"Panel2": "E = 136.1", )"
                            R"("Panel3": "V = 0.0", "Panel4": "E = 68.0", "Panel5": "E = 68.0"}, )"
                            R"("panel5Colour": "#00FFFF"})"));
}

void TestMoveReport::jsonEscapes_data()
{
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QString>("decoded");

    QTest::newRow("plain") << QByteArray("E = 40.0") << u"E = 40.0"_s;
    QTest::newRow("quote and backslash") << QByteArray("a\"b\\c") << u"a\"b\\c"_s;
    QTest::newRow("control characters") << QByteArray("t\tn\nr\r\x01\x1f\x7f")
                                        << u"t\tn\nr\r\u0001\u001f\u007f"_s;
    QTest::newRow("UTF-8 letters") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC") << u"café €"_s;
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestMoveReport::jsonEscapes()
{
    QFETCH(QByteArray, caption);
    StatusPanels panels;
    // Relies on a new StatusPanels having its first panel visible. Were it hidden, the lookup
    // below would give an empty string.
    panels.caption[0] = caption.toStdString();
    const QByteArray line = QByteArray::fromStdString(moveReportJson(1, 2, panels));
    // One report is one line, so a newline inside a caption must never reach the output raw.
    QVERIFY2(!line.contains('\n') && !line.contains('\t'), line.constData());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString() + ": " + line));
    QTEST(document.object()["panels"].toObject()["Panel1"].toString(), "decoded");
}

void TestMoveReport::hiddenPanelsLeftOut()
{
    StatusPanels panels;
    panels.caption = {"r = 100", "E = 66.4", "V = 1.0", "E = 2.0", "E = 3.0"};
    panels.visible = {true, true, false, false, false};
    const QJsonObject object =
        QJsonDocument::fromJson(QByteArray::fromStdString(moveReportJson(0, 0, panels))).object();
    QCOMPARE(object["panels"].toObject(),
             (QJsonObject{{"Panel1", "r = 100"}, {"Panel2", "E = 66.4"}}));
    // The colour belongs to Panel5 and goes when that panel is hidden.
    QVERIFY(!object.contains("panel5Colour"));
}

void TestMoveReport::colourNames_data()
{
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<QString>("name");
    QTest::newRow("aqua") << clAqua << "#00FFFF";
    QTest::newRow("yellow") << clYellow << "#FFFF00";
    // Three different values show a swapped channel, 1 shows that a single digit is padded to 01,
    // and 2b and c0 show upper-case digits.
    QTest::newRow("every channel apart") << rgb(1, 0x2b, 0xc0) << "#012BC0";
    QTest::newRow("black") << clBlack << "#000000";
}

void TestMoveReport::colourNames()
{
    QFETCH(Colour, colour);
    QTEST(QString::fromStdString(colourName(colour)), "name");
}

void TestMoveReport::textLine()
{
    // Takes the dipole's panels with another colour, so the text must follow panel5Font and can't
    // have a fixed name.
    StatusPanels panels = dipolePanels();
    panels.panel5Font = clYellow;
    QCOMPARE(QString::fromStdString(moveReportText(10, 20, panels)),
             u"move 10,20: Panel2 \"E = 136.1\", Panel3 \"V = 0.0\", Panel4 \"E = 68.0\", "
             u"Panel5 \"E = 68.0\" in #FFFF00"_s);
}

QTEST_APPLESS_MAIN(TestMoveReport)
#include "tst_movereport.moc"
