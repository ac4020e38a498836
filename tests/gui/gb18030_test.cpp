// The program's GB18030 tables against the full converter they were read off:
// every code they take converts exactly as the full one converts it, and what
// they leave still converts exactly as before, through the full one.
#include "core/gb18030.h"
#include "gui/controls.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

namespace {

QString fullDecode(const QByteArray& bytes)
{
    return QStringDecoder("GB18030", QStringConverter::Flag::Stateless).decode(bytes);
}

QByteArray fullEncode(const QString& text)
{
    return QStringEncoder("GB18030", QStringConverter::Flag::Stateless).encode(text);
}

QByteArray fourBytes(std::uint32_t number)
{
    const std::array<char, 4> code = gb18030::fourByteCode(number);
    return QByteArray(code.data(), qsizetype(code.size()));
}

// The tables' decoding where they take the bytes; a null string otherwise.
QString tableDecode(const QByteArray& bytes)
{
    std::u16string out(std::size_t(bytes.size()), u'\0');
    const auto units = gb18030::decode(std::string_view(bytes.constData(), std::size_t(bytes.size())), out.data());
    // Not fromUtf16, which takes a leading U+FEFF for a byte order mark.
    return units ? QString(reinterpret_cast<const QChar*>(out.data()), qsizetype(*units)) : QString();
}

std::optional<QByteArray> tableEncode(const QString& text)
{
    std::string out(4 * std::size_t(text.size()), '\0');
    const auto count = gb18030::encode(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())), out.data());
    if (!count)
        return std::nullopt;
    return QByteArray(out.data(), qsizetype(*count));
}

QByteArray asBytes(const std::string& bytes)
{
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

class Gb18030Test : public QObject {
    Q_OBJECT
private slots:
    void everyTwoByteCodeDecodesAsTheFullConverter();
    void everyFourByteCodeBelowTheSupplementaryPlanesDecodesAsTheFullConverterOrIsLeftToIt();
    void supplementaryCodesDecodeAsTheFullConverter();
    void everyBasicPlaneCharacterEncodesAsTheFullConverter();
    void supplementaryCharactersEncodeAsTheFullConverter();
    void sequencesCutShortByTheEndAreDroppedAsTheFullConverterDrops();
    void whatTheTablesLeaveConvertsAsBefore_data();
    void whatTheTablesLeaveConvertsAsBefore();
    void randomBytesDecodeAsBefore();
};

void Gb18030Test::everyTwoByteCodeDecodesAsTheFullConverter()
{
    int taken = 0;
    for (std::size_t index = 0; index < gb18030::twoByteCodes; ++index) {
        const std::array<char, 2> code = gb18030::twoByteCode(index);
        const auto lead = std::uint8_t(code[0]), trail = std::uint8_t(code[1]);
        // Every code once: the numbering is one to one on the two-byte codes.
        QVERIFY(lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F);
        QCOMPARE(gb18030::twoByteIndex(lead, trail), index);
        const QByteArray bytes(code.data(), 2);
        const QString ours = tableDecode(bytes);
        if (ours.isNull())
            continue;
        ++taken;
        QCOMPARE(ours, fullDecode(bytes));
    }
    // All of them: each two-byte code reads back as itself.
    QCOMPARE(taken, 126 * 190);
}

void Gb18030Test::everyFourByteCodeBelowTheSupplementaryPlanesDecodesAsTheFullConverterOrIsLeftToIt()
{
    int taken = 0;
    for (std::uint32_t linear = 0; linear < 4 * 10 * 126 * 10; ++linear) {
        const QByteArray bytes = fourBytes(linear);
        const QString ours = tableDecode(bytes);
        if (ours.isNull())
            continue;
        ++taken;
        QCOMPARE(ours, fullDecode(bytes));
    }
    // U+0080 to U+FFFF less the two-byte characters and the surrogates.
    QCOMPARE(taken, 39420);
}

void Gb18030Test::supplementaryCodesDecodeAsTheFullConverter()
{
    const std::uint32_t start = gb18030::fourByteNumber(0x90, 0x30, 0x81, 0x30);
    for (std::uint32_t offset = 0; offset <= 0x10FFFF - 0x10000; offset += (offset % 4099 == 0 ? 1 : 4099)) {
        const QByteArray bytes = fourBytes(start + offset);
        QCOMPARE(tableDecode(bytes), fullDecode(bytes));
    }
    const QByteArray last = fourBytes(start + 0x10FFFF - 0x10000);
    QCOMPARE(tableDecode(last), QString::fromUcs4(U"\U0010FFFF"));
    QCOMPARE(tableDecode(last), fullDecode(last));
    // Past U+10FFFF and between the planes' codes: left to the full converter.
    QVERIFY(tableDecode(fourBytes(start + 0x10FFFF - 0x10000 + 1)).isNull());
    QVERIFY(tableDecode(fourBytes(start - 1)).isNull());
}

void Gb18030Test::everyBasicPlaneCharacterEncodesAsTheFullConverter()
{
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const QString text{QChar(char16_t(unit))};
        const auto ours = tableEncode(text);
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            QVERIFY2(!ours, "a lone surrogate is the full converter's");
            continue;
        }
        QVERIFY2(ours, qPrintable(QString::number(unit, 16)));
        QCOMPARE(*ours, fullEncode(text));
    }
}

