/*
 * Replaces a text edit's document layout with one that ends each line where namelines::lineEnd
 * says, measured per grapheme cluster. layoutBlock lays each block out line by line and resyncs on
 * the text Qt actually placed, and placeBlocks then stacks the blocks and reports the size.
 * documentChanged runs both on each edit, while draw and hitTest only read the finished layouts.
 */
#include "gui/namewrap.h"

#include "core/namelines.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <limits>
#include <vector>

namespace gui {

namespace {

// Classifies by the first character. Whitespace is a Space, except the no-break space, which stays
// a Letter. ASCII and full-width commas and semicolons, and the ideographic comma, are Separators.
namelines::Kind kindOf(QStringView cluster)
{
    const QChar c = cluster.front();
    if (c.isSpace() && c != QChar::Nbsp)
        return namelines::Kind::Space;
    switch (c.unicode()) {
    case u',': case u';': case u'、': case u'，': case u'；':
        return namelines::Kind::Separator;
    default:
        return namelines::Kind::Letter;
    }
}

// The block's characters as shown, each with its advance in its own font.
struct Clusters {
    std::vector<namelines::Cluster> list;
    std::vector<int> starts; // text position of each, then the text's length
};

// Walks grapheme boundaries and character fragments side by side, so each cluster is measured in
// the font of the fragment holding it, resolved against the document's default font.
Clusters clustersOf(const QTextBlock& block)
{
    Clusters clusters;
    const QString text = block.text();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    const QFont documentFont = block.document()->defaultFont();
    const auto fontAt = [&](const QTextCharFormat& format) { return format.font().resolve(documentFont); };
    QTextBlock::iterator fragment = block.begin();
    // An empty block has no fragments, so the block's own character format gives the starting
    // font.
    QFont font = fontAt(fragment.atEnd() ? block.charFormat() : fragment.fragment().charFormat());
    // Keys are views into text, which lives until this function returns. The cache is cleared
    // whenever the font changes, since a width holds for one font only.
    QHash<QStringView, qreal> advances; // a name list repeats few characters
    QFontMetricsF metrics(font);
    int start = 0;
    while (start < text.size()) {
        const int end = int(graphemes.toNextBoundary());
        const int blockStart = block.position() + start;
        // Fragment positions are document positions, hence blockStart. Skips each fragment ending
        // at or before the cluster, and swaps font and metrics only when the resolved font
        // differs.
        while (!fragment.atEnd()
               && fragment.fragment().position() + fragment.fragment().length() <= blockStart) {
            ++fragment;
            if (!fragment.atEnd() && fontAt(fragment.fragment().charFormat()) != font) {
                font = fontAt(fragment.fragment().charFormat());
                metrics = QFontMetricsF(font);
                advances.clear();
            }
        }
        const QStringView cluster = QStringView(text).mid(start, end - start);
        auto known = advances.constFind(cluster);
        if (known == advances.cend())
            known = advances.insert(cluster, metrics.horizontalAdvance(cluster.toString()));
        clusters.list.push_back({*known, kindOf(cluster)});
        clusters.starts.push_back(start);
        start = end;
    }
    // A closing sentinel, so starts has one entry more than list and starts[i + 1] exists for
    // every cluster i.
    clusters.starts.push_back(int(text.size()));
    return clusters;
}

class NameLayout : public QAbstractTextDocumentLayout {
public:
    explicit NameLayout(QTextDocument* document)
        : QAbstractTextDocumentLayout(document)
    {
    }

    void draw(QPainter* painter, const PaintContext& context) override
    {
        painter->save();
        painter->setPen(context.palette.color(QPalette::Text));
        // A cursorWidth property on the layout, when set, gives the caret width; otherwise it is 1
        // pixel.
        const int cursorWidth = property("cursorWidth").isValid() ? property("cursorWidth").toInt() : 1;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            QTextLayout* layout = block.layout();
            const QRectF area = blockBoundingRect(block);
            if (context.clip.isValid() && !area.intersects(context.clip))
                continue;
            QList<QTextLayout::FormatRange> selections;
            const int from = block.position();
            const int to = from + block.length();
            for (const Selection& selection : context.selections) {
                // Clips each selection to this block as a block-relative range. For example, a
                // selection from 5 to 20 over a block at 10 of length 6 gives start 0 and length
                // 6.
                const int start = qMax(selection.cursor.selectionStart(), from);
                const int end = qMin(selection.cursor.selectionEnd(), to);
                if (start < end)
                    selections.append({start - from, end - start, selection.format});
            }
            layout->draw(painter, QPointF(), selections, context.clip);
            // Drawn only in the block whose range holds the cursor, so a position equal to to
            // belongs to the next block.
            if (context.cursorPosition >= from && context.cursorPosition < to)
                layout->drawCursor(painter, QPointF(), context.cursorPosition - from, cursorWidth);
        }
        painter->restore();
    }

    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override
    {
        QTextBlock block = document()->begin();
        // Picks the last block whose top is at or above the point; a point above every block stays
        // in the first.
        while (block.next().isValid() && point.y() >= blockBoundingRect(block.next()).top())
            block = block.next();
        const QTextLayout* layout = block.layout();
        const QPointF inside = point - layout->position();
        QTextLine line;
        for (int i = 0; i < layout->lineCount(); ++i) {
            line = layout->lineAt(i);
            // Stops at the first line whose bottom is below the point; a point below every line
            // keeps the last line.
            if (inside.y() < line.y() + lineHeight(block, line))
                break;
        }
        // Only a layout with no lines leaves line invalid; a fuzzy hit then falls on the block's
        // start.
        if (!line.isValid())
            return accuracy == Qt::ExactHit ? -1 : block.position();
        if (accuracy == Qt::ExactHit && !line.naturalTextRect().contains(inside))
            return -1;
        return block.position() + line.xToCursor(inside.x());
    }

