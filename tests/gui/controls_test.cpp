/*
 * Tests the byte-level text helpers: encode and decode convert between QString and GB18030 bytes,
 * setText and text store and read back raw byte strings on many widget kinds, cutFront removes
 * bytes from the front, shownText gives what the control displays, and setTip sets a decoded
 * tooltip. The data-driven slots build a fresh widget from a kind name through make. They then
 * compare the helpers' results with expected byte arrays, or with a second reference widget that
 * was given the same bytes directly. The rows include ASCII, two- and four-byte characters, and
 * texts that start or stop partway through a character.
 */
#include "gui/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;

class ControlsTest : public QObject {
    Q_OBJECT
private:
    // Any name not listed, including the "window" rows, falls through to a plain QWidget. The
    // caller owns the widget through the returned unique_ptr.
    static std::unique_ptr<QWidget> make(const QString& kind)
    {
        if (kind == "line edit") return std::make_unique<QLineEdit>();
        if (kind == "text edit") return std::make_unique<QTextEdit>();
        if (kind == "plain text edit") return std::make_unique<QPlainTextEdit>();
        if (kind == "label") return std::make_unique<QLabel>();
        if (kind == "push button") return std::make_unique<QPushButton>();
        if (kind == "check box") return std::make_unique<QCheckBox>();
        if (kind == "group box") return std::make_unique<QGroupBox>();
        return std::make_unique<QWidget>(); // a top-level window: its caption
    }

private slots:
    // QtTest runs slots in declaration order, so a missing codec fails here first, before the
    // encoding rows report byte mismatches that would be harder to read.
    void codecIsAvailable()
    {
        // ICU provides GB18030; without it every text would silently turn to "?".
        QVERIFY(QStringDecoder("GB18030", QStringConverter::Flag::Stateless).isValid());
        QVERIFY(QStringEncoder("GB18030", QStringConverter::Flag::Stateless).isValid());
    }

