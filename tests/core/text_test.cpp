// The text, number and random rules. Texts are GB18030 bytes, so Chinese test
// texts are written as byte escapes: 数 = CA FD, 猜 = B2 C2, full-width 1 = A3 B1.
#include "core/text.h"

#include <QtTest>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

// bytes copies into a QByteArray; view only points at the array's data, so that array must outlive
// the view.
QByteArray bytes(const std::string& s) { return QByteArray::fromStdString(s); }
std::string_view view(const QByteArray& b) { return std::string_view(b.constData(), static_cast<std::size_t>(b.size())); }

} // namespace

class TextTest : public QObject {
    Q_OBJECT
private slots:
    void slicing_data();
    void slicing();
    void find_data();
    void find();
    void compareIsBytewiseUnsigned();
    void trim_data();
    void trim();
    void number_data();
    void number();
    void numberOutOfRange();
    void numberReadsFullWidthFormsAsAscii();
    void numberReadsAsFromChars();
    void ofReal_data();
    void ofReal();
    void ofRealReadsBackAsTheRoundedValue();
    void ofRealWritesAsPrintf();
    void ofWhole();
    void realComparisonWithinTolerance();
    void toWhole_data();
    void toWhole();
    void randomFollowsTheRunTimeGenerator();
    void seedingTwiceInOneTickDiffers();
    void randomBounds();
};

void TextTest::slicing_data()
{
    QTest::addColumn<QByteArray>("t");
    QTest::addColumn<QString>("op");
    // p and n are 64-bit so that negative counts and the largest count reach the slicing functions
    // unchanged.
    QTest::addColumn<qint64>("p");
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("left 2") << QByteArray("abcd") << "left" << 0LL << 2LL << QByteArray("ab");
    QTest::newRow("left 0 is empty") << QByteArray("abcd") << "left" << 0LL << 0LL << QByteArray();
    QTest::newRow("left negative is empty") << QByteArray("abcd") << "left" << 0LL << -3LL << QByteArray();
    QTest::newRow("left beyond length is whole") << QByteArray("abcd") << "left" << 0LL << 99LL << QByteArray("abcd");
    // Counts are in bytes, not characters: the first 3 bytes of two 2-byte characters keep the
    // first character and a lone lead byte.
    QTest::newRow("left cuts a character in half") << QByteArray("\xCA\xFD\xB2\xC2") << "left" << 0LL << 3LL << QByteArray("\xCA\xFD\xB2");
    QTest::newRow("right 1") << QByteArray("abcd") << "right" << 0LL << 1LL << QByteArray("d");
    QTest::newRow("right negative is empty") << QByteArray("abcd") << "right" << 0LL << -1LL << QByteArray();
    QTest::newRow("right beyond length is whole") << QByteArray("abcd") << "right" << 0LL << 5LL << QByteArray("abcd");
    // Positions in middle start at 1: position 2 with count 2 in "abcd" gives "bc".
    QTest::newRow("middle inside") << QByteArray("abcd") << "middle" << 2LL << 2LL << QByteArray("bc");
    QTest::newRow("middle cut short at the end") << QByteArray("abcd") << "middle" << 3LL << 10LL << QByteArray("cd");
    // Position 0 falls before the first byte, so the result is empty rather than starting at the
    // front.
    QTest::newRow("middle position 0 is empty") << QByteArray("abcd") << "middle" << 0LL << 2LL << QByteArray();
    QTest::newRow("middle past the end is empty") << QByteArray("abcd") << "middle" << 5LL << 1LL << QByteArray();
    QTest::newRow("middle count 0 is empty") << QByteArray("abcd") << "middle" << 1LL << 0LL << QByteArray();
    // Position 4 with the largest count must not overflow when added; the slice stops at the end
    // and gives "d".
    QTest::newRow("middle huge count") << QByteArray("abcd") << "middle" << 4LL << std::numeric_limits<qint64>::max() << QByteArray("d");
}

