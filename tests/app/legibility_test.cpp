// The tally as the host reads it during a long battle, looked at in pixels:
// big totals show every digit, member lists break between names and scroll
// by whole lines, and the bold team captions keep their strokes apart.
#include "app/mainwindow.h"
#include "gui/controls.h"
#include "gui/look.h"
#include "gui/program.h"
#include "support/mainform.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWheelEvent>

namespace {

// The pixels where text is: red or black on a light ground.
struct Ink {
    int width = 0;
    int height = 0;
    QList<bool> at;
    bool ink(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && at[y * width + x]; }
    int count() const { return int(at.count(true)); }
};

Ink inkOf(const QImage& image)
{
    Ink ink{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink.at.append(qGreen(image.pixel(x, y)) < 128);
    return ink;
}

// Gaps between strokes in one row or column: runs of ground with ink on
// both sides.
int gapsAlong(const Ink& ink, int line, bool row)
{
    int gaps = 0;
    bool inStroke = false, afterStroke = false;
    for (int k = 0; k < (row ? ink.width : ink.height); ++k) {
        if (row ? ink.ink(k, line) : ink.ink(line, k)) {
            if (afterStroke && !inStroke)
                ++gaps;
            inStroke = afterStroke = true;
        } else {
            inStroke = false;
        }
    }
    return gaps;
}

// The stroke separation of a bold rendering: the share of the regular
// rendering's gaps between strokes, counted row by row and column by
// column, that the bold one closes. Drawing twice one pixel apart closes
// every one-pixel gap; a bold that keeps strokes apart closes none.
double gapsClosed(const Ink& regular, const Ink& bold)
{
    int all = 0, closed = 0;
    for (int y = 0; y < regular.height; ++y) {
        const int before = gapsAlong(regular, y, true);
        all += before;
        closed += std::max(0, before - gapsAlong(bold, y, true));
    }
    for (int x = 0; x < regular.width; ++x) {
        const int before = gapsAlong(regular, x, false);
        all += before;
        closed += std::max(0, before - gapsAlong(bold, x, false));
    }
    return all ? double(closed) / all : 1.0;
}

QRect captionOf(QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.fontMetrics = box->fontMetrics();
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

// The lines of a text box as laid out, each as its text.
QStringList linesOf(QTextEdit* box)
{
    QStringList lines;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
    }
    return lines;
}

// The lines of a text box as laid out, each as its top and bottom in the document.
QList<QPair<qreal, qreal>> lineSpansOf(QTextEdit* box)
{
    QList<QPair<qreal, qreal>> spans;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const qreal top = layout->position().y() + layout->lineAt(i).y();
            spans.append({top, top + layout->lineAt(i).height()});
        }
    }
    return spans;
}

} // namespace

class LegibilityTest : public QObject {
    Q_OBJECT

    cat::Game catGame_;
    text::Random random_;
    MainWindow* window_ = nullptr;

private slots:
    void initTestCase()
    {
        gui::applyProgramLook(QIcon(QStringLiteral(":/pictures/heart.png")));
    }
    void init()
    {
        window_ = new MainWindow(catGame_, random_, gui::tickCount);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    void cleanup()
    {
        delete window_;
    }

    // A 12-digit total or gap: changing its first or its last digit changes
    // the pixels, whether the box has the focus (the caret at the end, as
    // after typing) or not (the text from its start, as the program writes
    // it). The box, its text and its font's face and weight stay; a short
    // total keeps the full 24 pixels.
    void bigTotalsShowEveryDigit_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("number");
        QTest::newRow("lollipop total, written") << "编辑框1" << false << "100000003941";
        QTest::newRow("lollipop total, typed") << "编辑框1" << true << "100000003941";
        QTest::newRow("duck total, typed") << "编辑框2" << true << "100000003941";
        QTest::newRow("negative gap after a duck add") << "编辑框7" << false << "-100000003941";
    }
    void bigTotalsShowEveryDigit()
    {
        QFETCH(QString, box);
        QFETCH(bool, focused);
        QFETCH(QString, number);
        auto* total = support::control<QLineEdit>(window_, box);
        const QRect place = total->geometry();
        const auto shown = [&](QString text) {
            gui::setText(total, gui::encode(text));
            if (focused) {
                total->setFocus();
                total->end(false);
            }
            return total->grab().toImage();
        };
        const QImage picture = shown(number);
        QCOMPARE(total->text(), number);
        QCOMPARE(total->geometry(), place);
        QVERIFY(total->font().bold());
        QCOMPARE(total->font().families(), gui::songFont(24, true).families());
        QVERIFY2(total->font().pixelSize() >= 11, qPrintable(QString::number(total->font().pixelSize())));

        QString first = number, last = number;
        first[first.size() - 12] = QLatin1Char('9');
        last[last.size() - 1] = QLatin1Char('0');
        QVERIFY2(shown(first) != picture, "the first digit is out of sight");
        QVERIFY2(shown(last) != picture, "the last digit is out of sight");

        shown(QStringLiteral("1314"));
        QCOMPARE(total->font().pixelSize(), 24);
    }

