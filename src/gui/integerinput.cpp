#include "gui/integerinput.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

#include <algorithm>

namespace gui {

namespace {

bool integerCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'-';
}

// Lives as a child of its edit box and filters what is typed into it.
class IntegerTyping : public QObject {
public:
    explicit IntegerTyping(QLineEdit* edit)
        : QObject(edit)
    {
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            // Shortcuts (Ctrl+V) and control characters (Backspace) are no
            // typed text and pass.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                return false;
            const QString typed = key->text();
            const bool printable = std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); });
            return printable && !std::all_of(typed.begin(), typed.end(), integerCharacter);
        }
        if (event->type() == QEvent::InputMethod) {
            // Text committed by an input method is typed text too: keep its digits and "-".
            auto* input = static_cast<QInputMethodEvent*>(event);
            const QString commit = input->commitString();
            QString kept;
            std::copy_if(commit.begin(), commit.end(), std::back_inserter(kept), integerCharacter);
            if (kept != commit)
                input->setCommitString(kept, input->replacementStart(), input->replacementLength());
        }
        return false;
    }
};

} // namespace

void acceptIntegerTyping(QLineEdit* edit)
{
    if (edit)
        new IntegerTyping(edit);
}

} // namespace gui
