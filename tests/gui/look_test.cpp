#include "gui/boldtext.h"
#include "gui/look.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>
#include <QTest>

namespace {

const QString fullFace = QStringLiteral("WenQuanYi Bitmap Song");
const QString cutFace = QStringLiteral("Vorlix Bitmap Song");

QFont face(const QString& family, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(12);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QImage drawn(const QFont& font, const QString& text)
{
    QImage image(240, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRect rect = image.rect().adjusted(2, 2, 0, 0);
    if (gui::needsDrawnBold(font))
        gui::drawBoldText(&painter, rect, Qt::AlignLeft | Qt::AlignTop, text);
    else
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop, text);
    return image;
}

} // namespace

// The 12-pixel UI font opens the program's cut of the bitmap Song face, which
// must show every text exactly as the full face does, the characters it
// lacks included: those fall back to the full face.
class LookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        gui::applyProgramLook(QIcon());
        QCOMPARE(QFontInfo(face(fullFace)).family(), fullFace);
    }

    void uiFontOpensTheCutFace()
    {
        QCOMPARE(QFontInfo(gui::songFont(12)).family(), cutFace);
        QCOMPARE(QFontInfo(QApplication::font()).family(), cutFace);
        QCOMPARE(QFontInfo(gui::songFont(13)).family(), fullFace);
    }

    // Line height, bounds and widths decide every layout.
    void cutFaceKeepsTheFaceMetrics()
    {
        const QFontMetrics cut(face(cutFace));
        const QFontMetrics full(face(fullFace));
        QCOMPARE(cut.ascent(), full.ascent());
        QCOMPARE(cut.descent(), full.descent());
        QCOMPARE(cut.height(), full.height());
        QCOMPARE(cut.leading(), full.leading());
        QCOMPARE(cut.lineSpacing(), full.lineSpacing());
        QCOMPARE(cut.maxWidth(), full.maxWidth());
        QCOMPARE(cut.minLeftBearing(), full.minLeftBearing());
        QCOMPARE(cut.minRightBearing(), full.minRightBearing());
        QCOMPARE(cut.xHeight(), full.xHeight());
        QCOMPARE(cut.averageCharWidth(), full.averageCharWidth());
        QCOMPARE(cut.underlinePos(), full.underlinePos());
        QCOMPARE(cut.lineWidth(), full.lineWidth());
    }

    // Qt accepts side bearings from a face's header within a range it takes
    // from the first face it reads them from: the cut face must not set it,
    // or every outline face's bearings are measured glyph by glyph after it.
    void outlineFacesKeepTheirDeclaredBearings()
    {
        QFontMetricsF(face(cutFace)).minRightBearing();
        const QFont ming = gui::songFont(24, true);
        const QRawFont raw = QRawFont::fromFont(ming);
        const QByteArray header = raw.fontTable("hhea");
        QVERIFY(header.size() >= 16);
        const qint16 declared = qFromBigEndian<qint16>(header.constData() + 14);
        QCOMPARE(QFontMetricsF(ming).minRightBearing(), declared * (raw.pixelSize() / raw.unitsPerEm()));
    }

    // Each glyph's advance and ink bounds, the no-break space's included: a
    // face that trims its glyphs' blank edges draws alike but measures
    // narrower, and Qt draws a missing no-break space as a plain space.
    void everyGlyphMeasuresAsInTheFullFace()
    {
        const QFontMetrics cut(face(cutFace));
        const QFontMetrics full(face(fullFace));
        QStringList differing;
        int glyphs = 0;
        for (char16_t code = 0x20; code < 0xD800; ++code) {
            const QChar c(code);
            if (!cut.inFont(c))
                continue;
            ++glyphs;
            if (cut.horizontalAdvance(c) != full.horizontalAdvance(c) || cut.boundingRect(c) != full.boundingRect(c))
                differing << QStringLiteral("U+%1").arg(unsigned(code), 4, 16, QLatin1Char('0'));
        }
        QVERIFY2(glyphs > 500, qPrintable(QString::number(glyphs)));
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char(' '))));
    }

    void textsShowAsInTheFullFace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("lacking");
        QTest::newRow("ascii") << QStringLiteral("Vorlix 0123456789 +-*/ {}[]~|") << false << QString();
        QTest::newRow("program text") << QStringLiteral("棒棒糖队 小键盘 - 微型计算器（设置）！") << false << QString();
        QTest::newRow("program text bold") << QStringLiteral("棒棒糖队 小键盘 - 微型计算器（设置）！") << true << QString();
        QTest::newRow("typed name") << QStringLiteral("鑫淼龘 Ann 犇") << false << QStringLiteral("鑫淼龘犇");
        QTest::newRow("typed name bold") << QStringLiteral("队员鑫淼") << true << QStringLiteral("鑫淼");
    }
    void textsShowAsInTheFullFace()
    {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(QString, lacking);
        const QFontMetrics cut(face(cutFace));
        for (const QChar c : text)
            QCOMPARE(cut.inFont(c), c.isSpace() || !lacking.contains(c));

        QFont ui = gui::songFont(12, bold);
        QFont full = ui;
        full.setFamilies({fullFace});
        const QImage expected = drawn(full, text);
        QVERIFY(expected != drawn(face(fullFace, !bold), text));
        QCOMPARE(drawn(ui, text), expected);
    }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