void TextTest::slicing()
{
    QFETCH(QByteArray, t);
    QFETCH(QString, op);
    QFETCH(qint64, p);
    QFETCH(qint64, n);
    QFETCH(QByteArray, expected);
    std::string got;
    if (op == "left")
        got = text::left(view(t), n);
    else if (op == "right")
        got = text::right(view(t), n);
    else
        got = text::middle(view(t), p, n);
    QCOMPARE(bytes(got), expected);
}

void TextTest::find_data()
{
    QTest::addColumn<QByteArray>("t");
    QTest::addColumn<QByteArray>("s");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("expected");
    // find returns a position counted from 1 (here byte 3), or -1; a match may only start on a
    // character boundary, stepping over two-byte characters as wholes.
    QTest::newRow("after a Chinese character") << QByteArray("\xCA\xFD\xB2\xC2") << QByteArray("\xB2\xC2") << 1LL << 3LL;
    // The bytes C2 B2 straddle the boundary between the two characters, so they are not a match.
    QTest::newRow("not across two characters") << QByteArray("\xB2\xC2\xB2\xC2") << QByteArray("\xC2\xB2") << 1LL << -1LL;
    // \x81 is a lead byte, so the '^' after it is that character's trail byte and is not found.
    QTest::newRow("not the trail byte of a character") << QByteArray("\x81^2") << QByteArray("^") << 1LL << -1LL;
    // The first '^' is the trail byte of \x81; the second stands alone at byte 3.
    QTest::newRow("after a character with a caret trail") << QByteArray("\x81^^") << QByteArray("^") << 1LL << 3LL;
    // \x81 \x30 \x81 \x30 is one four-byte character, so the bytes 30 81 inside it do not count as
    // a match.
    QTest::newRow("not inside a four-byte character") << QByteArray("\x81\x30\x81\x30") << QByteArray("\x30\x81") << 1LL << -1LL;
    QTest::newRow("after a four-byte character") << QByteArray("\x81\x30\x81\x30+") << QByteArray("+") << 1LL << 5LL;
    // A lead byte followed by '+' does not take the '+' as its trail byte, so the '+' is found at
    // byte 2.
    QTest::newRow("a lead byte before an operator stands alone") << QByteArray("\x81+") << QByteArray("+") << 1LL << 2LL;
    QTest::newRow("a lone lead byte at the end") << QByteArray("a\xB2") << QByteArray("\xB2") << 1LL << 2LL;
    QTest::newRow("from a later start") << QByteArray("a+b+c") << QByteArray("+") << 3LL << 4LL;
    QTest::newRow("start past the end") << QByteArray("a+b") << QByteArray("+") << 4LL << -1LL;
    QTest::newRow("absent") << QByteArray("abc") << QByteArray("x") << 1LL << -1LL;
    QTest::newRow("longer than the text") << QByteArray("ab") << QByteArray("abc") << 1LL << -1LL;
    // An empty search text is found nowhere: the result is -1, not the start position.
    QTest::newRow("empty search text") << QByteArray("abc") << QByteArray() << 1LL << -1LL;
    QTest::newRow("in the empty text") << QByteArray() << QByteArray("a") << 1LL << -1LL;
}

void TextTest::find()
{
    QFETCH(QByteArray, t);
    QFETCH(QByteArray, s);
    QFETCH(qint64, start);
    QFETCH(qint64, expected);
    QCOMPARE(text::find(view(t), view(s), start), expected);
}

void TextTest::compareIsBytewiseUnsigned()
{
    QCOMPARE(text::compare("abc", "abc"), 0);
    QVERIFY(text::compare("ab", "abc") < 0);
    QVERIFY(text::compare("b", "abc") > 0);
    // A Chinese byte (0xB2) sorts after every ASCII byte.
    QVERIFY(text::compare("\xB2\xC2", "z") > 0);
    QCOMPARE(text::compare("", ""), 0);
}

