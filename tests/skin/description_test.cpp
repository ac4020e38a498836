// The skin description's reader and writer, and the engine's answers to bad
// descriptions and values in a process without an application.
#include "core/crc32.h"
#include "skin/description.h"
#include "skin/skinengine.h"
#include "skindescription.h"

#include <QFile>
#include <QTest>

#include <algorithm>

namespace {

using Bytes = std::vector<unsigned char>;

// Returns an empty vector when the committed file cannot be opened, so the size check in the first
// test fails.
Bytes committedDescription()
{
    QFile file(QStringLiteral(SKIN_DESCRIPTION_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return Bytes(bytes.begin(), bytes.end());
}

// A changed description with its checksum made right again, so only the change is wrong.
Bytes resealed(Bytes bytes)
{
    // The checksum is the CRC-32 of the first 7118 bytes, stored least significant byte first in
    // bytes 7118 to 7121 of the 7122.
    const std::uint32_t crc = checksum::crc32(bytes.data(), 7118);
    for (int i = 0; i < 4; ++i)
        bytes[7118 + i] = (crc >> (8 * i)) & 0xff;
    return bytes;
}

// Overwrites bytes in place without resealing, so the result fails the checksum unless it is
// passed through resealed.
Bytes with(Bytes bytes, std::size_t offset, std::initializer_list<unsigned char> values)
{
    std::copy(values.begin(), values.end(), bytes.begin() + std::ptrdiff_t(offset));
    return bytes;
}

// The offset of a colour field: 6 bytes per colour, groups of 21 roles from byte 6.
std::size_t colourField(skin::Group group, skin::Role role, int field)
{
    // The 6-byte header holds 4 magic bytes, then a 2-byte version; each colour is three
    // little-endian 16-bit fields for hue, saturation and lightness. For example, group 1, role 3,
    // field 2 gives 6 + (21 + 3) * 6 + 4 = 154.
    return 6 + (std::size_t(group) * skin::RoleCount + role) * 6 + std::size_t(field) * 2;
}

} // namespace

Q_DECLARE_METATYPE(Bytes)

class DescriptionTest : public QObject {
    Q_OBJECT
private slots:
    void theProgramCarriesTheCommittedDescription()
    {
        const Bytes committed = committedDescription();
        QCOMPARE(committed.size(), skin::descriptionSize);
        const auto embedded = assets::skinDescription();
        QVERIFY(std::equal(embedded.begin(), embedded.end(), committed.begin(), committed.end()));
        skin::Description description;
        // writeDescription is compared byte for byte below, so every field read here must also be
        // written back.
        QCOMPARE(skin::readDescription(committed.data(), committed.size(), description), skin::ReadResult::Read);
        // Written again, it is the same bytes: nothing in the file is left unread.
        QVERIFY(skin::writeDescription(description) == committed);
        // A calm light theme: the window light, its text dark.
        QVERIFY(description.palette[skin::Active][skin::Window].lightness > 800);
        QVERIFY(description.palette[skin::Active][skin::WindowText].lightness < 300);
    }

    void checksumIsZlibsCrc32()
    {
        const unsigned char check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
        // 0xcbf43926 is the standard CRC-32 check value for the ASCII digits 1 to 9; an empty
        // input gives 0.
        QCOMPARE(checksum::crc32(check, sizeof check), 0xcbf43926u);
        QCOMPARE(checksum::crc32(nullptr, 0), 0u);
    }

    void readResults_data()
    {
        QTest::addColumn<Bytes>("bytes");
        QTest::addColumn<int>("result");
        const Bytes good = committedDescription();
        const int read = int(skin::ReadResult::Read);
        QTest::newRow("the description") << good << read;
        Bytes longer = good;
        // The reader looks at only the first 7122 bytes, so trailing bytes are ignored.
        longer.resize(9000, 0xff);
        QTest::newRow("more bytes than a description") << longer << read;
        QTest::newRow("empty") << Bytes() << int(skin::ReadResult::TooShort);
        QTest::newRow("one byte short") << Bytes(good.begin(), good.end() - 1) << int(skin::ReadResult::TooShort);
        // The length is checked before the magic, so four correct magic bytes still give TooShort.
        QTest::newRow("only the magic") << Bytes{'.', 'S', 'H', 'E'} << int(skin::ReadResult::TooShort);
        QTest::newRow("no magic") << resealed(with(good, 0, {'S', 'H', 'E', '.'})) << int(skin::ReadResult::NotADescription);
        // All zeros cannot pass the checksum either, yet the answer is NotADescription, so the
        // magic is checked before the checksum.
        QTest::newRow("zeros") << Bytes(7122, 0) << int(skin::ReadResult::NotADescription);
        // The version is little-endian: {2, 0} is 2 and {0, 1} is 256.
        QTest::newRow("version 2") << resealed(with(good, 4, {2, 0})) << int(skin::ReadResult::UnknownVersion);
        QTest::newRow("version 256") << resealed(with(good, 4, {0, 1})) << int(skin::ReadResult::UnknownVersion);
        // This is not resealed, so the checksum catches it even though 0 is an allowed lightness.
        QTest::newRow("a colour byte changed") << with(good, colourField(skin::Active, skin::Window, 2), {0})
                                               << int(skin::ReadResult::Damaged);
        QTest::newRow("the checksum changed") << with(good, 7121, {static_cast<unsigned char>(good[7121] ^ 0x80)}) << int(skin::ReadResult::Damaged);
        // Resealed so the checksum holds; here Damaged comes from the nonzero byte at 5000 alone.
        QTest::newRow("padding not zero") << resealed(with(good, 5000, {1})) << int(skin::ReadResult::Damaged);
        QTest::newRow("hue 360") << resealed(with(good, colourField(skin::Disabled, skin::Text, 0), {0x68, 0x01}))
                                 << int(skin::ReadResult::ColourOutOfRange);
        QTest::newRow("saturation 1001") << resealed(with(good, colourField(skin::Inactive, skin::PlaceholderText, 1), {0xe9, 0x03}))
                                         << int(skin::ReadResult::ColourOutOfRange);
        QTest::newRow("lightness 65535") << resealed(with(good, colourField(skin::Active, skin::WindowText, 2), {0xff, 0xff}))
                                         << int(skin::ReadResult::ColourOutOfRange);
        QTest::newRow("the highest values in range")
            << resealed(with(good, colourField(skin::Active, skin::Base, 0), {0x67, 0x01, 0xe8, 0x03, 0xe8, 0x03})) << read;
    }
    void readResults()
    {
        QFETCH(Bytes, bytes);
        QFETCH(int, result);
        skin::Description description;
        // A marker value that a failed read must leave in place, checked just below.
        description.palette[skin::Active][skin::Window] = {1, 2, 3};
        const skin::Description before = description;
        // An empty vector's data() is replaced by nullptr, so a null pointer with size 0 is
        // exercised.
        QCOMPARE(int(skin::readDescription(bytes.empty() ? nullptr : bytes.data(), bytes.size(), description)), result);
        if (result != int(skin::ReadResult::Read))
            QVERIFY(description == before);
        // The engine gives the reader's answer; a sound description without an
        // application to restyle is the engine's own answer.
        const std::int32_t size = std::int32_t(bytes.size());
        // The engine returns the reader's codes as they are, so ReadResult values and the engine's
        // codes must be equal. A sound read then stops at NoApplication, since QTEST_APPLESS_MAIN
        // runs without a QApplication.
        const int engine = result == int(skin::ReadResult::Read) ? int(skin::NoApplication) : result;
        QCOMPARE(SkinH_AttachRes(bytes.empty() ? nullptr : bytes.data(), size, nullptr, 0, 0, 0), engine);
    }

    void engineChecksItsValues_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("result");
        // A negative length is answered as TooShort.
        QTest::newRow("negative length") << -1 << 0 << 0 << 0 << int(skin::TooShort);
        // The slider bounds are inclusive: hue -180..360, saturation and brightness 0..10.
        QTest::newRow("lowest values of the sliders") << 7122 << -180 << 0 << 0 << int(skin::NoApplication);
        QTest::newRow("highest values of the sliders") << 7122 << 360 << 10 << 10 << int(skin::NoApplication);
        QTest::newRow("hue below -180") << 7122 << -181 << 0 << 0 << int(skin::ValueOutOfRange);
        QTest::newRow("hue above 360") << 7122 << 361 << 1 << 1 << int(skin::ValueOutOfRange);
        QTest::newRow("negative saturation") << 7122 << 0 << -1 << 1 << int(skin::ValueOutOfRange);
        QTest::newRow("brightness 11") << 7122 << 0 << 1 << 11 << int(skin::ValueOutOfRange);
    }
    void engineChecksItsValues()
    {
        QFETCH(int, size);
        QFETCH(int, hue);
        QFETCH(int, saturation);
        QFETCH(int, brightness);
        QFETCH(int, result);
        // The embedded description is always sound, so only the length and the three values decide
        // the result.
        QCOMPARE(SkinH_AttachRes(assets::skinDescription().data(), size, nullptr, hue, saturation, brightness), result);
    }
};

QTEST_APPLESS_MAIN(DescriptionTest)
#include "description_test.moc"