    int pageCount() const override { return 1; }

    QSizeF documentSize() const override { return size_; }

    QRectF frameBoundingRect(QTextFrame*) const override { return QRectF(QPointF(), size_); }

    QRectF blockBoundingRect(const QTextBlock& block) const override
    {
        if (!block.isValid())
            return {};
        QTextLayout* layout = block.layout();
        // A block with no lines yet is laid out on demand; the const_cast lets this const query do
        // that.
        if (layout->lineCount() == 0)
            const_cast<NameLayout*>(this)->layoutBlock(block);
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        // As wide as the available line width whatever the text's own width, and down to the last
        // line's bottom.
        return QRectF(layout->position(), QSizeF(lineWidth(), last.y() + lineHeight(block, last)));
    }

protected:
    void documentChanged(int position, int /*charsRemoved*/, int charsAdded) override
    {
        QTextDocument* doc = document();
        // Lays out again the blocks from the edit's start to the block at its end. Every block is
        // then restacked, since a changed height moves all the blocks below it.
        const QTextBlock last = doc->findBlock(position + charsAdded);
        for (QTextBlock block = doc->findBlock(position); block.isValid(); block = block.next()) {
            layoutBlock(block);
            if (block == last)
                break;
        }
        placeBlocks();
        emit update(QRectF(0., 0., 1e9, 1e9));
    }

private:
    qreal lineWidth() const
    {
        const qreal width = document()->textWidth();
        // A negative text width means no wrapping. A quarter of the largest qreal gives an
        // unbounded line that still leaves room for arithmetic on it.
        if (width < 0)
            return std::numeric_limits<qreal>::max() / 4;
        // For example, a text width of 80 with the one-pixel margin leaves 78 pixels; the result
        // is never negative.
        return qMax<qreal>(0, width - 2 * document()->documentMargin());
    }

    static qreal lineHeight(const QTextBlock& block, const QTextLine& line)
    {
        return block.blockFormat().lineHeight(line.height(), 1.0);
    }

    void layoutBlock(const QTextBlock& block)
    {
        QTextLayout* layout = block.layout();
        QTextOption option = document()->defaultTextOption();
        // Breaking anywhere lets each line end where the names say: the
        // column count of every line is worked out below.
        option.setWrapMode(QTextOption::WrapAnywhere);
        if (block.blockFormat().hasProperty(QTextFormat::BlockAlignment))
            option.setAlignment(block.blockFormat().alignment());
        layout->setTextOption(option);

        const qreal width = lineWidth();
        const Clusters clusters = clustersOf(block);
        // Index of the cluster that begins the current line.
        std::size_t first = 0;
        qreal y = 0;
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            const std::size_t end = namelines::lineEnd(clusters.list, first, width);
            // At least one column, so every line takes some text and the loop, which ends when
            // createLine runs out of text, always moves on.
            line.setNumColumns(int(end - first) > 0 ? int(end - first) : 1, width);
            line.setPosition(QPointF(0, y));
            y += lineHeight(block, line);
            // Where the line really ends: a character Qt finds wider than
            // measured moves to the next line, which starts there.
            const int next = line.textStart() + line.textLength();
            // Moves first to the first cluster starting at or after the line's real end. For
            // example, clusters at 0, 2 and 3 with a line ending at 3 leave first at 2.
            while (first < clusters.list.size() && clusters.starts[first] < next)
                ++first;
        }
        layout->endLayout();
    }

    // Stacks the blocks from the top margin down and reports a new size.
    void placeBlocks()
    {
        QTextDocument* doc = document();
        const qreal margin = doc->documentMargin();
        qreal y = margin;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            block.layout()->setPosition(QPointF(margin, y));
            y += blockBoundingRect(block).height();
        }
        // With no text width set, the reported width is 0, not the unbounded line width; the
        // height adds the bottom margin.
        const QSizeF size(doc->textWidth() < 0 ? 0 : doc->textWidth(), y + margin);
        if (size != size_) {
            size_ = size;
            emit documentSizeChanged(size_);
        }
    }

    QSizeF size_;
};

} // namespace

void wrapBetweenNames(QTextEdit* box)
{
    QTextDocument* document = box->document();
    // Qt's 4-pixel margin leaves an 80-pixel list under its scroll bar less
    // than four 15-pixel characters, so no four-character name would fit a
    // line; a Windows edit box keeps a pixel.
    document->setDocumentMargin(1);
    document->setDocumentLayout(new NameLayout(document));
}

} // namespace gui