void TextTest::trim_data()
{
    QTest::addColumn<QByteArray>("t");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("ASCII blanks") << QByteArray("  a b  ") << QByteArray("a b");
    // Trimming removes ASCII spaces and the two-byte full-width blank A1 A1 from both ends.
    QTest::newRow("full-width blanks") << QByteArray("\xA1\xA1 a\xA1\xA1") << QByteArray("a");
    QTest::newRow("only blanks") << QByteArray(" \xA1\xA1 ") << QByteArray();
    // Read as characters these bytes are B0 A1 and A1 B0, so the A1 A1 in the middle is no blank
    // and nothing is removed.
    QTest::newRow("A1 A1 bytes across two characters are no blank")
        << QByteArray("\xB0\xA1\xA1\xB0") << QByteArray("\xB0\xA1\xA1\xB0");
    QTest::newRow("trailing A1 after a character is no blank") << QByteArray("\xB0\xA1\xA1") << QByteArray("\xB0\xA1\xA1");
    // A tab is not removed; only the space and the full-width blank are.
    QTest::newRow("tab is kept") << QByteArray("\ta\t") << QByteArray("\ta\t");
}

void TextTest::trim()
{
    QFETCH(QByteArray, t);
    QFETCH(QByteArray, expected);
    QCOMPARE(bytes(text::trim(view(t))), expected);
}

void TextTest::number_data()
{
    QTest::addColumn<QByteArray>("t");
    QTest::addColumn<double>("expected");
    QTest::newRow("whole") << QByteArray("521") << 521.0;
    QTest::newRow("leading blank, trailing letters") << QByteArray(" 12abc") << 12.0;
    QTest::newRow("no number") << QByteArray("abc") << 0.0;
    QTest::newRow("empty") << QByteArray() << 0.0;
    // Each full-width form is A3 followed by the ASCII byte plus 0x80, which is how the test below
    // builds them too.
    QTest::newRow("full-width digits") << QByteArray("\xA3\xB1\xA3\xB2") << 12.0;
    QTest::newRow("full-width sign, digit and point") << QByteArray("\xA3\xAD\xA3\xB7\xA3\xAE\xA3\xB5") << -7.5;
    QTest::newRow("full-width blank is skipped") << QByteArray("\xA1\xA1" "3") << 3.0;
    // B0 A3 form one character, which leaves B1 on its own, so there is no digit and the result is
    // 0.
    QTest::newRow("A3 B1 across two characters is no digit") << QByteArray("\xB0\xA3\xB1") << 0.0;
    QTest::newRow("white space of all kinds") << QByteArray(" \t\n\v\f\r4") << 4.0;
    QTest::newRow("e exponent") << QByteArray("1e3") << 1000.0;
    // d and D mark an exponent just as e and E do.
    QTest::newRow("d exponent") << QByteArray("1d3") << 1000.0;
    QTest::newRow("D exponent with sign") << QByteArray("25D-1") << 2.5;
    QTest::newRow("E exponent with plus") << QByteArray("2E+2") << 200.0;
    // An exponent marker with no digits after it is dropped, and the number before it is kept:
    // "5e" reads 5.
    QTest::newRow("exponent without digits") << QByteArray("5e") << 5.0;
    QTest::newRow("exponent sign without digits") << QByteArray("5e+x") << 5.0;
    QTest::newRow("sign alone") << QByteArray("-") << 0.0;
    QTest::newRow("negative with trailing letter") << QByteArray(" -7.5x") << -7.5;
    QTest::newRow("plus sign") << QByteArray("+8") << 8.0;
    // Only one sign is allowed, so "--8" has no number and reads 0.
    QTest::newRow("two signs") << QByteArray("--8") << 0.0;
    QTest::newRow("point first") << QByteArray(".5") << 0.5;
    QTest::newRow("point last") << QByteArray("5.") << 5.0;
    QTest::newRow("point alone") << QByteArray(".") << 0.0;
    // With no digit before the exponent there is no number at all, so ".e5" reads 0.
    QTest::newRow("point and exponent without digits") << QByteArray(".e5") << 0.0;
    QTest::newRow("second point ends") << QByteArray("1.2.3") << 1.2;
    // Only '.' is a decimal point, so reading stops at the comma and gives 1.
    QTest::newRow("comma ends, whatever the locale") << QByteArray("1,5") << 1.0;
    QTest::newRow("stops at a caret") << QByteArray("3^2") << 3.0;
    QTest::newRow("bracket first") << QByteArray("(2") << 0.0;
    QTest::newRow("no infinity") << QByteArray("inf") << 0.0;
    QTest::newRow("no nan") << QByteArray("nan") << 0.0;
    QTest::newRow("no hex") << QByteArray("0x1A") << 0.0;
    // The length of 3 puts a NUL inside the data; reading stops there and gives 7.
    QTest::newRow("NUL ends") << QByteArray("7\0" "8", 3) << 7.0;
    QTest::newRow("correctly rounded") << QByteArray("0.1") << 0.1;
    // 400 ones after the point must still read as the double nearest to them.
    QTest::newRow("many digits") << QByteArray(400, '1').prepend("0.") << 0.1111111111111111;
    QTest::newRow("subnormal") << QByteArray("1e-310") << 1e-310;
}

