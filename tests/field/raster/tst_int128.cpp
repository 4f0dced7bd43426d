// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/raster/int128.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

// The portable 128-bit integers against the compiler's own, where it has one:
// every operation the picture uses, on operands at the edges of each half and
// on random ones of every width.

namespace {

using NativeUnsigned = unsigned __int128;

// Turns the template flag into the built-in type that serves as reference.
template<bool isSigned>
using Native = std::conditional_t<isSigned, __int128, unsigned __int128>;

constexpr NativeUnsigned nativeFromHalves(std::uint64_t high, std::uint64_t low)
{
    // The cast has to come before the shift, because shifting a 64-bit value by 64 is undefined.
    return NativeUnsigned(high) << 64 | low;
}

template<bool isSigned>
Int128Of<isSigned> portable(Native<isSigned> value)
{
    // Going through the unsigned type keeps the two's complement bits, so -1 becomes two halves of
    // all ones. The second cast below keeps the low 64 bits.
    const auto bits = NativeUnsigned(value);
    return Int128Of<isSigned>::fromHalves(std::uint64_t(bits >> 64), std::uint64_t(bits));
}

// The flag is deduced from the first argument alone; the second then converts to the matching
// built-in type.
template<bool isSigned>
bool same(Int128Of<isSigned> portableValue, Native<isSigned> nativeValue)
{
    const auto bits = NativeUnsigned(nativeValue);
    return portableValue.high() == std::uint64_t(bits >> 64) && portableValue.low() == std::uint64_t(bits);
}

// Operands where carries, borrows and signs change: around 0, 2^31, 2^32,
// 2^63, 2^64, 2^96 and 2^127, and either end of the range.
std::vector<NativeUnsigned> edgeOperands()
{
    std::vector<NativeUnsigned> operands;
    const NativeUnsigned one = 1;
    // An offset of -1 becomes 2^128 - 1 as an unsigned value, so adding it wraps round and
    // subtracts 1. Read as signed, 2^127 - 1 is the largest value and 2^127 the smallest.
    for (int power : {0, 31, 32, 63, 64, 65, 96, 127})
        for (int offset : {-1, 0, 1})
            operands.push_back((one << power) + NativeUnsigned(__int128(offset)));
    operands.push_back(0);
    operands.push_back(~NativeUnsigned(0));
    operands.push_back(nativeFromHalves(0x0123456789abcdefu, 0xfedcba9876543210u));
    operands.push_back(nativeFromHalves(0xffffffff00000000u, 0x00000000ffffffffu));
    return operands;
}

// Random operands of every width from 1 to 128 bits, so that the high half
// is zero, small, or full about equally often.
std::vector<NativeUnsigned> randomOperands(int count)
{
    // The fixed seed gives the same operands on every run, so a failure can be repeated.
    std::mt19937_64 random(20240611);
    std::vector<NativeUnsigned> operands;
    for (int k = 0; k < count; ++k) {
        const int width = int(random() % 128) + 1;
        const NativeUnsigned value = nativeFromHalves(random(), random());
        // Full width is handled apart because a shift by 128 is undefined. For width 3 the mask is
        // 7, leaving a value from 0 to 7.
        operands.push_back(width == 128 ? value : value & ((NativeUnsigned(1) << width) - 1));
    }
    return operands;
}

// Checks one pair; returns what differs, or nothing.
template<bool isSigned>
QString mismatch(NativeUnsigned aBits, NativeUnsigned bBits)
{
    using N = Native<isSigned>;
    const N a = N(aBits);
    const N b = N(bBits);
    const auto pa = portable<isSigned>(a);
    const auto pb = portable<isSigned>(b);
    // Signed overflow is undefined for the built-in type: wrap it as unsigned.
    if (!same(pa + pb, N(aBits + bBits)))
        return "+";
    if (!same(pa - pb, N(aBits - bBits)))
        return "-";
    // The low 128 bits of a product are the same for signed and unsigned operands, so the unsigned
    // product serves both.
    if (!same(pa * pb, N(aBits * bBits)))
        return "*";
    if (!same(-pa, N(-aBits)))
        return "unary -";
    if ((pa < pb) != (a < b) || (pa == pb) != (a == b) || (pa >= pb) != (a >= b))
        return "comparison";
    // The smallest signed value divided by -1 would be 2^127, which does not fit, and the built-in
    // division is undefined there. Division by zero is left out for the same reason.
    const bool overflowingDivision = isSigned && b == N(-1) && aBits == NativeUnsigned(1) << 127;
    if (b != 0 && !overflowingDivision) {
        if (!same(pa / pb, a / b))
            return "/";
        // Signed division rounds toward zero and the remainder follows the dividend: -7 / 2 is -3
        // and -7 % 2 is -1.
        if (!same(pa % pb, a % b))
            return "%";
    }
    // The second operand also supplies the shift, reduced to 0 to 127 because larger shifts are
    // undefined for the built-in type; 2^32 + 1 gives a shift of 1.
    const int shift = int(bBits % 128);
    if (!same(pa << shift, N(aBits << shift)))
        return "<< " + QString::number(shift);
    if (std::int64_t(pa) != std::int64_t(a) || int(pa) != int(a))
        return "narrowing";
    // The order matters: the decrement must undo the increment, so that the addition starts from a
    // again and can be compared with a + b.
    auto pc = pa;
    if (!same(++pc, N(aBits + 1)) || !same(--pc, a) || !same(pc += pb, N(aBits + bBits)))
        return "compound";
    // An empty string means that everything agreed, which is what arithmetic() tests for.
    return {};
}

} // namespace

