#include "gui/controls.h"

#include "core/gb18030.h"
#include "core/text.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>

#include <algorithm>
#include <iterator>
#include <optional>

namespace gui {

namespace {

// The bytes the program set and the text the control showed for them. While
// the control still shows that text, reading gives the bytes back unchanged,
// even when they end in half a character that decoding had to replace.
constexpr char bytesProperty[] = "vorlixBytes";
constexpr char shownProperty[] = "vorlixShown";

// Where each kind of control keeps the text it shows; the first kind that
// matches counts, the last matches every widget.
struct ControlKind {
    bool (*is)(const QWidget*);
    QString (*get)(const QWidget*);
    void (*set)(QWidget*, const QString&);
};

template <class Control>
bool is(const QWidget* control)
{
    return qobject_cast<const Control*>(control) != nullptr;
}

template <class Control>
const Control* as(const QWidget* control)
{
    return static_cast<const Control*>(control);
}

template <class Control>
Control* as(QWidget* control)
{
    return static_cast<Control*>(control);
}

// A Windows edit box shows a text the program writes from its first
// character; Qt would scroll to its end, hiding the leading digits of a
// number too long for the box.
void showInLineEdit(QWidget* control, const QString& text)
{
    auto* edit = as<QLineEdit>(control);
    edit->setText(text);
    edit->setCursorPosition(0);
}

// The new text keeps the control's paragraph look (its line spacing), as a
// change the host cannot undo.
void showInTextEdit(QWidget* control, const QString& text)
{
    QTextDocument* document = as<QTextEdit>(control)->document();
    const QTextBlockFormat paragraph = document->firstBlock().blockFormat();
    as<QTextEdit>(control)->setPlainText(text);
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    all.setBlockFormat(paragraph);
    document->setUndoRedoEnabled(undo);
}

const ControlKind controlKinds[] = {
    {is<QLineEdit>, [](const QWidget* c) { return as<QLineEdit>(c)->text(); }, showInLineEdit},
    {is<QTextEdit>, [](const QWidget* c) { return as<QTextEdit>(c)->toPlainText(); }, showInTextEdit},
    {is<QPlainTextEdit>, [](const QWidget* c) { return as<QPlainTextEdit>(c)->toPlainText(); },
     [](QWidget* c, const QString& t) { as<QPlainTextEdit>(c)->setPlainText(t); }},
    {is<QLabel>, [](const QWidget* c) { return as<QLabel>(c)->text(); },
     [](QWidget* c, const QString& t) {
         // The program's texts are plain: a typed "<img src=...>" must show as typed.
         as<QLabel>(c)->setTextFormat(Qt::PlainText);
         as<QLabel>(c)->setText(t);
     }},
    {is<QAbstractButton>, [](const QWidget* c) { return as<QAbstractButton>(c)->text(); },
     [](QWidget* c, const QString& t) { as<QAbstractButton>(c)->setText(t); }},
    {is<QGroupBox>, [](const QWidget* c) { return as<QGroupBox>(c)->title(); },
     [](QWidget* c, const QString& t) { as<QGroupBox>(c)->setTitle(t); }},
    {[](const QWidget*) { return true; }, [](const QWidget* c) { return c->windowTitle(); },
     [](QWidget* c, const QString& t) { c->setWindowTitle(t); }},
};

const ControlKind& kindOf(const QWidget* control)
{
    return *std::find_if(std::begin(controlKinds), std::end(controlKinds),
                         [&](const ControlKind& kind) { return kind.is(control); });
}

// The bytes the program set, while the control still shows the text it showed for them.
std::optional<QByteArray> setBytes(const QWidget* control, const QString& shown)
{
    const QVariant bytes = control->property(bytesProperty);
    if (!bytes.isValid())
        return std::nullopt;
    // Usually the very same string, which needs no comparing of a long text.
    const QString shownWhenSet = control->property(shownProperty).toString();
    if ((shownWhenSet.constData() == shown.constData() && shownWhenSet.size() == shown.size()) || shownWhenSet == shown)
        return bytes.toByteArray();
    return std::nullopt;
}

void show(QWidget* control, const QString& decoded, const QByteArray& bytes)
{
    kindOf(control).set(control, decoded);
    // Remember what the control really shows: a line edit drops line breaks,
    // for example, so the decoded text is not always what it displays.
    control->setProperty(bytesProperty, bytes);
    control->setProperty(shownProperty, shownText(control));
}

// The UTF-16 units that the first `count` bytes decode to where they are
// whole characters that decode alike on their own and in front of any rest:
// ASCII bytes and two-byte characters, one unit each. -1 for anything else.
qsizetype unitsOfWholeCharacters(QByteArrayView bytes, std::size_t count)
{
    const std::string_view view(bytes.data(), std::size_t(bytes.size()));
    qsizetype units = 0;
    std::size_t at = 0;
    while (at < count) {
        const std::size_t size = static_cast<unsigned char>(view[at]) < 0x80 ? 1 : text::characterSize(view, at);
        if (size > 2)
            return -1;
        if (size == 1 && static_cast<unsigned char>(view[at]) >= 0x80)
            return -1;
        at += size;
        ++units;
    }
    return at == count ? units : -1;
}

} // namespace

// GB18030 leaves ASCII as it is, and most texts the program reads back
// (totals, amounts, counts) are ASCII: they skip the converter. The program's
// own tables take well-formed texts; the full converter takes the rest.
QString decode(std::string_view bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    if (const auto units = gb18030::decode(bytes, reinterpret_cast<char16_t*>(text.data()))) {
        text.truncate(qsizetype(*units));
        return text;
    }
    QStringDecoder decoder("GB18030", QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

std::string encode(const QString& text)
{
    if (std::all_of(text.begin(), text.end(), [](QChar unit) { return unit.unicode() < 0x80; })) {
        const QByteArray ascii = text.toLatin1();
        return std::string(ascii.constData(), std::size_t(ascii.size()));
    }
    std::string bytes(4 * std::size_t(text.size()), '\0');
    if (const auto count = gb18030::encode(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                               std::size_t(text.size())),
                                           bytes.data())) {
        bytes.resize(*count);
        return bytes;
    }
    QStringEncoder encoder("GB18030", QStringConverter::Flag::Stateless);
    const QByteArray converted = encoder.encode(text);
    return std::string(converted.constData(), std::size_t(converted.size()));
}

std::string bytes(std::u16string_view text)
{
    return encode(QString::fromUtf16(text.data(), qsizetype(text.size())));
}

QString shownText(const QWidget* control)
{
    return kindOf(control).get(control);
}

std::string text(const QWidget* control)
{
    if (!control)
        return {};
    const QString shown = shownText(control);
    if (const std::optional<QByteArray> set = setBytes(control, shown))
        return std::string(set->constData(), std::size_t(set->size()));
    return encode(shown);
}

void setText(QWidget* control, std::string_view bytes)
{
    if (!control)
        return;
    show(control, decode(bytes), QByteArray(bytes.data(), qsizetype(bytes.size())));
}

void cutFront(QWidget* control, std::size_t count)
{
    if (!control)
        return;
    const QString shown = shownText(control);
    const std::optional<QByteArray> set = setBytes(control, shown);
    if (set)
        count = std::min(count, std::size_t(set->size()));
    // A label shows its set bytes decoded, unchanged; so cutting whole
    // characters off the bytes cuts as many units off the shown text.
    const qsizetype units = set && is<QLabel>(control) ? unitsOfWholeCharacters(*set, count) : -1;
    if (units < 0) {
        const std::string bytes = text(control);
        setText(control, std::string_view(bytes).substr(std::min(count, bytes.size())));
        return;
    }
    show(control, shown.sliced(units), set->sliced(qsizetype(count)));
}

int setTip(QWidget* control, std::string_view bytes)
{
    if (!control)
        return 0;
    control->setToolTip(decode(bytes));
    return 1;
}

} // namespace gui
