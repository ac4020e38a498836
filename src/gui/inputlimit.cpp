#include "gui/inputlimit.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include <algorithm>

namespace gui {

namespace {

// Watches one edit box; lives as its child. textEdited reports only the host's
// edits, so texts set by the program pass untouched.
class TypingLimit : public QObject {
public:
    // Finds an edit box's own watcher.
    static constexpr QLatin1StringView name{"gui::TypingLimit"};

    TypingLimit(QLineEdit* edit, int maxChars)
        : QObject(edit), edit_(edit), maxChars_(maxChars), current_(edit->text())
    {
        setObjectName(name);
        // The edit box's own text, not the signal's: a correction made while
        // an edit is reported may reach here before the edit's own signal.
        connect(edit, &QLineEdit::textChanged, this, [this] {
            previous_ = current_;
            current_ = edit_->text();
        });
        connect(edit, &QLineEdit::textEdited, this, [this](const QString& after) { edited(after); });
    }

    void setMaxChars(int maxChars) { maxChars_ = maxChars; }

private:
    void edited(const QString& after)
    {
        // Whether textChanged came first or not, this is the text before the edit.
        const QString before = current_ == after ? previous_ : current_;
        // Over the limit, an edit that does not lengthen the text may still
        // insert: only what fits beside the text kept from before goes in.
        if (maxChars_ <= 0 || after.size() <= maxChars_)
            return;
        // The inserted part lies between the longest common start and end. A
        // character outside the basic plane takes two units: no bound may fall
        // between them, so such a character is kept whole or not at all.
        qsizetype start = 0;
        const qsizetype shortest = std::min(before.size(), after.size());
        while (start < shortest && before[start] == after[start])
            ++start;
        if (start > 0 && after[start - 1].isHighSurrogate())
            --start;
        qsizetype end = 0;
        while (end < shortest - start && before[before.size() - 1 - end] == after[after.size() - 1 - end])
            ++end;
        if (end > 0 && after[after.size() - end].isLowSurrogate())
            --end;
        const qsizetype inserted = after.size() - start - end;
        const qsizetype kept = after.size() - inserted;
        qsizetype fits = std::max<qsizetype>(0, maxChars_ - kept);
        if (inserted <= fits)
            return;
        if (fits > 0 && after[start + fits - 1].isHighSurrogate())
            --fits;
        const QString limited = after.left(start) + after.mid(start, fits) + after.right(end);
        edit_->setText(limited);
        edit_->setCursorPosition(int(start + fits));
    }

    QPointer<QLineEdit> edit_;
    int maxChars_;
    QString current_;
    QString previous_;
};

} // namespace

void limitTyping(QLineEdit* edit, int maxChars)
{
    if (!edit)
        return;
    // One watcher per edit box: a second one would keep the first limit too.
    if (auto* limit = edit->findChild<QObject*>(TypingLimit::name, Qt::FindDirectChildrenOnly))
        static_cast<TypingLimit*>(limit)->setMaxChars(maxChars);
    else
        new TypingLimit(edit, maxChars);
}

} // namespace gui