    void encodesGb18030_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QString("Vorlix 1314") << QByteArray("Vorlix 1314");
        QTest::newRow("GBK characters are two bytes") << QString::fromUtf8("至尊版")
                                                      << QByteArray("\xD6\xC1\xD7\xF0\xB0\xE6");
        QTest::newRow("a character GBK lacks is four bytes")
            << QString::fromUtf8("😀") << QByteArray("\x94\x39\xFC\x36");
        // ASCII takes a shorter way than the converter; both must agree.
        QString ascii;
        QByteArray asciiBytes;
        // Builds the 128 units 0x00 to 0x7F, each expected as the same single byte. The loop stops
        // before 0x80, which the next row checks as the first four-byte case.
        for (char16_t unit = 0; unit < 0x80; ++unit) {
            ascii += QChar(unit);
            asciiBytes += char(unit);
        }
        QTest::newRow("every ASCII unit, NUL and DEL included") << ascii << asciiBytes;
        QTest::newRow("U+0080, the first beyond ASCII, is four bytes")
            << QString(QChar(0x80)) << QByteArray("\x81\x30\x81\x30");
        QTest::newRow("ASCII around a character") << QString::fromUtf8("a至b") << QByteArray("a\xD6\xC1" "b");
    }
    void encodesGb18030()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const std::string encoded = gui::encode(text);
        // The length is passed explicitly because the ASCII row starts with NUL, and a C-string
        // constructor would stop at that first byte.
        QCOMPARE(QByteArray(encoded.data(), qsizetype(encoded.size())), bytes);
        // Also checks the reverse direction: decoding the expected bytes must give back the
        // original text exactly.
        QCOMPARE(gui::decode(std::string_view(bytes.constData(), std::size_t(bytes.size()))), text);
    }

    void readsBackBytesExactly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        const QList<QString> kinds{"line edit", "text edit", "plain text edit", "label",
                                   "push button", "check box", "group box", "window"};
        for (const QString& kind : kinds) {
            // The banner cuts two bytes per tick, so a text can begin or end
            // inside a character.
            QTest::addRow("%s, cut after a lead byte", qPrintable(kind))
                << kind << QByteArray("\xD6\xC1\xD7");
            QTest::addRow("%s, starting with a trail byte", qPrintable(kind))
                << kind << QByteArray("\xC1\xD7\xF0 x");
            QTest::addRow("%s, whole characters", qPrintable(kind))
                << kind << QByteArray("\xD6\xC1\xD7\xF0");
        }
    }
    void readsBackBytesExactly()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        const auto control = make(kind);
        const std::string set(bytes.constData(), std::size_t(bytes.size()));
        gui::setText(control.get(), set);
        QCOMPARE(gui::text(control.get()), set);
        // A second set replaces the first one entirely.
        gui::setText(control.get(), "12"s);
        QCOMPARE(gui::text(control.get()), "12"s);
    }

    void cutFrontIsSetTextOfTheRest_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("label, the banner's control") << "label";
        QTest::newRow("line edit, dropping line breaks") << "line edit";
        QTest::newRow("push button") << "push button";
    }
    void cutFrontIsSetTextOfTheRest()
    {
        // The cut shows and reads back what setting the rest of the bytes
        // would, wherever it falls: in ASCII, through two- and four-byte
        // characters, in stray lead and trail bytes.
        QFETCH(QString, kind);
        // Mixes whole characters, stray single high bytes, a line break and a NUL. Random joins of
        // these, cut 0 to 3 bytes at a time, land on every kind of boundary.
        const std::vector<std::string> pieces = {
            " ", "ab", "\n", "\xD6\xD0", "\xCE\xC4", "\xA3\xB1", "\x81\x30\x81\x30", "\x81", "\xFF", "\x80",
            "\xD6", "\x40", std::string(1, '\0')};
        // The fixed seed makes all 300 rounds repeat identically, so a failure can be reproduced.
        std::mt19937 random(2026);
        std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
        // A count of 0 checks that an empty cut changes nothing. A count of 3 can be more than
        // what is left, which is why the erase below clamps with std::min.
        std::uniform_int_distribution<std::size_t> cut(0, 3);
        const auto control = make(kind);
        const auto reference = make(kind);
        for (int round = 0; round < 300; ++round) {
            std::string bytes;
            for (int k = 0; k < 12; ++k)
                bytes += pieces[pick(random)];
            gui::setText(control.get(), bytes);
            // The reference widget gets the remaining bytes fresh at each step, so any leftover
            // state inside the cut control shows up as a difference.
            while (!bytes.empty()) {
                const std::size_t count = cut(random);
                gui::cutFront(control.get(), count);
                bytes.erase(0, std::min(count, bytes.size()));
                gui::setText(reference.get(), bytes);
                QCOMPARE(gui::text(control.get()), bytes);
                QCOMPARE(gui::shownText(control.get()), gui::shownText(reference.get()));
            }
        }
        // Once the host has typed, the typed text is cut.
        if (auto* edit = qobject_cast<QLineEdit*>(control.get())) {
            edit->setText(QStringLiteral("\u4e2d\u6587"));
            gui::cutFront(edit, 2);
            QCOMPARE(edit->text(), QStringLiteral("\u6587"));
        }
    }

    void typedTextReplacesSetBytes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("line edit") << "line edit";
        QTest::newRow("text edit") << "text edit";
        QTest::newRow("plain text edit") << "plain text edit";
    }
    void typedTextReplacesSetBytes()
    {
        QFETCH(QString, kind);
        const auto control = make(kind);
        // The set bytes end on a lone lead byte. Ctrl+A followed by "9" replaces all of them, and
        // the committed 版 adds B0 E6, the same bytes the encoding rows expect for it.
        gui::setText(control.get(), "\xD6\xC1\xD7"s);
        control->show();
        QTest::keyClick(control.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(control.get(), "9");
        // Chinese arrives through the input method.
        QInputMethodEvent typed;
        typed.setCommitString(QString::fromUtf8("版"));
        QApplication::sendEvent(control.get(), &typed);
        QCOMPARE(gui::text(control.get()), "9\xB0\xE6"s);
    }

    void labelShowsMarkupAsTyped()
    {
        QLabel label;
        gui::setText(&label, "<b>1314</b>"s);
        // Plain-text format makes the tags show literally instead of being rendered as bold.
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(gui::text(&label), "<b>1314</b>"s);
    }

    // A written text takes the multi-line edit's paragraph look (the member
    // lists' line spacing), also after the edit was emptied, and the host
    // cannot undo the look away.
    void textEditKeepsItsLineSpacing()
    {
        QTextEdit edit;
        QTextBlockFormat spaced;
        // With LineDistanceHeight, the value 3 is extra spacing between lines rather than a
        // multiple of the line height. Every block is checked after each write, including the
        // empty one.
        spaced.setLineHeight(3, QTextBlockFormat::LineDistanceHeight);
        QTextCursor(edit.document()).setBlockFormat(spaced);
        for (const std::string& text : {"a\nb\nc"s, ""s, "d\ne"s}) {
            gui::setText(&edit, text);
            for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
                QCOMPARE(block.blockFormat().lineHeight(), 3.0);
        }
        // setText must leave no undo history, so the host cannot undo back to a different format.
        QVERIFY(!edit.document()->isUndoAvailable());
        QCOMPARE(gui::text(&edit), "d\ne"s);
    }

    void setTipShowsTheDecodedText()
    {
        QLabel label;
        // The return value is 1 when a widget is given and 0 for nullptr.
        QCOMPARE(gui::setTip(&label, "\xD6\xC1\xD7\xF0"s), 1);
        QCOMPARE(label.toolTip(), QString::fromUtf8("至尊"));
        QCOMPARE(gui::setTip(nullptr, "x"s), 0);
    }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