void TextTest::number()
{
    QFETCH(QByteArray, t);
    QFETCH(double, expected);
    QCOMPARE(text::number(view(t)), expected);
}

void TextTest::numberOutOfRange()
{
    const double inf = std::numeric_limits<double>::infinity();
    // Values too large become infinity with the sign kept, even with an exponent far past any
    // integer type.
    QCOMPARE(text::number("1e400"), inf);
    QCOMPARE(text::number("-1e400"), -inf);
    QCOMPARE(text::number("1e99999999999999999999999"), inf);
    QCOMPARE(text::number(std::string(1000, '9')), inf);
    QCOMPARE(text::number("1e-400"), 0.0);
    // Values too small become zero, and a negative one keeps its sign bit.
    QVERIFY(std::signbit(text::number("-1e-400")));
    QCOMPARE(text::number("0.000000001e-99999999999999999999"), 0.0);
    // The mantissa's leading zeros offset the large exponent: a value of 1e-31 times 1e330 must
    // land on 1e299 without passing through infinity.
    QCOMPARE(text::number("0.0000000000000000000000000000001e330"), 1e299);
    // 1 followed by 35 zeros, times 1e-340, must give 1e-305 without underflowing on the way.
    QCOMPARE(text::number("100000000000000000000000000000000000e-340"), 1e-305);
}

void TextTest::numberReadsFullWidthFormsAsAscii()
{
    // Plain ASCII numbers are read by a shortcut; the same characters with any
    // of them in full width (A3 xx, the space A1 A1) take the general reading.
    // Both must give the same value, bit for bit, wherever the number ends.
    const std::string alphabet = "0123456789..eeEd++-- x";
    // The seed is fixed, so a failing string comes up again on every run.
    std::mt19937 random(1806);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 10);
    std::bernoulli_distribution wide(0.2);
    for (int k = 0; k < 50000; ++k) {
        std::string ascii;
        std::string mixed;
        for (int n = length(random); n > 0; --n) {
            const char c = alphabet[pick(random)];
            ascii += c;
            if (!wide(random))
                mixed += c;
            else if (c == ' ')
                mixed += "\xA1\xA1";
            else
                mixed += {'\xA3', static_cast<char>(c + 0x80)};
        }
        const double a = text::number(ascii);
        const double b = text::number(mixed);
        // Comparing the bytes of the two doubles tells 0 from -0, which == would treat as equal.
        if (std::memcmp(&a, &b, sizeof a) != 0)
            QFAIL(qPrintable(QStringLiteral("\"%1\" reads %2, with full-width forms %3")
                                 .arg(QString::fromLatin1(ascii)).arg(a, 0, 'g', 17).arg(b, 0, 'g', 17)));
    }
}