void Gb18030Test::supplementaryCharactersEncodeAsTheFullConverter()
{
    for (char32_t point = 0x10000; point <= 0x10FFFF; point += (point % 4099 == 0 ? 1 : 4099)) {
        const QString text = QString::fromUcs4(&point, 1);
        QCOMPARE(tableEncode(text).value_or("not taken"), fullEncode(text));
    }
}

void Gb18030Test::sequencesCutShortByTheEndAreDroppedAsTheFullConverterDrops()
{
    // Every start of a two- or four-byte code, after a character.
    const QByteArray before("\xd6\xd0");
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        QList<QByteArray> cut{before + char(lead)};
        for (int second = 0x30; second <= 0x39; ++second) {
            cut << before + char(lead) + char(second);
            for (int third = 0x81; third <= 0xFE; ++third)
                cut << before + char(lead) + char(second) + char(third);
        }
        for (const QByteArray& bytes : cut) {
            QCOMPARE(tableDecode(bytes), QStringLiteral("中"));
            QCOMPARE(fullDecode(bytes), QStringLiteral("中"));
        }
    }
}

void Gb18030Test::whatTheTablesLeaveConvertsAsBefore_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("0x80") << QByteArray("a\x80z");
    QTest::newRow("0xff") << QByteArray("a\xffz");
    QTest::newRow("bad trail byte") << QByteArray("\xb0\x20z");
    QTest::newRow("trail 0x7f") << QByteArray("\xb0\x7fz");
    QTest::newRow("four-byte code with a bad third byte") << QByteArray("\x81\x30\x20\x30");
    QTest::newRow("cut four-byte code with a bad third byte") << QByteArray("\xd6\xd0\x81\x30\x20");
    QTest::newRow("four-byte code past U+FFFF") << QByteArray("\x84\x31\xa5\x30");
    QTest::newRow("four-byte code between the planes") << QByteArray("\x8f\x39\xfe\x39");
    QTest::newRow("four-byte code past U+10FFFF") << QByteArray("\xe3\x32\x9a\x36");
}

void Gb18030Test::whatTheTablesLeaveConvertsAsBefore()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(tableDecode(bytes).isNull());
    QCOMPARE(gui::decode(std::string_view(bytes.constData(), std::size_t(bytes.size()))), fullDecode(bytes));

    // Lone surrogates are the encoder's counterpart.
    for (const QString& text : {QString(QChar(0xD800)), QStringLiteral("中") + QChar(0xDC00) + "x"}) {
        QVERIFY(!tableEncode(text));
        QCOMPARE(asBytes(gui::encode(text)), fullEncode(text));
    }
}

void Gb18030Test::randomBytesDecodeAsBefore()
{
    // Mostly well-formed with broken pieces mixed in, whichever path takes them.
    QRandomGenerator random(20261212);
    const QByteArray pieces[] = {"a", "\xd6\xd0", "\x81\x30\x81\x30", "\x95\x32\x82\x36", "\xb0", "\x80",
                                 "\x84\x31\xa4\x39", "\xfe\xfe", "\x81\x39", "\xff", "\x30"};
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        const int count = random.bounded(1, 8);
        for (int i = 0; i < count; ++i)
            bytes += pieces[random.bounded(int(std::size(pieces)))];
        const QString expected = fullDecode(bytes);
        QCOMPARE(gui::decode(std::string_view(bytes.constData(), std::size_t(bytes.size()))), expected);
        const QString ours = tableDecode(bytes);
        QVERIFY(ours.isNull() || ours == expected);
    }
}

QTEST_GUILESS_MAIN(Gb18030Test)
#include "gb18030_test.moc"