class TestInt128 : public QObject
{
    Q_OBJECT

private slots:
    void arithmetic_data();
    void arithmetic();
    void fromAndToLongDouble_data();
    void fromAndToLongDouble();
    void fromIntegers();
};

void TestInt128::arithmetic_data()
{
    QTest::addColumn<bool>("isSigned");
    QTest::addColumn<bool>("random");
    QTest::newRow("unsigned, edge operands") << false << false;
    QTest::newRow("signed, edge operands") << true << false;
    QTest::newRow("unsigned, random operands") << false << true;
    QTest::newRow("signed, random operands") << true << true;
}

void TestInt128::arithmetic()
{
    QFETCH(bool, isSigned);
    QFETCH(bool, random);
    const std::vector<NativeUnsigned> operands = random ? randomOperands(500) : edgeOperands();
    // Each operand meets every other in both orders and also itself, which matters for
    // subtraction, division and comparison. The 500 random operands make 250000 pairs.
    for (const NativeUnsigned a : operands) {
        for (const NativeUnsigned b : operands) {
            // The flag is known at run time only, so the choice between the two instantiations is
            // made here.
            const QString wrong = isSigned ? mismatch<true>(a, b) : mismatch<false>(a, b);
            if (!wrong.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 differs for %2:%3 and %4:%5")
                                     .arg(wrong)
                                     .arg(std::uint64_t(a >> 64), 0, 16)
                                     .arg(std::uint64_t(a), 0, 16)
                                     .arg(std::uint64_t(b >> 64), 0, 16)
                                     .arg(std::uint64_t(b), 0, 16)));
        }
    }
}

void TestInt128::fromAndToLongDouble_data()
{
    QTest::addColumn<int>("maxBits");
    QTest::addColumn<bool>("exactBack");
    // Below 2^64 the way back rounds as the built-in conversion does, which
    // the picture's wide ellipses rely on; beyond, the picture only estimates.
    QTest::newRow("within 64 bits") << 64 << true;
    QTest::newRow("within 126 bits") << 126 << false;
}

void TestInt128::fromAndToLongDouble()
{
    QFETCH(int, maxBits);
    QFETCH(bool, exactBack);
    std::mt19937_64 random(7);
    for (int k = 0; k < 20000; ++k) {
        const int bits = int(random() % std::uint64_t(maxBits)) + 1;
        // The shift leaves 53 random bits, so the fraction is at least 0 and below 1.
        const long double fraction = (long double)(random() >> 11) / (long double)(std::uint64_t(1) << 53);
        // Scaling keeps the magnitude below 2^bits, at most 2^126, which fits the signed type.
        // Small widths often leave a fraction, which conversion cuts toward zero: 0.625 with 2
        // bits is 2.5 and becomes 2.
        const long double value = std::ldexp(fraction, bits) * ((random() & 1) ? 1 : -1);
        QVERIFY(same(Int128(value), __int128(value)));
        // Converting a negative value below -1 to the unsigned built-in type is undefined, so
        // negative ones are left out.
        if (value >= 0)
            QVERIFY(same(UInt128(value), NativeUnsigned(value)));
        const __int128 integer = __int128(value);
        const long double back = (long double)portable<true>(integer);
        // Wider values may be off by a relative error of 2^-50.
        if (exactBack)
            QCOMPARE(back, (long double)integer);
        else
            QVERIFY(std::fabs(back - (long double)integer) <= std::fabs((long double)integer) * 0x1p-50L);
    }
}

void TestInt128::fromIntegers()
{
    constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
    constexpr std::uint64_t uint64Max = std::numeric_limits<std::uint64_t>::max();
    QVERIFY(same(Int128(int64Min), __int128(int64Min)));
    QVERIFY(same(Int128(-1), __int128(-1)));
    // The high half must be zero here, while the -1 above has to fill it with ones: the sign of
    // the source type decides.
    QVERIFY(same(Int128(uint64Max), __int128(uint64Max)));
    QVERIFY(same(UInt128(-1), NativeUnsigned(-1)));
    QVERIFY(same(Int128(true), __int128(1)));
    QVERIFY(same(UInt128(Int128(-5)), NativeUnsigned(__int128(-5))));
    // The shift moves 64 ones into the high half, and the signed reading of those bits is -2^64.
    QVERIFY(same(Int128(UInt128(uint64Max) << 64), __int128(NativeUnsigned(uint64Max) << 64)));
}

QTEST_APPLESS_MAIN(TestInt128)
#include "tst_int128.moc"