// number() reads the usual short numbers itself; every reading must be the
// correctly rounded one that from_chars gives, whatever the digits and exponent.
void TextTest::numberReadsAsFromChars()
{
    std::mt19937_64 random(3);
    const auto digits = [&](std::string& s, std::uint64_t most) {
        // Appends between 0 and most random digits.
        for (std::uint64_t k = random() % (most + 1); k > 0; --k)
            s += static_cast<char>('0' + random() % 10);
    };
    for (int i = 0; i < 300000; ++i) {
        std::string s;
        digits(s, 21);
        if (random() % 2 == 0) {
            s += '.';
            digits(s, 21);
        }
        if (random() % 3 == 0) {
            s += "eE"[random() % 2];
            // The third choice appends a space; from_chars then stops before the end of the
            // string, and that string is skipped below.
            s += std::string_view("+- ").substr(random() % 3, 1);
            digits(s, 5);
        }
        double expected = 0.0;
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), expected);
        // Only strings that from_chars reads to their end are compared; strings such as "" or "."
        // are skipped.
        if (error != std::errc() || end != s.data() + s.size())
            continue;
        const double read = text::number(s);
        if (std::memcmp(&read, &expected, sizeof read) != 0)
            QFAIL(qPrintable(QStringLiteral("\"%1\" reads %2, from_chars %3")
                                 .arg(QString::fromStdString(s)).arg(read, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    }
}

void TextTest::ofReal_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("whole") << 1314.0 << QByteArray("1314");
    // 0.1 + 0.2 is slightly above 0.3 as a double, and at 13 significant digits it is written as
    // 0.3.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << QByteArray("0.3");
    QTest::newRow("1/3") << 1.0 / 3 << QByteArray("0.3333333333333");
    // 10^13 has 14 digits, so it goes to exponent form, with the exponent padded to three digits.
    QTest::newRow("10^13") << std::pow(10.0, 13) << QByteArray("1e+013");
    QTest::newRow("10^-8") << 0.00000001 << QByteArray("1e-008");
    QTest::newRow("largest without exponent") << 9999999999999.0 << QByteArray("9999999999999");
    // As with %g, the plain form lasts down to 1e-4, and 1e-5 switches to an exponent.
    QTest::newRow("0.0001 stays plain") << 0.0001 << QByteArray("0.0001");
    QTest::newRow("0.00001 goes exponent") << 0.00001 << QByteArray("1e-005");
    // 123456789012345 is cut to 13 digits; the 14th digit, 4, rounds down.
    QTest::newRow("13 digits with mantissa") << 123456789012345.0 << QByteArray("1.234567890123e+014");
    QTest::newRow("three-digit exponent unchanged") << 1e100 << QByteArray("1e+100");
    QTest::newRow("negative") << -2.5 << QByteArray("-2.5");
    QTest::newRow("negative zero") << -0.0 << QByteArray("-0");
    QTest::newRow("sqrt 2") << std::sqrt(2.0) << QByteArray("1.414213562373");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QByteArray("inf");
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << QByteArray("-inf");
    // A NaN is written as "nan" even when its sign bit is set.
    QTest::newRow("nan") << -std::numeric_limits<double>::quiet_NaN() << QByteArray("nan");
}

void TextTest::ofReal()
{
    QFETCH(double, x);
    QFETCH(QByteArray, expected);
    QCOMPARE(bytes(text::ofReal(x)), expected);
}

void TextTest::ofRealReadsBackAsTheRoundedValue()
{
    // The evaluator rounds through text at every step; the exponent form must read back.
    QCOMPARE(text::number(text::ofReal(1.0 / 3)), 0.3333333333333);
    QCOMPARE(text::number(text::ofReal(1.23456789e-20)), 1.23456789e-20);
    QCOMPARE(text::number(text::ofReal(-4.5e300)), -4.5e300);
}