    // Once a list scrolls, its scroll bar narrows it: lines still break
    // between names, four characters wide ones included, and a name longer
    // than a line breaks inside itself only, so the lines put together give
    // it back whole.
    void memberListsBreakBetweenNames()
    {
        const QStringList names{"守护骑士", "铁粉一号", "小可爱", "糖糖", "甜心宝贝", "鸭鸭", "棒棒糖", "大白"};
        const QString longName = QStringLiteral("超级无敌可爱的小仙女呀");
        auto* members = window_->ui().编辑框5;
        members->setFocus();
        members->insertPlainText(names.join(u' ') + u' ' + names.join(u' ') + u'\n' + longName + u' ' + names.first());
        members->grab();
        QVERIFY2(members->verticalScrollBar()->isVisible(), "the list does not scroll");

        const QStringList lines = linesOf(members);
        QVERIFY(lines.size() > 4);
        QStringList rest;
        for (const QString& line : lines) {
            const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
            QVERIFY2(!words.isEmpty(), qPrintable(lines.join(u'|')));
            for (const QString& word : words)
                if (!names.contains(word))
                    rest << word;
        }
        // Only the long name's pieces are no names of their own.
        QVERIFY2(rest.size() >= 2, qPrintable(lines.join(u'|')));
        QCOMPARE(rest.join(QString()), longName);
    }

    // However a list scrolls, its top line shows whole, just where the first
    // line stands unscrolled; scrolled to the end, the last line shows whole
    // as well.
    void scrolledMemberListsShowWholeLines_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("typed to the end") << "typed";
        QTest::newRow("scroll bar pulled to the end") << "end";
        QTest::newRow("a turn of the wheel") << "wheel";
        QTest::newRow("the scroll bar's arrow") << "arrow";
        QTest::newRow("Page Down") << "page";
    }
    void scrolledMemberListsShowWholeLines()
    {
        QFETCH(QString, how);
        const QStringList names{"守护骑士", "铁粉一号", "小可爱", "糖糖", "甜心宝贝", "鸭鸭", "棒棒糖", "大白"};
        auto* members = window_->ui().编辑框6;
        QScrollBar* bar = members->verticalScrollBar();
        members->setFocus();
        members->insertPlainText(names.join(u' ') + u' ' + names.join(u' ') + u' ' + names.join(u' '));
        // The last name typed as the host types it: a space, then what the
        // input method hands over.
        QTest::keyClick(members, Qt::Key_Space);
        QInputMethodEvent typed;
        typed.setCommitString(QStringLiteral("大白"));
        QApplication::sendEvent(members, &typed);
        if (how != "typed") {
            members->moveCursor(QTextCursor::Start);
            bar->setValue(0);
        }
        if (how == "end") {
            bar->setValue(bar->maximum());
        } else if (how == "wheel") {
            const QPointF at(members->viewport()->rect().center());
            QWheelEvent turn(at, members->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(members->viewport(), &turn);
        } else if (how == "arrow") {
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        } else if (how == "page") {
            QTest::keyClick(members, Qt::Key_PageDown);
        }
        members->grab();

        const QList<QPair<qreal, qreal>> lines = lineSpansOf(members);
        const int scrolled = bar->value();
        QVERIFY2(scrolled > 0, "the list did not scroll");
        qsizetype top = 0;
        while (top < lines.size() && lines[top].second <= scrolled)
            ++top;
        QVERIFY(top < lines.size());
        QCOMPARE(lines[top].first - scrolled, lines.first().first);
        if (how == "typed" || how == "end")
            QVERIFY2(lines.last().second - scrolled <= members->viewport()->height(), "the last line is cut");
    }

    // The bold captions against the same caption drawn regular: no gap
    // between strokes closes (see gapsClosed), and the strokes are heavier.
    void boldCaptionsKeepStrokesApart_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("棒棒糖队") << "分组框1";
        QTest::newRow("相差") << "分组框7";
        QTest::newRow("小黄鸭队") << "分组框2";
    }
    void boldCaptionsKeepStrokesApart()
    {
        QFETCH(QString, box);
        auto* caption = support::control<QGroupBox>(window_, box);
        QVERIFY(caption->font().bold());
        const QRect place = captionOf(caption);
        const Ink bold = inkOf(caption->grab(place).toImage());
        QFont regularFont = caption->font();
        regularFont.setBold(false);
        caption->setFont(regularFont);
        QCOMPARE(captionOf(caption).topLeft(), place.topLeft());
        const Ink regular = inkOf(caption->grab(place).toImage());

        const double closed = gapsClosed(regular, bold);
        QVERIFY2(closed <= 0.01, qPrintable(QStringLiteral("%1 of the gaps closed").arg(closed)));
        QVERIFY2(bold.count() >= regular.count() * 1.2,
                 qPrintable(QStringLiteral("%1 ink pixels against %2").arg(bold.count()).arg(regular.count())));
    }
};

QTEST_MAIN(LegibilityTest)
#include "legibility_test.moc"
