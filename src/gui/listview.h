#pragma once
// The report list view: rows of byte texts in the first column, newest first.
#include <string>
#include <string_view>

class QTreeWidget;

namespace gui {

// Inserts a row at the top with text in its first column. The whole text is
// kept and read back byte-exact; the row and its tooltip (which shows the
// text that narrow columns cut) display at most the first 256 characters, so
// a pasted megabyte never stalls the list.
void insertRow(QTreeWidget* list, std::string_view text);
void deleteAllRows(QTreeWidget* list);
int rowCount(const QTreeWidget* list);
int columnCount(const QTreeWidget* list);
// The first column's text of row index (0 is the top); empty when there is none.
std::string rowText(const QTreeWidget* list, int index);

} // namespace gui
