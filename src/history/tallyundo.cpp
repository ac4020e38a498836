#include "history/tallyundo.h"


#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

namespace {

// The boxes the host types into; the number names the edit for the history.
enum TypedBox { LollipopTotal, DuckTotal, LollipopMembers, DuckMembers };

// The box that one typed change touched, or -1 when it touched several.
int typedBox(const TallyState& was, const TallyState& now)
{
    const std::string TallyState::*fields[] = {&TallyState::lollipopTotal, &TallyState::duckTotal,
                                               &TallyState::lollipopMembers, &TallyState::duckMembers};
    int box = -1;
    for (int i = 0; i < 4; ++i) {
        if (was.*fields[i] == now.*fields[i])
            continue;
        if (box >= 0)
            return -1;
        box = i;
    }
    return box;
}

// The focused text box that has a text undo of its own, if any.
QWidget* textBoxWithOwnUndo()
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus); line && !line->isReadOnly())
        return line;
    if (auto* text = qobject_cast<QPlainTextEdit*>(focus); text && !text->isReadOnly())
        return text;
    if (auto* text = qobject_cast<QTextEdit*>(focus); text && !text->isReadOnly())
        return text;
    return nullptr;
}

// Ends the open typing edit when the box loses the focus or Enter is pressed.
class EditEnd : public QObject {
public:
    EditEnd(QObject* parent, std::function<void()> end) : QObject(parent), end_(std::move(end)) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            end_();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                end_();
        }
        return false;
    }

private:
    std::function<void()> end_;
};

} // namespace

TallyUndo::TallyUndo(QWidget& mainWindow, std::initializer_list<QWidget*> typedBoxes, tally::Model& tally,
                     QMenu& trayMenu)
    : tally_(tally)
    , history_(tally.state())
    , undoAction_(new QAction(QStringLiteral("撤销\tCtrl+Z"), &mainWindow))
    , redoAction_(new QAction(QStringLiteral("重做\tCtrl+Y"), &mainWindow))
{
    undoAction_->setObjectName(QStringLiteral("tallyUndo"));
    redoAction_->setObjectName(QStringLiteral("tallyRedo"));
    QObject::connect(undoAction_, &QAction::triggered, undoAction_, [this] { undo(); });
    QObject::connect(redoAction_, &QAction::triggered, redoAction_, [this] { redo(); });

    trayMenu.addSeparator();
    trayMenu.addAction(undoAction_);
    trayMenu.addAction(redoAction_);
    auto* separator = new QAction(&mainWindow);
    separator->setSeparator(true);
    mainWindow.addActions({separator, undoAction_, redoAction_});
    mainWindow.setContextMenuPolicy(Qt::ActionsContextMenu);

    setupShortcuts(mainWindow);
    setupEditEnds(typedBoxes);
    listening_ = tally.listen([this](const TallyState& now, tally::Change kind) { changed(now, kind); });
    updateActions();
}

// Shortcuts of their own rather than on the menu items: inside a text box the
// keys belong to the box's text undo, while a menu item always means the tally.
void TallyUndo::setupShortcuts(QWidget& mainWindow)
{
    const auto bind = [&](const char* keys, bool isUndo) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), &mainWindow);
        QObject::connect(shortcut, &QShortcut::activated, shortcut, [this, isUndo] {
            // A box whose own undo did not claim the keys (Ctrl+Y on X11) still gets them.
            QWidget* box = textBoxWithOwnUndo();
            if (!box)
                isUndo ? undo() : redo();
            else if (auto* line = qobject_cast<QLineEdit*>(box))
                isUndo ? line->undo() : line->redo();
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
                isUndo ? plain->undo() : plain->redo();
            else if (auto* rich = qobject_cast<QTextEdit*>(box))
                isUndo ? rich->undo() : rich->redo();
        });
    };
    bind("Ctrl+Z", true);
    bind("Ctrl+Shift+Z", false);
    bind("Ctrl+Y", false);
}

void TallyUndo::setupEditEnds(std::initializer_list<QWidget*> typedBoxes)
{
    auto* end = new EditEnd(undoAction_, [this] { history_.closeEdit(); });
    for (QWidget* box : typedBoxes)
        box->installEventFilter(end);
}

void TallyUndo::changed(const TallyState& now, tally::Change kind)
{
    if (showing_)
        return;
    if (kind == tally::Change::GapOnly)
        history_.amend(now);
    else if (const int box = typedBox(history_.current(), now); kind == tally::Change::Typing && box >= 0)
        history_.recordEdit(now, box);
    else
        history_.record(now);
    updateActions();
}

void TallyUndo::undo()
{
    show(history_.undo());
}

void TallyUndo::redo()
{
    show(history_.redo());
}

void TallyUndo::show(const std::optional<TallyState>& state)
{
    if (state) {
        showing_ = true;
        tally_.set(*state);
        showing_ = false;
    }
    updateActions();
}

void TallyUndo::updateActions()
{
    undoAction_->setEnabled(history_.canUndo());
    redoAction_->setEnabled(history_.canRedo());
}
