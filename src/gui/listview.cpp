/*
 * Keeps each row's exact bytes under bytesRole while showing decoded text cut to 256 UTF-16 units
 * plus an ellipsis. rowText returns the stored bytes, never the shown text.
 */
#include "gui/listview.h"

#include "gui/controls.h"

#include <QTreeWidget>

namespace gui {

namespace {

constexpr int bytesRole = Qt::UserRole;
// This counts UTF-16 units, so a character outside the basic plane uses two of them.
constexpr qsizetype shownCharacters = 256;

QString shown(std::string_view text)
{
    QString decoded = decode(text);
    if (decoded.size() <= shownCharacters)
        return decoded;
    qsizetype cut = shownCharacters;
    // This keeps a surrogate pair from being split: when unit 255 is a high surrogate, the cut
    // falls at 255 and the text shows 255 units plus "…".
    if (decoded[cut - 1].isHighSurrogate())
        --cut;
    decoded.truncate(cut);
    return decoded + QChar(0x2026); // "…"
}

} // namespace

void insertRow(QTreeWidget* list, std::string_view text)
{
    auto* item = new QTreeWidgetItem;
    const QString display = shown(text);
    item->setText(0, display);
    item->setToolTip(0, display);
    // This copy is what rowText returns, so bytes that decoding would alter still come back
    // exactly.
    item->setData(0, bytesRole, QByteArray(text.data(), qsizetype(text.size())));
    list->insertTopLevelItem(0, item);
}

void deleteAllRows(QTreeWidget* list)
{
    list->clear();
}

int rowCount(const QTreeWidget* list)
{
    return list->topLevelItemCount();
}

int columnCount(const QTreeWidget* list)
{
    return list->columnCount();
}

std::string rowText(const QTreeWidget* list, int index)
{
    const QTreeWidgetItem* item = list->topLevelItem(index);
    // An index out of range gives a null item, and so an empty string.
    if (!item)
        return {};
    const QByteArray bytes = item->data(0, bytesRole).toByteArray();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace gui