// ofReal() rounds to 13 digits itself where integer arithmetic is exact; the
// text must be the one to_chars writes for "%.13g" (exponent padded to three
// digits), also next to the ties at the 14th digit and where rounding carries.
void TextTest::ofRealWritesAsPrintf()
{
    // The expected text is built with to_chars in general format at precision 13, then the
    // exponent is padded to three digits: "1e+13" becomes "1e+013".
    const auto printfText = [](double x) {
        char buffer[40];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 13);
        std::string t(buffer, written.ptr);
        const std::size_t e = t.find('e');
        // t.size() - (e + 2) is the number of exponent digits after the 'e' and its sign.
        if (e != std::string::npos && t.size() - (e + 2) < 3)
            t.insert(e + 2, 3 - (t.size() - (e + 2)), '0');
        return t;
    };
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> decade(-12.0, 40.0);
    const auto check = [&](double x) {
        // Each value is checked together with its negation and the doubles next to it toward 0 and
        // toward infinity, so rounding at the 13th digit is tested from both sides.
        for (const double y : {x, -x, std::nextafter(x, 0.0), std::nextafter(x, HUGE_VAL)}) {
            if (std::isnan(y))
                continue;
            const std::string written = text::ofReal(y);
            if (written != printfText(y))
                QFAIL(qPrintable(QStringLiteral("%1 written \"%2\", printf \"%3\"")
                                     .arg(y, 0, 'g', 17).arg(QString::fromStdString(written))
                                     .arg(QString::fromStdString(printfText(y)))));
        }
    };
    for (int i = 0; i < 100000; ++i) {
        // Powers of ten spread over the decades from 10^-12 to 10^40.
        check(std::pow(10.0, decade(random)));
        // Short decimals, and halves at the 14th digit: ties and their neighbours.
        check(static_cast<double>(random() % 100'000'000'000'000) / std::pow(10.0, static_cast<int>(random() % 30)));
        check((static_cast<double>(random() % 10'000'000'000'000) + 0.5) * std::pow(10.0, static_cast<int>(random() % 30) - 20));
        // Integers below 2^53 scaled by powers of two from 2^-60 to 2^59, so each value is an
        // exact binary number.
        check(std::ldexp(static_cast<double>(random() % (std::uint64_t{1} << 53)), static_cast<int>(random() % 120) - 60));
        // Random bit patterns also reach subnormals, infinities and NaNs; NaNs are skipped in
        // check.
        std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        check(any);
    }
    // Fixed cases where rounding at the 13th digit carries into a new leading digit or sits near a
    // tie, together with zero, infinity and the smallest subnormal.
    for (const double x : {9999999999999.5, 99999999999995.0, 0.99999999999995, 1e-10, 9.9999999999999e-11, 1e38, 1.7e38, 0.0,
                           std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min()})
        check(x);
}

void TextTest::ofWhole()
{
    QCOMPARE(bytes(text::ofWhole(0)), QByteArray("0"));
    QCOMPARE(bytes(text::ofWhole(-42)), QByteArray("-42"));
    // The smallest int64 value must print in full, even though its negation does not fit in the
    // type.
    QCOMPARE(bytes(text::ofWhole(std::numeric_limits<std::int64_t>::min())), QByteArray("-9223372036854775808"));
}

void TextTest::realComparisonWithinTolerance()
{
    // A difference of 1e-8 counts as equal, while 2e-7 does not; greater and less use the same
    // tolerance.
    QVERIFY(text::equal(1.0, 1.0 + 1e-8));
    QVERIFY(text::equal(0.1 + 0.2, 0.3));
    QVERIFY(!text::equal(1.0, 1.0 + 2e-7));
    QVERIFY(text::greater(1.0 + 2e-7, 1.0));
    QVERIFY(!text::greater(1.0 + 1e-8, 1.0));
    QVERIFY(text::less(1.0, 1.0 + 2e-7));
    QVERIFY(!text::less(1.0, 1.0 + 1e-8));
    // NaN is equal to nothing, not even to itself.
    QVERIFY(!text::equal(std::nan(""), std::nan("")));
}

