// Totals shortened for viewers: cut, never rounded up, in 万 and 亿.
#include "core/vieweramount.h"

#include <QtTest>

namespace {

const QByteArray wan = "\xcd\xf2"; // 万
const QByteArray yi = "\xd2\xda";  // 亿

} // namespace

class ViewerAmountTest : public QObject {
    Q_OBJECT
private slots:
    void shortTotal_data()
    {
        QTest::addColumn<QByteArray>("total");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("empty total shows 0") << QByteArray() << QByteArray("0");
        QTest::newRow("text with no number counts 0") << QByteArray("abc") << QByteArray("0");
        QTest::newRow("number then text counts the number") << QByteArray("12abc") << QByteArray("12");
        QTest::newRow("full-width digits") << QByteArray("\xa3\xb1\xa3\xb2") << QByteArray("12");
        QTest::newRow("fraction below 10000") << QByteArray("1312.5") << QByteArray("1312.5");
        QTest::newRow("largest plain") << QByteArray("9999") << QByteArray("9999");
        QTest::newRow("10000 is 1.0万") << QByteArray("10000") << "1.0" + wan;
        QTest::newRow("cut, not rounded") << QByteArray("12999") << "1.2" + wan;
        QTest::newRow("just under 亿 stays in 万") << QByteArray("99999999") << "9999.9" + wan;
        QTest::newRow("1亿") << QByteArray("100000000") << "1.0" + yi;
        QTest::newRow("12 digits") << QByteArray("123456789012") << "1234.5" + yi;
        QTest::newRow("negative gap") << QByteArray("-25000") << "-2.5" + wan;
        QTest::newRow("too long for digits keeps the exponent") << QByteArray("1e30") << QByteArray("1e+030");
    }
    void shortTotal()
    {
        QFETCH(QByteArray, total);
        QFETCH(QByteArray, shown);
        QCOMPARE(QByteArray::fromStdString(viewer::shortTotal(total.toStdString())), shown);
    }
};

QTEST_GUILESS_MAIN(ViewerAmountTest)
#include "vieweramount_test.moc"
