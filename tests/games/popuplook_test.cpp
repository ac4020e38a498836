// The games' popups in the program's look, in pixels: their texts as black
// and crisp as the main window's, and the answer window's number large.
#include "games/popups.h"
#include "gui/controls.h"
#include "gui/look.h"
#include "gui/modalwatch.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

struct Darkness {
    int darkest = 255;
    double crisp = 0; // the share of the text's pixels that are near black
};

// Text pixels are those clearly darker than the ground (grey below 192).
Darkness darknessOf(const QImage& image)
{
    Darkness d;
    int text = 0, black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            d.darkest = std::min(d.darkest, grey);
            if (grey < 192) {
                ++text;
                if (grey <= 64)
                    ++black;
            }
        }
    }
    d.crisp = text ? double(black) / text : 0;
    return d;
}

// A button's face inside its bevel, where only its text is drawn.
QRect faceOf(const QWidget* button)
{
    return button->rect().adjusted(4, 4, -4, -4);
}

// The rows the text covers.
int inkHeight(const QImage& image)
{
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom - top + 1;
}

} // namespace

class PopupLookTest : public QObject {
    Q_OBJECT
    QWidget mainWindow_;

private slots:
    void initTestCase()
    {
        gui::applyProgramLook(QIcon());
        mainWindow_.show();
    }

    // The main window's 12-pixel texts are black bitmap strokes; a notice's
    // bold 13-pixel text and its "确定" are drawn the same way, not in a
    // thin grey outline face.
    void noticeTextsAsDarkAsTheMainWindow()
    {
        QPushButton mainButton(QStringLiteral("重新开始"));
        mainButton.setFont(gui::songFont(12));
        mainButton.resize(60, 25);
        const Darkness main = darknessOf(mainButton.grab(faceOf(&mainButton)).toImage());

        Darkness label, button;
        gui::ModalWatch watch([&](QWidget* notice) {
            label = darknessOf(notice->findChild<QLabel*>("标签1")->grab().toImage());
            auto* ok = notice->findChild<QPushButton*>("按钮1");
            button = darknessOf(ok->grab(faceOf(ok)).toImage());
            notice->close();
        });
        games::openNotice(games::Notice::CorrectGuess, mainWindow_);
        QCOMPARE(watch.count(), 1);
        for (const Darkness& seen : {label, button}) {
            QCOMPARE(seen.darkest, main.darkest);
            QVERIFY2(seen.crisp >= 0.9 * main.crisp, qPrintable(QStringLiteral("%1 against %2").arg(seen.crisp).arg(main.crisp)));
        }
    }

    // The answer keeps its label and text; the number alone is drawn as large
    // as the label holds it, many times the 13-pixel notice text.
    void answerNumberLarge_data()
    {
        QTest::addColumn<QString>("number");
        QTest::newRow("one digit") << "7";
        QTest::newRow("the widest custom range's number") << "2147483647";
    }
    void answerNumberLarge()
    {
        QFETCH(QString, number);
        QString shown;
        QSize labelSize;
        int height = 0;
        bool fits = false;
        gui::ModalWatch watch([&](QWidget* answer) {
            auto* label = answer->findChild<QLabel*>("标签1");
            shown = label->text();
            labelSize = label->size();
            height = inkHeight(label->grab().toImage());
            fits = label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width();
            answer->close();
        });
        games::openAnswerWindow(mainWindow_, [&](QLabel& 标签1) { gui::setText(&标签1, gui::encode(number)); });
        QCOMPARE(watch.count(), 1);
        QCOMPARE(shown, number);
        QCOMPARE(labelSize, QSize(188, 56));
        QVERIFY(fits);
        QVERIFY2(height >= 18, qPrintable(QString::number(height)));
    }
};

QTEST_MAIN(PopupLookTest)
#include "popuplook_test.moc"