void TextTest::toWhole_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<qint32>("expected");
    QTest::newRow("toward zero, positive") << 3.9 << 3;
    QTest::newRow("toward zero, negative") << -3.9 << -3;
    // 4294967301.7 is cut to 4294967301 = 2^32 + 5, and its low 32 bits give 5.
    QTest::newRow("low 32 bits of 2^32 + 5") << 4294967301.7 << 5;
    // 2^31 in 32 bits has only the top bit set, which as a signed value is the int32 minimum.
    QTest::newRow("2^31 wraps") << 2147483648.0 << std::numeric_limits<qint32>::min();
    // Values outside the int64 range, including -2^63 itself, infinity and NaN, give 0.
    QTest::newRow("beyond 64 bits") << 1e30 << 0;
    QTest::newRow("minus 2^63") << -9223372036854775808.0 << 0;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TextTest::toWhole()
{
    QFETCH(double, x);
    QFETCH(qint32, expected);
    QCOMPARE(text::toWhole(x), expected);
}

void TextTest::randomFollowsTheRunTimeGenerator()
{
    // Without a seed the C run time starts from 1: rand() gives 41, 18467, 6334.
    text::Random unseeded;
    // The span 0..32767 covers every value rand() can give, so each draw is a raw rand() result.
    QCOMPARE(unseeded.between(0, 32767), 41);
    QCOMPARE(unseeded.between(0, 32767), 18467);
    QCOMPARE(unseeded.between(0, 32767), 6334);

    // srand(0): the first rand() is 38.
    text::Random zero;
    zero.seed(0);
    QCOMPARE(zero.between(0, 32767), 38);

    // srand(1), then three draws from 1..10: rand() % 10 + 1.
    text::Random ten;
    // Each draw is rand() % 10 + 1: 41 gives 2 and 18467 gives 8.
    QCOMPARE(ten.between(1, 10), 2);
    QCOMPARE(ten.between(1, 10), 8);
    // Bounds given in reverse order draw from the same range: 6334 % 10 + 1 = 5.
    QCOMPARE(ten.between(10, 1), 5);
}

void TextTest::seedingTwiceInOneTickDiffers()
{
    // Seeds are tick + counter: 1000, then 1000 + (1000 % 256 + 100) = 1332.
    text::Random random;
    random.seed(1000);
    // 3304 = 63 * 52 + 28, and 28 + 1 = 29.
    QCOMPARE(random.between(1, 52), 29); // srand(1000): rand() = 3304
    random.seed(1000);
    // 4388 = 84 * 52 + 20, and 20 + 1 = 21, so the second seed in the same tick gives a different
    // draw.
    QCOMPARE(random.between(1, 52), 21); // srand(1332): rand() = 4388
}

void TextTest::randomBounds()
{
    text::Random random;
    random.seed(12345);
    for (int k = 0; k < 200; ++k) {
        // Bounds below zero act as zero: -5..3 draws only from 0..3, and -4..-9 below always gives
        // 0.
        const int below = random.between(-5, 3);
        QVERIFY(below >= 0 && below <= 3);
    }
    // Equal bounds always give that bound.
    QCOMPARE(random.between(7, 7), 7);
    QCOMPARE(random.between(-4, -9), 0);
    // A span of 32768 or more only reaches the generator's 32768 lowest values,
    // and the widest span does not overflow.
    for (int k = 0; k < 200; ++k) {
        // The span 0..INT32_MAX holds INT32_MAX + 1 values, which does not fit in an int32; the
        // draw must still stay within 0..32767.
        const int wide = random.between(0, std::numeric_limits<std::int32_t>::max());
        QVERIFY(wide >= 0 && wide <= 32767);
        // Near the top of the range the result is the lower bound plus at most 32767.
        const int high = random.between(std::numeric_limits<std::int32_t>::max() - 100000, std::numeric_limits<std::int32_t>::max());
        QVERIFY(high >= std::numeric_limits<std::int32_t>::max() - 100000 && high <= std::numeric_limits<std::int32_t>::max() - 100000 + 32767);
    }
}

QTEST_GUILESS_MAIN(TextTest)
#include "text_test.moc"
