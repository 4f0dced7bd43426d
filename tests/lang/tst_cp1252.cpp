// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/cp1252.h"

#include <QTest>

#include <unicode/ucnv.h>

#include <string>

// Checks windows1252ToUtf8 against ICU's converter, so that the expected bytes come from a second
// implementation; only NUL and empty input have their results written out here.
class TestCp1252 : public QObject
{
    Q_OBJECT

private slots:
    void everyByteAsTheCodePageDefinesIt();
    void mixedText();
};

// The code page as the system's conversion library defines it.
static std::string referenceUtf8(const std::string &bytes)
{
    // Three bytes for each input byte are enough: 0x80, the euro sign, becomes E2 82 AC. Filling
    // the buffer exactly raises only a warning, which U_SUCCESS accepts.
    std::string out(bytes.size() * 3, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_convert("UTF-8", "windows-1252", out.data(), int32_t(out.size()), bytes.data(),
                                        int32_t(bytes.size()), &status);
    out.resize(U_SUCCESS(status) ? std::size_t(length) : 0);
    return out;
}

void TestCp1252::everyByteAsTheCodePageDefinesIt()
{
    for (int byte = 1; byte < 256; ++byte) {
        const std::string one(1, char(byte));
        QCOMPARE(windows1252ToUtf8(one), referenceUtf8(one));
    }
    QCOMPARE(windows1252ToUtf8(std::string(1, '\0')), std::string(1, '\0'));
}

void TestCp1252::mixedText()
{
    // The literal is split after \xE7 because the hex escape would otherwise take in the "a" of
    // "ais".
    const std::string text = "Fran\xE7" "ais \x80 5 \x93quoted\x94 \x81";
    QCOMPARE(windows1252ToUtf8(text), referenceUtf8(text));
    QCOMPARE(windows1252ToUtf8({}), std::string());
}

QTEST_APPLESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
